// The main window with the full catalogue on the offscreen platform: a term
// applied to painted results (fetch, model reset, a full repaint of the grid),
// opening CJK Unified Ideographs (20,992 rows) and scrolling its grid page by
// page to the end (the slowest page is reported as max_page_ms).
#include "Glyphary/Browser/EntityGridView.h"
#include "Glyphary/Browser/MacMainView.h"
#include "Glyphary/Browser/MacNavigationVC.h"
#include "Glyphary/Core/Model.h"
#include "Platform/Bundle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using glyphary::EntityGroup;
using glyphary::MacMainView;

namespace {
// Set by main() once the window is shown and cleared after the run; the benchmarks reach the
// window only through it.
MacMainView* g_window = nullptr;

void paintNow()
{
    auto* grid = g_window->findChild<glyphary::EntityGridView*>("entityGrid");
    // repaint() paints before it returns, whereas update() would only queue the work and leave it
    // out of the measured time.
    grid->viewport()->repaint();
}

void BM_TermToPaintedResults(benchmark::State& state, const char* term)
{
    g_window->navigation().setSelectedGroup(EntityGroup::search);
    for (auto _ : state) {
        // Emptying the field first makes the term a real change on every iteration. The flush
        // comes before the paint so that the search does not wait in the queue.
        g_window->navigation().setSearchFieldValue(QString());
        g_window->navigation().setSearchFieldValue(QString::fromUtf8(term));
        g_window->navigation().searchQueuer().flush();
        paintNow();
    }
    state.counters["results"] = g_window->detail().resultCount();
}

void BM_OpenLargeGroupPainted(benchmark::State& state)
{
    g_window->navigation().setSearchFieldValue(QString());
    for (auto _ : state) {
        // Leaving for another group makes the next selection a change again; this switch is part
        // of the measured time.
        g_window->navigation().setSelectedGroup(EntityGroup::basicLatin);
        g_window->navigation().setSelectedGroup(EntityGroup::cjkUnifiedIdeographs);
        // Forces the layout now, so its cost falls inside the iteration.
        g_window->findChild<glyphary::EntityGridView*>("entityGrid")->doItemsLayout();
        paintNow();
    }
    state.counters["rows"] = g_window->detail().resultCount();
}

void BM_ScrollLargeGroupToItsEnd(benchmark::State& state)
{
    g_window->navigation().setSearchFieldValue(QString());
    g_window->navigation().setSelectedGroup(EntityGroup::basicLatin);
    double slowest = 0;
    int pages = 0;
    int stalls = 0;
    for (auto _ : state) {
        // Selecting the group, the layout and the first paint are kept out of the timing, which
        // covers scrolling alone.
        state.PauseTiming();
        g_window->navigation().setSelectedGroup(EntityGroup::basicLatin);
        g_window->navigation().setSelectedGroup(EntityGroup::cjkUnifiedIdeographs);
        auto* grid = g_window->findChild<glyphary::EntityGridView*>("entityGrid");
        grid->doItemsLayout();
        QCoreApplication::processEvents();
        QScrollBar* bar = grid->verticalScrollBar();
        bar->setValue(0);
        paintNow();
        state.ResumeTiming();
        // Pages and stalls start again with each iteration, so their counters describe the last
        // one, while the slowest page is taken over all of them.
        pages = 0;
        stalls = 0;
        // The maximum is read again for every page, so the loop follows a range that grows while
        // scrolling. setValue() stops at the maximum, which ends the loop.
        while (bar->value() < bar->maximum()) {
            QElapsedTimer page;
            page.start();
            bar->setValue(bar->value() + bar->pageStep());
            paintNow();
            const double ms = page.nsecsElapsed() / 1e6;
            slowest = std::max(slowest, ms);
            // A page of exactly 16 ms is not counted.
            if (ms > 16) ++stalls;
            ++pages;
        }
    }
    state.counters["pages"] = pages;
    state.counters["max_page_ms"] = slowest;
    state.counters["pages_over_16ms"] = stalls;
}

BENCHMARK_CAPTURE(BM_TermToPaintedResults, a, "a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TermToPaintedResults, grin, "grin")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TermToPaintedResults, grinning, "grinning")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TermToPaintedResults, arrow, "arrow")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenLargeGroupPainted)->Unit(benchmark::kMillisecond);
// The count is fixed because one iteration already scrolls the whole group.
BENCHMARK(BM_ScrollLargeGroupToItsEnd)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    // The platform is chosen while QApplication is constructed, so this has to be set before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    // A temporary home keeps the user's own settings and caches out of the run. Declared before
    // the application and the window, it is removed after both are gone.
    QTemporaryDir home;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) qputenv(name, (home.path() + "/" + name).toUtf8());
    QApplication app(argc, argv);
    glyphary::Model model;
    MacMainView window({&model});
    window.show();
    // Delivers the pending show and layout events before anything is measured.
    QCoreApplication::processEvents();
    g_window = &window;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_window = nullptr;
    return 0;
}
