/*
 * Pins the values that say whose timetable is meant: a full-time group, an extramural group or a
 * teacher, all cases of ScheduleSubject. The tests cover the owner key derived from each case,
 * equality and hashing, and two JSON forms: with a "type" key when encoded as the family, without
 * one when a teacher is encoded alone. The site's teacher list and a teacher's week are checked at
 * the end as plain records.
 */
#include "data/model/ScheduleSubject.h"

#include "ModelTestSupport.h"

#include "data/model/ModelJson.h"

#include <gtest/gtest.h>

using namespace vintari;
using namespace Qt::StringLiterals;
using platform::json::decode;
using platform::json::Defaults;
using platform::json::encode;

namespace {

// These names appear in the JSON itself, so they are spelled out here: renaming a type in the
// written form has to fail the tests, because texts stored earlier would no longer read.
const QString fullTimeType = u"su.korvel.vintari.data.model.ScheduleSubject.FullTimeGroup"_s;
const QString extramuralType = u"su.korvel.vintari.data.model.ScheduleSubject.ExtramuralGroup"_s;
const QString teacherType = u"su.korvel.vintari.data.model.ScheduleSubject.Teacher"_s;

} // namespace

TEST(ScheduleSubject, DisplayNameAndOwnerKeyOfEveryCase)
{
    struct Row {
        ScheduleSubject subject;
        QString displayName, owner;
    };
    // For a teacher the full-time id decides whenever it is present, even as 0 or -7, and the
    // extramural key is ignored. Without an id the key follows "tz:", where an empty key adds
    // nothing and an absent one is spelled "null", the same as a key with that text.
    const Row rows[] = {
        {ScheduleSubject::FullTimeGroup{42, u"2бАД1"_s}, u"2бАД1"_s, u"g:42"_s},
        {ScheduleSubject::ExtramuralGroup{u"З-21бИС 1"_s}, u"З-21бИС 1"_s, u"z:З-21бИС 1"_s},
        {ScheduleSubject::Teacher{u"Иванов"_s, 0, u"Иванов И."_s, u"Иванов (ИТ)"_s}, u"Иванов"_s, u"t:0"_s},
        {ScheduleSubject::Teacher{u"Иванов"_s, -7, std::nullopt, std::nullopt}, u"Иванов"_s, u"t:-7"_s},
        {ScheduleSubject::Teacher{u"Иванов"_s, std::nullopt, std::nullopt, u"Иванов (ИТ)"_s}, u"Иванов"_s,
         u"tz:Иванов (ИТ)"_s},
        {ScheduleSubject::Teacher{u"x"_s, std::nullopt, std::nullopt, u""_s}, u"x"_s, u"tz:"_s},
        {ScheduleSubject::Teacher{u"x"_s, std::nullopt, std::nullopt, std::nullopt}, u"x"_s, u"tz:null"_s},
        {ScheduleSubject::Teacher{u"y"_s, std::nullopt, std::nullopt, u"null"_s}, u"y"_s, u"tz:null"_s},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(row.subject.displayName(), row.displayName);
        EXPECT_EQ(row.subject.noteOwner(), row.owner);
    }
}

TEST(ScheduleSubject, EqualSubjectsAreEqualValuesWithEqualHashes)
{
    const ScheduleSubject a = ScheduleSubject::Teacher{u"x"_s, 1, u"X"_s, std::nullopt};
    const ScheduleSubject b = ScheduleSubject::Teacher{u"x"_s, 1, u"X"_s, std::nullopt};
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    // An absent extramural key and an empty one are different values, although both teachers have
    // the same owner key, "t:1".
    EXPECT_NE(a, ScheduleSubject(ScheduleSubject::Teacher{u"x"_s, 1, u"X"_s, u""_s}));
    // The name is the same in both, so only the case makes them differ.
    EXPECT_NE(ScheduleSubject(ScheduleSubject::FullTimeGroup{1, u"x"_s}),
              ScheduleSubject(ScheduleSubject::ExtramuralGroup{u"x"_s}));
}

TEST(ScheduleSubject, FamilyJsonWritesTypeFirstAndLeavesOutAbsentIdentities)
{
    // Absent identities leave no key, while an empty extramural key is written as "" so that
    // reading restores the difference. The third literal needs the delimiter j because its text
    // contains a closing parenthesis followed by a quote, which would end a plain raw string.
    const std::pair<ScheduleSubject, QString> rows[] = {
        {ScheduleSubject::FullTimeGroup{42, u"2бАД1"_s},
         uR"({"type":"%1","id":42,"name":"2бАД1"})"_s.arg(fullTimeType)},
        {ScheduleSubject::ExtramuralGroup{u"З-21"_s},
         uR"({"type":"%1","name":"З-21"})"_s.arg(extramuralType)},
        {ScheduleSubject::Teacher{u"Иванов"_s, 7, u"Иванов И."_s, u"Иванов (ИТ)"_s},
         uR"j({"type":"%1","displayName":"Иванов","fullTimeId":7,"fullTimeName":"Иванов И.","extramuralKey":"Иванов (ИТ)"})j"_s
             .arg(teacherType)},
        {ScheduleSubject::Teacher{u"Иванов"_s, std::nullopt, std::nullopt, u""_s},
         uR"({"type":"%1","displayName":"Иванов","extramuralKey":""})"_s.arg(teacherType)},
    };
    for (const auto &[subject, json] : rows) {
        EXPECT_EQ(encode(subject, Defaults::Omit), json);
        EXPECT_EQ(decode<ScheduleSubject>(json), subject);
    }
}

TEST(ScheduleSubject, FamilyJsonReadsTypeAnywhereAndFailsWithoutAKnownType)
{
    // The type comes last and an unknown key stands before it; neither may disturb the reading.
    EXPECT_EQ(decode<ScheduleSubject>(uR"({"name":"З-21","extra":1,"type":"%1"})"_s.arg(extramuralType)),
              ScheduleSubject(ScheduleSubject::ExtramuralGroup{u"З-21"_s}));
    // For the optional identities a null reads the same as a missing key.
    EXPECT_EQ(
        decode<ScheduleSubject>(uR"({"type":"%1","displayName":"x","fullTimeId":null})"_s.arg(teacherType)),
        ScheduleSubject(ScheduleSubject::Teacher{u"x"_s, std::nullopt, std::nullopt, std::nullopt}));
    // In order: no type, an unknown case, a group without its id, an id given as text, which is
    // not converted to a number, and a teacher without the display name.
    const QString failing[] = {
        uR"({"id":1,"name":"x"})"_s,
        uR"({"type":"su.korvel.vintari.data.model.ScheduleSubject.Group","id":1,"name":"x"})"_s,
        uR"({"type":"%1","name":"x"})"_s.arg(fullTimeType),
        uR"({"type":"%1","id":"1","name":"x"})"_s.arg(fullTimeType),
        uR"({"type":"%1"})"_s.arg(teacherType),
    };
    for (const QString &json : failing) {
        EXPECT_THROW((void)decode<ScheduleSubject>(json), platform::JsonDecodingError) << json.toStdString();
    }
}

TEST(ScheduleSubject, FavouriteTeacherIsWrittenWithoutTypeAndNeedsOnlyItsDisplayName)
{
    // The static type decides the form: encoded as Teacher and not as ScheduleSubject, the value
    // has no type key, and it has to be decoded as Teacher again.
    const ScheduleSubject::Teacher teacher{u"Иванов"_s, 7, u"Иванов И."_s, std::nullopt};
    EXPECT_EQ(encode(teacher, Defaults::Omit),
              uR"({"displayName":"Иванов","fullTimeId":7,"fullTimeName":"Иванов И."})"_s);
    EXPECT_EQ(decode<ScheduleSubject::Teacher>(uR"({"displayName":"Иванов"})"_s),
              (ScheduleSubject::Teacher{u"Иванов"_s, std::nullopt, std::nullopt, std::nullopt}));
    // A list of teachers keeps the same form for its elements.
    EXPECT_EQ(decode<QList<ScheduleSubject::Teacher>>(encode(QList{teacher}, Defaults::Omit)),
              QList{teacher});
    EXPECT_THROW((void)decode<ScheduleSubject::Teacher>(uR"({"fullTimeId":7})"_s),
                 platform::JsonDecodingError);
}

TEST(ScheduleSubject, SiteTeacherListReadsIdAndNameBothRequired)
{
    // This Teacher is the record of the site's list, not the case ScheduleSubject::Teacher. The
    // unknown key "x" is skipped.
    EXPECT_EQ(decode<QList<Teacher>>(uR"([{"id":3,"name":"Петров А.Б.","x":0}])"_s),
              (QList<Teacher>{{3, u"Петров А.Б."_s}}));
    EXPECT_THROW((void)decode<Teacher>(uR"({"id":3})"_s), platform::JsonDecodingError);
}

TEST(ScheduleSubject, TeacherWeekReadsEveryKeyAndComparesLessonsByAllSixFields)
{
    const TeacherSchedule week{{TeacherDaySchedule{u"Понедельник"_s,
                                                   {TeacherLesson{u"9:00-10:30"_s,
                                                                  {u"2бАД1"_s, u"2бАД2"_s},
                                                                  u"Физика"_s,
                                                                  LessonType::PRACTICE,
                                                                  Frequency::DENOMINATOR,
                                                                  u"301"_s}}}}};
    const QString json =
        uR"({"days":[{"dayOfWeek":"Понедельник","lessons":[{"time":"9:00-10:30","groups":["2бАД1","2бАД2"],"subject":"Физика","type":"PRACTICE","frequency":"DENOMINATOR","room":"301"}]}]})"_s;
    EXPECT_EQ(encode(week, Defaults::Omit), json);
    EXPECT_EQ(decode<TeacherSchedule>(json), week);
    // A day without its "lessons" key fails; it is not read as a day with no lessons.
    EXPECT_THROW((void)decode<TeacherSchedule>(uR"({"days":[{"dayOfWeek":"Пн"}]})"_s),
                 platform::JsonDecodingError);

    // The two keys differ only in the room. If equality left the room out, the second entry would
    // replace the first and the lookup below would return 2.
    TeacherLesson withoutGroups = week.days[0].lessons[0];
    withoutGroups.groups = {};
    TeacherLesson otherRoom = withoutGroups;
    otherRoom.room = u"302"_s;
    const QHash<TeacherLesson, int> keys{{withoutGroups, 1}, {otherRoom, 2}};
    // Built separately but equal in value, so finding 1 shows that equality and hash agree.
    TeacherLesson sameKey = week.days[0].lessons[0];
    sameKey.groups.clear();
    EXPECT_EQ(keys.value(sameKey), 1);
    // The groups count as well: the same lesson without them is a different value.
    EXPECT_NE(week.days[0].lessons[0], withoutGroups);
}
