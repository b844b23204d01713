// Route values as the navigation layer stores and compares them, and what each centre action opens and
// shows.
#include "ui/navigation/AppTab.h"
#include "ui/navigation/CenterInfo.h"
#include "ui/navigation/Routes.h"

#include "data/model/RecordSupport.h"
#include "platform/failures/Failures.h"

#include <QSet>

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using platform::json::Defaults;

// Gives a route's text as std::string, which a gtest message can stream. The round-trip rows below
// carry it in their messages, so a failing row names its route and field values.
std::string show(const Route &route)
{
    return routeText(route).toStdString();
}

TEST(RoutesTest, RoutesWriteOnlyWhatDiffersFromTheDefaultsAndReadBackEqual)
{
    // Each route stands with its two JSON forms: one leaving out fields equal to their defaults,
    // one writing every field. An empty "from" is written because its default is none, not empty
    // text, and a fullTimeId of 0 is written because its default is -1. displayName has no default
    // and appears in both forms. Routes without fields give an empty object either way.
    const struct {
        Route route;
        QString omitted;
        QString full;
    } rows[] = {
        {NavigationRoute{}, u"{}"_s, uR"({"from":null,"to":null,"building":null})"_s},
        {NavigationRoute{.from = u""_s}, uR"({"from":""})"_s, uR"({"from":"","to":null,"building":null})"_s},
        {NavigationRoute{.to = u"Б 101"_s, .building = u"ГУК"_s}, uR"({"to":"Б 101","building":"ГУК"})"_s,
         uR"({"from":null,"to":"Б 101","building":"ГУК"})"_s},
        {TeacherScheduleRoute{.displayName = u"A"_s}, uR"({"displayName":"A"})"_s,
         uR"({"displayName":"A","fullTimeId":-1,"fullTimeName":"","extramuralKey":""})"_s},
        {TeacherScheduleRoute{u"Иванов И. И."_s, 0, u"Иванов"_s, u"иванов и и"_s},
         uR"({"displayName":"Иванов И. И.","fullTimeId":0,"fullTimeName":"Иванов","extramuralKey":"иванов и и"})"_s,
         uR"({"displayName":"Иванов И. И.","fullTimeId":0,"fullTimeName":"Иванов","extramuralKey":"иванов и и"})"_s},
        {TeacherSearchRoute{}, u"{}"_s, uR"({"query":""})"_s},
        {MaterialsRoute{}, u"{}"_s, uR"({"kafedra":""})"_s},
        {MaterialsRoute{u"Кафедра"_s}, uR"({"kafedra":"Кафедра"})"_s, uR"({"kafedra":"Кафедра"})"_s},
        {ScheduleRoute{}, u"{}"_s, u"{}"_s},
        {CurriculumSetupRoute{}, u"{}"_s, u"{}"_s},
    };
    for (const auto &row : rows) {
        // The JSON does not say which route it holds, so the serial name has to travel beside the
        // text for decodeRoute to pick the type.
        const std::string_view name = serialNameOf(row.route);
        EXPECT_EQ(encodeRoute(row.route), row.omitted) << show(row.route);
        EXPECT_EQ(encodeRoute(row.route, Defaults::Write), row.full) << show(row.route);
        // The short and the full form must read back to the same route, with the same hash, since
        // routes are also kept in hashed sets.
        for (const QString &text : {row.omitted, row.full}) {
            const Route read = decodeRoute(name, text);
            EXPECT_EQ(read, row.route) << text.toStdString();
            EXPECT_EQ(routeHash(read), routeHash(row.route)) << text.toStdString();
        }
    }
}

TEST(RoutesTest, AnEmptyTextStaysApartFromNone)
{
    // "to" is absent and "building" is null, and both read as none. The empty "from" stays a
    // value, which alone makes this route differ from a default one.
    const auto read = decodeRoute<NavigationRoute>(uR"({"from":"","building":null})"_s);
    EXPECT_EQ(read.from, u""_s);
    EXPECT_EQ(read.to, std::nullopt);
    EXPECT_EQ(read.building, std::nullopt);
    EXPECT_NE(read, NavigationRoute{});
}

TEST(RoutesTest, FieldsAreReadInAnyOrderWithTheRestDefaulted)
{
    // The two absent fields come back as -1 and empty text, although the keys given are in reverse
    // order.
    const auto read = decodeRoute<TeacherScheduleRoute>(uR"({"extramuralKey":"k","displayName":"A"})"_s);
    EXPECT_EQ(read, (TeacherScheduleRoute{u"A"_s, -1, u""_s, u"k"_s}));
}

TEST(RoutesTest, ReadingFailsNamingTheKeyOrTheRoute)
{
    // The failing inputs in turn: a missing required key, an unknown key, text for a number,
    // 2147483648 (one more than a 32-bit signed integer holds), null for a field that cannot be
    // none, a number for text, a key on a route without fields, an unknown route name, and an
    // array in place of an object.
    const struct {
        std::string_view serialName;
        QString text;
        std::string named;
    } rows[] = {
        {TeacherScheduleRoute::serialName, u"{}"_s, "\"displayName\""},
        {TeacherScheduleRoute::serialName, uR"({"displayName":"A","room":"101"})"_s, "\"room\""},
        {TeacherScheduleRoute::serialName, uR"({"displayName":"A","fullTimeId":"5"})"_s, "\"fullTimeId\""},
        {TeacherScheduleRoute::serialName, uR"({"displayName":"A","fullTimeId":2147483648})"_s, "\"fullTimeId\""},
        {TeacherScheduleRoute::serialName, uR"({"displayName":null})"_s, "\"displayName\""},
        {NavigationRoute::serialName, uR"({"from":1})"_s, "\"from\""},
        {ScheduleRoute::serialName, uR"({"from":null})"_s, "\"from\""},
        {"su.korvel.vintari.ui.navigation.NoSuchRoute", u"{}"_s, "NoSuchRoute"},
        {NavigationRoute::serialName, u"[]"_s, "object"},
    };
    for (const auto &row : rows) {
        // Caught by hand rather than with EXPECT_THROW because the message is examined as well.
        try {
            (void)decodeRoute(row.serialName, row.text);
            // Reached only when decoding did not throw, which is itself the failure.
            ADD_FAILURE() << "read " << row.text.toStdString();
        } catch (const platform::JsonDecodingError &error) {
            // Only the named fragment has to occur in the message, so the wording around it may
            // change.
            EXPECT_NE(std::string(error.what()).find(row.named), std::string::npos)
                << row.text.toStdString() << ": " << error.what();
        }
    }
}

TEST(RoutesTest, RecordsAreEqualAndHashAlikeByTheirFields)
{
    // h = 31 h + field, from 0: "A" hashes to 65, none to 0, an integer to itself.
    EXPECT_EQ(routeHash(TeacherScheduleRoute{u"A"_s}), ((65 * 31 - 1) * 31 + 0) * 31 + 0);
    // Three fields of none each add 0, so the sum never leaves 0.
    EXPECT_EQ(routeHash(NavigationRoute{}), 0);
    // The first two fields leave h at 0, so the result is the hash of "AB" itself: 65 * 31 + 66 =
    // 2081.
    EXPECT_EQ(routeHash(NavigationRoute{.building = u"AB"_s}), 65 * 31 + 66);
    // Empty text hashes to 0, the same as none; equality, not the hash, has to tell them apart.
    EXPECT_EQ(routeHash(TeacherSearchRoute{}), 0);

    // Two values built separately, so equality has to come from the fields and not from identity.
    const Route a = TeacherScheduleRoute{u"Петров"_s, 12, u"Петров П."_s, u""_s};
    const Route b = TeacherScheduleRoute{u"Петров"_s, 12, u"Петров П."_s, u""_s};
    EXPECT_EQ(a, b);
    EXPECT_EQ(routeHash(a), routeHash(b));
    // Only fullTimeId differs, 13 against 12.
    EXPECT_NE(a, Route(TeacherScheduleRoute{u"Петров"_s, 13, u"Петров П."_s, u""_s}));
    // Equal fields under another type make another route.
    EXPECT_NE(Route(TeacherSearchRoute{u"x"_s}), Route(MaterialsRoute{u"x"_s}));
}

TEST(RoutesTest, AnObjectRouteEqualsOnlyItself)
{
    // Seven values go in and ScheduleRoute comes twice, so six remain. The default NavigationRoute
    // and TeacherSearchRoute both have a routeHash of 0, yet must stay two entries.
    const QSet<Route> routes{ScheduleRoute{}, GroupSelectionRoute{}, SettingsRoute{}, NewsRoute{},
                             ScheduleRoute{}, NavigationRoute{}, TeacherSearchRoute{}};
    EXPECT_EQ(routes.size(), 6);
    // Two separately made values of a route without fields count as the same route.
    EXPECT_EQ(Route(ScheduleRoute{}), Route(ScheduleRoute{}));
    EXPECT_NE(Route(ScheduleRoute{}), Route(GroupSelectionRoute{}));
    // With no fields to fold, both would hash to 0 by the record rule, so the hash of such a route
    // has to depend on its type.
    EXPECT_NE(routeHash(ScheduleRoute{}), routeHash(GroupSelectionRoute{}));
}

TEST(RoutesTest, TextFormShowsTheTypeAndEveryField)
{
    // None prints as null and empty text as nothing after the equals sign, so the two can be told
    // apart in a log.
    EXPECT_EQ(routeText(NavigationRoute{}), u"NavigationRoute(from=null, to=null, building=null)"_s);
    EXPECT_EQ(routeText(NavigationRoute{.from = u""_s, .to = u"Б 101"_s}),
              u"NavigationRoute(from=, to=Б 101, building=null)"_s);
    EXPECT_EQ(routeText(TeacherScheduleRoute{u"A"_s}),
              u"TeacherScheduleRoute(displayName=A, fullTimeId=-1, fullTimeName=, extramuralKey=)"_s);
    // A route without fields prints its bare name, with no parentheses.
    EXPECT_EQ(routeText(CustomThemeEditorRoute{}), u"CustomThemeEditorRoute"_s);
    QString logged;
    // QDebug puts a space after what it writes, hence the trim below. The route is expected
    // without the quotes QDebug puts around a plain QString.
    QDebug(&logged) << Route(MaterialsRoute{u"K"_s});
    EXPECT_EQ(logged.trimmed(), u"MaterialsRoute(kafedra=K)"_s);
}

TEST(RoutesTest, DescriptorsListTheFieldsWithTheirKindsAndOptionality)
{
    using Kind = RouteElementKind;
    // The elements follow the order in which the fields are written to JSON. The first flag is
    // true for a field with a default, the second for one that can be none: displayName has
    // neither, while the three navigation fields below have both.
    const RouteDescriptor &teacher = routeDescriptor<TeacherScheduleRoute>();
    EXPECT_EQ(teacher.serialName, "su.korvel.vintari.ui.navigation.TeacherScheduleRoute");
    EXPECT_EQ(teacher.elements, (QList<RouteElement>{{"displayName", Kind::Text, false, false},
                                                     {"fullTimeId", Kind::Int32, true, false},
                                                     {"fullTimeName", Kind::Text, true, false},
                                                     {"extramuralKey", Kind::Text, true, false}}));
    // Here the descriptor is looked up from a route value instead of from a type known at compile
    // time.
    EXPECT_EQ(routeDescriptor(Route(NavigationRoute{})).elements,
              (QList<RouteElement>{{"from", Kind::Text, true, true},
                                   {"to", Kind::Text, true, true},
                                   {"building", Kind::Text, true, true}}));
    EXPECT_TRUE(routeDescriptor(Route(CalendarRoute{})).elements.isEmpty());
    EXPECT_EQ(routeTypeName<CalendarSetupRoute>(), "CalendarSetupRoute");
    // Adding or removing a route changes this count, and the check below pins the last
    // alternative, index 18, to the curriculum setup route.
    EXPECT_EQ(std::variant_size_v<Route>, 19u);
    EXPECT_EQ(serialNameOf(Route(std::in_place_index<18>)), "su.korvel.vintari.ui.navigation.CurriculumSetupRoute");
}

TEST(RoutesTest, TabsAreNumberedInTheBarsOrder)
{
    // Reordering the enum would change these numbers and fail here.
    EXPECT_EQ(int(AppTab::SCHEDULE), 0);
    EXPECT_EQ(int(AppTab::NAVIGATOR), 1);
    EXPECT_EQ(int(AppTab::CENTER), 2);
    EXPECT_EQ(int(AppTab::MENU), 3);
}

TEST(RoutesTest, EveryCentreActionOpensItsRouteAndShowsItsRow)
{
    const Strings en = stringsEn();
    // Two actions, compare and news, expect the same icon whether selected or not; the others have
    // a filled variant.
    const struct {
        CenterAction action;
        Route route;
        DrawableResource icon;
        DrawableResource iconSelected;
        QString label;
        QString title;
        QString desc;
    } rows[] = {
        {CenterAction::TEACHER, TeacherSearchRoute{u""_s}, Drawables::ms_person_search(),
         Drawables::ms_person_search_fill(), u"Teacher"_s, u"Find teacher"_s, u"Weekly schedule of any VELT teacher"_s},
        {CenterAction::ROOM, RoomSearchRoute{}, Drawables::ms_meeting_room(), Drawables::ms_meeting_room_fill(),
         u"Room"_s, u"Room search"_s, u"Who’s in the room and when it’s free"_s},
        {CenterAction::CURRICULUM, CurriculumRoute{}, Drawables::ms_menu_book(), Drawables::ms_menu_book_fill(),
         u"Curriculum"_s, u"Curriculum"_s, u"Subjects, hours and assessment by semester"_s},
        {CenterAction::EXAMS, ExamScheduleRoute{}, Drawables::ms_event_note(), Drawables::ms_event_note_fill(),
         u"Exams"_s, u"Exam schedule"_s, u"Dates, times and rooms of your group’s exams"_s},
        {CenterAction::COMPARE, CompareScheduleRoute{}, Drawables::ms_compare_arrows(),
         Drawables::ms_compare_arrows(), u"Compare"_s, u"Compare schedules"_s,
         u"Two groups’ classes side by side: where they match and where they don’t"_s},
        {CenterAction::APPEARANCE, AppearanceRoute{}, Drawables::ms_palette(), Drawables::ms_palette_fill(),
         u"Appearance"_s, u"Appearance"_s, u"Theme, custom colors and language"_s},
        {CenterAction::NEWS, NewsRoute{}, Drawables::ms_newspaper(), Drawables::ms_newspaper(), u"News"_s,
         u"News"_s, u"What’s new in Vintari"_s},
    };
    // An action added to the enum without a row here stops the test at this point instead of going
    // unchecked.
    ASSERT_EQ(std::size(rows), enumEntries<CenterAction>().size());
    for (const auto &row : rows) {
        // The checks below are shared by the rows, so the trace tells which action failed.
        SCOPED_TRACE(enumName(row.action).toStdString());
        EXPECT_EQ(centerRoute(row.action), row.route);
        const CenterInfo info = centerInfo(row.action, en);
        EXPECT_EQ(info.icon, row.icon);
        EXPECT_EQ(info.iconSelected, row.iconSelected);
        EXPECT_EQ(info.label, row.label);
        EXPECT_EQ(info.title, row.title);
        EXPECT_EQ(info.desc, row.desc);
    }
}

TEST(RoutesTest, AMissingTextShowsItsKey)
{
    // A copy of the English texts, from which two of the three news texts are removed.
    Strings strings = stringsEn();
    strings.texts.remove(u"centerNewsDesc"_s);
    strings.texts.remove(u"centerNews"_s);
    const CenterInfo info = centerInfo(CenterAction::NEWS, strings);
    EXPECT_EQ(info.desc, u"centerNewsDesc"_s);
    EXPECT_EQ(info.label, u"centerNews"_s);
    // The title has a key of its own and is still found: the fallback works text by text, not for
    // the whole row.
    EXPECT_EQ(info.title, u"News"_s);
}

} // namespace
} // namespace vintari
