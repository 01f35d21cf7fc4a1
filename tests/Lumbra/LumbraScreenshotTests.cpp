// Every page, the about window and each sheet drawn in light and dark; the
// pictures go to GLYPHARY_SCREENSHOT_DIR for a person to look at. The
// generator is slow (scripts/test -L slow runs it); the sizes it relies on are
// checked in the default run.
#include "LumbraViewFixture.h"

#include "Lumbra/MacAboutView.h"
#include "Lumbra/MacAssistantConsentStep.h"
#include "Lumbra/MacAssistantMainView.h"
#include "Lumbra/MacLegalSheetView.h"

#include <QTest>

using namespace lumbratest;

namespace {
using LumbraScreenshots = LumbraFixture;
using LumbraSheetSizes = LumbraFixture;

constexpr lumbra::MacLegalSheetView::Kind kSheetKinds[] = {lumbra::MacLegalSheetView::Kind::termsOfUse,
    lumbra::MacLegalSheetView::Kind::privacyPolicy, lumbra::MacLegalSheetView::Kind::acknowledgements};

// Shows the widget and waits until it is on screen and the given state is reached.
void prepare(QWidget& widget, bool dark, const std::function<bool()>& ready = [] { return true; })
{
    if (dark) widget.setPalette(darkPalette());
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    ASSERT_TRUE(testsupport::waitUntil(ready));
    QCoreApplication::processEvents();
}
} // namespace

TEST_F(LumbraSheetSizes, EachLegalSheetIs460By480)
{
    for (auto kind : kSheetKinds) {
        QWidget host;
        lumbra::MacLegalSheetView sheet(kind, &host);
        host.resize(sheet.size());
        host.show();
        EXPECT_EQ(sheet.size(), QSize(460, 480)) << lumbra::MacLegalSheetView::titleKey(kind).toStdString();
    }
}

TEST_F(LumbraScreenshots, EachStepAboutAndSheetInBothAppearances)
{
    for (bool dark : {false, true}) {
        const QString suffix = dark ? "-dark" : "-light";
        auto state = make();
        for (int index = 0; index < 3; ++index) {
            QWidget host;
            if (dark) host.setPalette(darkPalette());
            state->setCurrentStepIndex(index);
            lumbra::MacAssistantMainView view(*state, &host);
            host.resize(view.size());
            // A consent page is drawn once its accept button is offered.
            prepare(host, dark, [&view] {
                auto* consent = qobject_cast<lumbra::MacAssistantConsentStep*>(view.currentStep());
                return !consent || consent->acceptButtonAvailable();
            });
            const QStringList names{"welcome", "terms", "analytics"};
            ASSERT_NE(view.currentStep(), nullptr);
            saveScreenshot(host, "assistant-" + names.at(index) + suffix);
        }
        QWidget aboutHost;
        if (dark) aboutHost.setPalette(darkPalette());
        lumbra::MacAboutView about([] {}, platform::Bundle::main(), &aboutHost);
        aboutHost.resize(about.size());
        prepare(aboutHost, dark);
        EXPECT_EQ(about.width(), 340);
        saveScreenshot(aboutHost, "about" + suffix);
        for (auto kind : kSheetKinds) {
            QWidget host;
            if (dark) host.setPalette(darkPalette());
            lumbra::MacLegalSheetView sheet(kind, &host);
            host.resize(sheet.size());
            prepare(host, dark);
            EXPECT_EQ(sheet.size(), QSize(460, 480));
            saveScreenshot(host, "sheet-" + lumbra::MacLegalSheetView::titleKey(kind) + suffix);
        }
    }
}
