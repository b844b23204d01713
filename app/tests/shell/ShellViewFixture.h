// The whole application on the demo site in the harness's window, driven as a person drives it: taps and
// holds on what is drawn, and waits for the page that a tap brings.
#pragma once

#include "../di/ContainerFixture.h"
#include "QmlHarness.h"
#include "QuickTestSupport.h"
#include "data/repository/ScheduleRepository.h"
#include "platform/ios/webkit/WebKitTesting.h"
#include "shell/AppRoot.h"
#include "shell/TabShellModel.h"
#include "ui/navigation/WebView.h"
#include "ui/navigation/WebViewHolder.h"
#include "ui/strings/LocalStrings.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace vintari::test {

using namespace Qt::StringLiterals;

class ShellViewFixture : public ContainerFixture {
protected:
    void TearDown() override
    {
        harness.reset();
        // Pages go with deferred deletes: they end with this test, not in the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ContainerFixture::TearDown();
    }

    void follow()
    {
        runTask(container->scheduleRepository().saveSelectedSubject(ScheduleSubject::FullTimeGroup{1187, u"1бИВТ1"_s}));
    }

    void showApp(AppLanguage language = AppLanguage::RU)
    {
        harness = std::make_unique<QmlHarness>(QmlHarness::Look{.language = language, .themed = false});
        // As in the application's window: what QML makes asynchronously is made between frames.
        harness->engine().setIncubationController(harness->window().incubationController());
        ASSERT_NE(harness->load(u"shell/App.qml"_s), nullptr);
        model = harness->root()->findChild<TabShellModel *>();
        ASSERT_NE(model, nullptr);
    }

    // The page of the current history entry.
    [[nodiscard]] QQuickItem *topPage() const
    {
        QQuickItem *found = nullptr;
        forEachItem(harness->window().contentItem(), [&](QQuickItem *item) {
            if (item->objectName() == u"navPage"_s && item->isVisible() && item->property("isCurrent").toBool())
                found = item;
            return found == nullptr;
        });
        return found;
    }

    // The first visible item under `root` for which `match` holds.
    static QQuickItem *findShown(QQuickItem *root, const std::function<bool(QQuickItem *)> &match)
    {
        QQuickItem *found = nullptr;
        if (root)
            forEachItem(root, [&](QQuickItem *item) {
                if (item->isVisible() && match(item))
                    found = item;
                return found == nullptr;
            });
        return found;
    }

    // Visits `root` and everything under it while `visit` answers true.
    static bool forEachItem(QQuickItem *root, const std::function<bool(QQuickItem *)> &visit)
    {
        if (!visit(root))
            return false;
        for (QQuickItem *child : root->childItems())
            if (!forEachItem(child, visit))
                return false;
        return true;
    }

    [[nodiscard]] bool topPageShowsText(const QString &text) const
    {
        return findShown(topPage(), [&](QQuickItem *item) { return item->property("text").toString() == text; });
    }

    // Waits until the page on top shows that title, settled.
    void waitForPage(const QString &title)
    {
        test::waitUntil([&] { return topPageShowsText(title); });
        harness->settle();
    }

    // Waits until the page on top is the schedule screen, settled.
    void waitForSchedule()
    {
        test::waitUntil([&] {
            return findShown(topPage(), [](QQuickItem *item) { return item->objectName() == u"scheduleScreen"_s; });
        });
        harness->settle();
    }

    // Waits until the campus navigator, which has no title of its own, is the page shown and has asked
    // for its page.
    void waitForNavigator()
    {
        test::waitUntil([&] {
            ios::testing::FakeWebEngine *engine = webEngines.last();
            return test::findVisibleItem(harness->window().contentItem(), u"navigationScreen"_s) && engine &&
                   !engine->loads().isEmpty() && engine->loads().last().fragment().startsWith(u"/nav"_s);
        });
        harness->settle();
    }

    // The navigator page asks to leave, as the web application does with its own back button.
    void navigatorAsksBack()
    {
        webEngines.last()->post(WEB_MESSAGE_HANDLER, u"back"_s);
        harness->settle();
    }

    // The back arrow of the page on top; null when it shows none. Screens name their arrow "...Back" or
    // "...BackButton".
    [[nodiscard]] QQuickItem *backArrow() const
    {
        return findShown(topPage(), [](QQuickItem *item) {
            const QString name = item->objectName();
            return name.endsWith(u"Back"_s) || name.endsWith(u"BackButton"_s) || name == u"backButton"_s;
        });
    }
    [[nodiscard]] bool showsBackArrow() const { return backArrow() != nullptr; }

    void tapBackArrow()
    {
        QQuickItem *arrow = backArrow();
        ASSERT_NE(arrow, nullptr);
        const QPoint at = arrow->mapToScene(QPointF(arrow->width() / 2, arrow->height() / 2)).toPoint();
        QTest::mouseClick(&harness->window(), Qt::LeftButton, {}, at);
        harness->settle();
    }

    void tap(const QString &objectName)
    {
        const QPoint at = harness->geometry(objectName).center().toPoint();
        QTest::mousePress(&harness->window(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(&harness->window(), Qt::LeftButton, {}, at);
        QTest::mouseMove(&harness->window(), QPoint(1, 1));
        harness->settle();
    }

    // A long press.
    void hold(const QString &objectName)
    {
        harness->hold(harness->geometry(objectName).center().toPoint());
        QTest::mouseMove(&harness->window(), QPoint(1, 1));
        harness->settle();
    }

    // The centre of the first shown item of that name on the page on top, in window coordinates.
    [[nodiscard]] QPoint onTopPage(const QString &objectName) const
    {
        QQuickItem *item = findShown(topPage(), [&](QQuickItem *i) { return i->objectName() == objectName; });
        if (!item) {
            ADD_FAILURE() << "The page on top shows no " << objectName.toStdString();
            return {};
        }
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    // A tap on that item of the page on top.
    void tapOnTopPage(const QString &objectName)
    {
        const QPoint at = onTopPage(objectName);
        QTest::mousePress(&harness->window(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(&harness->window(), Qt::LeftButton, {}, at);
        QTest::mouseMove(&harness->window(), QPoint(1, 1));
        harness->settle();
    }

    // Drags the content of the page on top until that item lies clear of the top bar and the tab bar.
    void bringIntoView(const QString &objectName)
    {
        for (int attempt = 0; attempt < 12; ++attempt) {
            QQuickItem *item = findShown(topPage(), [&](QQuickItem *i) { return i->objectName() == objectName; });
            ASSERT_NE(item, nullptr) << objectName.toStdString();
            const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (at.top() > 120 && at.bottom() < QmlHarness::HEIGHT - 90)
                return;
            harness->drag(QPoint(QmlHarness::WIDTH / 2, QmlHarness::HEIGHT / 2), QPoint(0, at.top() > 120 ? -150 : 150));
            harness->settle();
        }
        ADD_FAILURE() << objectName.toStdString() << " never came into view";
    }

    // Menu, back to its root, the row of that name brought into view and tapped.
    void openFromTheMenu(const QString &row)
    {
        // The tab shows the page it was left on; tapped again, its root.
        const auto atTheMenusRoot = [&] {
            return findShown(topPage(), [](QQuickItem *i) { return i->objectName() == u"settingsScreen"_s; }) &&
                   !showsBackArrow();
        };
        tap(u"menuTab"_s);
        if (!atTheMenusRoot()) {
            tap(u"menuTab"_s);
            test::waitUntil(atTheMenusRoot);
            harness->settle();
        }
        bringIntoView(row);
        tapOnTopPage(row);
    }

    // The language of that row of the appearance screen (0 Russian, 2 Arabic), chosen in the menu tab.
    void chooseLanguage(int row)
    {
        openFromTheMenu(u"rowAppearance"_s);
        test::waitUntil([&] {
            return findShown(topPage(), [](QQuickItem *i) { return i->objectName() == u"appearanceScreen"_s; });
        });
        harness->settle();
        const QString option = u"language%1"_s.arg(row);
        bringIntoView(option);
        tapOnTopPage(option);
        harness->settle();
    }

    // Drags the list up, a finger's flick at a time, until it rests at its very end.
    void dragToItsEnd(QQuickItem *list)
    {
        const QPoint from = list->mapToScene(QPointF(list->width() / 2, list->height() * 3 / 4)).toPoint();
        for (int attempt = 0; attempt < 30 && !list->property("atYEnd").toBool(); ++attempt) {
            harness->drag(from, QPoint(0, -int(list->height() / 2)));
            harness->settle();
        }
        ASSERT_TRUE(list->property("atYEnd").toBool());
    }

    // The list rests within its bounds, and the rows in its view are made and drawn one after another, the
    // list's spacing apart, from its first row or above the view's top down to its last row or below the
    // view's bottom.
    static void expectCoveredWithinBounds(QQuickItem *list)
    {
        ASSERT_NE(list, nullptr);
        const auto real = [&](const char *name) { return list->property(name).toReal(); };
        const qreal lowest = real("originY") - real("topMargin");
        const qreal highest =
            std::max(lowest, real("originY") + real("contentHeight") + real("bottomMargin") - list->height());
        EXPECT_GE(real("contentY"), lowest - 0.5);
        EXPECT_LE(real("contentY"), highest + 0.5);

        const qreal top = real("contentY");
        const qreal bottom = top + list->height();
        QList<std::pair<int, QQuickItem *>> rows;
        for (QQuickItem *item : list->property("contentItem").value<QQuickItem *>()->childItems()) {
            if (!item->isVisible() || item->y() + item->height() <= top || item->y() >= bottom)
                continue;
            // Rows the list has let go of stay its content's children until they are deleted.
            int row = -1;
            QQuickItem *made = nullptr;
            QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, item->x() + 1),
                                      Q_ARG(qreal, item->y() + item->height() / 2));
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, made), Q_ARG(int, row));
            if (row >= 0 && made == item)
                rows.append({row, item});
        }
        std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        ASSERT_FALSE(rows.isEmpty());
        // The row before would end a spacing above the first one in view.
        if (rows.first().first != 0) {
            EXPECT_LE(rows.first().second->y() - real("spacing"), top + 0.5) << "above row " << rows.first().first;
        }
        for (qsizetype i = 1; i < rows.size(); ++i) {
            const auto &[row, item] = rows.at(i);
            const QQuickItem *above = rows.at(i - 1).second;
            EXPECT_EQ(row, rows.at(i - 1).first + 1);
            EXPECT_NEAR(item->y() - above->y() - above->height(), real("spacing"), 1) << "row " << row;
        }
        // The next row would start a spacing below the last one in view.
        if (rows.last().first != list->property("count").toInt() - 1) {
            const QQuickItem *last = rows.last().second;
            EXPECT_GE(last->y() + last->height() + real("spacing"), bottom - 0.5) << "below row " << rows.last().first;
        }
    }

    // A finger's slow drag from the middle of that view, up (negative) or down, held still before it lets
    // go: no fling.
    void pull(QQuickItem *view, int dy)
    {
        const QPoint from = view->mapToScene(QPointF(view->width() / 2, view->height() / 2)).toPoint();
        QTest::mousePress(&harness->window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(&harness->window(), from + QPoint(0, dy * step / 10), 16);
        QTest::mouseRelease(&harness->window(), Qt::LeftButton, {}, from + QPoint(0, dy), 300);
        QTest::mouseMove(&harness->window(), QPoint(1, 1));
        harness->settle();
    }

    // The tabs whose pill is drawn tinted, as object names.
    [[nodiscard]] QStringList markedTabs() const
    {
        QStringList marked;
        for (const char *name : {"scheduleTab", "navigatorTab", "centerTab", "menuTab"}) {
            QQuickItem *tab = harness->find(QString::fromLatin1(name));
            QQuickItem *pill = tab && tab->isVisible() ? tab->findChild<QQuickItem *>(u"tabPill"_s) : nullptr;
            if (pill && pill->property("color").value<QColor>().alpha() > 0)
                marked.append(QString::fromLatin1(name));
        }
        return marked;
    }

    [[nodiscard]] bool sheetShown() const { return harness->isShown(u"centerRowTEACHER"_s); }

    // Waits until the stored centre action reaches the bar.
    void waitForCenterLabel(const QString &key)
    {
        const QString label = LocalStrings::instance().strings().text(key);
        test::waitUntil([&] {
            QQuickItem *tab = harness->find(u"centerTab"_s);
            QQuickItem *text = tab ? tab->findChild<QQuickItem *>(u"tabLabel"_s) : nullptr;
            return text && text->property("text").toString() == label;
        });
    }

    // Web pages run on the fake engine.
    ios::testing::FakeWebEngines webEngines;
    std::unique_ptr<QmlHarness> harness;
    TabShellModel *model = nullptr;
};

} // namespace vintari::test
