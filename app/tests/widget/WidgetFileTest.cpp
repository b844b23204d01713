/*
 * Checks the widget's snapshot file as bytes and as records. Snapshots with shared header texts go
 * through encodeWidgetFile and are then compared with literal JSON, with the output of the general
 * JSON encoder, or with what decodeWidgetFile reads back. Reading is also tried on files with keys
 * cut out. A last test covers the records themselves: equality, hash and debug text.
 */
#include "widget/WidgetJson.h"
#include "widget/WidgetRecords.h"

#include "app/tests/data/model/ModelTestSupport.h"
#include "platform/json/JsonCodec.h"

#include <QDebug>
#include <gtest/gtest.h>

using namespace vintari;
using namespace Qt::StringLiterals;
using platform::json::Json;

namespace {

WidgetSnapshot snapshotOf(QList<WidgetEntry> entries)
{
    return WidgetSnapshot{u"1бИВТ1"_s,         u"Сейчас"_s,         u"Далее"_s,        u"прошедшие пары"_s,
                          CustomThemeColors{}, CustomThemeColors{}, std::move(entries)};
}

Json writtenFile(const WidgetSnapshot &snapshot)
{
    return platform::json::parseUtf8(encodeWidgetFile(snapshot));
}

// Gives the keys in the order the parsed object iterates them; comparing that with a table makes
// sense only while Json keeps the order of the file.
std::vector<std::string> keysOf(const Json &object)
{
    std::vector<std::string> keys;
    for (const auto &item : object.items()) {
        keys.push_back(item.key());
    }
    return keys;
}

TEST(WidgetFile, WritesEveryKeyInTableOrderAlsoAtDefaults)
{
    // The palettes in the middle are left out here and checked by key below. An unset detail is
    // written as null, but an empty day or week as an empty string.
    const QByteArray bytes =
        encodeWidgetFile(snapshotOf({WidgetEntry{.at = 5, .message = u"Нет занятий"_s}}));
    EXPECT_TRUE(bytes.startsWith(R"({"group":"1бИВТ1","nowLabel":"Сейчас","nextLabel":"Далее",)"
                                 R"("pastLabel":"прошедшие пары","light":{"primary":)"))
        << bytes.toStdString();
    EXPECT_TRUE(bytes.endsWith(R"("entries":[{"at":5,"day":"","week":"","lessons":[],"focus":-1,)"
                               R"("ongoing":false,"message":"Нет занятий","detail":null}]})"))
        << bytes.toStdString();

    const Json file = writtenFile(snapshotOf({WidgetEntry{.at = 5}}));
    std::vector<std::string> roles;
    for (const ColorRole &role : COLOR_ROLES) {
        roles.emplace_back(role.name);
    }
    EXPECT_EQ(keysOf(file["light"]), roles);
    EXPECT_EQ(keysOf(file["dark"]), roles);
}

TEST(WidgetFile, WritesOpaqueColoursAsNonNegativeNumbers)
{
    WidgetSnapshot snapshot = snapshotOf({WidgetEntry{.at = 1}});
    // As signed 32-bit numbers these two would be -16777216 and -1; the file has to hold
    // 4278190080 and 4294967295.
    snapshot.light.primary = 0xFF000000;
    snapshot.dark.surface = 0xFFFFFFFF;
    const QByteArray bytes = encodeWidgetFile(snapshot);
    EXPECT_TRUE(bytes.contains(R"("light":{"primary":4278190080,)")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains(R"("surface":4294967295,)")) << bytes.toStdString();
}

TEST(WidgetFile, WritesTheBytesOfTheGeneralEncoderAlsoForTextsThatNeedEscapes)
{
    const WidgetLesson plain{u"09:00–10:30"_s, u"Математика"_s, u"Г-301"_s, u"Иванов И. И."_s, 1, 2};
    // QChar(0xD800) is half of a surrogate pair and has no UTF-8 form of its own, so both encoders
    // have to treat it alike.
    const WidgetLesson escaped{u"\"quoted\" \\ slash / tab\t line\n"_s, QStringLiteral("bell \x07 del \x7F"),
                               u"emoji 😀 ✓"_s, QString() + QChar(0xD800) + u" lone"_s, -1, 0};
    WidgetSnapshot snapshot = snapshotOf({WidgetEntry{.at = 1, .lessons = {plain, escaped}, .focus = 1},
                                          WidgetEntry{.at = 2, .message = u"Праздничный день"_s, .detail = u""_s}});
    snapshot.dark.outline = 0xFF123456;
    using namespace platform::json;
    // Defaults::Write is needed for equal bytes, since encodeWidgetFile writes keys that hold
    // their defaults too.
    EXPECT_EQ(encodeWidgetFile(snapshot), dumpUtf8(toJson(snapshot, Defaults::Write)));
}

TEST(WidgetFile, ReadsBackWhatItWrote)
{
    // The null QString still compares equal after reading, because QString treats null and empty
    // as equal. The instants exceed 32 bits, and the outer spaces of the last text have to
    // survive.
    const WidgetLesson lesson{u"09:00–10:30"_s,    u"Математика \"1\""_s, QString(),
                              u" Иванов И. И. "_s, 1759730400000,         1759735800000};
    WidgetSnapshot snapshot = snapshotOf({WidgetEntry{.at = 1759726800123,
                                                      .week = u"Числитель"_s,
                                                      .lessons = {lesson, lesson},
                                                      .focus = 1,
                                                      .ongoing = true},
                                          WidgetEntry{.at = 1759741200000,
                                                      .day = u"Завтра"_s,
                                                      .message = u"Праздничный день"_s,
                                                      .detail = u"2025-11-04"_s}});
    snapshot.dark.outline = 0xFF123456;
    EXPECT_EQ(decodeWidgetFile(encodeWidgetFile(snapshot)), snapshot);
}

TEST(WidgetFile, ReadingFailsOnAMissingRequiredKeyAndDefaultsTheOthers)
{
    const QByteArray good = encodeWidgetFile(snapshotOf(
        {WidgetEntry{.at = 7, .lessons = {WidgetLesson{u"t"_s, u"s"_s, u"r"_s, u"p"_s, 1, 2}}, .focus = 0}}));

    QByteArray withoutTeacher = good;
    // The cut works on exact text, so it depends on the key order and the lack of spaces that the
    // encoder gives.
    withoutTeacher.replace(R"("teacher":"p",)", "");
    EXPECT_THROW((void)decodeWidgetFile(withoutTeacher), platform::JsonDecodingError);

    QByteArray withoutAt = good;
    withoutAt.replace(R"("at":7,)", "");
    EXPECT_THROW((void)decodeWidgetFile(withoutAt), platform::JsonDecodingError);

    QByteArray withoutDefaults = good;
    // The first cut takes the comma before its keys and the second the one after, so what remains
    // is valid JSON.
    withoutDefaults.replace(R"(,"message":null,"detail":null)", "").replace(R"("day":"","week":"",)", "");
    EXPECT_EQ(decodeWidgetFile(withoutDefaults), decodeWidgetFile(good));
}

TEST(WidgetRecords, CompareAndHashOverEveryFieldWithATextFormForDiagnostics)
{
    const WidgetLesson lesson{u"09:00–10:30"_s, u"s"_s, u"r"_s, u"t"_s, 1000, 2000};
    WidgetLesson nextWeek = lesson;
    // The time text stays the same and just the start instant moves, from 1000 to 604801000, which
    // must be enough to make the lessons, and the entries that hold them, differ.
    nextWeek.startAt += 7 * 24 * 3600 * 1000LL;
    const WidgetEntry entry{.at = 10, .lessons = {lesson}, .focus = 0};
    const WidgetEntry later = entry.withAt(20);

    EXPECT_NE(lesson, nextWeek);
    EXPECT_NE(entry, later);
    EXPECT_EQ(later.withAt(10), entry);
    EXPECT_EQ(qHash(later.withAt(10)), qHash(entry));
    EXPECT_NE(entry, (WidgetEntry{.at = 10, .lessons = {nextWeek}, .focus = 0}));
    // A detail set to a null QString isn't the same as no detail. The parentheses keep the commas
    // inside the braces from splitting the macro's arguments.
    EXPECT_NE(entry, (WidgetEntry{.at = 10, .lessons = {lesson}, .focus = 0, .detail = QString()}));

    QString text;
    // The temporary QDebug ends with this statement, so the text is complete when the next line
    // reads it.
    QDebug(&text) << WidgetEntry{.at = 3, .message = u"m"_s};
    EXPECT_TRUE(text.startsWith(u"WidgetEntry(at=3, day=\"\""_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"message=\"m\""_s) && text.contains(u"detail=null"_s)) << text.toStdString();
}

} // namespace
