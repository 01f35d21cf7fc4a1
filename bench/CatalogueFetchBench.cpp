// The browser's catalogue fetches over the full catalogue: the search group's
// fetch for typical terms (with and without the search side tables, with and
// without the fetch limit), a search within one group and a whole large group read page by page.
// The catalogue is build/share/glyphary/Storage.sqlite, or GLYPHARY_BENCH_STORE.
#include "Glyphary/Schema/EntityItemTable.h"
#include "Platform/Store/PersistentContainer.h"
#include "Platform/StringCoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <deque>
#include <sqlite3.h>

using platform::FetchRequest;
using platform::PersistentContainer;
using platform::Predicate;

namespace {

// The folder is declared first and therefore destroyed last, after both containers have let go of
// the files in it.
struct Catalogue {
    QTemporaryDir dir;
    std::unique_ptr<PersistentContainer> plain;
    std::unique_ptr<PersistentContainer> indexed;
};
Catalogue* g_catalogue = nullptr;

std::unique_ptr<PersistentContainer> open(const QString& path)
{
    auto container = std::make_unique<PersistentContainer>("Storage");
    container->setPersistentStoreDescriptions({{path, true}});
    bool ok = true;
    // The callback writes to a local variable, so the result is read only after
    // loadPersistentStores() has returned. On an error the caller gets a null pointer.
    container->loadPersistentStores([&](const auto&, const QString& error) {
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            ok = false;
        }
    });
    return ok ? std::move(container) : nullptr;
}

// A copy without any side table (the plain scan) and one with the search side tables.
bool prepare(Catalogue& catalogue, const QString& source)
{
    const QString plainPath = catalogue.dir.path() + "/plain.sqlite";
    const QString indexedPath = catalogue.dir.path() + "/indexed.sqlite";
    sqlite3* db = nullptr;
    // Read-only: a read-write connection would remove the catalogue's -wal and -shm files when it closes.
    if (sqlite3_open_v2(QFile::encodeName(source).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return false;
    for (const QString& target : {plainPath, indexedPath}) {
        sqlite3* copy = nullptr;
        sqlite3_open(QFile::encodeName(target).constData(), &copy);
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db, "main");
        // -1 copies all remaining pages in a single step.
        sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        // The copy takes over the source's journal mode. Switching to DELETE leaves one plain
        // file, which can be opened read-only without -wal and -shm files beside it.
        sqlite3_exec(copy, "PRAGMA journal_mode=DELETE;", nullptr, nullptr, nullptr);
        const auto sideTables = platform::entityItem::searchSideTables();
        QString error;
        // Side tables that came along with the source are dropped from both copies, so the plain
        // one really has none and the indexed one is built afresh.
        if (!sideTables.drop(copy, &error) || (target == indexedPath && !sideTables.build(copy, &error))) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return false;
        }
        // Each copy is closed before the containers open it below.
        sqlite3_close(copy);
    }
    sqlite3_close(db);
    catalogue.plain = open(plainPath);
    catalogue.indexed = open(indexedPath);
    return catalogue.plain && catalogue.indexed;
}

FetchRequest searchRequest(const QString& term, int limit)
{
    FetchRequest request("EntityItem");
    // A row whose flag was never set counts as searchable, just like one set to false.
    const Predicate searchable = Predicate::equal("excludedFromSearch", false) || Predicate::isNil("excludedFromSearch");
    request.predicate = searchable && Predicate::contains("searchString", term);
    request.fetchBatchSize = 16;
    // A limit of 0 stands for no limit, as the "nolimit" benchmarks use it.
    request.fetchLimit = limit;
    return request;
}

// The fetch and the first page the grid shows.
void fetchFirstPage(benchmark::State& state, const platform::ManagedObjectContext& context, const FetchRequest& request)
{
    int found = 0;
    for (auto _ : state) {
        auto results = context.fetch(request);
        // One fetchMore() only: the count is taken after this first page, whereas wholeGroup()
        // goes on until nothing is left.
        results.fetchMore();
        found = results.count();
        // Keeps the compiler from dropping a read whose result is not used.
        benchmark::DoNotOptimize(results.at(0));
    }
    state.counters["rows"] = found;
}

void searchFetch(benchmark::State& state, const char* term, bool indexed, int limit)
{
    // The term is kept as a bare pointer from registration to run, so its characters have to stay
    // in place until the benchmarks have finished.
    fetchFirstPage(state, (indexed ? g_catalogue->indexed : g_catalogue->plain)->viewContext(), searchRequest(QString::fromUtf8(term), limit));
}

// A search for one character as the browser makes it: the folded term, led by the entity that is the character.
void searchLedByCharacter(benchmark::State& state, const char* character, int limit)
{
    const QString text = QString::fromUtf8(character);
    FetchRequest request = searchRequest(platform::searchableFormatted(text), limit);
    // The code points come from the unfolded text, so the leading row is the character itself and
    // not its folded form.
    request.leadingPredicate = Predicate::equal("joinedUnicodes", platform::joinedUnicodes(text));
    fetchFirstPage(state, g_catalogue->indexed->viewContext(), request);
}

// A search within one group, as the search field of a group's list makes it.
void searchInGroup(benchmark::State& state, const char* term, int group)
{
    FetchRequest request = searchRequest(QString::fromUtf8(term), 0);
    // searchRequest() always sets the predicate, so it can be dereferenced here; the group
    // condition is put in front of it.
    request.predicate = Predicate::equal("groupRawValue", group) && *request.predicate;
    fetchFirstPage(state, g_catalogue->indexed->viewContext(), request);
}

void wholeGroup(benchmark::State& state, int group)
{
    auto& context = g_catalogue->indexed->viewContext();
    FetchRequest request("EntityItem");
    request.predicate = Predicate::equal("groupRawValue", group);
    request.fetchBatchSize = 16;
    int found = 0;
    for (auto _ : state) {
        auto results = context.fetch(request);
        while (results.canFetchMore()) results.fetchMore();
        // Counted after the last batch. With batches of 16, a group of 40 rows spans three: 16, 16
        // and 8.
        found = results.count();
        benchmark::DoNotOptimize(results.at(found - 1));
    }
    state.counters["rows"] = found;
}

// The terms range from one character to two words and include non-ASCII text and "%", which is a
// wildcard in SQL's LIKE. Two stores and two limits turn the ten terms into 40 benchmarks.
const char* const terms[] = {"a", "arrow", "latin small", "u+1f6", "一", "face", "zzqxjv", "é", "%", "zq"};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // An empty variable counts as unset. The default path starts from the program's own folder, so
    // the working directory does not matter, but the application object has to exist first.
    QString source = qEnvironmentVariable("GLYPHARY_BENCH_STORE");
    if (source.isEmpty()) source = QCoreApplication::applicationDirPath() + "/../share/glyphary/Storage.sqlite";
    if (!QFile::exists(source)) {
        std::fprintf(stderr, "No catalogue at %s (build the catalogue_store target or set GLYPHARY_BENCH_STORE)\n", qPrintable(source));
        return 1;
    }
    Catalogue catalogue;
    if (!prepare(catalogue, source)) return 1;
    // The benchmarks read the catalogue through this pointer, so the local object has to outlive
    // the run below.
    g_catalogue = &catalogue;

    for (const char* term : terms) {
        for (const bool indexed : {false, true}) {
            const std::string mode = indexed ? "indexed" : "plain";
            // The name may be a temporary because the library keeps its own copy, unlike the term,
            // which is passed on as a pointer.
            benchmark::RegisterBenchmark(("Search/limit128/" + mode + "/" + term).c_str(), searchFetch, term, indexed, 128)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("Search/nolimit/" + mode + "/" + term).c_str(), searchFetch, term, indexed, 0)->Unit(benchmark::kMillisecond);
        }
    }
    // Against Search/limit64/indexed of the folded term: what the leading row adds.
    std::deque<std::string> foldedTerms;
    for (const char* character : {"é", "a", "👍🏽"}) {
        benchmark::RegisterBenchmark((std::string("SearchLedByCharacter/limit64/") + character).c_str(), searchLedByCharacter, character, 64)->Unit(benchmark::kMillisecond);
        // A deque does not move its elements when it grows at the end, so each c_str() stays valid
        // until the run. In a growing vector, short strings would move together with their
        // characters.
        const std::string& folded = foldedTerms.emplace_back(platform::searchableFormatted(QString::fromUtf8(character)).toStdString());
        benchmark::RegisterBenchmark(("Search/limit64/indexed/" + folded).c_str(), searchFetch, folded.c_str(), true, 64)->Unit(benchmark::kMillisecond);
    }
    for (const char* term : {"a", "arrow"}) {
        // The last argument is the group's raw value and has to match the group in the benchmark's
        // name: 0 for basicLatin, 115 for cjkUnifiedIdeographs.
        benchmark::RegisterBenchmark((std::string("SearchInGroup/basicLatin/") + term).c_str(), searchInGroup, term, 0)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("SearchInGroup/cjkUnifiedIdeographs/") + term).c_str(), searchInGroup, term, 115)->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("Group/cjkUnifiedIdeographs/batches16", wholeGroup, 115)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Group/basicLatin/batches16", wholeGroup, 0)->Unit(benchmark::kMillisecond);

    // Command-line options such as a filter are read here and applied to the benchmarks registered
    // above when they run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
