// The privacy policy as a person sees it in each interface language: the title and the card's label in
// that language over the Russian or the English text, and the card as the one tap target.
#include "QmlHarness.h"
#include "QuickTestSupport.h"
#include "platform/ios/uikit/UIKitTesting.h"
#include "ui/about/PrivacyPolicyTexts.h"
#include "ui/strings/Strings.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using test::QmlHarness;

// The view counts its own back calls in a property of the root object, so the test can read them
// through view->property("backs") without a C++ callback.
const QByteArray policyView = R"(
import QtQuick
import Vintari

PrivacyPolicyScreen {
    property int backs: 0
    onBack: () => backs++
}
)";

class PrivacyPolicyScreenViewTest : public ::testing::Test {
protected:
    void show(AppLanguage language)
    {
        // The old harness goes first: assigning the new one directly would build it while the old
        // one still existed, leaving two windows for a moment.
        harness.reset();
        harness = std::make_unique<QmlHarness>(QmlHarness::Look{.language = language});
        // Inactive: no screen view goes out of a test without a container.
        view = harness->loadText(policyView, {{u"language"_s, QVariant::fromValue(language)}, {u"isCurrent"_s, false}});
        ASSERT_NE(view, nullptr);
    }

    void tapAt(QPointF at)
    {
        QTest::mouseClick(&harness->window(), Qt::LeftButton, {}, at.toPoint());
        harness->settle();
    }

    // The list covers the whole test, since the recorder is not cleared between taps. A second tap
    // that opens nothing therefore leaves the size unchanged.
    [[nodiscard]] QStringList opened() const
    {
        QStringList urls;
        for (const ios::NSURL &url : recorder.openedUrls())
            urls.append(url.absoluteString());
        return urls;
    }

    // Declared ahead of the harness so that it is destroyed after it and outlives the view that
    // may still call into UIKit.
    ios::testing::Recorder recorder;
    std::unique_ptr<QmlHarness> harness;
    // Not owned here; show() replaces it each time.
    QObject *view = nullptr;
};

TEST_F(PrivacyPolicyScreenViewTest, TitleAndLabelFollowTheLanguageOverTheRussianOrEnglishText)
{
    struct Row {
        AppLanguage language;
        QString label;
        // A reference, so the rows point at the policy constants instead of copying the long
        // texts.
        const QString &text;
    };
    // Arabic is paired with the Russian text, while French and Portuguese get the English one. The
    // labels are written out, whereas the title is compared with the string table.
    const Row rows[] = {
        {AppLanguage::RU, u"Открыть онлайн-версию"_s, PRIVACY_POLICY_RU},
        {AppLanguage::AR, u"فتح النسخة عبر الإنترنت"_s, PRIVACY_POLICY_RU},
        {AppLanguage::EN, u"Open online version"_s, PRIVACY_POLICY_EN},
        {AppLanguage::FR, u"Ouvrir la version en ligne"_s, PRIVACY_POLICY_EN},
        {AppLanguage::PT, u"Abrir a versão online"_s, PRIVACY_POLICY_EN},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(int(row.language));
        show(row.language);
        EXPECT_EQ(harness->text(u"screenTitle"_s), stringsFor(row.language).privacyPolicy);
        EXPECT_EQ(harness->text(u"privacyOnlineLabel"_s), row.label);
        EXPECT_EQ(harness->text(u"privacyOnlineAddress"_s), privacyPolicyUrl());
        EXPECT_EQ(harness->text(u"privacyText"_s), row.text);
        EXPECT_TRUE(harness->isShown(u"screenBack"_s));
    }
}

TEST_F(PrivacyPolicyScreenViewTest, TheTextsNameTheOnlineAddressWithoutItsScheme)
{
    for (const QString *text : {&PRIVACY_POLICY_RU, &PRIVACY_POLICY_EN}) {
        // 71 pieces mean 70 line breaks. The bullets are counted together with the break before
        // them, so a bullet inside a line would not count.
        EXPECT_EQ(text->split(u'\n').size(), 71);
        EXPECT_EQ(text->count(u"\n• "_s), 16);
        EXPECT_TRUE(text->contains(u" 127.0.0.1:8765/privacy."_s)) << text->left(40).toStdString();
        EXPECT_FALSE(text->contains(u"http"_s));
    }
    EXPECT_TRUE(PRIVACY_POLICY_EN.startsWith(u"Vintari Privacy Policy\nLast updated: 20 October 2026\n\n1. General\n"_s));
    EXPECT_TRUE(PRIVACY_POLICY_RU.startsWith(
        u"Политика конфиденциальности Vintari\nПоследнее обновление: 20 октября 2026 г.\n\n1. Общие положения\n"_s));
}

TEST_F(PrivacyPolicyScreenViewTest, TheCardOpensThePageOnceAndTheTextNothing)
{
    show(AppLanguage::RU);
    tapAt(harness->geometry(u"privacyOnlineAddress"_s).center());
    EXPECT_EQ(opened(), QStringList{u"http://127.0.0.1:8765/privacy"_s});
    // The point lies 40 right of and below the text's corner, well inside it. The count stays at 1
    // because only the card's tap was recorded.
    tapAt(harness->geometry(u"privacyText"_s).topLeft() + QPointF(40, 40));
    EXPECT_EQ(opened().size(), 1);

    tapAt(harness->geometry(u"screenBack"_s).center());
    EXPECT_EQ(view->property("backs").toInt(), 1);
}

} // namespace
} // namespace vintari
