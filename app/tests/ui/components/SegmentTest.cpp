// The segment record and the two week segments.
#include "ui/components/Segment.h"
#include "ui/components/WeekSegments.h"

#include "data/model/Schedule.h"
#include "ui/strings/Strings.h"

#include <QDebug>
#include <QSet>
#include <gtest/gtest.h>

using namespace vintari;
using namespace Qt::Literals::StringLiterals;

namespace {

// The temporary QDebug ends with its statement, so all it wrote has reached the string before the
// return.
QString textOf(const Segment &segment)
{
    QString text;
    QDebug(&text).nospace() << segment;
    return text;
}

TEST(Segment, isComparedAndHashedByItsFieldsAndWritesAnAbsentSubAsNull)
{
    const Segment withSub{u"Эта неделя"_s, u"числитель"_s};
    const Segment withoutSub{u"Эта неделя"_s, std::nullopt};
    const Segment emptySub{u"Эта неделя"_s, u""_s};

    EXPECT_EQ(withSub, (Segment{u"Эта неделя"_s, u"числитель"_s}));
    EXPECT_NE(withSub, withoutSub);
    EXPECT_NE(withoutSub, emptySub);
    // Four values go in and the last repeats the first, so three remain; hash and equality have to
    // agree for that.
    EXPECT_EQ((QSet<Segment>{withSub, withoutSub, emptySub, withSub}).size(), 3);

    EXPECT_EQ(textOf(withSub), u"Segment(label=Эта неделя, sub=числитель)"_s);
    EXPECT_EQ(textOf(withoutSub), u"Segment(label=Эта неделя, sub=null)"_s);
}

TEST(WeekSegments, nameThisWeeksParityFirstAndTheOtherForNextWeekInLowerCase)
{
    const Strings strings = stringsEn();
    const QString thisWeek = strings.text(u"thisWeek"_s);
    const QString nextWeek = strings.text(u"nextWeek"_s);
    // Stops here if the lookup answers with the key itself, since the comparisons below would then
    // match key names instead of words.
    ASSERT_NE(thisWeek, u"thisWeek"_s);

    // The labels keep their order for both parities; just the subs change places.
    EXPECT_EQ(weekSegments(WeekType::NUMERATOR, strings),
              (QList<Segment>{{thisWeek, u"numerator"_s}, {nextWeek, u"denominator"_s}}));
    EXPECT_EQ(weekSegments(WeekType::DENOMINATOR, strings),
              (QList<Segment>{{thisWeek, u"denominator"_s}, {nextWeek, u"numerator"_s}}));
}

TEST(WeekSegments, lowerCaseTheParityWordWhateverTheMachinesLocale)
{
    // The tests run under fr_FR; a Turkish-style mapping would turn "I" into a dotless i.
    Strings strings = stringsRu();
    // Changes the word in this local copy of the strings, which is what weekSegments is given, so
    // the expected sub comes from lower-casing this very text.
    strings.numerator = u"ЧИСЛИТЕЛЬ I"_s;
    EXPECT_EQ(weekSegments(WeekType::NUMERATOR, strings).first().sub, u"числитель i"_s);
}

} // namespace
