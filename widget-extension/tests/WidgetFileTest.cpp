// The widget file's strict reading: the file as the application writes it, then one change at a time.
#include "WidgetFile.h"
#include "BuildPaths.h"
#include "WidgetTestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace vintari::widget {
namespace {

using Json = nlohmann::json;

// Reads the fixture from disk anew on each call. The open check is EXPECT, not ASSERT, because
// ASSERT returns without a value and so cannot stand in a function that returns one. If the file
// cannot be opened, the failure shows its path and the caller goes on with an empty array.
QByteArray fixtureBytes()
{
    QFile file(buildPath(VINTARI_WIDGET_FIXTURES, "/widget.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return file.readAll();
}

// Each call parses its own tree, so a test may change the result without affecting other cases.
Json fixture()
{
    return Json::parse(fixtureBytes().toStdString());
}

// Serialises a changed tree back to bytes, so the reader gets text and not a ready-made tree. This
// Json type keeps object keys sorted, so key order can differ from the fixture's, while number
// forms survive: 1.0 is written as "1.0", not "1".
QByteArray bytesOf(const Json &json)
{
    return QByteArray::fromStdString(json.dump());
}

// Uses parseSnapshot, which throws, so a refused fixture shows up as an error instead of just an
// empty optional.
TEST(WidgetFile, ReadsTheFileAsTheApplicationWritesIt)
{
    const Snapshot snapshot = parseSnapshot(fixtureBytes());

    EXPECT_EQ(snapshot.group, QStringLiteral("ИВТ-21"));
    EXPECT_EQ(snapshot.nowLabel, QStringLiteral("Сейчас"));
    EXPECT_EQ(snapshot.nextLabel, QStringLiteral("Далее"));
    // The extra parentheses keep the macro from splitting the initialiser at its commas. The
    // colours exceed a signed 32-bit integer: 0xFF1565C0 is 4279592384 in decimal.
    EXPECT_EQ(snapshot.light, (Palette{.primary = 0xFF1565C0,
                                       .secondary = 0xFF2E7D32,
                                       .surface = 0xFFFFFFFF,
                                       .onSurface = 0xFF1A1A1A,
                                       .onSurfaceVariant = 0xFF5F5F5F,
                                       .primaryContainer = 0xFFD3E4FD,
                                       .onPrimaryContainer = 0xFF0A3D7A}));
    EXPECT_EQ(snapshot.dark, (Palette{.primary = 0xFF5B9BD5,
                                      .secondary = 0xFF4CAF50,
                                      .surface = 0xFF1A1A1A,
                                      .onSurface = 0xFFE8E8E8,
                                      .onSurfaceVariant = 0xFFB0B0B0,
                                      .primaryContainer = 0xFF274C75,
                                      .onPrimaryContainer = 0xFFCDE3F8}));
    // Fatal on purpose: the at(1) and at(2) calls below need these entries to exist.
    ASSERT_EQ(snapshot.entries.size(), 3);
    // The instants are in milliseconds and agree with the time text: 1772451000000 - 1772445600000
    // = 5400000, which is the 90 minutes from 13:00 to 14:30.
    const Lesson physics{.time = QStringLiteral("13:00–14:30"),
                         .subject = QStringLiteral("Физика"),
                         .room = QStringLiteral("Б-112"),
                         .teacher = QStringLiteral("Соколов А. В."),
                         .startAt = 1772445600000,
                         .endAt = 1772451000000};
    const Entry &second = snapshot.entries.at(1);
    // This instant lies 5400000 ms before physics starts, which fits the expected focus of 1 with
    // ongoing false.
    EXPECT_EQ(second.at, 1772440200000);
    // Qt treats a null QString and an empty one as equal, so this holds for an empty text in the
    // file too.
    EXPECT_EQ(second.day, QString());
    EXPECT_EQ(second.week, QStringLiteral("Числитель"));
    ASSERT_EQ(second.lessons.size(), 2);
    EXPECT_EQ(second.lessons.at(1), physics);
    EXPECT_EQ(second.focus, 1);
    EXPECT_FALSE(second.ongoing);
    EXPECT_EQ(second.message, std::nullopt);
    EXPECT_EQ(second.detail, std::nullopt);
    EXPECT_TRUE(snapshot.entries.at(2).ongoing);
}

// One change to the fixture: `value` replaces what stands at `pointer`, or, without a value, the key is
// removed. A refused change names where the file was refused; an accepted one may check what it read.
struct Change {
    // Becomes part of the test's name, so it must be unique within the suite and hold only letters
    // and digits.
    std::string name;
    // A JSON pointer with zero-based array indexes, such as /entries/0/message. The empty pointer
    // stands for the whole document.
    std::string pointer;
    // No value and a JSON null are different changes: std::nullopt removes the key, Json(nullptr)
    // keeps it and writes null.
    std::optional<Json> value;
    // Written in the reader's notation, not as a JSON pointer: entries[0].message for
    // /entries/0/message, and "file" for the top level. Empty means the change must be accepted.
    std::string refusedAt;
    // Defaults to empty so that refused cases can leave it out; it is run only for accepted ones.
    std::function<void(const Snapshot &)> check = {};
};

class WidgetFileChange : public ::testing::TestWithParam<Change> {};

TEST_P(WidgetFileChange, IsAcceptedOrRefusedAsAWhole)
{
    const Change &change = GetParam();
    Json file = fixture();
    const Json::json_pointer pointer(change.pointer);
    if (change.value) {
        // With the empty pointer this replaces the root itself, as TopLevelAnArray and
        // ExtraKeysEverywhere need.
        file[pointer] = *change.value;
    } else {
        // Splits the pointer into the enclosing object and the last key:
        // /entries/1/lessons/0/teacher erases "teacher" from /entries/1/lessons/0. Removal
        // therefore works for object keys only, not for array elements or the root. Erasing a key
        // that is already absent does nothing.
        file[pointer.parent_pointer()].erase(pointer.back());
    }

    if (!change.refusedAt.empty()) {
        // A refusal gives no snapshot at all, even when a single nested value is wrong.
        EXPECT_EQ(decodeSnapshot(bytesOf(file)), std::nullopt);
        try {
            (void)parseSnapshot(bytesOf(file));
        } catch (const WidgetFileError &error) {
            // Takes one character more than the path so that the colon is compared too. With
            // "dark" expected, a message starting "dark.surface:" yields "dark." and fails, so a
            // deeper place is not mistaken for its parent.
            EXPECT_EQ(std::string(error.what()).substr(0, change.refusedAt.size() + 1),
                      change.refusedAt + ":")
                << error.what();
        }
        return;
    }
    const std::optional<Snapshot> snapshot = decodeSnapshot(bytesOf(file));
    // Must stop the test here, since the check below dereferences the optional.
    ASSERT_NE(snapshot, std::nullopt);
    if (change.check) {
        change.check(*snapshot);
    }
}

// Returns a reference into the snapshot, valid only as long as that lives, and needs at least one
// entry; NoEntries therefore looks at the list directly.
const Entry &first(const Snapshot &snapshot)
{
    return snapshot.entries.at(0);
}

// Each row is built into a test of its own, named by the lambda at the end. Json::parse serves
// where the JSON spelling matters or C++ has no direct literal: 1.7e12 must arrive as
// 1700000000000, and -9223372036854775808 is accepted as the smallest value, while
// 9223372036854775808, one above the largest, is refused. Focus and colours have no range rule, so
// -5, 99 and -1 come through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Changes, WidgetFileChange,
    ::testing::Values(
        // message and detail: absent and null are none, a string is kept as it is, anything else refused
        Change{"MessageAbsent", "/entries/0/message", std::nullopt, "",
               [](const Snapshot &s) { EXPECT_EQ(first(s).message, std::nullopt); }},
        Change{"MessageNull", "/entries/0/message", Json(nullptr), "",
               [](const Snapshot &s) { EXPECT_EQ(first(s).message, std::nullopt); }},
        Change{"MessageEmpty", "/entries/0/message", Json(""), "",
               [](const Snapshot &s) { EXPECT_EQ(first(s).message, QString("")); }},
        Change{"MessageText", "/entries/0/message", Json("Пары закончились"), "",
               [](const Snapshot &s) { EXPECT_EQ(first(s).message, QStringLiteral("Пары закончились")); }},
        Change{"MessageNumber", "/entries/0/message", Json(42), "entries[0].message"},
        Change{"DetailAbsent", "/entries/2/detail", std::nullopt, "",
               [](const Snapshot &s) { EXPECT_EQ(s.entries.at(2).detail, std::nullopt); }},
        Change{"DetailFalse", "/entries/2/detail", Json(false), "entries[2].detail"},
        // integers: any number with an integral value in the signed 64-bit range
        Change{"AtWrittenWithAFraction", "/entries/1/at", Json(1.0), "",
               [](const Snapshot &s) { EXPECT_EQ(s.entries.at(1).at, 1); }},
        Change{"AtInExponentForm", "/entries/1/at", Json::parse("1.7e12"), "",
               [](const Snapshot &s) { EXPECT_EQ(s.entries.at(1).at, 1700000000000); }},
        Change{"AtLargest", "/entries/1/at", Json(9223372036854775807LL), "",
               [](const Snapshot &s) { EXPECT_EQ(s.entries.at(1).at, 9223372036854775807LL); }},
        Change{"AtSmallest", "/entries/1/at", Json::parse("-9223372036854775808"), "",
               [](const Snapshot &s) { EXPECT_EQ(s.entries.at(1).at, std::numeric_limits<qint64>::min()); }},
        Change{"AtBeyondTheRange", "/entries/1/at", Json::parse("9223372036854775808"), "entries[1].at"},
        Change{"AtFarBeyondTheRange", "/entries/1/at", Json::parse("1e300"), "entries[1].at"},
        Change{"AtFractional", "/entries/1/at", Json(1.5), "entries[1].at"},
        Change{"AtAsString", "/entries/1/at", Json("5"), "entries[1].at"},
        Change{"ColourAsString", "/dark/surface", Json("4280953386"), "dark.surface"},
        Change{"LessonEndAsBoolean", "/entries/2/lessons/1/endAt", Json(true), "entries[2].lessons[1].endAt"},
        // Booleans and texts take no conversion
        Change{"OngoingAsOne", "/entries/0/ongoing", Json(1), "entries[0].ongoing"},
        Change{"OngoingAsString", "/entries/0/ongoing", Json("true"), "entries[0].ongoing"},
        Change{"GroupAsNumber", "/group", Json(21), "group"},
        Change{"DayAsArray", "/entries/2/day", Json::array(), "entries[2].day"},
        // required keys
        Change{"LessonWithoutTeacher", "/entries/1/lessons/0/teacher", std::nullopt,
               "entries[1].lessons[0].teacher"},
        Change{"PaletteWithoutARoleTheExtensionReads", "/light/onSurface", std::nullopt, "light.onSurface"},
        Change{"NextLabelNull", "/nextLabel", Json(nullptr), "nextLabel"},
        Change{"DarkNull", "/dark", Json(nullptr), "dark"},
        Change{"EntriesAbsent", "/entries", std::nullopt, "entries"},
        // shapes
        Change{"EntriesAnObject", "/entries", Json::object(), "entries"},
        Change{"LessonsAString", "/entries/0/lessons", Json("none"), "entries[0].lessons"},
        Change{"LessonNotAnObject", "/entries/0/lessons/1", Json(7), "entries[0].lessons[1]"},
        Change{"PaletteAnArray", "/light", Json::array({1, 2}), "light"},
        Change{"TopLevelAnArray", "", Json::array({fixture()}), "file"},
        // what the extension does not read, and values without range checks
        Change{"ExtraKeysEverywhere", "", Json::parse(R"({"group": "Г", "nowLabel": "", "nextLabel": "",
                   "future": [1, {"x": null}],
                   "light": {"primary": 1, "secondary": 2, "surface": 3, "onSurface": 4, "onSurfaceVariant": 5,
                             "primaryContainer": 6, "onPrimaryContainer": 7, "tertiary": "not read"},
                   "dark": {"primary": 1, "secondary": 2, "surface": 3, "onSurface": 4, "onSurfaceVariant": 5,
                            "primaryContainer": 6, "onPrimaryContainer": 7, "glow": {}},
                   "entries": [{"at": 1, "day": "", "week": "", "focus": 0, "ongoing": false, "icon": 3,
                                "lessons": [{"time": "", "subject": "", "room": "", "teacher": "", "startAt": 0,
                                             "endAt": 0, "kind": "LAB"}]}]})"),
               "", [](const Snapshot &s) { EXPECT_EQ(s.dark.onPrimaryContainer, 7); }},
        Change{"FocusNegative", "/entries/0/focus", Json(-5), "",
               [](const Snapshot &s) { EXPECT_EQ(first(s).focus, -5); }},
        Change{"FocusBeyondTheLessons", "/entries/0/focus", Json(99), "",
               [](const Snapshot &s) { EXPECT_EQ(first(s).focus, 99); }},
        Change{"NoLessons", "/entries/0/lessons", Json::array(), "",
               [](const Snapshot &s) { EXPECT_TRUE(first(s).lessons.isEmpty()); }},
        Change{"NoEntries", "/entries", Json::array(), "",
               [](const Snapshot &s) { EXPECT_TRUE(s.entries.isEmpty()); }},
        Change{"ColourNegative", "/light/primary", Json(-1), "",
               [](const Snapshot &s) { EXPECT_EQ(s.light.primary, -1); }}),
    [](const ::testing::TestParamInfo<Change> &info) { return info.param.name; });

// The inputs fail for different reasons: nothing at all, a cut-off object, valid JSON that is not
// an object, a byte that cannot occur in UTF-8, and a complete document followed by a stray brace.
// The last shows that the reader must account for the whole input, not just a valid beginning.
TEST(WidgetFile, RefusesBytesThatAreNoJsonObject)
{
    for (const QByteArray &bytes : {QByteArray(), QByteArray("{"), QByteArray("null"), QByteArray("\"text\""),
                                    QByteArray("{\"group\": \"\xff\"}"), fixtureBytes() + "}"}) {
        EXPECT_EQ(decodeSnapshot(bytes), std::nullopt) << bytes.toStdString();
    }
}

} // namespace
} // namespace vintari::widget
