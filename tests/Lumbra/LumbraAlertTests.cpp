// The decline alerts: their texts, and how they are shown and answered.
#include "LumbraFixture.h"

#include "Lumbra/AlertPresenter.h"
#include "Lumbra/MessageBoxAlertPresenter.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <QWidget>

using lumbra::DeclineAlert;
using namespace lumbratest;

namespace {
// Takes the place of a real message box: it notes what it was asked to show and answers inside
// present(), so a test needs no visible alert and no event loop.
class RecordingPresenter : public lumbra::AlertPresenter {
public:
    void present(const DeclineAlert& alert, QWidget* window, std::function<void(int)> completion) override
    {
        // The address is kept, not a copy, so a test can check that the very same alert arrived.
        // It is valid only while the alert's owner lives.
        shown.append(&alert);
        windows.append(window);
        // Calling an empty std::function throws, so a caller that wants no answer is allowed for.
        if (completion) completion(answer);
    }
    QList<const DeclineAlert*> shown;
    QList<QWidget*> windows;
    int answer = 1;
};

using LumbraAlerts = LumbraFixture;
} // namespace

TEST_F(LumbraAlerts, TextsComeFromThePackageTable)
{
    auto state = make();
    const DeclineAlert& terms = state->termsDeclineAlert();
    // Repeated calls return the same object, which the identity check in the presenter test also
    // relies on.
    EXPECT_EQ(&terms, &state->termsDeclineAlert());
    EXPECT_EQ(terms.messageText(), "Glyphary needs your consent to its terms of use");
    EXPECT_EQ(terms.buttonTitles(), (QStringList{"OK", "Quit Glyphary"}));
    EXPECT_EQ(terms.style(), DeclineAlert::Style::informational);

    const DeclineAlert& analytics = state->analyticsDeclineAlert();
    EXPECT_EQ(analytics.buttonTitles(), (QStringList{"Turn Off", "Keep Sending"}));
    EXPECT_FALSE(analytics.informativeText().isEmpty());
    // A text ending in this word would point to a lookup key being shown in place of the table's
    // entry.
    EXPECT_FALSE(analytics.informativeText().endsWith("explanation"));
}

TEST_F(LumbraAlerts, PresentingGoesThroughTheCurrentPresenter)
{
    auto recorder = std::make_shared<RecordingPresenter>();
    // The presenter is shared by the process, so it is installed before presenting and reset
    // straight afterwards, before an assertion can leave the test early. The local pointer keeps
    // the recorder alive for the checks.
    lumbra::AlertPresenter::setCurrent(recorder);
    auto state = make();
    QWidget window;
    std::optional<int> chosen;
    state->analyticsDeclineAlert().present(&window, [&](int index) { chosen = index; });
    lumbra::AlertPresenter::setCurrent(nullptr);

    ASSERT_EQ(recorder->shown.size(), 1);
    EXPECT_EQ(recorder->shown.first(), &state->analyticsDeclineAlert());
    EXPECT_EQ(recorder->windows.first(), &window);
    // An optional without a value never equals 1, so this also fails if the completion was not
    // called.
    EXPECT_EQ(chosen, 1);
}

TEST_F(LumbraAlerts, MessageBoxIsWindowModalAndReportsTheButton)
{
    QWidget window;
    window.resize(300, 200);
    window.show();
    // The ampersand must survive as plain text; in button labels Qt would treat it as a shortcut
    // marker.
    const DeclineAlert alert("Message", "Because & why", {"ok", "quit_app"});
    std::optional<int> chosen;
    lumbra::MessageBoxAlertPresenter presenter;
    presenter.present(alert, &window, [&](int index) { chosen = index; });

    auto* box = window.findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    // Window-modal blocks input to the parent window without halting the rest of the application.
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(box->text(), "Message");
    EXPECT_EQ(box->informativeText(), "Because & why");
    ASSERT_EQ(box->buttons().size(), 2);
    EXPECT_FALSE(chosen.has_value()) << "presenting must not block";

    QAbstractButton* quit = nullptr;
    // The button is found by its text because QMessageBox may order its buttons differently on
    // each platform.
    for (auto* button : box->buttons())
        if (button->text() == "quit_app") quit = button;
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(box->defaultButton()->text(), "ok");
    quit->click();
    // The answer is the position in the list of titles, not a Qt button code: "quit_app" is second
    // in {"ok", "quit_app"}, so it reports 1.
    EXPECT_EQ(chosen, 1);
    // The box must also be destroyed, or answered alerts would pile up as children of the window.
    EXPECT_TRUE(testsupport::waitUntil([&] { return window.findChild<QMessageBox*>() == nullptr; }, 1000));
}

// Escape and the window's close button dismiss the alert as a dialog of the desktop is
// dismissed: no button is chosen, so the caller keeps things as they are.
TEST_F(LumbraAlerts, EscapeAndTheCloseButtonDismissTheMessageBoxWithoutAnAnswer)
{
    // Both ways out go through the same checks, on a new window and box each time.
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Escape" : "close button");
        QWidget window;
        window.resize(300, 200);
        window.show();
        const DeclineAlert alert("Message", "Because", {"Turn Off", "Keep Sending"});
        std::optional<int> chosen;
        lumbra::MessageBoxAlertPresenter presenter;
        presenter.present(alert, &window, [&](int index) { chosen = index; });
        auto* box = window.findChild<QMessageBox*>();
        ASSERT_NE(box, nullptr);
        // Waiting for exposure ensures that the box has a native window: windowHandle() is null
        // before one exists.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        if (byEscape) QTest::keyClick(box, Qt::Key_Escape);
        else box->windowHandle()->close();
        EXPECT_TRUE(testsupport::waitUntil([&] { return chosen.has_value(); }, 1000)) << "the alert stayed open";
        // -1 matches no index in the title list, so a caller can tell a dismissal from a choice.
        EXPECT_EQ(chosen, -1);
        EXPECT_TRUE(testsupport::waitUntil([&] { return window.findChild<QMessageBox*>() == nullptr; }, 1000));
    }
}
