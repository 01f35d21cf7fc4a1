// Every page, the about window and each sheet drawn in light and dark; the
// pictures go to GLYPHARY_SCREENSHOT_DIR for a person to look at.
#include "LumbraViewFixture.h"

#include "Lumbra/MacAboutView.h"
#include "Lumbra/MacAssistantMainView.h"
#include "Lumbra/MacLegalSheetView.h"

using namespace lumbratest;

namespace {
using LumbraScreenshots = LumbraFixture;

void prepare(QWidget& widget, bool dark)
{
    if (dark) widget.setPalette(darkPalette());
    widget.show();
    testsupport::spin(800);
}
} // namespace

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
            prepare(host, dark);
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
        for (auto kind : {lumbra::MacLegalSheetView::Kind::termsOfUse, lumbra::MacLegalSheetView::Kind::privacyPolicy,
                 lumbra::MacLegalSheetView::Kind::acknowledgements}) {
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
