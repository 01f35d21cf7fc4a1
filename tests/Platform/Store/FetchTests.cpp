/*
 * Checks how a persistent container opens an existing store file and how fetch requests select,
 * order, limit and page its rows. A fixture writes a small SQLite store, a container opens it, and
 * the tests compare what its view context or a background context returns. Paging is the thread
 * through most fetch tests: the same request is run with different batch sizes, because a batch
 * may change when rows are read but not which rows come back or in what order. Requests that can't
 * be answered give empty results.
 */
#include "StoreFixture.h"

#include "Platform/Store/PersistentContainer.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <atomic>
#include <optional>
#include <gtest/gtest.h>

#include "TestSupport.h"

using platform::FetchRequest;
using platform::PersistentContainer;
using platform::Predicate;
using storetests::FixtureRow;
using storetests::StoreFixture;

namespace {

// Builds rows numbered from 1. The name is padded to three digits so that text order equals number
// order, while the second text isn't, so "row 1" also occurs in "row 10". The third value cycles
// through 1, 2, 0: row 5 becomes "item 005", "row 5", 2.
std::vector<FixtureRow> numberedRows(int count)
{
    std::vector<FixtureRow> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({QString("item %1").arg(i, 3, 10, QChar('0')), QString("row %1").arg(i), i % 3, 0});
    return rows;
}

// Opens the file read-only unless told otherwise. The handler works on references and callers look
// at the error as soon as this returns, so it has to run during loadPersistentStores. The
// container is returned even if loading failed, which lets tests examine the unloaded state.
std::unique_ptr<PersistentContainer> openStore(const QString& path, bool readOnly = true, QString* loadError = nullptr)
{
    auto container = std::make_unique<PersistentContainer>("Storage");
    container->setPersistentStoreDescriptions({{path, readOnly}});
    container->loadPersistentStores([&](const auto&, const QString& error) {
        if (loadError) *loadError = error;
    });
    return container;
}

// Reads every remaining page through rows() and writes a missing name as "<nil>", so nil can be
// placed in an expected list.
QStringList names(const platform::FetchedResults& results)
{
    QStringList list;
    for (const auto& row : results.rows()) list << row.string("name").value_or("<nil>");
    return list;
}

TEST(StoreContainerTest, ReadOnlyOpenOfAMissingFileFailsAndCreatesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/Storage.sqlite";
    QString error;
    auto container = openStore(path, true, &error);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(container->isLoaded());
    EXPECT_FALSE(container->viewContext().hasStore());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    // Without a store both kinds of context still answer a fetch, with no rows.
    EXPECT_TRUE(container->viewContext().fetch(FetchRequest("EntityItem")).isEmpty());
    EXPECT_TRUE(container->newBackgroundContext()->fetch(FetchRequest("EntityItem")).isEmpty());

    auto writable = openStore(path, false, &error);
    EXPECT_FALSE(error.isEmpty()) << "a read-write open does not create a store either";
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(StoreContainerTest, ReadOnlyOpenOfAWalStoreReadsItsLogAndLeavesTheFilesAlone)
{
    StoreFixture fixture;
    ASSERT_TRUE(fixture.create(numberedRows(5), false, true));
    // The bytes are taken before the container opens the file, as the reference for the comparison
    // at the end.
    const QByteArray before = [&] {
        QFile f(fixture.path());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    QString error;
    auto container = openStore(fixture.path(), true, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(container->viewContext().count(FetchRequest("EntityItem")), 5);
    // The container is closed first, so that anything written on closing would also be caught by
    // the comparison.
    container.reset();
    QFile f(fixture.path());
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), before);
}

TEST(StoreFetchTest, BatchesPageTheRowsAndLimitsCapThem)
{
    StoreFixture fixture;
    ASSERT_TRUE(fixture.create(numberedRows(40)));
    auto container = openStore(fixture.path());

    FetchRequest request("EntityItem");
    request.fetchBatchSize = 16;
    auto results = container->viewContext().fetch(request);
    EXPECT_EQ(results.count(), 40);
    // The total is known before any row has been read.
    EXPECT_EQ(results.fetchedCount(), 0);
    EXPECT_TRUE(results.canFetchMore());
    EXPECT_EQ(results.fetchMore(), 16);
    EXPECT_EQ(results.fetchMore(), 16);
    // 40 rows in batches of 16 leave 8 for the last page, and a further call reads nothing.
    EXPECT_EQ(results.fetchMore(), 8);
    EXPECT_FALSE(results.canFetchMore());
    EXPECT_EQ(results.fetchMore(), 0);
    EXPECT_EQ(results.at(39).string("name"), QString("item 040"));
    EXPECT_FALSE(results.at(40).isValid());
    EXPECT_FALSE(results.at(-1).isValid());

    auto sparse = container->viewContext().fetch(request);
    // Index 35 is in the third page, rows 32 to 39, which is read without the two before it.
    EXPECT_EQ(sparse.at(35).string("name"), QString("item 036")) << "a row far ahead reads its own page";
    EXPECT_EQ(sparse.fetchedCount(), 0) << "the leading pages are still unread";
    EXPECT_EQ(sparse.at(0).string("name"), QString("item 001"));
    // fetchedCount covers the unbroken run of pages from the start, so reading row 0 raises it to
    // one batch.
    EXPECT_EQ(sparse.fetchedCount(), 16);

    struct LimitCase {
        int batch;
        int limit;
        int expected;
    };
    // Zero means no paging for the batch and no cap for the limit. The pair 4 and 17 ends within a
    // page: four full pages and one row.
    for (const LimitCase& test : {LimitCase{16, 10, 10}, LimitCase{16, 128, 40}, LimitCase{0, 10, 10}, LimitCase{0, 0, 40}, LimitCase{4, 17, 17}}) {
        FetchRequest limited("EntityItem");
        limited.fetchBatchSize = test.batch;
        limited.fetchLimit = test.limit;
        const auto found = container->viewContext().fetch(limited);
        EXPECT_EQ(found.count(), test.expected) << test.batch << "/" << test.limit;
        EXPECT_EQ(found.rows().size(), test.expected);
        EXPECT_EQ(container->viewContext().count(limited), test.expected);
        // The last name shows that the limit kept the first rows: a limit of 10 ends at "item
        // 010".
        EXPECT_EQ(found.rows().back().string("name"), QString("item %1").arg(test.expected, 3, 10, QChar('0')));
    }

    FetchRequest someProperties("EntityItem");
    someProperties.propertiesToFetch = {"name"};
    someProperties.fetchBatchSize = 16;
    const auto narrow = container->viewContext().fetch(someProperties);
    EXPECT_EQ(narrow.at(0).attributes(), QStringList{"name"});
    // An attribute that wasn't requested reads as having no value, although the store holds one.
    EXPECT_FALSE(narrow.at(0).string("searchString").has_value());
}

TEST(StoreFetchTest, SortDescriptorsOrderTheRowsWithStableTies)
{
    StoreFixture fixture;
    ASSERT_TRUE(fixture.create({{"b", "x", 1, 0}, {"a", "x", 2, 0}, {"c", "y", 1, 0}, {"a", "z", 1, 0}, {QVariant(), "w", 1, 0}}));
    auto container = openStore(fixture.path());

    struct SortCase {
        const char* label;
        QList<platform::SortDescriptor> sort;
        int batch;
        QStringList expected;
    };
    // In the two-key case the only row of group 2 leads, and the four rows of group 1 follow by
    // name with nil first.
    const std::vector<SortCase> cases{
        {"no sort keeps row order", {}, 0, {"b", "a", "c", "a", "<nil>"}},
        {"ascending, nil first, ties by row", {{"name", true}}, 0, {"<nil>", "a", "a", "b", "c"}},
        {"descending", {{"name", false}}, 16, {"c", "b", "a", "a", "<nil>"}},
        {"two keys", {{"groupRawValue", false}, {"name", true}}, 2, {"a", "<nil>", "a", "b", "c"}},
    };
    for (const SortCase& test : cases) {
        FetchRequest request("EntityItem");
        request.sortDescriptors = test.sort;
        request.fetchBatchSize = test.batch;
        EXPECT_EQ(names(container->viewContext().fetch(request)), test.expected) << test.label;
    }
    FetchRequest descending("EntityItem");
    descending.sortDescriptors = {{"name", false}};
    // Cutting to two rows before sorting would have kept "b" and "a", the first two stored.
    descending.fetchLimit = 2;
    EXPECT_EQ(names(container->viewContext().fetch(descending)), (QStringList{"c", "b"})) << "the limit applies after sorting";
}

// Rows that match the leading predicate come first, wherever the order and the limit would put them.
TEST(StoreFetchTest, LeadingRowsComeFirstWithinTheLimit)
{
    StoreFixture fixture;
    ASSERT_TRUE(fixture.create(numberedRows(40)));
    auto container = openStore(fixture.path());
    struct Case {
        const char* label;
        std::optional<Predicate> predicate;
        Predicate leading;
        QList<platform::SortDescriptor> sort;
        int limit;
        QStringList first;
        int count;
    };
    const Predicate late = Predicate::equal("name", "item 037");
    // In the third case item 037 has group 37 % 3 = 1, so the predicate for group 2 excludes it
    // even though it is the leading row. In the fourth, "row 1" rules out rows 1 and 10 to 19, and
    // the three leading rows then follow the descending order before item 040 fills the limit.
    const std::vector<Case> cases{
        {"a late row beyond the limit leads and the limit holds", std::nullopt, late, {}, 5, {"item 037", "item 001", "item 002", "item 003", "item 004"}, 5},
        {"a row the order already shows is not repeated", std::nullopt, Predicate::equal("name", "item 002"), {}, 3, {"item 002", "item 001", "item 003"}, 3},
        {"the leading row must match the predicate too", Predicate::equal("groupRawValue", 2), late, {}, 3, {"item 002", "item 005", "item 008"}, 3},
        {"several leading rows keep the order among them", Predicate::notContains("searchString", "row 1"),
            Predicate::in("name", {"item 031", "item 009", "item 022"}), {{"name", false}}, 4, {"item 031", "item 022", "item 009", "item 040"}, 4},
        {"no leading match changes nothing", std::nullopt, Predicate::equal("name", "none"), {}, 0, {"item 001"}, 40},
        {"without a limit every row stays", std::nullopt, late, {}, 0, {"item 037", "item 001"}, 40},
    };
    for (const Case& test : cases) {
        // A batch of 2 makes the leading rows and the ordinary rows fall across page borders,
        // where a row could be lost or repeated.
        for (const int batch : {0, 2}) {
            FetchRequest request("EntityItem");
            request.predicate = test.predicate;
            request.leadingPredicate = test.leading;
            request.sortDescriptors = test.sort;
            request.fetchLimit = test.limit;
            request.fetchBatchSize = batch;
            // The preset text proves that a successful fetch clears the error.
            QString error = "unset";
            const auto results = container->viewContext().fetch(request, &error);
            EXPECT_TRUE(error.isEmpty()) << test.label;
            const QStringList found = names(results);
            // Only the start of the list is compared here; the total is checked separately.
            EXPECT_EQ(found.mid(0, test.first.size()), test.first) << test.label << " (batch " << batch << ")";
            EXPECT_EQ(found.size(), test.count) << test.label << " (batch " << batch << ")";
            EXPECT_EQ(QSet<QString>(found.cbegin(), found.cend()).size(), found.size()) << test.label << ": no row twice";
        }
    }
    FetchRequest broken("EntityItem");
    broken.leadingPredicate = Predicate::equal("noSuchAttribute", 1);
    QString error;
    testsupport::LogCapture capture;
    // A leading predicate with an unknown attribute fails the whole fetch instead of being
    // ignored.
    EXPECT_TRUE(container->viewContext().fetch(broken, &error).isEmpty());
    EXPECT_TRUE(error.contains("noSuchAttribute")) << error.toStdString();
}

TEST(StoreFetchTest, CodePointOrderReadsTheNumbersOfUPlusTexts)
{
    StoreFixture fixture;
    // Text order would put U+10000 before U+FFFD and U+1F468 U+200D after U+1F468 U+1F3FB.
    ASSERT_TRUE(fixture.create({{"U+FFFD", "", 1, 0}, {"U+10000", "", 1, 0}, {"U+1F468 U+200D U+1F469", "", 1, 0}, {"U+1F468", "", 1, 0},
        {"U+1F468 U+1F3FB", "", 1, 0}, {"U+0041", "", 1, 0}, {"u+0042", "", 1, 0}, {"plain", "", 1, 0}, {QVariant(), "", 1, 0},
        {"U+0041 U+XYZ", "", 1, 0}}));
    auto container = openStore(fixture.path());
    FetchRequest request("EntityItem");
    request.sortDescriptors = {{"name", true, platform::SortDescriptor::Comparison::codePoints}};
    // Numbers are compared one by one, and a sequence that ends first comes first. U+200D is
    // therefore before U+1F3FB after the same start. The prefix may be lower case, and "plain",
    // which has no number, goes last.
    const QStringList expected{"<nil>", "U+0041", "U+0041 U+XYZ", "u+0042", "U+FFFD", "U+10000", "U+1F468", "U+1F468 U+200D U+1F469",
        "U+1F468 U+1F3FB", "plain"};
    EXPECT_EQ(names(container->viewContext().fetch(request)), expected);
    request.fetchBatchSize = 3;
    // Four rows in pages of three put a page border inside the limit.
    request.fetchLimit = 4;
    EXPECT_EQ(names(container->viewContext().fetch(request)), expected.mid(0, 4)) << "ordered before the limit, paged alike";

    FetchRequest byName("EntityItem");
    byName.predicate = Predicate::in("name", {"plain", "U+0041", "u+0042"});
    byName.sortDescriptors = {{"name", true, platform::SortDescriptor::Comparison::caseInsensitive}};
    // A comparison with case would put "U+0041" before "plain", since capitals have lower codes.
    EXPECT_EQ(names(container->viewContext().fetch(byName)), (QStringList{"plain", "U+0041", "u+0042"}));
}

TEST(StoreFetchTest, ObjectIdentifiersAreStableAcrossFetchesAndContexts)
{
    StoreFixture fixture;
    ASSERT_TRUE(fixture.create(numberedRows(20)));
    auto container = openStore(fixture.path());
    FetchRequest request("EntityItem");
    request.predicate = Predicate::equal("groupRawValue", 1);
    const auto first = container->viewContext().fetch(request).objectIDs();
    // Identifiers must not depend on how the rows were paged.
    request.fetchBatchSize = 3;
    const auto second = container->viewContext().fetch(request).objectIDs();
    EXPECT_EQ(first, second);
    // Rows 1, 4, 7, 10, 13, 16 and 19 have group 1.
    EXPECT_EQ(first.size(), 7u);
}

TEST(StoreFetchTest, BackgroundContextFetchesOnItsOwnThread)
{
    StoreFixture fixture;
    ASSERT_TRUE(fixture.create(numberedRows(30)));
    auto container = openStore(fixture.path());
    auto background = container->newBackgroundContext();
    ASSERT_TRUE(background->hasStore());
    EXPECT_EQ(background->concurrencyType(), platform::ManagedObjectContext::ConcurrencyType::privateQueue);

    // Both start at values the block must change: -1 marks a fetch that hasn't finished, and true
    // would fail the thread check.
    std::atomic<int> found{-1};
    std::atomic<bool> onMainThread{true};
    QThread* mainThread = QThread::currentThread();
    // The block uses the test's local variables by reference, so the test has to wait for it
    // before going on.
    background->perform([&] {
        onMainThread = QThread::currentThread() == mainThread;
        FetchRequest request("EntityItem");
        request.predicate = Predicate::contains("searchString", "row 1");
        request.fetchBatchSize = 4;
        // Set last, so once the waiting test sees a count, the thread check has its value too.
        found = background->fetch(request).rows().size();
    });
    ASSERT_TRUE(testsupport::waitUntil([&] { return found >= 0; }));
    EXPECT_FALSE(onMainThread);
    EXPECT_EQ(found, 11); // row 1, row 10 ... row 19
    EXPECT_EQ(container->viewContext().count(FetchRequest("EntityItem")), 30);

    // A plain bool is enough here, as the view context runs the block on the same thread that
    // reads it.
    bool ranOnMain = false;
    container->viewContext().perform([&] { ranOnMain = QThread::currentThread() == mainThread; });
    EXPECT_TRUE(testsupport::waitUntil([&] { return ranOnMain; }));
}

} // namespace

TEST(StoreFetchTest, TextsKeepALeadingByteOrderMark)
{
    // U+FEFF is a character of the catalogue (the whole glyph of one row), not a marker to drop.
    StoreFixture fixture;
    // The mark is stored once alone and once before "x". A decoder that dropped it would return an
    // empty name and a bare "x".
    const QString bom = QString(QChar(0xFEFF));
    ASSERT_TRUE(fixture.create({{bom, bom + "x", 0, 0}}));
    auto container = openStore(fixture.path());
    const auto results = container->viewContext().fetch(FetchRequest("EntityItem"));
    ASSERT_EQ(results.count(), 1);
    EXPECT_EQ(results.at(0).string("name"), bom);
    EXPECT_EQ(results.at(0).string("searchString"), bom + "x");
}
