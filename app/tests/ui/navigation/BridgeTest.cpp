// The web application's page addresses, the navigator's palette, and the fragments the navigator page
// asks the application to open.
#include "ui/navigation/Bridge.h"

#include "ui/theme/ColorScheme.h"
#include "ui/theme/ThemePresets.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;

// Feeds tables of plain values to the address builders and to the fragment parser and compares
// complete results. The builders join the base address, the common query and the page's own
// values; the parser goes the other way and turns a fragment into a route, or into nothing when
// there is nothing to open. Since whole strings are compared, the order of the keys and the form
// of the escapes are part of what is fixed here. The tests share only constants and can run in any
// order.
const QString BASE = u"http://127.0.0.1:8765//"_s;
const QString QUERY = u"native=1&analytics=0"_s;
const QString PALETTE = u"p"_s;

TEST(NavigatorAddressTest, CarriesShellLanguagePaletteGroupAndTheRouteValuesThatHaveText)
{
    // BASE ends in two slashes and this address has one, so the builder must reduce trailing
    // slashes before it adds the query.
    const QString start = u"http://127.0.0.1:8765/?native=1&analytics=0&shell=1"_s;
    const struct {
        const char *name;
        NavigatorRequest request;
        QString url;
    } rows[] = {
        {"nothing but the page", {.language = u"ru"_s, .palette = PALETTE},
         start + u"&lang=ru&palette=p#/nav"_s},
        {"a back action", {.language = u"ar"_s, .palette = PALETTE, .back = true},
         start + u"&back=1&lang=ar&palette=p#/nav"_s},
        {"blanks only are left out, a blank inside is %20",
         {.from = u"  \t"_s, .to = u"A 1"_s, .language = u"ru"_s, .palette = PALETTE},
         start + u"&lang=ru&palette=p#/nav?to=A%201"_s},
        {"values go untrimmed, in order, empty ones left out",
         {.from = u" Б-101 "_s, .to = u""_s, .building = u"ГУК+2"_s, .language = u"ru"_s, .palette = PALETTE},
         start + u"&lang=ru&palette=p#/nav?from=%20%D0%91-101%20&building=%D0%93%D0%A3%D0%9A%2B2"_s},
        {"a followed group, its name in upper-case escapes",
         {.group = ScheduleSubject::FullTimeGroup{1187, u"1бИВТ1"_s}, .language = u"ru"_s, .palette = PALETTE,
          .back = true},
         start + u"&back=1&lang=ru&palette=p&group=1187&name=1%D0%B1%D0%98%D0%92%D0%A21#/nav"_s},
    };
    // Language, palette and group stand in the query before the "#", the route values after it.
    // Escapes are of the UTF-8 bytes, so one Cyrillic letter takes two, and a plus inside a value
    // becomes %2B because parseBridgeHash reads a bare one as a blank.
    for (const auto &row : rows)
        EXPECT_EQ(navigatorPageUrl(BASE, QUERY, row.request), row.url) << row.name;
}

TEST(NavigatorAddressTest, ThePaletteHasTheTwentyTwoRolesInTheirStoredOrderAsSixLowerCaseDigits)
{
    // A real palette supplies all the roles; three are then replaced with values whose text is
    // known beforehand.
    CustomThemeColors colors = themePalette(ThemeMode::LIGHT, std::nullopt, false);
    colors.primary = 0xFF000000;         // black
    colors.onPrimary = 0x80ABCDEF;       // alpha dropped, lower case
    colors.outlineVariant = 0xFF00000A;  // padded
    const QString palette = toUrlPalette(toColorScheme(colors, false));
    // 22 colours of 6 digits and the 21 dashes between them: 132 + 21 = 153.
    EXPECT_EQ(palette.size(), 153);
    const QStringList items = palette.split(u'-');
    ASSERT_EQ(items.size(), 22);
    EXPECT_EQ(items[0], u"000000"_s);
    EXPECT_EQ(items[1], u"abcdef"_s);
    EXPECT_EQ(items[21], u"00000a"_s);
    // Each item is its role's colour, in the roles' order.
    const ColorScheme scheme = toColorScheme(colors, false);
    // name() gives "#rrggbb" and mid(1) drops the "#". These positions pin the middle of the list,
    // where two swapped roles would leave the first, second and last items right.
    EXPECT_EQ(items[12], scheme.error.name().mid(1));
    EXPECT_EQ(items[14], scheme.background.name().mid(1));
    EXPECT_EQ(items[19], scheme.onSurfaceVariant.name().mid(1));
}

TEST(WebSectionAddressTest, NewsAndMaterialsCarryTheCommonQueryAndTheEncodedDepartment)
{
    const Strings ru = stringsRu();
    const struct {
        QString kafedra;
        QString url;
        QString title;
    } rows[] = {
        {u""_s, u"http://127.0.0.1:8765/?native=1&analytics=0#/materials"_s, ru.text(u"materialsMenu"_s)},
        {u"Кафедра физики"_s,
         u"http://127.0.0.1:8765/?native=1&analytics=0#/materials?kafedra=%D0%9A%D0%B0%D1%84%D0%B5%D0%B4%D1%80%D0%B0%20"
         u"%D1%84%D0%B8%D0%B7%D0%B8%D0%BA%D0%B8"_s,
         u"Кафедра физики"_s},
        // Blanks only are a department all the same.
        {u"  "_s, u"http://127.0.0.1:8765/?native=1&analytics=0#/materials?kafedra=%20%20"_s, u"  "_s},
    };
    // An empty department gives the plain page under the menu's title; with any other value the
    // department itself is the title, untouched.
    for (const auto &row : rows) {
        EXPECT_EQ(materialsPageUrl(BASE, QUERY, row.kafedra), row.url) << row.kafedra.toStdString();
        EXPECT_EQ(materialsTitle(ru, row.kafedra), row.title) << row.kafedra.toStdString();
    }
    // Makes sure the title has a real text. If the lookup handed back its key, the first row would
    // be comparing one key with another.
    EXPECT_NE(ru.text(u"materialsMenu"_s), u"materialsMenu"_s);
    // Here the base has no slash at its end, so one is added, and the common query is passed on as
    // it is, with its plus unescaped.
    EXPECT_EQ(newsPageUrl(u"https://velt.example"_s, u"native=1&aid=a+b"_s),
              u"https://velt.example/?native=1&aid=a+b#/news"_s);
}

TEST(BridgeHashTest, ReadsNavigatorRoutesAndTeachersAndNothingElse)
{
    // All three values are absent, which is not the same as empty: "from=" yields an empty text
    // and must not equal this route.
    const NavigationRoute emptyRoute{};
    // For a teacher the name decides. Without one, or with blanks only, nothing opens, whereas an
    // unusable number still opens the route with -1: "abc", no digits at all, or 99999999999,
    // which is beyond a 32-bit integer.
    const struct {
        QString fragment;
        std::optional<Route> route;
    } rows[] = {
        {u"/nav"_s, emptyRoute},
        {u"#/nav"_s, emptyRoute},
        {u"/nav/"_s, std::nullopt},
        {u"/NAV"_s, std::nullopt},
        {u"##/nav"_s, std::nullopt},
        {u"/nav?to=A%201"_s, NavigationRoute{std::nullopt, u"A 1"_s, std::nullopt}},
        // An empty value is a value; "+" is a blank; a piece without "=" is dropped; the later key wins.
        {u"#/nav?from=&to=a+b&building&building=%D0%93%D0%A3%D0%9A&to=c%2Bd"_s,
         NavigationRoute{u""_s, u"c+d"_s, u"ГУК"_s}},
        // Keys stay as they are.
        {u"/nav?t%6F=x"_s, emptyRoute},
        {u"#/settings/teacher/3952?name=%D0%91%D0%B5%D0%BB%D0%BE%D0%B2%D0%B0&ftName=+&exKey=k"_s,
         TeacherScheduleRoute{u"Белова"_s, 3952, u" "_s, u"k"_s}},
        {u"/settings/teacher/abc?name=X"_s, TeacherScheduleRoute{u"X"_s, -1, u""_s, u""_s}},
        {u"/settings/teacher/?name=X"_s, TeacherScheduleRoute{u"X"_s, -1, u""_s, u""_s}},
        {u"/settings/teacher/99999999999?name=X"_s, TeacherScheduleRoute{u"X"_s, -1, u""_s, u""_s}},
        {u"/settings/teacher/5"_s, std::nullopt},
        {u"/settings/teacher/5?name=+%20"_s, std::nullopt},
        {u"/settings/teacher/5?name="_s, std::nullopt},
        {u"/settings/teacher/5/x?name=X"_s, std::nullopt},
        {u"/settings/teacher?name=X"_s, std::nullopt},
        {u""_s, std::nullopt},
        {u"/news"_s, std::nullopt},
        // A broken escape anywhere in the query: nothing to open.
        {u"/nav?to=%"_s, std::nullopt},
        {u"/nav?to=%4"_s, std::nullopt},
        {u"/nav?to=%G1"_s, std::nullopt},
        {u"/nav?x=50%&to=A"_s, std::nullopt},
        {u"/settings/teacher/5?name=X&ftName=%E"_s, std::nullopt},
    };
    for (const auto &row : rows) {
        const std::optional<Route> read = parseBridgeHash(row.fragment);
        // An empty optional equals only another empty one, so a route read where none is expected
        // fails, and the message shows what was read.
        EXPECT_EQ(read, row.route) << row.fragment.toStdString() << " gave "
                                   << (read ? routeText(*read).toStdString() : "none");
    }
}

} // namespace
} // namespace vintari
