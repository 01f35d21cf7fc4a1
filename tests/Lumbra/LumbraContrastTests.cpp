// The assistant's bar buttons against their backgrounds, in light and dark,
// with standard and increased contrast, with the palette's accent and with a
// light accent of the desktop: the prominent button's white text and the plain
// buttons' dimmed text (Decline) reach 4.5:1 as drawn.
#include "LumbraViewFixture.h"

#include "Lumbra/LumbraStyle.h"
#include "Lumbra/MacAssistantBottomBarView.h"
#include "Lumbra/MacProminentButton.h"
#include "Lumbra/MacVisualEffectView.h"
#include "Platform/ColorContrast.h"
#include "Platform/DesktopAppearance.h"

#include <QPushButton>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

using lumbra::LumbraStyle;
using lumbra::MacAssistantBottomBarView;

namespace {

QPalette lightPalette() { return QApplication::style()->standardPalette(); }

QPalette darkPalette()
{
    // The qualified name calls the shared test palette; unqualified, this function would call
    // itself.
    QPalette p = lumbratest::darkPalette();
    // The highlight is the accent used when the desktop supplies none, so the dark palette gets
    // its own.
    p.setColor(QPalette::Highlight, QColor(0x0a, 0x84, 0xff));
    return p;
}

// The most frequent colour of an image: a button's fill.
QColor dominant(const QImage& image)
{
    // Alpha is forced to opaque before counting, so pixels that differ only in alpha count as one
    // colour.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xff000000];
    QRgb best = 0;
    // Starting below zero lets the first entry win. Hash order is unspecified, so a tie may go to
    // either colour; a fill is expected to have a clear majority.
    int most = -1;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > most) most = it.value(), best = it.key();
    return QColor(best);
}

// The pixel farthest in lightness from the fill: the text.
QColor text(const QImage& image, const QColor& fill)
{
    // If no text was drawn, the fill itself is returned. Its contrast with the fill is 1:1, so the
    // caller's check fails as it should.
    QColor farthest = fill;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            // Antialiased edge pixels lie between text and fill, so the greatest distance picks
            // the solid core of a glyph.
            if (std::abs(c.lightness() - fill.lightness()) > std::abs(farthest.lightness() - fill.lightness())) farthest = c;
        }
    return farthest;
}

} // namespace

TEST(LumbraContrast, BarButtonsAreLegibleInEveryAppearance)
{
    // A fixed style keeps the drawing independent of the desktop that runs the test.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    auto& desktop = platform::DesktopAppearance::shared();
    const QPalette before = QApplication::palette();
    struct Accent {
        const char* name;
        QVariant value;
    };
    const QVariantList lightBlue{0.35, 0.7, 1.0};
    // Two accents, two palettes and two contrast levels make eight combinations. An empty QVariant
    // stands for a desktop that reports no accent.
    for (const auto& accent : {Accent{"palette accent", QVariant()}, Accent{"light desktop accent", QVariant(lightBlue)}})
        for (bool dark : {false, true})
            for (uint contrast : {0u, 1u}) {
                // Accent, contrast and palette are set before the page is built, so its widgets
                // start out in the appearance under test.
                desktop.applyAccentColor(accent.value);
                desktop.applyContrast(contrast);
                QApplication::setPalette(dark ? darkPalette() : lightPalette());
                const std::string where = std::string(accent.name) + (dark ? ", dark" : ", light") + (contrast ? ", increased contrast" : "");
                QWidget page;
                page.resize(400, 60);
                auto* layout = new QVBoxLayout(&page);
                QPushButton* primary = MacAssistantBottomBarView::prominentButton(QStringLiteral("Continue"), &page);
                QPushButton* decline = MacAssistantBottomBarView::plainButton(QStringLiteral("Decline"), &page, 0.8);
                auto* bar = new MacAssistantBottomBarView(decline, nullptr, primary, &page);
                layout->addWidget(bar);
                page.show();
                // Pending layout and style events are handled first, so the grab shows the buttons
                // at their final size.
                QApplication::processEvents();

                // Drawn: the prominent button's fill and text.
                const QImage drawn = primary->grab().toImage();
                // Three pixels are cut from every side to keep the border and rounded corners out
                // of the colour count.
                const QColor fill = dominant(drawn.copy(drawn.rect().adjusted(3, 3, -3, -3)));
                EXPECT_EQ(fill.name().toStdString(), LumbraStyle::prominentFill(&page).name().toStdString()) << where;
                EXPECT_GE(platform::contrastRatio(text(drawn, fill), fill), platform::minimumTextContrast) << where;
                // The drawn text is measured above; this checks nominal white as well, where
                // antialiasing plays no part.
                EXPECT_GE(platform::contrastRatio(Qt::white, LumbraStyle::prominentFill(&page)), platform::minimumTextContrast) << where;

                // Decline's text as drawn over the bar.
                const QColor barFill = platform::composited(
                    lumbra::MacVisualEffectView::fill(lumbra::MacVisualEffectView::Material::regular, LumbraStyle::windowBackground(bar), dark),
                    LumbraStyle::windowBackground(bar));
                // This colour is read from the palette, not from pixels, while the fill behind it
                // is computed by laying the bar's material over the window background.
                const QColor declineText = decline->palette().color(QPalette::Active, QPalette::ButtonText);
                EXPECT_GE(platform::contrastRatio(declineText, barFill), platform::minimumTextContrast)
                    << where << ": " << declineText.name(QColor::HexArgb).toStdString() << " on " << barFill.name().toStdString();
            }
    // These settings are shared by the process, so they are put back for the tests that follow.
    desktop.applyAccentColor(QVariant());
    desktop.applyContrast(0);
    QApplication::setPalette(before);
}

// A switch after the buttons were made reaches them: no colour of the old appearance stays.
TEST(LumbraContrast, BarButtonsFollowAnAppearanceSwitch)
{
    const QPalette before = QApplication::palette();
    QApplication::setPalette(lightPalette());
    QWidget page;
    QPushButton* decline = MacAssistantBottomBarView::plainButton(QStringLiteral("Decline"), &page, 0.8);
    // The fill is exposed by the concrete class, so the returned base pointer is cast; a different
    // button type gives null and stops the test.
    auto* done = qobject_cast<lumbra::MacProminentButton*>(MacAssistantBottomBarView::prominentButton(QStringLiteral("Done"), &page));
    ASSERT_TRUE(done);
    const QColor lightText = decline->palette().color(QPalette::ButtonText);
    const QColor lightFill = done->fill();
    QApplication::setPalette(darkPalette());
    // Updates queued by the palette change are handled before the colours are read.
    QApplication::processEvents();
    // Lightness runs from 0 to 255, so a value above 128 is in the lighter half.
    EXPECT_GT(decline->palette().color(QPalette::ButtonText).lightness(), 128) << "light text on the dark bar";
    EXPECT_NE(done->fill(), lightFill) << "the dark accent";
    QApplication::setPalette(lightPalette());
    QApplication::processEvents();
    // Returning to light must give exactly the first colours. If the 0.8 opacity were applied to
    // an already dimmed colour at each switch, the text would drift and fail here.
    EXPECT_EQ(decline->palette().color(QPalette::ButtonText), lightText);
    EXPECT_EQ(done->fill(), lightFill);
    QApplication::setPalette(before);
}
