// Cost of drawing one browser grid cell from the style pieces (backing,
// caption and selection ring), at rest and selected, as a scrolling grid
// repaints dozens of them per frame.
#include "Ostrel/Style/MacGridItemBackgroundMaterial.h"
#include "Ostrel/Style/MacGridItemCaption.h"
#include "Ostrel/Style/MacGridItemSelectionBorder.h"
#include "Ostrel/Style/ShadowPainter.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace ostrel;

// The backing, caption and ring looks are worked out once before the loop, so the timing covers
// clearing the image, opening a painter and the three paint calls.
static void paintCell(benchmark::State& state)
{
    // The registered Arg(0) and Arg(1) arrive here, giving one run at rest and one selected.
    const bool selected = state.range(0) != 0;
    ViewEnvironment env;
    env.palette = paletteFor(ColorScheme::light);
    QImage image(112, 128, QImage::Format_ARGB32_Premultiplied);
    const QRectF cell(0, 0, 112, 128);
    const auto backing = MacGridItemBackgroundMaterial::look(selected, 8, env);
    const auto caption = MacGridItemCaption::look(QStringLiteral("U+2603"), 5, selected, false, env);
    const auto rest = MacGridItemSelectionBorder::look(selected, false, false, 8, 2, 2, env);
    const auto pulse = MacGridItemSelectionBorder::look(selected, false, true, 8, 2, 2, env);
    for (auto _ : state) {
        // Without this, translucent pixels would pile up pass after pass; its cost is part of the
        // figure.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Insetting by 4 gives 104 by 120 pixels, and the ring below is inset by 2 to 108 by 124,
        // so it runs just outside the backing.
        MacGridItemBackgroundMaterial::paint(painter, cell.adjusted(4, 4, -4, -4), backing, env);
        MacGridItemCaption::paint(painter, QRectF(0, 94, 112, 26), caption, env);
        MacGridItemSelectionBorder::paint(painter, cell.adjusted(2, 2, -2, -2), rest, pulse, 0, env);
    }
}
BENCHMARK(paintCell)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

static void shadowOfRing(benchmark::State& state)
{
    QImage image(112, 128, QImage::Format_ARGB32_Premultiplied);
    QPainterPath ring;
    // This is the rectangle the selection ring gets in paintCell.
    ring.addRoundedRect(QRectF(2, 2, 108, 124), 8, 8);
    for (auto _ : state) {
        QPainter painter(&image);
        paintShadow(painter, ring, QColor(0, 0, 255, 40), state.range(0));
    }
}
BENCHMARK(shadowOfRing)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // Must come before QApplication, whose constructor loads the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("GLYPHARY_NO_PORTAL", "1");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
