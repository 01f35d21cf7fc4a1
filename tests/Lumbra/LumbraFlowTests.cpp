// The launch assistant as a user goes through it: a table of step lists and
// button presses, with the page that shows, where "back" is offered, whether
// the assistant ended and what was stored.
#include "LumbraViewFixture.h"

#include "Lumbra/AssistantSheet.h"
#include "Lumbra/MacAssistantMainView.h"
#include "Lumbra/MacAssistantPrivacyStepView.h"
#include "Lumbra/MacAssistantTermsStepView.h"
#include "Lumbra/MacAssistantWelcomeStepView.h"
#include "Lumbra/MacButtonNudgingBackgroundView.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QTest>
#include "Lumbra/MacAssistantStep.h"
#include <QPushButton>

using namespace lumbratest;
using lumbra::StepType;

namespace {
// The kinds of set-up a flow can start from; configFor() turns each one into a configuration or
// into none.
enum class Config { app, welcomeOnly, none, empty, termsFirst };

struct FlowCase {
    const char* name;
    Config config;
    QStringList presses;      // "primary", "decline", "back"
    // An index counted from 0. In the terms alert 0 is "OK" and 1 is "Quit Glyphary"; in the
    // analytics alert 0 is "Turn Off" and 1 is "Keep Sending".
    int alertAnswer;          // the button chosen in a decline alert
    const char* shownAtEnd;   // objectName of the page shown at the end
    // True when the assistant no longer asks to be presented after the last press.
    bool finished;
    std::optional<bool> terms; // stored consents (none: never written)
    std::optional<bool> analytics;
};

// Each row is one run from a fresh state. In "decline analytics, then keep sending" two primary
// presses lead from welcome over terms to analytics, decline raises the alert, and answer 1 keeps
// the consent, so analytics is stored as true and the assistant ends. Finishing does not change
// the page: the last one stays as shownAtEnd.
const FlowCase kFlows[] = {
    {"accept everything", Config::app, {"primary", "primary", "primary"}, 0, "privacyStep", true, true, true},
    {"decline analytics and confirm", Config::app, {"primary", "primary", "decline"}, 0, "privacyStep", true, true, false},
    {"decline analytics, then keep sending", Config::app, {"primary", "primary", "decline"}, 1, "privacyStep", true, true, true},
    {"decline terms and stay", Config::app, {"primary", "decline"}, 0, "termsStep", false, false, std::nullopt},
    {"decline terms, stay, then accept", Config::app, {"primary", "decline", "primary"}, 0, "privacyStep", false, true, std::nullopt},
    {"back from analytics to terms", Config::app, {"primary", "primary", "back"}, 0, "termsStep", false, true, std::nullopt},
    {"welcome alone finishes at once", Config::welcomeOnly, {"primary"}, 0, "welcomeStep", true, std::nullopt, std::nullopt},
    {"no configuration shows the welcome page", Config::none, {"primary"}, 0, "welcomeStep", true, std::nullopt, std::nullopt},
    {"an empty step list shows the welcome page", Config::empty, {"primary"}, 0, "welcomeStep", true, std::nullopt, std::nullopt},
    {"terms first, then analytics", Config::termsFirst, {"primary", "primary"}, 0, "privacyStep", true, true, true},
};

// Three cases look alike but differ: none gives no configuration at all, welcomeOnly gives one
// without a step list, and empty gives one whose list has no entries. The flows expect the welcome
// page from all three.
std::optional<lumbra::LumbraConfig> configFor(Config config)
{
    auto make = [](std::optional<QList<StepType>> steps) {
        return lumbra::LumbraConfig(std::nullopt, std::nullopt, "AppIconMac", "AppIconPhonePad", steps);
    };
    switch (config) {
    case Config::app: return make(QList<StepType>{StepType::welcome, StepType::terms, StepType::analytics});
    case Config::welcomeOnly: return make(std::nullopt);
    case Config::none: return std::nullopt;
    case Config::empty: return make(QList<StepType>{});
    case Config::termsFirst: return make(QList<StepType>{StepType::terms, StepType::analytics});
    }
    // Not reached for the enumerators above, which all return; it gives the function a value on
    // the path after the switch.
    return std::nullopt;
}

// Serves the table-driven test and, under the alias LumbraPages, the single tests further down.
// Those are plain TEST_F tests without a table row, so they must not call GetParam(). Each test
// gets its own presenter, which answers alerts in place of a user.
class LumbraFlow : public LumbraFixture, public ::testing::WithParamInterface<FlowCase> {
protected:
    void SetUp() override
    {
        LumbraFixture::SetUp();
        presenter = std::make_shared<AnsweringPresenter>();
        lumbra::AlertPresenter::setCurrent(presenter);
    }
    void TearDown() override
    {
        // The current presenter is shared by the process, so it is taken back before the next
        // test.
        lumbra::AlertPresenter::setCurrent(nullptr);
        LumbraFixture::TearDown();
    }
    std::shared_ptr<AnsweringPresenter> presenter;
};

// The primary button comes from the step itself; any other press is looked up by its objectName.
// The result is null when the page has no such button, which the caller checks.
QPushButton* button(lumbra::MacAssistantStep* step, const QString& press)
{
    if (press == "primary") return step->primaryButton();
    return step->findChild<QPushButton*>(press);
}
} // namespace

TEST_P(LumbraFlow, PagesFollowThePresses)
{
    const FlowCase& c = GetParam();
    // Declared before the view so that it outlives it; the view works on this object.
    lumbra::Lumbra state(configFor(c.config), timing());
    presenter->answer = c.alertAnswer;
    QWidget host;
    // The view is on the stack and has the host as its parent. Declared after the host, it is
    // destroyed first and leaves its parent in time; the other way round the host would try to
    // delete it.
    lumbra::MacAssistantMainView view(state, &host);
    host.resize(view.size());
    host.show();
    QApplication::setActiveWindow(&host);
    // The start-up check has run (it raises the assistant again while the terms are not accepted).
    settle();

    for (const QString& press : c.presses) {
        // Fetched anew for each press, because the press before may have replaced the page.
        lumbra::MacAssistantStep* step = view.currentStep();
        ASSERT_NE(step, nullptr);
        QPushButton* pressed = button(step, press);
        ASSERT_NE(pressed, nullptr) << c.name << ": no " << press.toStdString() << " on " << step->objectName().toStdString();
        // Accept on the terms page starts out disabled, and click() on a disabled button does
        // nothing, so the press waits until it can count.
        ASSERT_TRUE(testsupport::waitUntil([&] { return pressed->isEnabled(); }, 1000)) << c.name;
        pressed->click();
        testsupport::spin(10);
    }
    ASSERT_NE(view.currentStep(), nullptr);
    EXPECT_EQ(view.currentStep()->objectName().toStdString(), std::string(c.shownAtEnd)) << c.name;
    EXPECT_EQ(!state.presentAssistant(), c.finished) << c.name;

    // Every delayed write has run (on a busy machine they may take longer than a fixed wait).
    ASSERT_TRUE(testsupport::waitUntil([&] { return !state.hasPendingStores(); }, 5000)) << c.name;
    // Both sides are optional: a consent that was never written must read as no value, which is
    // not the same as a stored false.
    EXPECT_EQ(defaults().boolValue("app.terms.consent"), c.terms) << c.name;
    EXPECT_EQ(defaults().boolValue("app.analytics.consent"), c.analytics) << c.name;
    if (c.finished) {
        EXPECT_EQ(defaults().boolValue("app.present.assistant"), std::optional<bool>(false)) << c.name;
    }
}

// GoogleTest allows only letters, digits and underscores in these names, so "accept everything"
// becomes accept_everything. The cast keeps std::isalnum within its defined range where char is
// signed. Row names must stay distinct after the replacement.
INSTANTIATE_TEST_SUITE_P(Flows, LumbraFlow, ::testing::ValuesIn(kFlows), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

namespace {
using LumbraPages = LumbraFlow;
}

// Moves through the pages by calling the state directly, without pressing buttons, so the view has
// to follow the state by itself.
TEST_F(LumbraPages, BackIsOfferedOnlyWhereAPreviousStepExists)
{
    auto state = make();
    QWidget host;
    lumbra::MacAssistantMainView view(*state, &host);
    host.show();
    // welcome (first), terms (no back button at all), analytics (back)
    EXPECT_EQ(view.currentStep()->findChild<QPushButton*>("back"), nullptr);
    state->nextStep();
    EXPECT_EQ(view.currentStep()->findChild<QPushButton*>("back"), nullptr);
    EXPECT_NE(view.currentStep()->findChild<QPushButton*>("decline"), nullptr);
    state->nextStep();
    EXPECT_NE(view.currentStep()->findChild<QPushButton*>("back"), nullptr);
}

TEST_F(LumbraPages, TermsAcceptWaitsAQuarterSecondWithoutHalo)
{
    auto state = make();
    ShownAssistant shown(*state, 1);
    auto* terms = shown.step<lumbra::MacAssistantTermsStepView>();
    ASSERT_NE(terms, nullptr);
    // Checked right after the page is shown, before its delay can have passed. The later wait only
    // sets an upper limit of one second and does not measure the delay.
    EXPECT_FALSE(terms->primaryButton()->isEnabled());
    EXPECT_TRUE(terms->halo()->isDisabled());
    EXPECT_TRUE(testsupport::waitUntil([&] { return terms->primaryButton()->isEnabled(); }, 1000));
    EXPECT_FALSE(terms->halo()->isDisabled());
    // Coming back to the page makes it afresh, disabled again.
    state->nextStep();
    state->previousStep();
    // Looked up again because the page was made afresh; the earlier pointer must not be used after
    // the step has changed.
    auto* again = shown.step<lumbra::MacAssistantTermsStepView>();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->primaryButton()->isEnabled());
}

TEST_F(LumbraPages, DeclineAlertsCarryTheirTextsInButtonOrder)
{
    auto state = make();
    ShownAssistant shown(*state, 1);
    shown.step<lumbra::MacAssistantTermsStepView>()->decline();
    ASSERT_EQ(presenter->shown.size(), 1);
    EXPECT_EQ(presenter->shown.first(), state->termsDeclineAlert().messageText());
    EXPECT_EQ(presenter->windows.first(), &shown.host);
    // The order is part of the contract: the presenter answers with an index, so swapping the
    // titles would turn "OK" into quitting.
    EXPECT_EQ(state->termsDeclineAlert().buttonTitles(), (QStringList{"OK", "Quit Glyphary"}));
    EXPECT_EQ(state->termsDeclineAlert().informativeText(), "Please read the terms of use. You can use Glyphary once you have accepted them.");
    EXPECT_EQ(state->analyticsDeclineAlert().buttonTitles(), (QStringList{"Turn Off", "Keep Sending"}));
}

TEST_F(LumbraPages, DeclineWithoutAKeyWindowStaysAndShowsNothing)
{
    auto state = make();
    // Index 2 is the analytics page in appConfig(). The unchecked cast to the privacy step below
    // depends on it.
    state->setCurrentStepIndex(2);
    lumbra::MacAssistantMainView view(*state);
    // With no active window there is nothing to attach an alert to; the decline must then change
    // neither the page nor the consent.
    QApplication::setActiveWindow(nullptr);
    static_cast<lumbra::MacAssistantPrivacyStepView*>(view.currentStep())->decline();
    EXPECT_TRUE(presenter->shown.isEmpty());
    EXPECT_FALSE(state->userDidAgreeToAnalytics());
    EXPECT_EQ(state->currentStepIndex(), 2);
    EXPECT_TRUE(state->presentAssistant());
}

TEST_F(LumbraPages, QuittingFromTheTermsAlertStoresTheDecisionFirst)
{
    auto state = make();
    // A stored true comes first, and settle() lets it be written. Otherwise the false found at
    // exit could not be told from a value that was replaced too late.
    state->setUserDidAgreeToTerms(true);
    settle();
    std::optional<int> status;
    std::optional<bool> storedAtExit;
    // Takes the place of ending the process. The stored value is read inside the callback, the
    // last moment at which a real quit could still have written it.
    state->setTerminator([&](int code) {
        status = code;
        storedAtExit = defaults().boolValue("app.terms.consent");
    });
    presenter->answer = 1;
    ShownAssistant shown(*state, 1);
    shown.step<lumbra::MacAssistantTermsStepView>()->decline();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(storedAtExit, std::optional<bool>(false));
}

TEST_F(LumbraPages, AnOrderlyQuitWritesAConsentChangedJustBefore)
{
    auto state = make();
    state->setUserDidAgreeToAnalytics(true);
    // Only the delay of 40 ms stands between the change and the write, and no event loop has run
    // since, so nothing can be stored yet.
    EXPECT_FALSE(defaults().boolValue("app.analytics.consent").has_value());
    // Raises the signal by name, without ending the application. The direct connection runs the
    // call before it returns, so the value can be read on the next line.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    EXPECT_EQ(defaults().boolValue("app.analytics.consent"), std::optional<bool>(true));
}

TEST_F(LumbraPages, TheSheetIgnoresEscapeAndCloseUntilFinished)
{
    auto state = make();
    QWidget window;
    window.resize(800, 600);
    window.show();
    lumbra::AssistantSheet::bind(*state, &window);
    ASSERT_TRUE(testsupport::waitUntil([&] { return lumbra::AssistantSheet::shownOver(&window) != nullptr; }, 1000));
    // A QPointer becomes null when the sheet is deleted, so the last check can accept either a
    // hidden sheet or one that is already gone.
    QPointer<lumbra::AssistantSheet> sheet = lumbra::AssistantSheet::shownOver(&window);
    EXPECT_EQ(sheet->size(), QSize(580, 460));
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(sheet, &escape);
    // reject() is the dialog's own way out, tried directly in addition to the key and to close(),
    // which returns false when the closing is refused.
    sheet->reject();
    EXPECT_FALSE(sheet->close());
    EXPECT_TRUE(sheet->isVisible());
    // Asking again while it shows makes no second sheet.
    state->setPresentAssistant(true);
    EXPECT_EQ(window.findChildren<lumbra::AssistantSheet*>().size(), 1);
    state->setPresentAssistant(false);
    EXPECT_TRUE(testsupport::waitUntil([&] { return sheet.isNull() || !sheet->isVisible(); }, 1000));
}

namespace {
// The button drawn with and without the keyboard focus.
QImage drawn(QPushButton* button) { return button->grab().toImage(); }
} // namespace

// By keyboard alone: each page starts on its default button, Tab reaches Decline and
// Back, and a focused plain button shows a ring.
TEST_F(LumbraPages, TheKeyboardStartsOnEachPagesDefaultButtonAndTheFocusShows)
{
    auto state = make();
    QWidget window;
    window.resize(800, 600);
    window.show();
    lumbra::AssistantSheet::bind(*state, &window);
    ASSERT_TRUE(testsupport::waitUntil([&] { return lumbra::AssistantSheet::shownOver(&window) != nullptr; }, 1000));
    lumbra::AssistantSheet* sheet = lumbra::AssistantSheet::shownOver(&window);
    EXPECT_EQ(sheet->windowTitle(), "Welcome to Glyphary");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(sheet);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Welcome to Glyphary");
    // Keyboard focus is only given inside an active window, so every focus check below depends on
    // this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));

    // Asks for the current step on each call, so the same check serves every page and can be
    // polled while one page replaces another.
    const auto focusIsOnPrimary = [&] {
        lumbra::MacAssistantStep* step = sheet->mainView()->currentStep();
        return step && QApplication::focusWidget() == step->primaryButton();
    };
    // Each step's default button takes the keyboard; it goes on by Space.
    const auto pressPrimaryByKey = [&] {
        // The assertions in this lambda leave only the lambda when they fail, not the test; the
        // checks after each call are what notice that the page did not change.
        lumbra::MacAssistantStep* step = sheet->mainView()->currentStep();
        ASSERT_TRUE(testsupport::waitUntil([&] { return step->primaryButton()->isEnabled(); }, 3000));
        ASSERT_TRUE(testsupport::waitUntil(focusIsOnPrimary));
        QTest::keyClick(step->primaryButton(), Qt::Key_Space);
    };
    ASSERT_TRUE(testsupport::waitUntil(focusIsOnPrimary)) << "welcome";
    pressPrimaryByKey();
    ASSERT_TRUE(testsupport::waitUntil([&] { return sheet->mainView()->currentStep()->objectName() == "termsStep"; }));
    EXPECT_TRUE(testsupport::waitUntil(focusIsOnPrimary)) << "terms";

    // Decline takes the focus by Tab and shows it.
    auto* decline = sheet->mainView()->currentStep()->findChild<QPushButton*>("decline");
    ASSERT_TRUE(decline);
    // Taken before the focus arrives, as the picture to compare with afterwards.
    const QImage declineUnfocused = drawn(decline);
    // Tab goes to whichever widget has the focus at that moment. The limit of 8 ends the loop if
    // Decline cannot be reached, and the assertion below then fails.
    for (int i = 0; i < 8 && QApplication::focusWidget() != decline; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), decline);
    EXPECT_NE(drawn(decline), declineUnfocused) << "a focus ring";

    // One Tab from Decline has to bring the focus back to the primary button, because
    // pressPrimaryByKey waits for it there before pressing Space.
    QTest::keyClick(decline, Qt::Key_Tab);
    pressPrimaryByKey();
    ASSERT_TRUE(testsupport::waitUntil([&] { return sheet->mainView()->currentStep()->objectName() == "privacyStep"; }));
    EXPECT_TRUE(testsupport::waitUntil(focusIsOnPrimary)) << "privacy";

    auto* back = sheet->mainView()->currentStep()->findChild<QPushButton*>("back");
    ASSERT_TRUE(back);
    const QImage backUnfocused = drawn(back);
    for (int i = 0; i < 8 && QApplication::focusWidget() != back; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), back);
    EXPECT_NE(drawn(back), backUnfocused) << "a focus ring";
    // Going back builds the terms page again, and the focus must land on its default button
    // although that button starts out disabled.
    QTest::keyClick(back, Qt::Key_Space);
    ASSERT_TRUE(testsupport::waitUntil([&] { return sheet->mainView()->currentStep()->objectName() == "termsStep"; }));
    EXPECT_TRUE(testsupport::waitUntil(focusIsOnPrimary)) << "terms again, after Back";
}
