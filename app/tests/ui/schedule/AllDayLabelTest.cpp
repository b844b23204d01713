/*
 * Checks the label of an all-day entry: the "allDay" text, joined by a middle dot to the
 * lower-cased parity word when the frequency belongs to one parity.
 */
#include "ui/schedule/AllDayLabel.h"

#include "app/tests/data/model/ModelTestSupport.h"
#include "data/model/Schedule.h"
#include "ui/strings/Strings.h"

#include <gtest/gtest.h>

using namespace vintari;
using namespace Qt::StringLiterals;

namespace {

TEST(AllDayLabel, AddsTheLowerCasedParityWordOnlyForOneParity)
{
    const Strings ru = stringsRu();
    const std::pair<Frequency, QString> cases[] = {
        {Frequency::WEEKLY, u"Весь день"_s},
        {Frequency::OTHER, u"Весь день"_s},
        {Frequency::NUMERATOR, u"Весь день · числитель"_s},
        {Frequency::NUMERATOR_MONTHLY, u"Весь день · числитель"_s},
        {Frequency::DENOMINATOR, u"Весь день · знаменатель"_s},
        {Frequency::DENOMINATOR_MONTHLY, u"Весь день · знаменатель"_s},
    };
    for (const auto &[frequency, label] : cases) {
        EXPECT_EQ(allDayLabel(AllDayActivity{u"Практика"_s, frequency}, ru), label)
            << enumName(frequency).toStdString();
    }
}

TEST(AllDayLabel, ShowsTheKeyWhenTheLanguageLacksIt)
{
    Strings strings = stringsEn();
    // A missing key is shown as its own name instead of an empty label. The parity word comes from
    // a field of Strings, not from the texts map, so it still follows the dot.
    strings.texts.remove(u"allDay"_s);
    EXPECT_EQ(allDayLabel(AllDayActivity{u"Practice"_s, Frequency::DENOMINATOR}, strings),
              u"allDay · "_s + strings.denominator.toLower());
    EXPECT_EQ(allDayLabel(AllDayActivity{u"Practice"_s, Frequency::WEEKLY}, strings), u"allDay"_s);
}

} // namespace
