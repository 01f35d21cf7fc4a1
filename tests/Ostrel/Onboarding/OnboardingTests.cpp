/*
 * Covers the onboarding window from the stored launch switch up to the widgets. The model, the
 * bare window with its placeholder, the full view and a single row are tested in turn, with real
 * Qt events where a user would click, type or hover. Tests that touch the switch pass in a
 * preference store of their own, and a second model or view on the same store shows whether a
 * change was saved.
 */
#include "Ostrel/Onboarding/EmptyOnboardingNSView.h"
#include "Ostrel/Onboarding/OnboardingHelperModel.h"
#include "Ostrel/Onboarding/OnboardingView.h"
#include "Ostrel/Panels/AppIconAndNameHeader.h"
#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/ViewEnvironment.h"
#include "Ostrel/Windows/WindowConfig.h"
#include "Platform/NotificationCenter.h"
#include "Platform/UserDefaults.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QUuid>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace ostrel;

namespace {
// The random suffix gives every call a new, empty store, so neither earlier runs nor other tests
// can influence the switch. Callers keep the reference and do not delete the store.
platform::UserDefaults& freshStore()
{
    return *platform::UserDefaults::suite(QStringLiteral("io.glyphary.onboarding-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
}
const char* kKey = "showOnboardingWindowOnLaunch.v2";
} // namespace

TEST(OnboardingHelperModel, SwitchReadsTrueUnlessABooleanSaysOtherwise)
{
    auto& store = freshStore();
    EXPECT_TRUE(OnboardingHelperModel::storedShowOnboardingWindowOnLaunch(store));
    EXPECT_TRUE(OnboardingHelperModel(nullptr, &store).showOnboardingWindowOnLaunch());
    // A value of another type counts as unset, so even the word "no" leaves the switch on; a
    // stored boolean false turns it off.
    store.set(kKey, QString("no"));
    EXPECT_TRUE(OnboardingHelperModel::storedShowOnboardingWindowOnLaunch(store)) << "a string reads as true";

    testsupport::LogCapture log;
    OnboardingHelperModel model(nullptr, &store);
    EXPECT_EQ(model.showWindowOnLaunchCaption(), "Show this window when the app launches");
    EXPECT_TRUE(testsupport::propertiesWithoutOwnNotify(model).isEmpty());
    model.setShowOnboardingWindowOnLaunch(false);
    EXPECT_EQ(store.boolValue(kKey), false);
    EXPECT_FALSE(OnboardingHelperModel::storedShowOnboardingWindowOnLaunch(store));
    EXPECT_FALSE(OnboardingHelperModel(nullptr, &store).showOnboardingWindowOnLaunch());
    // The same value again is written and logged again.
    store.remove(kKey);
    // Removing the key first shows that the setter writes even when the model already holds false.
    // A setter that returned early on equal values would leave the key missing and the log count
    // at 1.
    model.setShowOnboardingWindowOnLaunch(false);
    EXPECT_EQ(store.boolValue(kKey), false);
    EXPECT_EQ(log.lines("io.glyphary.ostrel.OnboardingHelperModel", "debug").count("didSet showOnboardingWindowOnLaunch false"), 2)
        << log.messages().join('\n').toStdString();
}

TEST(OnboardingWindow, BareWindowAnnouncesItsPlaceholder)
{
    int posted = 0;
    QObject context;
    // The observer is registered before the window exists because the placeholder is announced
    // while makeOnboardingWindow() runs. The context object ties the observer to this test.
    platform::NotificationCenter::defaultCenter().addObserver("emptyOnboardingNSViewDidMoveToSuperviewNotification", &context,
        [&](const auto&) { ++posted; });
    // QPointer turns null when the widget is destroyed, which is how the end of the test detects
    // the deletion.
    QPointer<QWidget> window = makeOnboardingWindow("Glyphary");
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(window->objectName(), "onboardingWindow");
    EXPECT_EQ(window->windowTitle(), "Glyphary");
    EXPECT_EQ(window->accessibleName(), "Glyphary");
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_FALSE(window->isVisible());
    auto* placeholder = window->findChild<EmptyOnboardingNSView*>();
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->objectName(), "emptyOnboardingNSView");
    window->show();
    EXPECT_TRUE(testsupport::waitUntil([&] { return window->windowFlags().testFlag(Qt::WindowCloseButtonHint); }));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(WindowConfig::isRestorable(window));
    // Replacing the content takes the placeholder out: another notification.
    window->layout()->removeWidget(placeholder);
    // removeWidget() takes the placeholder out of the layout but leaves its parent in place;
    // clearing the parent is what posts the second notification. From then on the window no longer
    // owns the widget, so the test deletes it.
    placeholder->setParent(nullptr);
    EXPECT_EQ(posted, 2);
    delete placeholder;
    window->close();
    // A widget with WA_DeleteOnClose is deleted through the event loop, so the pointer is still
    // set right after close().
    EXPECT_TRUE(testsupport::waitUntil([&] { return window.isNull(); })) << "deleted when closed";
}

TEST(OnboardingView, RowsRunTheirActionsAndTheSwitchIsStored)
{
    Animator::TestMode still;
    auto& store = freshStore();
    // Declared before the view because the row actions hold references to them.
    int first = 0, second = 0;
    auto* extra = new QLabel("Host control");
    OnboardingView view(std::nullopt, std::nullopt, "Glyphary", QString("2.0"),
        {OnboardingToDoItemData("keyboard", "Press the hot key", "to open the window from anywhere.", "Set it in the settings", true, [&] { ++first; }),
            OnboardingToDoItemData("heart", "Keep favourites", "with the heart.", "Favourites sync", false, [&] { ++second; })},
        extra, nullptr, &store);
    view.show();
    EXPECT_EQ(view.width(), 428);
    EXPECT_EQ(view.header()->height(), 274);
    EXPECT_EQ(view.header()->captionLabel()->text(), "Welcome to");
    ASSERT_EQ(view.rows().size(), 2);
    OnboardingToDoItem* row = view.rows().at(0);
    EXPECT_EQ(row->toolTip(), "Set it in the settings");
    EXPECT_EQ(row->accessibleName(), "Press the hot key to open the window from anywhere.");
    EXPECT_TRUE(row->label()->text().contains("<b>Press the hot key</b>"));
    // The control was created without a parent, so its place in the view's widget tree also means
    // that the view now deletes it.
    EXPECT_EQ(extra->parentWidget()->parentWidget()->parentWidget(), &view) << "host controls under the switch";

    QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // Space and Return each trigger the focused row once, hence 2. The mouse click before went to
    // the other row and must not count here.
    view.rows().at(1)->setFocus();
    QTest::keyClick(view.rows().at(1), Qt::Key_Space);
    QTest::keyClick(view.rows().at(1), Qt::Key_Return);
    EXPECT_EQ(second, 2);

    // Badge over the icon's bottom-right corner, 11 beyond it.
    EXPECT_TRUE(row->badgeFrame().intersects(row->iconFrame()));
    EXPECT_DOUBLE_EQ(row->badgeFrame().right(), row->iconFrame().right() + 11);
    // The second item was created with false where the first has true, so it has no badge and its
    // frame is null.
    EXPECT_TRUE(view.rows().at(1)->badgeFrame().isNull());

    QCheckBox* toggle = view.showAtLaunchSwitch();
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(toggle->text(), "Show this window when the app launches");
    // Clicks near the left edge, where the check box draws its indicator, rather than in the
    // middle of the widget.
    QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(8, toggle->height() / 2));
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(store.boolValue(kKey), false);
    OnboardingView later(std::nullopt, std::nullopt, "Glyphary", std::nullopt, {}, nullptr, nullptr, &store);
    EXPECT_FALSE(later.showAtLaunchSwitch()->isChecked());
    EXPECT_TRUE(later.rows().isEmpty());
}

TEST(OnboardingToDoItem, IconOpacityFollowsPointerContrastAndMotion)
{
    Animator::TestMode still;
    OnboardingToDoItem row(OnboardingToDoItemData("heart", "Claim", "Text", "Help", false, [] {}), 18);
    row.resize(388, 80);
    row.show();
    EXPECT_DOUBLE_EQ(row.iconOpacity(), 0.48);
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QCoreApplication::sendEvent(&row, &enter);
    EXPECT_TRUE(row.isHovering());
    EXPECT_DOUBLE_EQ(row.iconOpacity(), 1.0);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&row, &leave);
    EXPECT_DOUBLE_EQ(row.iconOpacity(), 0.48);

    // The fourth entry switches on reduced motion. The enter event sent next is the same one that
    // raised the opacity to 1.0 before, so the override alone explains the different outcome.
    setEnvironmentOverrides(&row, {std::nullopt, std::nullopt, std::nullopt, true, std::nullopt, std::nullopt});
    QCoreApplication::sendEvent(&row, &enter);
    EXPECT_FALSE(row.isHovering()) << "reduced motion ignores the pointer";
    EXPECT_DOUBLE_EQ(row.iconOpacity(), 0.48);
    // This call replaces the whole set of overrides, so reduced motion is off again. Increased
    // contrast gives full opacity without any pointer over the row.
    setEnvironmentOverrides(&row, {std::nullopt, ColorSchemeContrast::increased, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
    EXPECT_DOUBLE_EQ(row.iconOpacity(), 1.0);

    // Three lines at most.
    OnboardingToDoItem wordy(OnboardingToDoItemData("heart", "Claim", QString("word ").repeated(200), "", false, [] {}), 18);
    wordy.resize(388, wordy.heightForWidth(388));
    wordy.show();
    const int lineSpacing = QFontMetrics(wordy.label()->font()).lineSpacing();
    EXPECT_LE(wordy.label()->height(), 3 * lineSpacing);
    // The limit is the padding of 18 above and below, three lines of text and 3 pixels of
    // tolerance. With a line spacing of 16 that makes 36 + 48 + 3 = 87.
    EXPECT_LE(wordy.heightForWidth(388), 2 * 18 + 3 * lineSpacing + 3);
}
