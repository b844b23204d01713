// The bug-report sheet as a person uses it: when send is offered, the length limits, what a report
// carries, the thank-you view and its closing, a failure, and closing while a report is on its way.
#include "MenuScreenFixture.h"

#include "ui/strings/Strings.h"

#include <gtest/gtest.h>

namespace vintari {
namespace {

using namespace Qt::StringLiterals;
using platform::json::Json;
using test::waitUntil;

// The sheet as the menu shows it: made while `open` holds, gone once it asks to close.
const QByteArray sheetView = R"(
import QtQuick
import Vintari

Item {
    id: view
    property var viewModel
    property bool open: true
    property int dismissals: 0
    Loader {
        objectName: "sheetLoader"
        active: view.open
        sourceComponent: BugReportSheet {
            viewModel: view.viewModel
            onDismiss: () => { view.dismissals++; view.open = false }
        }
    }
}
)";

// Drives the sheet through a real window while a test site receives its reports. The view model
// outlives each sheet, whereas the form's texts belong to the sheet, and the reopening tests rely
// on that difference.
class BugReportSheetViewTest : public test::MenuScreenFixture {
protected:
    // Builds the view model before the window, because the QML side is handed only a plain pointer
    // to it. Returns once the form is shown, so a test can edit straight away.
    void showSheet(AppLanguage language = AppLanguage::RU)
    {
        AppDependencies &d = *container;
        viewModel = std::make_unique<SettingsViewModel>(d.settingsRepository(), d.scheduleRepository(),
                                                        d.calendarRepository(), d.curriculumRepository(), d.clock());
        harness = std::make_unique<test::QmlHarness>(test::QmlHarness::Look{.language = language});
        view = harness->loadText(sheetView, {{u"viewModel"_s, QVariant::fromValue<QObject *>(viewModel.get())}});
        // A fatal assertion leaves only this helper, not the test that called it.
        ASSERT_NE(view, nullptr);
        waitShown(u"bugReportForm"_s);
    }

    // Turning the loader on again creates a new sheet. The outer item stays, so its count of
    // dismissals carries on from the earlier sheets.
    void reopen()
    {
        view->setProperty("open", true);
        harness->settle();
    }

    [[nodiscard]] bool isOpen() const { return view->property("open").toBool(); }
    [[nodiscard]] int dismissals() const { return view->property("dismissals").toInt(); }

    // The description is a wrapper around an inner text area, and it is the inner item that holds
    // the text and takes the keys. The contact field is used directly.
    [[nodiscard]] QQuickItem *description() const
    {
        return harness->find(u"bugReportText"_s)->property("textArea").value<QQuickItem *>();
    }
    [[nodiscard]] QQuickItem *contact() const { return harness->find(u"bugReportContact"_s); }

    // One edit of the field: the whole new text at once, as a paste would make it.
    void edit(QQuickItem *field, const QString &text)
    {
        field->setProperty("text", text);
        harness->settle();
    }

    [[nodiscard]] bool sendEnabled() const { return harness->find(u"bugReportSend"_s)->isEnabled(); }

    [[nodiscard]] QList<Json> reports() { return posted("bug_report"); }

    void fill(const QString &text, const QString &who)
    {
        edit(description(), text);
        edit(contact(), who);
    }
};

TEST_F(BugReportSheetViewTest, SendIsOfferedOnlyForADescriptionWithMoreThanBlanks)
{
    showSheet();
    const Strings ru = stringsRu();
    EXPECT_EQ(harness->text(u"bugReportTitle"_s), ru.bugReportMenu);
    EXPECT_EQ(harness->text(u"bugReportCounter"_s), u"0 / 1000"_s);
    EXPECT_FALSE(sendEnabled());
    // Attaching the technical details is on unless the person turns it off.
    EXPECT_TRUE(harness->find(u"bugReportAttach"_s)->property("checked").toBool());

    // Four blanks, among them an em space, so the check for content has to know more than the
    // ASCII space. The counter still reads 4 because it measures length, not visible characters.
    edit(description(), u" \n\t\u2003"_s);
    EXPECT_FALSE(sendEnabled());
    EXPECT_EQ(harness->text(u"bugReportCounter"_s), u"4 / 1000"_s) << "blanks count";
    harness->type(description(), u"x"_s);
    EXPECT_TRUE(sendEnabled());
    EXPECT_FALSE(harness->isShown(u"bugReportFailed"_s));
}

TEST_F(BugReportSheetViewTest, AnEditPastTheLimitLeavesTheFieldAsItWas)
{
    showSheet();
    struct Row {
        const char *field;
        int limit;
    };
    // The same steps run for both fields, each filled exactly to its own limit first: a full field
    // has to be accepted before the one character beyond it is refused.
    for (const Row row : {Row{"description", 1000}, Row{"contact", 100}}) {
        SCOPED_TRACE(row.field);
        QQuickItem *field = QByteArray(row.field) == "contact" ? contact() : description();
        const QString full(row.limit, u'a');
        edit(field, full);
        EXPECT_EQ(field->property("text").toString(), full);
        edit(field, full + u"b"_s);
        EXPECT_EQ(field->property("text").toString(), full) << "the longer text is dropped whole";
        // A typed key takes another way in than a replaced text, and has to meet the same limit.
        harness->type(field, u"c"_s);
        EXPECT_EQ(field->property("text").toString(), full);
    }
    // The counter follows the description alone; the 100 characters of the contact do not enter
    // into it.
    EXPECT_EQ(harness->text(u"bugReportCounter"_s), u"1000 / 1000"_s);
}

TEST_F(BugReportSheetViewTest, AReportGoesOutTrimmedThenThanksAndClosesItself)
{
    const Strings ru = stringsRu();
    struct Row {
        const char *name;
        QString contact;
        bool attachOff;
        std::optional<std::string> sentContact;
        QString thanksKey;
    };
    const Row rows[] = {
        {"blank contact, attach off", u"   "_s, true, std::nullopt, u"bugReportThanksNoContact"_s},
        {"contact, attach on", u"  me@example.org \n"_s, false, "me@example.org", u"bugReportThanksContact"_s},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The old window goes first, while the view model it points to is still alive, since
        // showSheet replaces that view model.
        harness.reset();
        showSheet();
        fill(u"  Неделя пуста\n "_s, row.contact);
        if (row.attachOff) {
            // The tap lands on the row around the switch, so this also shows that the whole row
            // toggles it.
            tap(u"bugReportAttachRow"_s);
            EXPECT_FALSE(harness->find(u"bugReportAttach"_s)->property("checked").toBool());
        }
        tap(u"bugReportSend"_s);
        waitShown(u"bugReportThanks"_s);
        EXPECT_EQ(harness->text(u"bugReportSentTitle"_s), ru.bugReportSent);
        EXPECT_EQ(harness->text(u"bugReportThanksText"_s), ru.text(row.thanksKey));
        // The thanks stay up for a while. The sheet then closes with no further input, which is
        // what the wait below is for.
        EXPECT_TRUE(isOpen());

        waitUntil([&] { return !isOpen(); });
        EXPECT_EQ(dismissals(), 1);
        // Closing also clears the outcome, or the next sheet would open on these thanks instead of
        // the form.
        EXPECT_EQ(viewModel->bugReportState().value(), std::nullopt);

        const QList<Json> sent = reports();
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].at("errorMessage"), "Неделя пуста");
        // The stack trace travels only while the attachment is on.
        EXPECT_EQ(sent[0].contains("stackTrace"), !row.attachOff);
        // A contact of blanks is trimmed to nothing, and then the whole "extra" object is left out
        // rather than sent with an empty contact.
        if (row.sentContact)
            EXPECT_EQ(sent[0].at("extra").at("contact"), *row.sentContact);
        else
            EXPECT_FALSE(sent[0].contains("extra")) << sent[0].dump();
        // The site keeps its requests across rows, so without clearing them the second row would
        // count two reports.
        site().clearRequests();
    }
}

TEST_F(BugReportSheetViewTest, AFailedReportShowsTheLineAndKeepsTheTexts)
{
    // The site answers the report with a 503, so the request arrives but the sending fails.
    site().setFault({.prefix = u"/api/_events"_s, .status = 503});
    showSheet();
    fill(u"Кнопка не нажимается"_s, u"me@example.org"_s);
    tap(u"bugReportSend"_s);
    waitShown(u"bugReportFailed"_s);
    EXPECT_EQ(harness->text(u"bugReportFailed"_s), stringsRu().bugReportFailed);
    EXPECT_EQ(description()->property("text").toString(), u"Кнопка не нажимается"_s);
    EXPECT_EQ(contact()->property("text").toString(), u"me@example.org"_s);
    // Send is offered again, so the person can retry without typing anything anew.
    EXPECT_TRUE(sendEnabled());
}

TEST_F(BugReportSheetViewTest, ClosedWhileSendingItReopensOnTheOutcomeWithAFreshForm)
{
    // The site holds its answer back until release is called, which keeps the report under way for
    // as long as the test needs.
    site().setFault({.prefix = u"/api/_events"_s, .held = true});
    showSheet();
    fill(u"Пропало расписание"_s, u"  "_s);
    tap(u"bugReportSend"_s);
    EXPECT_FALSE(sendEnabled()) << "not while sending";
    tap(u"bugReportCancel"_s);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(dismissals(), 1);
    EXPECT_EQ(viewModel->bugReportState().value(), std::nullopt) << "closing resets the state";
    site().clearFaults();
    site().release();

    // The report goes on and leaves its outcome; the sheet opened again shows it, then closes.
    waitUntil([&] { return viewModel->bugReportState().value().has_value(); });
    // The outcome arrived while no sheet existed, so it has to come from the view model: the new
    // sheet opens directly on the thanks.
    reopen();
    waitShown(u"bugReportThanks"_s);
    waitUntil([&] { return !isOpen(); });
    // One dismissal was the cancel, the other the thanks closing on their own.
    EXPECT_EQ(dismissals(), 2);
    // That last closing cleared the outcome, so this third sheet starts on the form, with nothing
    // left of the text typed into the first.
    reopen();
    waitShown(u"bugReportForm"_s);
    EXPECT_EQ(description()->property("text").toString(), QString()) << "a fresh form";
    EXPECT_EQ(harness->text(u"bugReportCounter"_s), u"0 / 1000"_s);
    EXPECT_TRUE(harness->find(u"bugReportAttach"_s)->property("checked").toBool());
}

TEST_F(BugReportSheetViewTest, DismissedDuringTheThanksItClosesOnce)
{
    showSheet();
    fill(u"Ошибка"_s, {});
    tap(u"bugReportSend"_s);
    waitShown(u"bugReportThanks"_s);
    // Escape closes the sheet before its own wait has run out. If that wait still fired
    // afterwards, the count would reach 2.
    QTest::keyClick(&harness->window(), Qt::Key_Escape);
    harness->settle();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(dismissals(), 1);
    EXPECT_EQ(viewModel->bugReportState().value(), std::nullopt);
    // The sheet, and with it its wait, is gone: nothing is left to call again.
    QQuickItem *loader = harness->find(u"sheetLoader"_s);
    // Waits for the loader to let go of the sheet, so that the count below is read after the sheet
    // has ended.
    waitUntil([&] { return loader->property("item").value<QObject *>() == nullptr; });
    EXPECT_EQ(dismissals(), 1);
}

} // namespace
} // namespace vintari
