// Mesh building for one glyph and for a ZWJ sequence at the preview's quality,
// and the first frame of a 3D view from showing it to a drawn framebuffer.
#include "Ostrel/Style/MacText3DView.h"
#include "Platform/Scene3D/ExtrudedTextGeometry.h"
#include "Platform/Scene3D/SceneNode.h"
#include "Platform/Scene3D/SceneView.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

using namespace platform;

namespace {

void buildMesh(benchmark::State& state, const QString& text, const QString& family)
{
    QFont font(family);
    font.setPointSizeF(16);
    std::size_t points = 0;
    for (auto _ : state) {
        ExtrudedTextGeometry g;
        g.setFont(font);
        g.setString(text);
        g.setExtrusionDepth(5.4);
        g.setFlatness(0.01);
        g.setChamferRadius(0.075);
        points = g.mesh().points.size();
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = double(points);
}

void BM_MeshOneGlyph(benchmark::State& state) { buildMesh(state, QStringLiteral("G"), QStringLiteral("Noto Sans")); }
// A family emoji as a ZWJ sequence: only a colour-bitmap font has it here, so it has no outline.
void BM_MeshZwjSequence(benchmark::State& state)
{
    buildMesh(state, QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"), QStringLiteral("Noto Sans Symbols 2"));
}
// A Devanagari conjunct: several scalars shaped into one cluster.
void BM_MeshShapedCluster(benchmark::State& state) { buildMesh(state, QString::fromUtf8("\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7\xE0\xA4\xBF"), QStringLiteral("Noto Sans Devanagari")); }
void BM_MeshCjkGlyph(benchmark::State& state) { buildMesh(state, QString::fromUtf8("\xE9\xBE\x98"), QStringLiteral("Noto Sans CJK SC")); }

void BM_FirstFrame(benchmark::State& state)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("needs an X server");
        return;
    }
    ExtrudedTextGeometry g;
    QFont font(QStringLiteral("Noto Sans"));
    font.setPointSizeF(13);
    g.setFont(font);
    g.setString(QStringLiteral("G"));
    g.setExtrusionDepth(5.4);
    g.setFlatness(0.01);
    g.setChamferRadius(0.075);
    SceneNode node;
    node.setPosition(QVector3D(0, 0, -20));
    for (auto _ : state) {
        SceneView view(8);
        view.resize(250, 357);
        view.setNode(&node);
        view.setMesh(g.mesh());
        view.setMaterial(PbrMaterial::text(Qt::black));
        view.show();
        if (!QTest::qWaitForWindowExposed(&view)) state.SkipWithError("not exposed");
        benchmark::DoNotOptimize(view.grabFramebuffer());
    }
}

// The 3D preview's first frame for "A" as a window shows it: scene built, OpenGL started, one frame drawn.
void BM_TextViewFirstFrame(benchmark::State& state)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("needs an X server");
        return;
    }
    QFont font(QStringLiteral("Noto Sans"));
    font.setPointSizeF(13);
    for (auto _ : state) {
        ostrel::MacText3DView view(QStringLiteral("A"), font, Qt::black);
        view.resize(228, 326);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view) || !view.sceneView()) state.SkipWithError("not exposed");
        else benchmark::DoNotOptimize(view.sceneView()->grabFramebuffer());
    }
}

} // namespace

BENCHMARK(BM_TextViewFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MeshOneGlyph)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeshZwjSequence)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeshShapedCluster)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeshCjkGlyph)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
