// The settings window with the full catalogue on the offscreen platform: made,
// shown on its collections pane and painted once the 260 entity counts are in.
#include "Glyphary/Browser/Settings/MacSettingsView.h"
#include "Glyphary/Core/DisplayedEntityValuesModel.h"
#include "Glyphary/Core/Model.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

glyphary::Model* g_model = nullptr;
glyphary::DisplayedEntityValuesModel* g_values = nullptr;

void BM_OpenSettingsOnCollectionsCounted(benchmark::State& state)
{
    for (auto _ : state) {
        glyphary::MacSettingsView view({g_model, g_values, nullptr, nullptr, nullptr});
        view.tabs()->setCurrentIndex(1);
        view.show();
        // The counts run right after the first show.
        QCoreApplication::processEvents();
        view.repaint();
    }
}

BENCHMARK(BM_OpenSettingsOnCollectionsCounted)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QTemporaryDir home;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) qputenv(name, (home.path() + "/" + name).toUtf8());
    QApplication app(argc, argv);
    glyphary::Model model;
    glyphary::DisplayedEntityValuesModel values;
    g_model = &model;
    g_values = &values;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
