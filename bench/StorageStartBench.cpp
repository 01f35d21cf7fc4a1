// What the catalogue store costs at start-up, over the full generated catalogue: the
// first start (the copy into the app-group container, synced, and its pages checked),
// the first start of a new catalogue over a sound copy (the page check alone), and every
// later start (the size and schema only).
#include "Glyphary/Core/Storage.h"
#include "Platform/Bundle.h"
#include "Platform/UserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const platform::Bundle* g_bundle = nullptr;

glyphary::Storage::Environment environment(const QString& container)
{
    glyphary::Storage::Environment e;
    e.appGroupURL = [container]() -> std::optional<QString> { return container; };
    e.bundle = g_bundle;
    e.defaults = platform::UserDefaults::suite(QStringLiteral("storage-bench"));
    e.fatalError = [](const QString& message, const char*, int) { std::fprintf(stderr, "%s\n", qPrintable(message)); };
    return e;
}

void firstStart(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir container;
        environment(container.path()).defaults->clear();
        state.ResumeTiming();
        glyphary::Storage storage(environment(container.path()));
        benchmark::DoNotOptimize(&storage);
    }
}

// A start over a sound copy; forgetCheck makes it the first start of a new catalogue.
void startOverACopy(benchmark::State& state, bool forgetCheck)
{
    QTemporaryDir container;
    environment(container.path()).defaults->clear();
    { glyphary::Storage made(environment(container.path())); }
    for (auto _ : state) {
        if (forgetCheck) {
            state.PauseTiming();
            environment(container.path()).defaults->remove(glyphary::Storage::checkedCatalogueSetting.keyText());
            state.ResumeTiming();
        }
        glyphary::Storage storage(environment(container.path()));
        benchmark::DoNotOptimize(&storage);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) qputenv(name, (home.path() + "/" + name).toUtf8());
    QCoreApplication app(argc, argv);
    const auto bundle = platform::Bundle::open(QCoreApplication::applicationDirPath() + "/../share/glyphary");
    if (!bundle || bundle->pathForResource(QStringLiteral("Storage"), QStringLiteral("sqlite")).isEmpty()) {
        std::fprintf(stderr, "No catalogue in share/glyphary (build the catalogue_store target)\n");
        return 1;
    }
    g_bundle = &*bundle;
    benchmark::RegisterBenchmark("Storage/firstStart/copyAndCheck", firstStart)->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("Storage/newCatalogue/checkOnly", startOverACopy, true)->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("Storage/laterStart", startOverACopy, false)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
