// Cost of the foundation helpers a host calls per file or per month: content
// kinds (the type is read again for each compared type), the recursive listing,
// and a month grid with its name row and week column.
#include "Ostrel/Foundation/Calendar/CalendarGridCell.h"
#include "Ostrel/Foundation/Files/ContentKinds.h"
#include "Ostrel/Foundation/Files/FileHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static const QString fixtures = QStringLiteral(GLYPHARY_SOURCE_DIR "/tests/Ostrel/Foundation/fixtures/ContentKinds/");

static void ContentKindOfAudioFile(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(ostrel::isAudio(fixtures + "sound.wav"));
}
BENCHMARK(ContentKindOfAudioFile);

static void ContentKindNoMatch(benchmark::State& state)
{
    // A text file runs through the whole audio list before it answers false.
    for (auto _ : state) benchmark::DoNotOptimize(ostrel::isAudio(fixtures + "notes.txt"));
}
BENCHMARK(ContentKindNoMatch);

static void ListThousandFiles(benchmark::State& state)
{
    QTemporaryDir dir;
    for (int folder = 0; folder < 10; ++folder) {
        const QString path = dir.path() + "/f" + QString::number(folder);
        QDir().mkpath(path);
        for (int file = 0; file < 100; ++file) {
            QFile f(path + "/" + QString::number(file) + ".txt");
            f.open(QIODevice::WriteOnly);
            f.write("x");
        }
    }
    for (auto _ : state) benchmark::DoNotOptimize(ostrel::allFileURLs(dir.path()));
}
BENCHMARK(ListThousandFiles)->Unit(benchmark::kMillisecond);

static void MonthGridWithNamesAndWeeks(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(ostrel::CalendarGridCell::cells(2024, 2, true, true));
}
BENCHMARK(MonthGridWithNamesAndWeeks);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
