// Cost of drawing the style kit's symbols and rounded shapes, as a grid or sidebar does per cell.
#include "Ostrel/Style/RoundedRectPath.h"
#include "Ostrel/Style/SymbolIcons.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

static void SymbolPixmapCached(benchmark::State& state)
{
    // Name, size, tint and last argument stay the same, so a pixmap kept from the first pass can
    // serve the later ones.
    for (auto _ : state) benchmark::DoNotOptimize(ostrel::SymbolIcons::tintedPixmap("magnifyingglass", QSize(16, 16), Qt::black, 2.0));
}
BENCHMARK(SymbolPixmapCached);

static void SymbolPixmapNewTintEachTime(benchmark::State& state)
{
    int i = 0;
    // Counts up through opaque colours: pass 0 asks for 0xff000000, pass 1 for 0xff000001. Tints
    // repeat only after 2^24 passes, when the count runs past the colour bits.
    for (auto _ : state)
        benchmark::DoNotOptimize(ostrel::SymbolIcons::tintedPixmap("magnifyingglass", QSize(16, 16), QColor::fromRgb(QRgb(0xff000000u | uint(i++))), 2.0));
}
BENCHMARK(SymbolPixmapNewTintEachTime);

static void ContinuousRoundedRectFill(benchmark::State& state)
{
    QImage image(120, 120, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter stays open across passes and is not timed, but the path is rebuilt each time, so
    // the figure is building plus filling.
    for (auto _ : state) painter.fillPath(ostrel::roundedRectPath(QRectF(4, 4, 112, 112), 12), Qt::black);
}
BENCHMARK(ContinuousRoundedRectFill);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
