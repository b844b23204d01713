// The main of every test program: the Qt application object, and a check that the environment is
// the hostile one the tests are meant to run in.
#include <QCoreApplication>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <cstdio>

#ifdef VINTARI_TEST_GUI
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#ifdef VINTARI_TEST_WEBENGINE
#include "platform/ios/uikit/UIApplication.h"
#endif
#else
using TestApplication = QCoreApplication;
#endif

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
#ifdef VINTARI_TEST_WEBENGINE
    ios::prepareWindowsForWebViews();
#endif
#ifdef VINTARI_TEST_GUI
    // Animations advance by one frame's time for each frame drawn rather than by the wall clock, so that
    // a test looking at the frames of an animation sees its middle however late a busy machine draws them.
    qputenv("QSG_FIXED_ANIMATION_STEP", "1");
#endif
    TestApplication app(argc, argv);

    // Without tzdata every date rule would silently run in UTC; fail loudly instead.
    if (!QTimeZone(QByteArrayLiteral("Europe/Moscow")).isValid()) {
        std::fprintf(stderr, "The time zone Europe/Moscow is not available: install tzdata.\n");
        return 2;
    }
    return RUN_ALL_TESTS();
}
