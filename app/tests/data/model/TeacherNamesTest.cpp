/*
 * Checks how differently spelled teacher and group names are matched, merged, sorted and searched.
 * Teachers meet through a key of surname and initials, which joins full-time and extramural
 * entries, whereas groups are joined only by their exact name. Sorting and searching work on
 * lower-cased text with ё folded to е. The stages are tested one by one, so a change to the key
 * also moves the results of lookup and merging.
 */
#include "data/model/TeacherNames.h"

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace vintari;
using namespace Qt::StringLiterals;

namespace {

using TeacherEntry = ScheduleSubject::Teacher;

// Appends "#" and the id to full-time choices only, so the expected list shows where each entry
// came from and tells equal names apart.
QStringList choiceNames(const QList<GroupChoice> &choices)
{
    QStringList names;
    for (const GroupChoice &choice : choices) {
        names.append(choice.name +
                     (choice.fullTimeId ? u"#"_s + QString::number(*choice.fullTimeId) : u""_s));
    }
    return names;
}

} // namespace

TEST(TeacherNames, SpellingsOfOneTeacherShareAKey)
{
    // The key is the surname, a bar and at most two initials, with the department dropped first:
    // "Иванов П.С. (Кафедра ИТ)" gives "иванов|пс". A lone surname keeps its bar, but an empty
    // text and a bare department give no bar, and the latter keeps its ё.
    const std::pair<QString, QString> rows[] = {
        {u"Иванов Пётр Сергеевич"_s, u"иванов|пс"_s},
        {u"Иванов П.С. (Кафедра ИТ)"_s, u"иванов|пс"_s},
        {u"  Иванов\tП. С. "_s, u"иванов|пс"_s},
        {u"Иванов П.\u00a0С."_s, u"иванов|пс"_s},  // a no-break space does not split, dots still count
        {u"Иванов П.С.Т."_s, u"иванов|пс"_s},      // only two initials
        {u"Иванов ПС"_s, u"иванов|п"_s},           // an undotted piece gives one
        {u"Иванов \u00a0 -- П."_s, u"иванов|п"_s}, // blank pieces and signs give none
        {u"Ёлкин Ё.Ё."_s, u"елкин|ее"_s},
        {u"Иванов 𐐀.𐐁.𐐂."_s, u"иванов|𐐨𐐩"_s}, // letters outside the Basic Multilingual Plane
        {u"Иванов 𝐀𝐁"_s, u"иванов|𝐀"_s},
        {u"Иванов"_s, u"иванов|"_s},
        {u""_s, u""_s},
        {u" (Кафедра Ёлок) "_s, u"(кафедра ёлок)"_s},
    };
    for (const auto &[name, key] : rows) {
        EXPECT_EQ(normalizeTeacherKey(name), key) << name.toStdString();
    }
}

TEST(TeacherNames, DepartmentIsStrippedUnlessNothingPrecedesIt)
{
    // The no-break space is trimmed too. A text that is only a bracketed part is kept, since
    // removing it would leave no name.
    EXPECT_EQ(stripKafedra(u"Иванов П.С. (ИТ)"), u"Иванов П.С."_s);
    EXPECT_EQ(stripKafedra(u" Иванов\u00a0"), u"Иванов"_s);
    EXPECT_EQ(stripKafedra(u" (ИТ) "), u"(ИТ)"_s);
}

TEST(TeacherNames, FindTeacherTakesTheFirstOfTheSameKey)
{
    const QList<TeacherEntry> teachers{
        {u"Петров А.Б."_s, 1, u"Петров А.Б."_s, std::nullopt},
        {u"Иванов Пётр Сергеевич"_s, 2, u"Иванов П.С."_s, std::nullopt},
        {u"Иванов П.С."_s, std::nullopt, std::nullopt, u"Иванов П.С. (ИТ)"_s},
    };
    // The second and third entries share a key and the earlier one is returned. The query's
    // spacing and department do not matter.
    EXPECT_EQ(findTeacher(teachers, u"Иванов П. С. (ИТ)"), teachers[1]);
    EXPECT_EQ(findTeacher(teachers, u"Сидоров"), std::nullopt);
    EXPECT_EQ(findTeacher({}, u"Иванов П.С."), std::nullopt);
}

TEST(TeacherNames, MergedTeachersJoinBothListsUnderOneKeyAndSortByDisplayName)
{
    // Ids 1 and 3 spell the same teacher differently; in the result the later one supplies both id
    // and name.
    const QList<Teacher> fullTime{
        {1, u"Петров А.Б."_s}, {2, u"Иванов П.С."_s}, {3, u"Петров А. Б."_s},
        {4, u"Ёжиков В.В."_s}, {5, u"Орлов А.А."_s},
    };
    const QStringList extramural{u"Иванов П.С. (Кафедра ИТ)"_s, u"Сидоров К.Л. (ФМ)"_s, u"Smith J."_s,
                                 u"орлов (ФМ)"_s};
    // Full names are looked up by key. Петров and Орлов, found only in the full-time list, take
    // theirs, while Иванов, found in both lists, keeps the short form.
    const QMap<QString, QString> fullNames{{u"иванов|пс"_s, u"Иванов Пётр Сергеевич"_s},
                                           {u"петров|аб"_s, u"Петров Андрей Борисович"_s},
                                           {u"орлов|аа"_s, u"Орлов"_s}};
    // Latin sorts before Cyrillic, and Ёжиков comes first among the Cyrillic names because ё
    // counts as е. The two Орлов entries have different keys, "орлов|аа" and "орлов|", so they are
    // not merged.
    const QList<TeacherEntry> expected{
        {u"Smith J."_s, std::nullopt, std::nullopt, u"Smith J."_s},
        {u"Ёжиков В.В."_s, 4, u"Ёжиков В.В."_s, std::nullopt},
        {u"Иванов П.С."_s, 2, u"Иванов П.С."_s, u"Иванов П.С. (Кафедра ИТ)"_s},
        // Equal sort texts keep the order in which their keys came.
        {u"Орлов"_s, 5, u"Орлов А.А."_s, std::nullopt},
        {u"орлов"_s, std::nullopt, std::nullopt, u"орлов (ФМ)"_s},
        {u"Петров Андрей Борисович"_s, 3, u"Петров А. Б."_s, std::nullopt},
        {u"Сидоров К.Л."_s, std::nullopt, std::nullopt, u"Сидоров К.Л. (ФМ)"_s},
    };
    EXPECT_EQ(mergeTeachers(fullTime, extramural, fullNames), expected);
    EXPECT_TRUE(mergeTeachers({}, {}, {}).isEmpty());
}

TEST(TeacherNames, MergedGroupsDropOnlyExactFullTimeNamesAndSortStably)
{
    const QList<Group> fullTime{{1, u"2бАД1"_s}, {2, u"1бИС1"_s}, {3, u"ёж1"_s}, {4, u"1бИС1"_s}};
    // "2бАД1" is dropped as an exact full-time name, while "2БАД1" differs in case and stays. Its
    // sort text is the same, so it follows the full-time entry. Repeated names within one list are
    // kept.
    const QStringList extramural{u"2бАД1"_s, u"2БАД1"_s, u"Ез1"_s, u"з1"_s, u"з1"_s};
    EXPECT_EQ(choiceNames(mergeGroupChoices(fullTime, extramural)),
              (QStringList{u"1бИС1#2"_s, u"1бИС1#4"_s, u"2бАД1#1"_s, u"2БАД1"_s, u"ёж1#3"_s, u"Ез1"_s,
                           u"з1"_s, u"з1"_s}));
}

TEST(TeacherNames, SortTextComparesCodeUnitsAfterLowerCaseAndYo)
{
    EXPECT_EQ(nameSortText(u"Ёлкин ЁЖ"), u"елкин еж"_s);
    // The order is by code unit, not by a language's alphabet: digits, then Latin, then Cyrillic.
    EXPECT_LT(nameSortText(u"Zeta"), nameSortText(u"альфа"));
    EXPECT_LT(nameSortText(u"9"), nameSortText(u"a"));
}

TEST(TeacherNames, SearchMatchesCompactedTextsWordBeginningsAndLatinLayout)
{
    struct Row {
        QString text, query;
        bool matches;
    };
    // Compacting removes spaces, hyphens and dots and lowers the case, so "1бис2" finds "1-бИС-2",
    // and a query left empty matches. "BDFYJD" is Иванов typed on the same keys in the Latin
    // layout. "ив пе" is not a run of letters in "иванпетр", so it matches only through word
    // beginnings.
    const Row rows[] = {
        {u"2бАД1"_s, u""_s, true},
        {u"2бАД1"_s, u" \t"_s, true},
        {u"2бАД1"_s, u" -."_s, true}, // compacts to nothing
        {u"1-бИС-2"_s, u"1бис2"_s, true},
        {u"2бАД1"_s, u"3бад"_s, false},
        {u"Ёлка"_s, u"ёлк"_s, true},
        // The Latin keys of the Cyrillic letters, punctuation keys included.
        {u"Иванов"_s, u"BDFYJD"_s, true},
        {u"Хлеб"_s, u"[kt,"_s, true},
        {u"Ёлка"_s, u"`krf"_s, true},
        {u"Объём"_s, u"J,]`v"_s, true},
        // Word beginnings in the entry's word order, an initial matching a typed name.
        {u"Иванов Петр"_s, u"ив пе"_s, true},
        {u"Иванов Петр"_s, u"пе ив"_s, false},
        {u"Иванов Петр"_s, u"bd gt"_s, true},
        {u"Иванов П. С."_s, u"иванов петр"_s, true},
        {u"И. Петров"_s, u"иван петров"_s, true},
        {u"И. Петров"_s, u"иван"_s, false}, // one word is never tested word by word
        {u"Иванов"_s, u"ив пе"_s, false},   // the entry has fewer words
    };
    for (const Row &row : rows) {
        EXPECT_EQ(searchMatches(row.text, row.query), row.matches)
            << row.text.toStdString() << " / " << row.query.toStdString();
    }
}

TEST(TeacherNames, WordsSplitAtSpacesAndDotsOnly)
{
    // Words come out lower-cased with ё folded and without empty pieces; a no-break space or a
    // hyphen stays inside its word.
    EXPECT_EQ(words(u" Ёлкин П.С.\tИван "), (QStringList{u"елкин"_s, u"п"_s, u"с"_s, u"иван"_s}));
    EXPECT_EQ(words(u"А\u00a0Б-В"), QStringList{u"а\u00a0б-в"_s});
    EXPECT_TRUE(words(u" .. ").isEmpty());
}
