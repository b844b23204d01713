// The widget as the host draws it: a widget file in the shared container, the plug-in's timeline taken
// by the stand-in host at a pinned instant, and the entry drawn in a family and appearance; checked by
// what shows (texts, visibility, colours, pixels).
#include "DrawnBounds.h"
#include "QuickTestSupport.h"
#include "BuildPaths.h"
#include "WidgetTestSupport.h"

#include "WidgetHost.h"
#include "WidgetScene.h"
#include "WidgetText.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QLocalSocket>
#include <QMetaProperty>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace {

using ios::WidgetFamily;
using vintari::test::findVisibleItem;
using json = nlohmann::json;

// 09:10 lies twenty minutes from either end of the lesson 08:50–09:30, so the clock texts in the
// entries below agree with their offsets in minutes from this instant.
const QDateTime now(QDate(2026, 3, 2), QTime(9, 10), QTimeZone("Europe/Moscow"));
constexpr qint64 minute = 60'000;

const QList<WidgetFamily> allFamilies{WidgetFamily::systemSmall,     WidgetFamily::systemMedium,
                                      WidgetFamily::systemLarge,     WidgetFamily::accessoryInline,
                                      WidgetFamily::accessoryCircular, WidgetFamily::accessoryRectangular};

// Neither surface equals the system's white or black, so one background pixel tells whether the
// palette or the system background was drawn.
constexpr quint32 lightSurface = 0xfff3edf7;
constexpr quint32 darkSurface = 0xff1c1b1f;

// Just the surface and the text on it differ between the schemes; the other colours are the same
// in both, so a test that has to tell light from dark must look at one of these two.
json palette(quint32 surface, quint32 text)
{
    return {{"primary", 0xff1565c0u},          {"secondary", 0xff2e7d32u}, {"surface", surface},
            {"onSurface", text},               {"onSurfaceVariant", 0xff605d66u},
            {"primaryContainer", 0xffd6e4ffu}, {"onPrimaryContainer", 0xff001b3eu}};
}

// `time` is the text the views show, while `startAt` and `endAt` are milliseconds since the epoch
// that the count-down uses. They are not tied to each other, so a test can change one and leave
// the other.
json lesson(const QString &time, qint64 startAt, qint64 endAt, const QString &subject = QStringLiteral("Физика"))
{
    return {{"time", time.toStdString()}, {"subject", subject.toStdString()}, {"room", "Б-112"},
            {"teacher", "Соколов А. В."},  {"startAt", startAt},              {"endAt", endAt}};
}

// A day with two lessons, the first running now until 20 minutes from now.
json ongoingEntry()
{
    // The offsets follow the texts: from 09:10, 20 minutes back is 08:50 and 20 ahead is 09:30; 30
    // ahead is 09:40 and 120 ahead is 11:10.
    const qint64 at = now.toMSecsSinceEpoch();
    return {{"at", at},
            {"day", ""},
            {"week", "Числитель"},
            {"lessons",
             {lesson(QStringLiteral("08:50–09:30"), at - 20 * minute, at + 20 * minute,
                     QStringLiteral("Математический анализ")),
              lesson(QStringLiteral("09:40–11:10"), at + 30 * minute, at + 120 * minute)}},
            {"focus", 0},
            {"ongoing", true},
            {"message", nullptr},
            {"detail", nullptr}};
}

// The braces round `entry` make a JSON array with one object in it: an initializer list becomes an
// object just when each of its elements is a pair that begins with a text. Tests that need more
// entries append to this array.
json snapshotWith(const json &entry)
{
    return {{"group", "ИВТ-21"},
            {"nowLabel", "Сейчас"},
            {"nextLabel", "Далее"},
            {"pastLabel", "Прошло"},
            {"light", palette(lightSurface, 0xff1c1b1fu)},
            {"dark", palette(darkSurface, 0xffe6e1e5u)},
            {"entries", {entry}}};
}

QColor argb(quint32 value)
{
    // fromRgba keeps the alpha of the number; the QColor constructor that takes a QRgb would make
    // the colour opaque.
    return QColor::fromRgba(value);
}

// One host for all cases: its clock stands still at `now`, its containers root is a temporary folder.
class WidgetView : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The rendering mode is chosen before a scene
    // exists, and the plug-in is loaded a single time for all the tests, which then share this
    // host and this folder.
    static void SetUpTestSuite()
    {
        ios::WidgetScene::useSoftwareRendering();
        containers_ = new QTemporaryDir;
        host_ = new ios::WidgetHost([] { return now; });
        // load() gives an error text on failure, so an empty optional means success.
        const std::optional<QString> error = host_->load(buildPath(VINTARI_WIDGET_PLUGIN), containers_->path());
        ASSERT_FALSE(error) << error->toStdString();
    }
    static void TearDownTestSuite()
    {
        // The host goes first, since it was given the path of the folder; deleting the
        // QTemporaryDir removes that folder from the disk.
        delete host_;
        delete containers_;
    }

    // The folder is shared by the whole suite, so a file written by an earlier test would still be
    // there. Each test starts without one and shows the placeholder until it writes its own.
    void SetUp() override { QFile::remove(file()); }

    // The container of a group is the folder with the group's id as its name under the containers
    // root, so this id must be the one the plug-in asks for.
    static QString file()
    {
        return containers_->filePath(QStringLiteral("group.su.korvel.vintari/widget.json"));
    }

    // Several snapshots may be written in one test, so the old content is cut off first and a
    // shorter snapshot keeps no tail of a longer one. The file is flushed and closed when `out`
    // goes out of scope, before a draw can read it.
    static void write(const json &snapshot)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file()).path()));
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(QByteArray::fromStdString(snapshot.dump()));
    }

    // The entry due now, drawn once.
    static std::unique_ptr<ios::WidgetScene> draw(WidgetFamily family, bool dark = false,
                                                  Qt::LayoutDirection direction = Qt::LeftToRight)
    {
        // The host keeps the timeline it has until it is told to reload, so without this call the
        // scene would show the entry of the file written before.
        host_->reloadAllTimelines();
        // The 2 is the scale: a grabbed image has two pixels for each point. The scene gets the
        // same pinned `now` as the host's clock, so count-downs read the same on each run.
        auto scene = std::make_unique<ios::WidgetScene>(host_->configuration(), host_->currentEntry(),
                                                        ios::WidgetAppearance{family, dark, direction, 2}, now);
        EXPECT_TRUE(scene->errors().isEmpty()) << scene->errors().toStdString();
        EXPECT_NE(scene->view(), nullptr);
        return scene;
    }

    static std::unique_ptr<ios::WidgetScene> draw(const json &snapshot, WidgetFamily family, bool dark = false)
    {
        write(snapshot);
        return draw(family, dark);
    }

    // An item that is not visible gives a marker and not an empty text. A test that expects ""
    // thus passes just when the item is shown and has no text.
    static QString text(ios::WidgetScene &scene, const char *name)
    {
        QQuickItem *item = findVisibleItem(scene.view(), QString::fromLatin1(name));
        return item ? item->property("text").toString() : QStringLiteral("<not shown>");
    }
    static bool shows(ios::WidgetScene &scene, const char *name)
    {
        return findVisibleItem(scene.view(), QString::fromLatin1(name)) != nullptr;
    }
    // An item that is not visible gives an invalid colour, which equals none of the expected ones,
    // so its absence fails the comparison.
    static QColor color(ios::WidgetScene &scene, const char *name)
    {
        QQuickItem *item = findVisibleItem(scene.view(), QString::fromLatin1(name));
        return item ? item->property("color").value<QColor>() : QColor();
    }

    // A pixel of the background: inside the container's margin for home-screen families, the corner
    // of the frame for the lock-screen ones.
    static QColor backgroundPixel(const QImage &image, WidgetFamily family)
    {
        // At a scale of 2 the pixel at x = 12 lies 6 points in from the left edge, and half the
        // height keeps it away from the corners.
        return ios::isAccessoryFamily(family) ? image.pixelColor(0, 0) : image.pixelColor(12, image.height() / 2);
    }

    // These are pointers so that the folder and the host are made in SetUpTestSuite and not during
    // static initialisation, which runs before main.
    static inline QTemporaryDir *containers_ = nullptr;
    static inline ios::WidgetHost *host_ = nullptr;
};

// SetUp has removed the file and nothing writes one here. The palette is part of the file, so
// without it the background has to be the system's white or black.
TEST_F(WidgetView, WithoutAFileEveryFamilyShowsTheNameOnTheSystemBackground)
{
    for (WidgetFamily family : allFamilies) {
        for (const bool dark : {false, true}) {
            SCOPED_TRACE(ios::widgetFamilyName(family).toStdString() + (dark ? " dark" : " light"));
            const auto scene = draw(family, dark);
            EXPECT_EQ(text(*scene, "noData"), "Vintari");
            EXPECT_EQ(findVisibleItem(scene->view(), QStringLiteral("noData"))->property("font").value<QFont>().pixelSize(), 17);
            EXPECT_EQ(backgroundPixel(scene->grab(), family), dark ? QColor(Qt::black) : QColor(Qt::white));
        }
    }
}

TEST_F(WidgetView, RowsTakeTheStartBeforeTheFirstEnDashAndTheEndAfterTheLast)
{
    // Cut at its en dashes, the last text gives the pieces 09:00, empty, 10:30 and empty. The
    // start is the first piece, and the end is the last one that is not empty. A hyphen is no en
    // dash, so the third text stays whole and serves as both.
    const struct {
        const char16_t *time;
        const char16_t *start;
        const char16_t *end;
    } cases[] = {
        {u"09:00–10:30", u"09:00", u"10:30"},
        {u"09:00", u"09:00", u"09:00"},
        {u"09:00-10:30", u"09:00-10:30", u"09:00-10:30"},
        {u"09:00––10:30–", u"09:00", u"10:30"},
    };
    for (const auto &row : cases) {
        const QString time = QString::fromUtf16(row.time);
        SCOPED_TRACE(time.toStdString());
        json entry = ongoingEntry();
        entry["lessons"][0]["time"] = time.toStdString();
        const auto scene = draw(snapshotWith(entry), WidgetFamily::systemLarge);
        EXPECT_EQ(text(*scene, "rowStart"), QString::fromUtf16(row.start));
        EXPECT_EQ(text(*scene, "rowEnd"), QString::fromUtf16(row.end));
    }
}

TEST_F(WidgetView, StatusCountsDownOnlyToAnInstantAfterTheEntry)
{
    // Running until 20 minutes from now: the now label and the time left.
    auto scene = draw(snapshotWith(ongoingEntry()), WidgetFamily::systemMedium);
    QQuickItem *focused = findVisibleItem(scene->view(), QStringLiteral("block0"));
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(text(*scene, "statusLabel"), "Сейчас");
    // The lesson ends 20 minutes after the entry's date, and the scene is read at that very date,
    // so the whole interval is still to run.
    EXPECT_EQ(findVisibleItem(focused, QStringLiteral("countdown"))->property("text").toString(), "20:00");
    EXPECT_EQ(text(*scene, "blockTime"), "08:50–09:30");

    // The next lesson starts exactly now: its label stands alone.
    json next = ongoingEntry();
    next["ongoing"] = false;
    // The start equals the entry's date. A count-down needs a target strictly after that date, so
    // at equality there is none, where otherwise "0:00" would be shown.
    next["lessons"][0]["startAt"] = now.toMSecsSinceEpoch();
    scene = draw(snapshotWith(next), WidgetFamily::systemMedium);
    EXPECT_EQ(text(*scene, "statusLabel"), "Далее");
    EXPECT_FALSE(shows(*scene, "countdown"));

    // A later day: its caption alone, and the second block says nothing beside its time.
    json later = ongoingEntry();
    // A `day` that is not empty marks the entry as one of a later day. The caption then takes the
    // place of the now or next label and also comes first in the header, before the week.
    later["day"] = "Завтра";
    later["ongoing"] = false;
    scene = draw(snapshotWith(later), WidgetFamily::systemMedium);
    EXPECT_EQ(text(*scene, "statusLabel"), "Завтра");
    EXPECT_FALSE(shows(*scene, "countdown"));
    ASSERT_TRUE(shows(*scene, "block1"));
    EXPECT_FALSE(shows(*scene, "blockLabel"));
    EXPECT_EQ(text(*scene, "headerCaption"), "Завтра · Числитель");
}

TEST_F(WidgetView, MediumShowsTheFollowingLessonWithTheNextLabel)
{
    auto scene = draw(snapshotWith(ongoingEntry()), WidgetFamily::systemMedium);
    // The later lookups start from this block and not from the view, because the focused block has
    // items of the same names.
    QQuickItem *following = findVisibleItem(scene->view(), QStringLiteral("block1"));
    ASSERT_NE(following, nullptr);
    EXPECT_EQ(findVisibleItem(following, QStringLiteral("blockTime"))->property("text").toString(), "09:40–11:10");
    EXPECT_EQ(findVisibleItem(following, QStringLiteral("blockLabel"))->property("text").toString(), "Далее");
    EXPECT_EQ(findVisibleItem(following, QStringLiteral("countdown")), nullptr);

    // The small family shows the focused lesson alone.
    scene = draw(snapshotWith(ongoingEntry()), WidgetFamily::systemSmall);
    EXPECT_TRUE(shows(*scene, "block0"));
    EXPECT_FALSE(shows(*scene, "block1"));

    // On the last lesson of the day, one block; a focus outside the lessons, none.
    for (const int focus : {1, 2, -1}) {
        SCOPED_TRACE(focus);
        json entry = ongoingEntry();
        entry["focus"] = focus;
        scene = draw(snapshotWith(entry), WidgetFamily::systemMedium);
        // Blocks are counted from the lesson in focus and not from the start of the day. With
        // focus 1 the second lesson is block0 and no lesson is left for block1. The values 2 and
        // -1 lie just outside the two lessons and give no block, while the header stays.
        EXPECT_EQ(shows(*scene, "block0"), focus == 1);
        EXPECT_FALSE(shows(*scene, "block1"));
        EXPECT_EQ(text(*scene, "headerTitle"), "ИВТ-21");
    }
}

TEST_F(WidgetView, LargeListsTheWholeDayWithThePastMutedAndTheFocusHighlighted)
{
    json entry = ongoingEntry();
    // Moving the focus makes the first lesson a past one, although its `endAt` is still 20 minutes
    // ahead. What is muted follows from the position before the focus, not from the instants.
    entry["focus"] = 1;
    const auto scene = draw(snapshotWith(entry), WidgetFamily::systemLarge);
    QQuickItem *past = findVisibleItem(scene->view(), QStringLiteral("row0"));
    QQuickItem *focused = findVisibleItem(scene->view(), QStringLiteral("row1"));
    ASSERT_TRUE(past && focused);
    const QColor muted = argb(0xff605d66);
    EXPECT_EQ(findVisibleItem(past, QStringLiteral("rowStart"))->property("color").value<QColor>(), muted);
    EXPECT_EQ(findVisibleItem(past, QStringLiteral("rowSubject"))->property("color").value<QColor>(), muted);
    EXPECT_EQ(findVisibleItem(past, QStringLiteral("rowTeacher"))->property("text").toString(), "Соколов А. В.");
    // A past row has a fully transparent fill, so the highlight of the focused row does not show
    // on it.
    EXPECT_EQ(past->property("color").value<QColor>().alpha(), 0);
    EXPECT_EQ(focused->property("color").value<QColor>(), argb(0xffd6e4ff));
    EXPECT_EQ(findVisibleItem(focused, QStringLiteral("rowSubject"))->property("color").value<QColor>(),
              argb(0xff001b3e));
    EXPECT_EQ(findVisibleItem(focused, QStringLiteral("statusLabel"))->property("text").toString(), "Сейчас");
    // The focused row shows its status and no teacher, unlike the row above it. Tests that look at
    // teachers therefore have to use rows out of focus.
    EXPECT_EQ(findVisibleItem(focused, QStringLiteral("rowTeacher")), nullptr);
}

TEST_F(WidgetView, MessageReplacesTheLessonsAndItsEmptyDetailIsLeftOut)
{
    json entry = ongoingEntry();
    // The entry still holds its two lessons; with a message set and no focus, no row may be drawn
    // for them.
    entry["focus"] = -1;
    entry["message"] = "Пары закончились";
    entry["detail"] = "";
    entry["day"] = "";
    entry["week"] = "";
    for (WidgetFamily family : {WidgetFamily::systemSmall, WidgetFamily::systemLarge}) {
        const auto scene = draw(snapshotWith(entry), family);
        EXPECT_EQ(text(*scene, "messageText"), "Пары закончились");
        EXPECT_FALSE(shows(*scene, "messageDetail"));
        EXPECT_FALSE(shows(*scene, "row0"));
        // The caption item is still shown, with an empty text: a hidden one would give the marker
        // of text() here.
        EXPECT_EQ(text(*scene, "headerCaption"), "");
        EXPECT_EQ(text(*scene, "headerTitle"), "ИВТ-21");
    }
    entry["detail"] = "Следующая пара завтра";
    const auto scene = draw(snapshotWith(entry), WidgetFamily::systemMedium);
    EXPECT_EQ(text(*scene, "messageDetail"), "Следующая пара завтра");
}

TEST_F(WidgetView, LockScreenLayoutsWithAndWithoutAFocusedLesson)
{
    auto scene = draw(snapshotWith(ongoingEntry()), WidgetFamily::accessoryRectangular);
    EXPECT_EQ(text(*scene, "rectangularTitle"), "08:50–09:30 · Б-112");
    EXPECT_EQ(text(*scene, "rectangularLine"), "Математический анализ");
    // Black at 60 percent is none of the palette's colours: in the light appearance this layout
    // takes the system's colours although the file brings a palette.
    EXPECT_EQ(color(*scene, "countdown"), QColor::fromRgbF(0, 0, 0, 0.6));
    scene = draw(snapshotWith(ongoingEntry()), WidgetFamily::accessoryInline);
    // The inline form takes just the start of the time, then the room and the subject, parted by
    // spaces. The rectangular title above keeps the whole time.
    EXPECT_EQ(text(*scene, "inlineText"), "08:50 Б-112 Математический анализ");
    scene = draw(snapshotWith(ongoingEntry()), WidgetFamily::accessoryCircular);
    EXPECT_EQ(text(*scene, "circularStart"), "08:50");
    EXPECT_EQ(text(*scene, "circularRoom"), "Б-112");

    json none = ongoingEntry();
    // Without a focus and without a message the group's name stands in, in both the inline line
    // and the rectangular title. The second rectangular line stays visible but empty.
    none["focus"] = -1;
    scene = draw(snapshotWith(none), WidgetFamily::accessoryRectangular);
    EXPECT_EQ(text(*scene, "rectangularTitle"), "ИВТ-21");
    EXPECT_EQ(text(*scene, "rectangularLine"), "");
    scene = draw(snapshotWith(none), WidgetFamily::accessoryInline);
    EXPECT_EQ(text(*scene, "inlineText"), "ИВТ-21");
    scene = draw(snapshotWith(none), WidgetFamily::accessoryCircular, true);
    EXPECT_TRUE(shows(*scene, "circularSymbol"));
    EXPECT_FALSE(shows(*scene, "circularStart"));
    // The host's calendar picture, drawn in the dark appearance's white.
    const QImage symbol = scene->grab();
    // That the item is visible does not show that the picture was painted, so bright pixels are
    // counted. Lightness runs from 0 to 255 and the dark background is black, so pixels above 200
    // come from what is drawn on it.
    int light = 0;
    for (int y = 0; y < symbol.height(); ++y) {
        for (int x = 0; x < symbol.width(); ++x) {
            light += symbol.pixelColor(x, y).lightness() > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(light, 200);

    // A message replaces the group's name in the inline line, while the rectangular layout puts it
    // on its second line.
    none["message"] = "Каникулы";
    scene = draw(snapshotWith(none), WidgetFamily::accessoryInline);
    EXPECT_EQ(text(*scene, "inlineText"), "Каникулы");
    scene = draw(snapshotWith(none), WidgetFamily::accessoryRectangular);
    EXPECT_EQ(text(*scene, "rectangularLine"), "Каникулы");
}

TEST_F(WidgetView, ColoursComeFromThePaletteOfTheSchemeAsTheirLow32Bits)
{
    auto scene = draw(snapshotWith(ongoingEntry()), WidgetFamily::systemSmall, true);
    EXPECT_EQ(backgroundPixel(scene->grab(), WidgetFamily::systemSmall), argb(darkSurface));
    EXPECT_EQ(color(*scene, "blockSubject"), argb(0xffe6e1e5));

    // Bits above 31 are ignored; an alpha of 0 lets the screen behind show through.
    json snapshot = snapshotWith(ongoingEntry());
    // 0x7f moved up by 32 bits leaves the low half as lightSurface, so the same background as
    // without the extra bits must come out.
    snapshot["light"]["surface"] = (qint64{0x7f} << 32) | lightSurface;
    snapshot["light"]["onSurface"] = -16777216; // 0xff000000 sign-extended
    scene = draw(snapshot, WidgetFamily::systemSmall);
    EXPECT_EQ(backgroundPixel(scene->grab(), WidgetFamily::systemSmall), argb(lightSurface));
    EXPECT_EQ(color(*scene, "blockSubject"), QColor(Qt::black));
    // This is full red with an alpha of 0. If the alpha were dropped the pixel would be red; white
    // is the light system background showing through.
    snapshot["light"]["surface"] = 0x00ff0000;
    scene = draw(snapshot, WidgetFamily::systemSmall);
    EXPECT_EQ(backgroundPixel(scene->grab(), WidgetFamily::systemSmall), QColor(Qt::white));
}

TEST_F(WidgetView, LongRoomsNamesAndTitlesStayInsideTheWidgetAndLeaveTheStatusWhole)
{
    json entry = ongoingEntry();
    // The loop variable is a reference, so the lessons are changed in place in `entry`; a copy
    // would leave the short texts in the file.
    for (json &lesson : entry["lessons"]) {
        lesson["room"] = "ауд. 2-207, ауд. 2-301 (корпус Б, третий этаж, левое крыло)";
        lesson["teacher"] = "Константинопольский-Новосельцев Александр Владимирович";
        lesson["subject"] = "Методология научно-исследовательской деятельности в области "
                            "информационно-коммуникационных технологий";
    }
    // One file serves all the draws below, which use the overload of draw() that does not write.
    // Just the family and the direction change.
    write(snapshotWith(entry));
    for (WidgetFamily family : allFamilies) {
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            SCOPED_TRACE(ios::widgetFamilyName(family).toStdString()
                         + (direction == Qt::RightToLeft ? " right to left" : ""));
            const auto scene = draw(family, false, direction);
            const QStringList outside = vintari::test::drawnOutsideBounds(*scene->view()->window());
            EXPECT_TRUE(outside.isEmpty()) << outside.join(u'\n').toStdString();
            if (ios::isAccessoryFamily(family)) {
                // The lock-screen families are checked against the frame alone; what follows
                // concerns the status, the room and the rows or blocks of the home-screen layouts.
                continue;
            }
            // The lesson in focus keeps its status whole: the label uncut, the count-down beside it. (A
            // stack taller than the widget spills into its margins, as the system centres it.)
            QQuickItem *container = vintari::test::findItem(scene->view()->window()->contentItem(), QStringLiteral("container"));
            ASSERT_NE(container, nullptr);
            // An item's own geometry is relative to its parent. The rectangles compared below are
            // mapped to scene coordinates, because `contains` is meaningful just within one
            // coordinate system.
            const QRectF widget = container->mapRectToScene(QRectF(0, 0, container->width(), container->height()));
            QQuickItem *label = findVisibleItem(scene->view(), QStringLiteral("statusLabel"));
            QQuickItem *countdown = findVisibleItem(scene->view(), QStringLiteral("countdown"));
            ASSERT_TRUE(label && countdown);
            // Being visible is not enough here: a label shortened by an ellipsis would still be
            // found, so the flag is checked beside the text.
            EXPECT_FALSE(label->property("truncated").toBool());
            EXPECT_EQ(label->property("text").toString(), "Сейчас");
            EXPECT_EQ(countdown->property("text").toString(), "20:00");
            const QRectF counted = countdown->mapRectToScene(countdown->boundingRect());
            EXPECT_TRUE(widget.contains(counted)) << vintari::test::drawn_bounds_detail::describe(counted).toStdString();
            // The room gives way with an ellipsis at a word of its own, never cut at the edge.
            QQuickItem *room = findVisibleItem(scene->view(), family == WidgetFamily::systemLarge ? "rowRoom" : "blockRoom");
            ASSERT_NE(room, nullptr);
            EXPECT_TRUE(room->property("truncated").toBool());
            EXPECT_TRUE(widget.contains(room->mapRectToScene(room->boundingRect())));
            // Rows and blocks, the highlight with them, stand inside the widget.
            for (const char *name : {"row0", "row1", "block0", "block1"}) {
                // Not every one of these names is shown in each family, so a name that is not
                // found is passed over and is no failure.
                if (QQuickItem *part = findVisibleItem(scene->view(), QString::fromLatin1(name))) {
                    const QRectF rect = part->mapRectToScene(QRectF(0, 0, part->width(), part->height()));
                    // Half a unit on each side allows for fractional positions in the layout; the
                    // room and the count-down above get no such margin.
                    EXPECT_TRUE(widget.adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect))
                        << name << " " << vintari::test::drawn_bounds_detail::describe(rect).toStdString();
                }
            }
        }
    }
}

// The time column is 44 wide whatever the time's text and the subject beside it: the subjects line up.
TEST_F(WidgetView, LargeRowsStartTheirSubjectsAtOneDistanceFromTheirEdge)
{
    const qint64 at = now.toMSecsSinceEpoch();
    json entry = ongoingEntry();
    // The texts vary what could move the subjects: "8:00" is a character shorter than the other
    // starts, and the subjects run from two letters to several lines' worth. A column sized by its
    // content would put the three subjects at different distances.
    entry["lessons"] = {
        lesson(QStringLiteral("8:00–9:30"), at - 70 * minute, at + 20 * minute,
               QStringLiteral(
                   "Методология научно-исследовательской деятельности в области информационных технологий")),
        lesson(QStringLiteral("10:10–11:40"), at + 60 * minute, at + 150 * minute, QStringLiteral("ИЯ")),
        lesson(QStringLiteral("13:00–14:30"), at + 230 * minute, at + 320 * minute),
    };
    write(snapshotWith(entry));
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        const auto scene = draw(WidgetFamily::systemLarge, false, direction);
        // Drawing a frame makes pending layouts take effect, so the geometry is read after the
        // grab; before it the items might still have their first sizes.
        ASSERT_FALSE(scene->grab().isNull()) << "drawn, its layouts settled";
        for (int index = 0; index < 3; ++index) {
            SCOPED_TRACE(index);
            QQuickItem *row = findVisibleItem(scene->view(), QStringLiteral("row%1").arg(index));
            ASSERT_NE(row, nullptr);
            QQuickItem *subject = findVisibleItem(row, QStringLiteral("rowSubject"));
            ASSERT_NE(subject, nullptr);
            // The subject is mapped into its row, and from right to left the distance is measured
            // from the row's right edge. Both directions can then be held to the same number, 8 +
            // 44 + 8 = 60.
            const QRectF drawn =
                subject->mapRectToItem(row, QRectF(0, 0, subject->width(), subject->height()));
            // The row's padding of 8, the time column, the spacing of 8.
            EXPECT_DOUBLE_EQ(direction == Qt::LeftToRight ? drawn.left() : row->width() - drawn.right(),
                             8 + 44 + 8);
        }
    }
}

// Beside the room, the teacher keeps a third of the line: a long one beside a long room still shows its
// first letters, never a lone ellipsis; a short room and a short teacher both show whole.
TEST_F(WidgetView, LargeRowsShowTheTeacherBesideTheRoomWithItsFirstLettersAtLeast)
{
    const std::string longRoom = "ауд. 2-207, ауд. 2-301 (корпус Б, третий этаж, левое крыло)";
    const std::string longTeacher = "Константинопольский-Новосельцев Александр Владимирович";
    const struct {
        std::string room;
        std::string teacher;
        bool roomWhole;
        bool teacherWhole;
    } cases[] = {
        {longRoom, longTeacher, false, false},
        {longRoom, "Соколов А. В.", false, true},
        {"Б-112", "Ли", true, true},
    };
    const qint64 at = now.toMSecsSinceEpoch();
    json entry = ongoingEntry();
    // The first lesson takes the focus, and a focused row shows no teacher. The cases follow it as
    // rows 1 to 3, which is why row `index` belongs to cases[index - 1].
    entry["lessons"] = {lesson(QStringLiteral("08:50–09:30"), at - 20 * minute, at + 20 * minute)};
    for (const auto &c : cases) {
        json next = lesson(QStringLiteral("13:00–14:30"), at + 230 * minute, at + 320 * minute);
        next["room"] = c.room;
        next["teacher"] = c.teacher;
        entry["lessons"].push_back(next);
    }
    write(snapshotWith(entry));
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const auto scene = draw(WidgetFamily::systemLarge, false, direction);
        ASSERT_FALSE(scene->grab().isNull()) << "drawn, its layouts settled";
        for (int index = 1; index <= 3; ++index) {
            const auto &c = cases[index - 1];
            SCOPED_TRACE(c.room + " | " + c.teacher +
                         (direction == Qt::RightToLeft ? " | right to left" : ""));
            QQuickItem *row = findVisibleItem(scene->view(), QStringLiteral("row%1").arg(index));
            ASSERT_NE(row, nullptr);
            QQuickItem *room = findVisibleItem(row, QStringLiteral("rowRoom"));
            QQuickItem *teacher = findVisibleItem(row, QStringLiteral("rowTeacher"));
            ASSERT_TRUE(room && teacher);
            // The flag is compared both ways: a long text must be shortened, and a text that fits
            // must not be.
            EXPECT_EQ(room->property("truncated").toBool(), !c.roomWhole) << room->width();
            EXPECT_EQ(teacher->property("truncated").toBool(), !c.teacherWhole) << teacher->width();
            const QFontMetricsF metrics(teacher->property("font").value<QFont>());
            const QString teacherText = QString::fromStdString(c.teacher);
            // The width must hold three letters and an ellipsis, measured in the item's own font.
            // For the two-letter name left(3) is the whole name, so the bound still leaves it room
            // for an ellipsis.
            EXPECT_GE(teacher->width(), metrics.horizontalAdvance(teacherText.left(3) + QChar(0x2026)));
        }
    }
}

TEST(WidgetTimer, CountsDownInMinutesUnderAnHourAndInHoursFromAnHour)
{
    // Here reading time and start are the same, so the text depends on the millis left alone. A
    // single millisecond already shows 0:01, and 3,661,000 show 1:01:01. A target 5 seconds before
    // the start gives 0:00 and no negative time.
    const QDateTime from = now;
    const struct {
        qint64 leftMillis;
        const char *text;
    } cases[] = {
        {20 * 60'000, "20:00"}, {59 * 60'000 + 59'000, "59:59"}, {3600'000, "1:00:00"},
        {3600'000 + 61'000, "1:01:01"}, {1, "0:01"}, {0, "0:00"}, {-5000, "0:00"},
    };
    for (const auto &row : cases) {
        EXPECT_EQ(vintari::widget::timerText(from, from, from.addMSecs(row.leftMillis)), row.text) << row.leftMillis;
    }
    // Read later, it has counted down; read before its start, it shows the whole interval.
    EXPECT_EQ(vintari::widget::timerText(from.addSecs(75), from, from.addSecs(1200)), "18:45");
    // The target is 1200 seconds after the start. Read 75 seconds in, 1125 are left, which is
    // 18:45. Read 60 seconds early it would be 21:00 without the limit to the interval, so 20:00
    // is expected.
    EXPECT_EQ(vintari::widget::timerText(from.addSecs(-60), from, from.addSecs(1200)), "20:00");
}

TEST_F(WidgetView, RenderMatrixDrawsEveryFamilyInBothSchemesAtTwicePointSize)
{
    json message = ongoingEntry();
    message["focus"] = -1;
    message["message"] = "Сегодня пар нет";
    message["detail"] = "Следующая пара в понедельник";
    json later = ongoingEntry();
    later["day"] = "Завтра";
    later["ongoing"] = false;
    const struct {
        const char *name;
        std::optional<json> snapshot;
    } fixtures[] = {
        {"nofile", std::nullopt},
        {"message", snapshotWith(message)},
        {"ongoing", snapshotWith(ongoingEntry())},
        {"laterday", snapshotWith(later)},
    };
    const QDir folder(buildPath(VINTARI_WIDGET_RENDERS));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    for (const auto &fixture : fixtures) {
        // Removing the file before each fixture lets the one without a snapshot draw the
        // placeholder wherever it stands in the list.
        QFile::remove(file());
        if (fixture.snapshot) {
            write(*fixture.snapshot);
        }
        for (WidgetFamily family : allFamilies) {
            for (const bool dark : {false, true}) {
                const QString name = QStringLiteral("%1.%2.%3.png")
                                         .arg(QLatin1String(fixture.name), ios::widgetFamilyName(family),
                                              QLatin1String(dark ? "dark" : "light"));
                SCOPED_TRACE(name.toStdString());
                // The temporary scene lives to the end of this full expression, which is long
                // enough for grab(); the image is a value of its own and outlives it.
                const QImage image = draw(family, dark)->grab();
                ASSERT_TRUE(image.save(folder.filePath(name)));
                EXPECT_EQ(image.size(), (ios::widgetFamilySize(family) * 2).toSize());
                const QColor system = dark ? QColor(Qt::black) : QColor(Qt::white);
                // The palette's surface is expected just with a file and in a home-screen family.
                // Lock-screen families keep the system background even when a file brings colours.
                const bool container = fixture.snapshot && !ios::isAccessoryFamily(family);
                EXPECT_EQ(backgroundPixel(image, family),
                          container ? argb(dark ? darkSurface : lightSurface) : system);
            }
        }
    }
}

// The host on a clock the test moves: it moves to each entry at its date and takes a new timeline when
// asked on its local server.
class WidgetHostTimeline : public ::testing::Test {
protected:
    // Reads the index by name through the entry's meta-object. Before the host has an entry the
    // value has no type, and -1 keeps that apart from index 0.
    static int shownIndex(const ios::WidgetHost &host)
    {
        const QVariant entry = host.currentEntry().value;
        const QMetaObject *meta = entry.metaType().metaObject();
        return meta ? meta->property(meta->indexOfProperty("index")).readOnGadget(entry.constData()).toInt() : -1;
    }
    // The host's timer and sockets run on this thread, so they make progress just while events are
    // processed here; a plain sleep would wait in vain. After at most about 10 seconds the
    // condition is asked once more and its last answer is returned.
    static bool waitFor(const std::function<bool()> &done)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 10'000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return done();
    }
    void write(const json &snapshot)
    {
        ASSERT_TRUE(QDir().mkpath(containers.filePath(QStringLiteral("group.su.korvel.vintari"))));
        QFile out(containers.filePath(QStringLiteral("group.su.korvel.vintari/widget.json")));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(QByteArray::fromStdString(snapshot.dump()));
    }
    // Sets the host's clock and waits until the host, on its own timer, has looked at it.
    bool moveClockTo(const QDateTime &instant)
    {
        clock = instant;
        // Nothing can read the clock between setting it and this reset, since the host runs just
        // inside waitFor. A count above 0 therefore means that the host has seen the new instant,
        // and an entry that has not changed by then was kept and is not merely late.
        clockReads = 0;
        return waitFor([this] { return clockReads > 0; });
    }

    QTemporaryDir containers;
    QDateTime clock = QDateTime::currentDateTimeUtc();
    int clockReads = 0;
    // The lambda uses `clock` and `clockReads`. Members are built in the order of their
    // declaration and destroyed in reverse, so the host has to stay last: whenever it asks for the
    // time, both exist.
    ios::WidgetHost host{[this] {
        ++clockReads;
        return clock;
    }};
};

TEST_F(WidgetHostTimeline, ShowsEachEntryFromItsDateOn)
{
    ASSERT_FALSE(host.load(buildPath(VINTARI_WIDGET_PLUGIN), containers.path()));
    // Kept as a copy, because moveClockTo changes `clock` and the entry dates have to stay tied to
    // the first instant.
    const QDateTime start = clock;
    json snapshot = snapshotWith(ongoingEntry());
    // The first entry is dated a second back, so it is current at the reload. The other two fall
    // due 300 and 600 milliseconds after the start, counted on the test's clock, which stands
    // still between moves.
    snapshot["entries"][0]["at"] = start.toMSecsSinceEpoch() - 1000;
    for (const qint64 later : {300, 600}) {
        json entry = ongoingEntry();
        entry["at"] = start.toMSecsSinceEpoch() + later;
        snapshot["entries"].push_back(entry);
    }
    write(snapshot);
    int changes = 0;
    QObject::connect(&host, &ios::WidgetHost::entryChanged, [&changes] { ++changes; });

    host.reloadAllTimelines();
    EXPECT_EQ(shownIndex(host), 0);
    // A millisecond before each entry's date the host keeps the one before; at the date it moves on.
    for (const int index : {1, 2}) {
        const QDateTime date = start.addMSecs(300 * index);
        ASSERT_TRUE(moveClockTo(date.addMSecs(-1)));
        EXPECT_EQ(shownIndex(host), index - 1);
        ASSERT_TRUE(moveClockTo(date));
        EXPECT_EQ(shownIndex(host), index);
    }
    EXPECT_EQ(changes, 3); // the reload's own entry, then the two that fell due
}

TEST_F(WidgetHostTimeline, TakesANewTimelineWhenTheApplicationAsks)
{
    ASSERT_FALSE(host.load(buildPath(VINTARI_WIDGET_PLUGIN), containers.path()));
    // The process id keeps two runs of the tests at the same time from asking for the same server
    // name.
    const QString name = QStringLiteral("vintari-widget-host-test-%1").arg(QCoreApplication::applicationPid());
    // listen() answers like load(): an empty result is success, and a set one, as the second host
    // gets below, means refusal.
    ASSERT_FALSE(host.listen(name));
    host.reloadAllTimelines();
    EXPECT_FALSE(host.currentEntry().value.isNull());
    // No file exists yet, so this 0 is the placeholder's index. It cannot be told from the first
    // entry of a file, which is why the test waits for index 1 at the end.
    EXPECT_EQ(shownIndex(host), 0);

    // A second host on the same name is refused while the first one lives.
    ios::WidgetHost other([] { return QDateTime::currentDateTimeUtc(); });
    EXPECT_TRUE(other.listen(name));

    json snapshot = snapshotWith(ongoingEntry());
    // Both entries lie in the past, 2 and 1 seconds back, so the second is the current one and a
    // reload shows as a step from 0 to 1.
    snapshot["entries"][0]["at"] = clock.toMSecsSinceEpoch() - 2000;
    json current = ongoingEntry();
    current["at"] = clock.toMSecsSinceEpoch() - 1000;
    snapshot["entries"].push_back(current);
    write(snapshot);
    EXPECT_EQ(shownIndex(host), 0) << "a written file alone changes nothing";

    QLocalSocket application;
    application.connectToServer(name);
    ASSERT_TRUE(application.waitForConnected(2000));
    // Both lines go out in one write, so the host has to split what it receives at the line ends,
    // pass over the line it does not know and still act on the next.
    application.write("something else\nreloadAllTimelines\n");
    application.flush();
    // The request reaches the host through the event loop of this same thread, so the result
    // cannot be there right after the flush and has to be waited for.
    EXPECT_TRUE(waitFor([&] { return shownIndex(host) == 1; }));
}

} // namespace
