/*
 * Checks the text records of the five languages against each other and against a few fixed texts.
 * valuesOf flattens a record into named values through its Qt properties, so a new stored text or
 * map key is covered without touching the tests. The parameterized tests run once per row of the
 * languages table, with Russian as the reference for field names, keys and placeholders. The plain
 * tests compare languages with one another or pin wording that the general rules can't judge.
 */
#include "ui/strings/Strings.h"

#include "app/tests/data/model/ModelTestSupport.h"
#include "data/model/Settings.h"

#include <QMetaProperty>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <gtest/gtest.h>

#include "build_settings.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <vector>

using namespace vintari;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Language {
    const char *name;
    Strings (*build)();
};

// GoogleTest finds this by argument-dependent lookup and prints the short name for a parameter,
// where it would otherwise dump the bytes of the two pointers.
void PrintTo(const Language &language, std::ostream *out)
{
    *out << language.name;
}

// The order matters: one test below picks English, French and Portuguese by index, and another
// pairs this table with its own rows by position. Add a language at the end, and extend those
// tests with it.
const Language languages[] = {
    {"ru", stringsRu}, {"en", stringsEn}, {"ar", stringsAr}, {"fr", stringsFr}, {"pt", stringsPt},
};

// Every stored value of a record as QML reads it, named "field", "field[index]" or "field[key]".
std::map<QString, QString> valuesOf(const Strings &strings)
{
    std::map<QString, QString> values;
    const QMetaObject &meta = Strings::staticMetaObject;
    // Starting at propertyOffset keeps to the properties that Strings itself declares.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        // Properties marked as not stored are skipped, so that a value computed from other fields
        // isn't checked twice.
        if (!property.isStored()) {
            continue;
        }
        const QString name = QString::fromLatin1(property.name());
        const QVariant value = property.readOnGadget(&strings);
        if (value.metaType() == QMetaType::fromType<QString>()) {
            values[name] = value.toString();
        } else if (value.metaType() == QMetaType::fromType<QStringList>()) {
            const QStringList list = value.toStringList();
            for (qsizetype n = 0; n < list.size(); ++n) {
                // The index is part of the name, so a list that is one entry short shows up as a
                // missing name such as "monthsShort[11]".
                values[name + u'[' + QString::number(n) + u']'] = list[n];
            }
        } else if (value.metaType() == QMetaType::fromType<QVariantMap>()) {
            const QVariantMap map = value.toMap();
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                values[name + u'[' + it.key() + u']'] = it.value().toString();
            }
        } else {
            // A property of another type fails the test instead of dropping out of all the checks
            // unnoticed. Supporting it takes a new branch here.
            ADD_FAILURE() << "unexpected type of " << property.name();
        }
    }
    return values;
}

QStringList placeholdersOf(const QString &text)
{
    static const QRegularExpression placeholder(u"\\{[A-Za-z]+\\}"_s);
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        found << it.next().captured();
    }
    // Sorting makes the result independent of word order, which differs between translations.
    // Repeats are kept: "{weeks} … {count}" gives {count}, {weeks}, and a text that uses {count}
    // twice would list it twice.
    found.sort();
    return found;
}

class EveryLanguage : public ::testing::TestWithParam<Language> {};

// The last argument names each run after its language, so a failure reads as ".../ar" and not as a
// number.
INSTANTIATE_TEST_SUITE_P(Strings, EveryLanguage, ::testing::ValuesIn(languages),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_P(EveryLanguage, fillsTheRussianFieldsAndKeysWithTrimmedTextsAndTheSamePlaceholdersOnce)
{
    const std::map<QString, QString> russian = valuesOf(stringsRu());
    const std::map<QString, QString> values = valuesOf(GetParam().build());

    // Both maps iterate in key order, so equal sets of names give equal lists, and a mismatch
    // prints the names themselves.
    std::vector<QString> russianNames, names;
    for (const auto &[name, value] : russian) {
        russianNames.push_back(name);
    }
    for (const auto &[name, value] : values) {
        names.push_back(name);
    }
    EXPECT_EQ(names, russianNames);

    for (const auto &[name, value] : values) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(value.isEmpty());
        EXPECT_EQ(value, value.trimmed());
        const QStringList placeholders = placeholdersOf(value);
        // at() throws when Russian lacks the name. The comparison above doesn't stop the test, so
        // an extra key in a translation also ends it here.
        EXPECT_EQ(placeholders, placeholdersOf(russian.at(name)));
        // A set drops repeats, so equal sizes mean that no placeholder occurs twice in the text.
        EXPECT_EQ(QSet<QString>(placeholders.cbegin(), placeholders.cend()).size(), placeholders.size());
    }
}

TEST_P(EveryLanguage, holdsEveryKeyTwelveMonthsAndSevenWeekdaysMondayFirst)
{
    const Strings strings = GetParam().build();
    // Fixed counts catch what the comparison with Russian can't: a key that was added to or
    // dropped from all languages at once. Adding a key on purpose means raising its number here.
    EXPECT_EQ(strings.themePresetNames.size(), 11);
    EXPECT_EQ(strings.texts.size(), 118);
    EXPECT_EQ(strings.colorRoleNames.size(), 22);
    EXPECT_EQ(strings.colorRoleHints.size(), 22);
    EXPECT_EQ(strings.monthsShort.size(), 12);
    EXPECT_EQ(strings.monthsGenitive.size(), 12);
    // These two stop the test on failure because first() and last() below need a list that isn't
    // empty.
    ASSERT_EQ(strings.daysFull().size(), 7);
    ASSERT_EQ(strings.daysShort().size(), 7);
    EXPECT_EQ(strings.daysFull().first(), strings.dayMonday);
    EXPECT_EQ(strings.daysFull().last(), strings.daySunday);
    EXPECT_EQ(strings.daysShort().first(), strings.dayMondayShort);
    EXPECT_EQ(strings.daysShort().last(), strings.daySundayShort);
}

TEST_P(EveryLanguage, namesAndExplainsEveryColourRole)
{
    const Strings strings = GetParam().build();
    QStringList roles;
    for (const ColorRole &role : COLOR_ROLES) {
        // The length is passed along with the pointer, so the name needs no terminating zero.
        roles << QString::fromLatin1(role.name.data(), static_cast<qsizetype>(role.name.size()));
    }
    // keys() of the map comes in ascending order, so the role names have to be sorted before the
    // two lists can be compared.
    roles.sort();
    EXPECT_EQ(strings.colorRoleNames.keys(), roles);
    EXPECT_EQ(strings.colorRoleHints.keys(), roles);
}

TEST_P(EveryLanguage, answersAMissingKeyWithTheKeyItself)
{
    const Strings strings = GetParam().build();
    // A missing key yields itself, so a typo shows on screen as the key. Lookup respects case:
    // "PeriodNow" is missing although "periodNow" exists.
    EXPECT_EQ(strings.text(u"navSwap"_s), u"navSwap"_s);
    EXPECT_EQ(strings.text(u"PeriodNow"_s), u"PeriodNow"_s);
    EXPECT_NE(strings.text(u"periodNow"_s), u"periodNow"_s);
}

TEST_P(EveryLanguage, namesTheSiteHostOnlyWithoutSchemePortOrPath)
{
    const Strings strings = GetParam().build();
    const QString host = QUrl(QString::fromUtf8(build::SITE_BASE_URL)).host();
    // Each text contains an empty string, so without this stop an address with no host would let
    // the contains check below pass for nothing.
    ASSERT_FALSE(host.isEmpty());
    // The host is taken from the build setting and not written out, so these texts must follow
    // that setting when the site address changes.
    for (const QString &text : {strings.networkErrorMessage, strings.dayStatusExamSessionStub,
                                strings.text(u"veltDownLoadingReserve"_s)}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(text.contains(host));
        EXPECT_FALSE(text.contains(u"://"_s));
        EXPECT_FALSE(text.contains(host + u':'));
    }
    // Two line breaks, one right after the other, after the first sentence, and no other.
    EXPECT_EQ(strings.networkErrorMessage.count(u'\n'), 2);
    // Together with the count of two, this leaves no room for a line break anywhere but right
    // after the host and its full stop.
    EXPECT_TRUE(strings.networkErrorMessage.contains(host + u".\n\n"_s));
}

TEST_P(EveryLanguage, quotesTheThemeActionsOwnName)
{
    const Strings strings = GetParam().build();
    // The hints tell the reader which button or menu to use by its label, so renaming the label in
    // one language means changing the hint too.
    EXPECT_TRUE(strings.text(u"themeCopiedHint"_s).contains(strings.text(u"themePaste"_s)));
    EXPECT_TRUE(strings.text(u"centerActionHint"_s).contains(strings.settingsTitle));
}

TEST(Strings, translationsAreWrittenInTheirOwnScript)
{
    // Names that stay as they are in every language.
    const QSet<QString> exceptions{u"VELT"_s,    u"Vintari"_s, u"AMOLED"_s,   u"Русский"_s,
                                   u"English"_s, u"العربية"_s, u"Français"_s, u"Português"_s};
    static const QRegularExpression cyrillic(u"\\p{Cyrillic}"_s);
    static const QRegularExpression arabicLetter(u"\\p{Arabic}"_s);
    static const QRegularExpression arabicIndicDigit(u"[\\x{0660}-\\x{0669}\\x{06F0}-\\x{06F9}]"_s);
    static const QRegularExpression placeholder(u"\\{[A-Za-z]+\\}"_s);
    // A value is exempt when the whole of it is a known name, or when no letter is left once the
    // placeholders are gone. Placeholders go first because their Latin letters would otherwise
    // count as text, so a value like "{count} · {name}" passes in Arabic.
    const auto exempt = [&](const QString &value) {
        const QString rest = QString(value).remove(placeholder);
        return exceptions.contains(value) ||
               std::none_of(rest.cbegin(), rest.cend(), [](QChar c) { return c.isLetter(); });
    };

    // English, French and Portuguese can only be tested for stray Cyrillic; a text left in English
    // inside the French record isn't noticed.
    for (const Language &language : {languages[1], languages[3], languages[4]}) {
        for (const auto &[name, value] : valuesOf(language.build())) {
            EXPECT_TRUE(exempt(value) || !value.contains(cyrillic))
                << language.name << " " << name.toStdString();
        }
    }
    for (const auto &[name, value] : valuesOf(stringsAr())) {
        // One Arabic letter is enough, since Arabic texts may carry Latin names and placeholders.
        EXPECT_TRUE(exempt(value) || value.contains(arabicLetter)) << name.toStdString();
        // No exemption here: Arabic texts are to use the digits 0 to 9, and the pattern covers
        // both the Arabic-Indic digits and their extended forms.
        EXPECT_FALSE(value.contains(arabicIndicDigit)) << name.toStdString();
    }
}

TEST(Strings, picksTheBuilderByLanguage)
{
    const std::pair<AppLanguage, Strings (*)()> cases[] = {
        {AppLanguage::RU, stringsRu}, {AppLanguage::EN, stringsEn}, {AppLanguage::AR, stringsAr},
        {AppLanguage::FR, stringsFr}, {AppLanguage::PT, stringsPt},
    };
    for (const auto &[language, build] : cases) {
        EXPECT_EQ(stringsFor(language), build()) << enumName(language).toStdString();
    }
}

TEST(Strings, buildsEqualRecordsPerLanguageAndDifferentOnesAcrossLanguages)
{
    for (const Language &language : languages) {
        EXPECT_EQ(language.build(), language.build()) << language.name;
        // Equal records must hash alike, as any hashed container of records depends on it.
        EXPECT_EQ(qHash(language.build()), qHash(language.build())) << language.name;
        for (const Language &other : languages) {
            // Both loops go over the same array by reference, so comparing addresses is enough to
            // skip the row itself.
            if (&other != &language) {
                EXPECT_NE(language.build(), other.build()) << language.name << " " << other.name;
            }
        }
    }
    Strings changed = stringsRu();
    // Changes a single entry inside a map, which shows that equality looks into the maps and not
    // just at the plain text fields.
    changed.colorRoleHints[u"outline"_s] = u"Линии"_s;
    EXPECT_NE(changed, stringsRu());
}

TEST(Strings, keepsTheSharedNamesAndFormsOfEachLanguage)
{
    struct Row {
        const char *language;
        QString menu;
        QString mondayShort;
        QString saturdayShort;
        QString may;
        QString january;
        QString arrow;
    };
    // Rows stand in the order of the languages table, because the loop uses one index for both.
    const Row rows[] = {
        {"ru", u"Меню"_s, u"ПН"_s, u"СБ"_s, u"мая"_s, u"января"_s, u"⋮ →"_s},
        {"en", u"Menu"_s, u"MO"_s, u"SA"_s, u"May"_s, u"January"_s, u"⋮ →"_s},
        {"ar", u"القائمة"_s, u"إث"_s, u"سب"_s, u"مايو"_s, u"يناير"_s, u"⋮ ←"_s},
        {"fr", u"Menu"_s, u"LU"_s, u"SA"_s, u"mai"_s, u"janvier"_s, u"⋮ →"_s},
        {"pt", u"Menu"_s, u"SEG"_s, u"SÁB"_s, u"de maio"_s, u"de janeiro"_s, u"⋮ →"_s},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row &row = rows[i];
        SCOPED_TRACE(row.language);
        const Strings strings = languages[i].build();
        EXPECT_EQ(strings.settings, row.menu);
        EXPECT_EQ(strings.settingsTitle, row.menu);
        EXPECT_EQ(strings.dayMondayShort, row.mondayShort);
        EXPECT_EQ(strings.daySaturdayShort, row.saturdayShort);
        // Months count from zero, so 4 is May and 0 is January.
        EXPECT_EQ(strings.monthsGenitive[4], row.may);
        EXPECT_EQ(strings.monthsGenitive[0], row.january);
        // The arrow follows the reading direction, so it points left in Arabic.
        EXPECT_TRUE(strings.text(u"themeCopiedHint"_s).contains(row.arrow));

        EXPECT_EQ(strings.languageRu, u"Русский"_s);
        EXPECT_EQ(strings.languageAr, u"العربية"_s);
        EXPECT_EQ(strings.text(u"languagePt"_s), u"Português"_s);
        EXPECT_EQ(strings.themePresetNames[u"amoled"_s], u"AMOLED"_s);
        // These three roles share one hint text in each language; a change to one has to reach the
        // other two.
        EXPECT_EQ(strings.colorRoleHints[u"onSecondary"_s], strings.colorRoleHints[u"onTertiary"_s]);
        EXPECT_EQ(strings.colorRoleHints[u"onSecondary"_s], strings.colorRoleHints[u"onError"_s]);
    }
}

TEST(Strings, holdsTheTextsThatAreEasyToGetWrong)
{
    const Strings ru = stringsRu();
    EXPECT_EQ(ru.monthsShort[4], u"мая"_s);
    // The field and the key of the same name hold different texts: the field is capitalized to
    // stand alone, the key is lower case.
    EXPECT_EQ(ru.today, u"Сегодня"_s);
    EXPECT_EQ(ru.text(u"today"_s), u"сегодня"_s);
    EXPECT_EQ(ru.graduationTitle, u"Поздравляем с выпуском! 🎓"_s);
    EXPECT_EQ(ru.text(u"materialsOfDepartment"_s), u"Материалы кафедры «{name}»"_s);
    EXPECT_EQ(ru.text(u"curriculumSummary"_s), u"{weeks} нед. · дисциплин: {count}"_s);
    EXPECT_EQ(ru.numeratorMonthly, u"Числ. 1 р/мес"_s);
    EXPECT_EQ(ru.hourFew, u"часа"_s);

    const Strings en = stringsEn();
    // English has one plural, but 22 selects Few and 25 selects Many, so both slots must hold the
    // same word.
    EXPECT_EQ(en.hourFew, en.hourMany);
    EXPECT_EQ(en.text(u"themeCopiedHint"_s),
              u"Send it as a message or save it in your notes. To apply the theme, paste this text in the "
              u"theme editor: ⋮ → “Paste theme”."_s);
    EXPECT_TRUE(en.text(u"veltDownLoadingReserve"_s).startsWith(siteHost() + u" is unavailable"_s));

    const Strings ar = stringsAr();
    EXPECT_EQ(ar.yearTransitionMessage, u"المجموعة {old} مختارة حالياً. التبديل إلى {new}؟"_s);
    EXPECT_EQ(ar.text(u"examsCountFirst"_s), u"الامتحانات: {count}، الأول {when}"_s);

    const Strings fr = stringsFr();
    EXPECT_EQ(fr.yearTransitionMessage, u"Le groupe {old} est actuellement sélectionné. Passer à {new} ?"_s);
    EXPECT_EQ(fr.graduationMessage, u"Le groupe {old} a terminé ses études. Merci d'avoir été avec nous !"_s);
    EXPECT_EQ(fr.text(u"materialsOfDepartment"_s), u"Supports du département « {name} »"_s);

    const Strings pt = stringsPt();
    for (const QString &month : pt.monthsGenitive) {
        // dayMonth puts just a space between day and month, so a month without "de " would read "5
        // janeiro".
        EXPECT_TRUE(month.startsWith(u"de "_s)) << month.toStdString();
    }
    EXPECT_EQ(pt.text(u"noteOnce"_s), u"Só a {date}"_s);
}

} // namespace
