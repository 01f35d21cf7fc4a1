/*
 * Checks how Storage brings the SQLite catalogue from the app bundle into the shared container,
 * and when it leaves the copy already there alone. A Launch holds temporary folders for the bundle
 * and the container; prepare() sets the starting state and each run() acts as one start of the
 * app. Files in the container and values in the defaults carry over from one run() to the next, so
 * damage done between two runs is what the later start finds. The outcome is read from the log
 * lines, the files, the stored copy date and the rows the opened store counts.
 */
#include "Glyphary/Core/Storage.h"

#include "Glyphary/Core/EntityItem.h"
#include "Platform/AtomicFileWriter.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

using glyphary::Storage;

namespace {

const QString category = QStringLiteral("io.glyphary.app.Storage");

// Removes an existing file first, so that CREATE TABLE cannot meet the table of an earlier call.
// The rows are all alike because only their number is ever checked. Returns false when the
// database cannot be opened or a statement fails.
bool writeCatalogue(const QString& path, int rows)
{
    QFile::remove(path);
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) return false;
    QByteArray sql = "CREATE TABLE EntityItem (name TEXT, searchString TEXT, groupRawValue INTEGER);";
    for (int i = 0; i < rows; ++i) sql += "INSERT INTO EntityItem VALUES ('row', 'row', 0);";
    const bool ok = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// Replaces the whole file. Taking fewer bytes than given counts as failure, and the file is closed
// when the QFile goes out of scope.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened gives a marker instead of empty bytes, so a missing file and an
// empty one compare as different.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

// Built in UTC so that comparing with the reference date gives the same answer in every time zone.
QDateTime gmt(int y, int mo, int d, int h, int mi, int s) { return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc()); }

// A bundle with a three-row catalogue, a container that may hold a one-row catalogue of an earlier build.
struct Launch {
    QTemporaryDir bundleDir;
    QTemporaryDir containerDir;
    // All launches share this one suite, so a copy date left by an earlier test would look like an
    // earlier start of the app. prepare() clears it for that reason.
    platform::UserDefaults* defaults = platform::UserDefaults::suite(QStringLiteral("storage-tests"));
    // Fatal errors are only collected here and the process goes on, which lets a test look at the
    // Storage left behind.
    QStringList fatalMessages;
    // A test may set this before run() to replace the opening of the container's copy; it reports
    // failure by a null connection, an error text and a SQLite result code.
    std::function<std::shared_ptr<platform::StoreConnection>(const QString&, QString*, int*)> openCopy;

    QString bundleFile(const QString& name) const { return bundleDir.path() + "/" + name; }
    QString containerFile(const QString& name) const { return containerDir.path() + "/" + name; }

    // Returns false as soon as one file cannot be written, so callers assert on it. The -wal and
    // -shm files hold plain text instead of SQLite data, which shows at once whether the bundle's
    // or the old file is in place. Without bundleHasWal the bundle has no -wal at all, so one
    // found in the container can only be a leftover.
    bool prepare(bool bundleHasWal, bool containerHasOldFiles)
    {
        defaults->clear();
        bool ok = writeCatalogue(bundleFile("Storage.sqlite"), 3) && writeFile(bundleFile("Storage.sqlite-shm"), "new shm");
        if (bundleHasWal) ok = ok && writeFile(bundleFile("Storage.sqlite-wal"), "new wal");
        if (containerHasOldFiles)
            ok = ok && writeCatalogue(containerFile("Storage.sqlite"), 1) && writeFile(containerFile("Storage.sqlite-wal"), "old wal")
                && writeFile(containerFile("Storage.sqlite-shm"), "old shm");
        return ok;
    }

    // May be called repeatedly on one Launch to act out later starts. The Launch must outlive the
    // returned Storage, because the fatal error callback holds a pointer to it. With locatable
    // false the container has no location.
    std::unique_ptr<Storage> run(bool locatable = true)
    {
        const auto bundle = platform::Bundle::open(bundleDir.path());
        Storage::Environment environment;
        const QString container = containerDir.path();
        environment.appGroupURL = [locatable, container]() -> std::optional<QString> {
            if (!locatable) return std::nullopt;
            return container;
        };
        environment.bundle = &*bundle;
        environment.defaults = defaults;
        environment.fatalError = [this](const QString& message, const char*, int) { fatalMessages << message; };
        environment.openCopy = openCopy;
        return std::make_unique<Storage>(environment);
    }
};

// Counts through the opened store and not in the file, so a store that failed to load shows up as
// 0 rows.
int catalogueRows(Storage& storage) { return storage.viewContext().count(glyphary::EntityItem::fetchRequest()); }

// What the defaults hold as copy date before the launch. The last two are values of the wrong
// type.
enum class Key { absent, reference, later, justBefore, text, number };
// The step that is made to fail: the copy of the main file, or the removal of an old -wal.
enum class Failure { none, mainCopy, staleWalStays };

// One row of the table below: the first part is the state before the launch, the part from lines
// on is what it must leave behind.
struct CopyCase {
    const char* label;
    bool containerHasOldFiles;
    Key key;
    bool bundleHasWal;
    Failure failure;
    QStringList lines;     // default-level lines, in order
    int rowsAfter;         // 3 new catalogue, 1 old one, 0 none
    QByteArray walAfter;
    QByteArray shmAfter;
    // Empty when no date may be stored. After a failed copy the earlier date remains, so the next
    // launch finds the container outdated again.
    std::optional<QDateTime> keyAfter;
};

TEST(StorageTest, CopyRuleDecidesWhenTheContainerIsReplaced)
{
    const QString mustCopy = "Storage Container must be copied from App Bundle ⚠️";
    const QString exists = "Storage Container exists ✅";
    const QString upToDate = "Storage Container is up to date ✅";
    const QString outdated = "Storage Container is outdated ⚠️";
    const QString unknown = "Storage Container exists but Copy Date is unknown ⚠️";
    // The line for the main file comes last, after those of its two companions, and the comparison
    // below depends on that order.
    const QStringList copiedAll{"Copied successfully: Storage.sqlite-wal ✅", "Copied successfully: Storage.sqlite-shm ✅",
                                "Copied successfully: Storage.sqlite ✅"};
    const QStringList copiedNoWal{"Copied successfully: Storage.sqlite-shm ✅", "Copied successfully: Storage.sqlite ✅"};
    const QDateTime reference = gmt(2023, 7, 1, 0, 0, 0);
    const QDateTime later = gmt(2024, 1, 1, 0, 0, 0);
    // One second below the reference, so this date must count as outdated while the reference
    // itself still counts as current.
    const QDateTime before = gmt(2023, 6, 30, 23, 59, 59);
    const QByteArray absent = "<absent>";

    // A missing file is copied whatever the key says. A file that is there stays when its date is
    // the reference or later, and is replaced when the date is earlier or the key holds something
    // other than a date. In the row without a bundle -wal the old one has to disappear, since it
    // belongs to the catalogue being replaced.
    const std::vector<CopyCase> cases{
        {"first launch", false, Key::absent, true, Failure::none, QStringList{mustCopy} + copiedAll, 3, "new wal", "new shm", reference},
        {"same build again", true, Key::reference, true, Failure::none, {exists, upToDate}, 1, "old wal", "old shm", reference},
        {"copied by a later build", true, Key::later, true, Failure::none, {exists, upToDate}, 1, "old wal", "old shm", later},
        {"one second before the reference", true, Key::justBefore, true, Failure::none, QStringList{exists, outdated} + copiedAll, 3, "new wal", "new shm", reference},
        {"key holds text", true, Key::text, true, Failure::none, QStringList{exists, unknown} + copiedAll, 3, "new wal", "new shm", reference},
        {"key holds a number", true, Key::number, true, Failure::none, QStringList{exists, unknown} + copiedAll, 3, "new wal", "new shm", reference},
        {"file missing, key current", false, Key::reference, true, Failure::none, QStringList{mustCopy} + copiedAll, 3, "new wal", "new shm", reference},
        {"bundle without wal", true, Key::justBefore, false, Failure::none, QStringList{exists, outdated} + copiedNoWal, 3, absent, "new shm", reference},
        {"main copy fails on first launch", false, Key::absent, true, Failure::mainCopy, {mustCopy}, 0, absent, absent, std::nullopt},
        {"main copy fails when outdated", true, Key::justBefore, true, Failure::mainCopy, {exists, outdated}, 0, absent, absent, before},
        {"stale wal cannot be removed", true, Key::justBefore, false, Failure::staleWalStays, QStringList{exists, outdated, "Copied successfully: Storage.sqlite-shm ✅"}, 0, absent, "new shm", before},
    };

    for (const CopyCase& test : cases) {
        SCOPED_TRACE(test.label);
        Launch launch;
        ASSERT_TRUE(launch.prepare(test.bundleHasWal, test.containerHasOldFiles));
        switch (test.key) {
        case Key::absent: break;
        case Key::reference: launch.defaults->set(Storage::copyDateSetting.keyText(), reference); break;
        case Key::later: launch.defaults->set(Storage::copyDateSetting.keyText(), later); break;
        case Key::justBefore: launch.defaults->set(Storage::copyDateSetting.keyText(), before); break;
        case Key::text: launch.defaults->set(Storage::copyDateSetting.keyText(), QStringLiteral("2023-07-01")); break;
        case Key::number: launch.defaults->set(Storage::copyDateSetting.keyText(), QVariant::fromValue<qint64>(1)); break;
        }
        // Neither companion may be reported or left behind in this case: the expected lines stop
        // before any success line, and both files are absent afterwards.
        if (test.failure == Failure::mainCopy) {
            // Something in the way of the staging name makes the copy of the main file fail.
            ASSERT_TRUE(QDir().mkpath(launch.containerFile(".Storage.sqlite.copying/blocker")));
        }
        // A folder with another folder inside cannot be deleted like a file, so the old -wal stays
        // in the way. The main file must then not be put next to it, which is why the row expects
        // a success line for the -shm alone and no rows.
        if (test.failure == Failure::staleWalStays) {
            QFile::remove(launch.containerFile("Storage.sqlite-wal"));
            ASSERT_TRUE(QDir().mkpath(launch.containerFile("Storage.sqlite-wal/blocker")));
        }

        testsupport::LogCapture capture;
        auto storage = launch.run();
        EXPECT_EQ(capture.lines(category, "default"), test.lines);
        // Works out from the expected lines whether a copy was tried. A complete copy logs more
        // than two lines, but a failed one may stop at one line (mustCopy) or at two (exists,
        // outdated), and the other two conditions catch those.
        const bool copies = test.lines.size() > 2 || test.lines.value(0) == mustCopy || test.lines.value(1) == outdated;
        EXPECT_EQ(capture.lines(category, "debug").contains("removeSQLFilesFromAppGroupContainer 🗑️"), copies);
        EXPECT_EQ(!capture.lines(category, "error").isEmpty(), test.failure != Failure::none);
        EXPECT_EQ(catalogueRows(*storage), test.rowsAfter);
        if (test.rowsAfter == 3) {
            EXPECT_EQ(contents(launch.containerFile("Storage.sqlite")), contents(launch.bundleFile("Storage.sqlite")));
        }
        if (test.failure != Failure::staleWalStays) {
            EXPECT_EQ(contents(launch.containerFile("Storage.sqlite-wal")), test.walAfter);
        }
        // SQLite rewrites the shared-memory index when it opens the store: only its presence tells.
        EXPECT_EQ(QFile::exists(launch.containerFile("Storage.sqlite-shm")), test.shmAfter != absent);
        EXPECT_EQ(launch.defaults->dateValue(Storage::copyDateSetting.keyText()), test.keyAfter);
        EXPECT_TRUE(launch.fatalMessages.isEmpty());
        // Staging names begin with a dot, so hidden files have to be listed as well. The blocker
        // of the failing row is a folder and does not appear among the files.
        for (const QString& name : QDir(launch.containerDir.path()).entryList(QDir::Files | QDir::Hidden))
            EXPECT_FALSE(name.endsWith(".copying")) << "staging file left behind: " << name.toStdString();
    }
}

// A companion that cannot be copied does not stop the rest: the main file still follows and the
// copy date is stored.
TEST(StorageTest, FailedCompanionCopyIsLoggedAtItsTurn)
{
    Launch launch;
    ASSERT_TRUE(launch.prepare(true, false));
    // Something in the way of the staging name makes the copy of the -shm fail.
    ASSERT_TRUE(QDir().mkpath(launch.containerFile(".Storage.sqlite-shm.copying/blocker")));
    testsupport::LogCapture capture;
    auto storage = launch.run();
    const QStringList all = capture.lines(category);
    const QStringList errors = capture.lines(category, "error");
    ASSERT_EQ(errors.size(), 1);
    const qsizetype wal = all.indexOf("Copied successfully: Storage.sqlite-wal ✅");
    const qsizetype main = all.indexOf("Copied successfully: Storage.sqlite ✅");
    // indexOf() gives -1 for a missing line, and -1 + 1 would match an error at position 0, so
    // both lines must be known to exist before positions are compared.
    ASSERT_GE(wal, 0);
    ASSERT_GE(main, 0);
    // The error stands exactly where the success line of the -shm would be: -wal at n, the error
    // at n + 1, the main file at n + 2.
    EXPECT_EQ(all.indexOf(errors.first()), wal + 1);
    EXPECT_EQ(main, wal + 2);
    EXPECT_EQ(launch.defaults->dateValue(Storage::copyDateSetting.keyText()), Storage::referenceDate());
}

TEST(StorageTest, SecondLaunchOfTheSameBuildTouchesNothing)
{
    Launch launch;
    // The block closes the first store before its files are touched and the second launch begins.
    ASSERT_TRUE(launch.prepare(true, false));
    { auto first = launch.run(); EXPECT_EQ(catalogueRows(*first), 3); }
    // A marker text that a new copy or a clean-up would wipe out, so finding it again later proves
    // that the launch left the files alone.
    ASSERT_TRUE(writeFile(launch.containerFile("Storage.sqlite-wal"), "in use"));
    testsupport::LogCapture capture;
    auto second = launch.run();
    EXPECT_EQ(capture.lines(category, "default"), (QStringList{"Storage Container exists ✅", "Storage Container is up to date ✅"}));
    EXPECT_EQ(contents(launch.containerFile("Storage.sqlite-wal")), QByteArray("in use"));
    EXPECT_EQ(catalogueRows(*second), 3);
    EXPECT_EQ(launch.defaults->dateValue(Storage::copyDateSetting.keyText()), Storage::referenceDate());
    // Pins the reference date itself. Moving it would make every copy stored under the old date
    // outdated, and the zero offset keeps it the same instant everywhere.
    EXPECT_EQ(Storage::referenceDate(), QDateTime::fromString("2023-07-01T00:00:00Z", Qt::ISODate));
    EXPECT_EQ(Storage::referenceDate().offsetFromUtc(), 0);
}

TEST(StorageTest, MissingContainerEndsTheProcessAfterItsLogLine)
{
    Launch launch;
    ASSERT_TRUE(launch.prepare(true, false));
    testsupport::LogCapture capture;
    // The error is logged as well as passed to fatalError. As that only records here, Storage
    // lives on without a loaded container: it counts 0 rows and stores no copy date.
    auto storage = launch.run(false);
    EXPECT_EQ(capture.lines(category, "error"), QStringList{"Unable to determine Storage 'appGroupURL'."});
    EXPECT_EQ(launch.fatalMessages, QStringList{"Unable to determine Storage 'appGroupURL'."});
    EXPECT_FALSE(storage->container().isLoaded());
    EXPECT_EQ(catalogueRows(*storage), 0);
    EXPECT_FALSE(launch.defaults->contains(Storage::copyDateSetting.keyText()));
}

TEST(StorageTest, UnreadableStoreIsAFaultAndFindsNothing)
{
    Launch launch;
    ASSERT_TRUE(launch.prepare(true, false));
    // Only the main file is taken from the bundle; its -wal and -shm stay. With no main file to
    // copy there is nothing to open, and a -wal alone must not end up in the container.
    QFile::remove(launch.bundleFile("Storage.sqlite"));
    testsupport::LogCapture capture;
    auto storage = launch.run();
    EXPECT_EQ(capture.lines(category, "fault").size(), 1);
    EXPECT_EQ(catalogueRows(*storage), 0);
    EXPECT_FALSE(launch.defaults->contains(Storage::copyDateSetting.keyText()));
    EXPECT_FALSE(QFile::exists(launch.containerFile("Storage.sqlite-wal"))) << "no log without its main file";
}

TEST(StorageTest, BackgroundContextReadsTheSameCatalogue)
{
    Launch launch;
    ASSERT_TRUE(launch.prepare(true, false));
    auto storage = launch.run();
    // Both contexts have to be backed by a store and take over changes by themselves, and a count
    // through the background one must agree with the three rows of the catalogue.
    EXPECT_TRUE(storage->backgroundContext().hasStore());
    EXPECT_TRUE(storage->backgroundContext().automaticallyMergesChangesFromParent());
    EXPECT_TRUE(storage->viewContext().automaticallyMergesChangesFromParent());
    EXPECT_EQ(storage->backgroundContext().count(glyphary::EntityItem::fetchRequest()), 3);
}

} // namespace

// The copy date is still current after the first launch, so the date rule alone would keep the
// file. Only a look at the copy itself finds the damage, which is logged once and repaired in the
// same launch.
TEST(StorageTest, ADamagedCopyIsLoggedAndCopiedAgain)
{
    // damage() gets the path and the intact size of the copy and returns whether the damage was
    // done; reason is a piece of the error text it must lead to.
    struct Case { const char* label; std::function<bool(const QString& copy, qint64 size)> damage; const char* reason; };
    const Case cases[] = {
        {"empty", [](const QString& copy, qint64) { return writeFile(copy, {}); }, "its size is 0 bytes"},
        {"shorter", [](const QString& copy, qint64 size) { return writeFile(copy, contents(copy).left(size / 2)); }, "its size is"},
        {"not a database", [](const QString& copy, qint64 size) { return writeFile(copy, QByteArray(size, 'x')); }, "not a database"},
        {"another schema",
            [](const QString& copy, qint64 size) {
                QFile::remove(copy);
                sqlite3* db = nullptr;
                if (sqlite3_open(QFile::encodeName(copy).constData(), &db) != SQLITE_OK) return false;
                const bool ok = sqlite3_exec(db, "CREATE TABLE Other (name TEXT);", nullptr, nullptr, nullptr) == SQLITE_OK;
                sqlite3_close(db);
                // The foreign database must be as large as the intact copy. With another size, the
                // size would be reported first and the missing table would never be the reason.
                return ok && QFileInfo(copy).size() == size;
            },
            "it has no table EntityItem"},
    };
    for (const Case& c : cases) {
        Launch launch;
        ASSERT_TRUE(launch.prepare(false, false));
        { auto first = launch.run(); ASSERT_EQ(catalogueRows(*first), 3); }
        const QString copy = launch.containerFile("Storage.sqlite");
        ASSERT_TRUE(c.damage(copy, QFileInfo(copy).size())) << c.label;
        testsupport::LogCapture capture;
        auto again = launch.run();
        const QStringList errors = capture.lines(category, "error");
        ASSERT_EQ(errors.size(), 1) << c.label;
        EXPECT_TRUE(errors.first().contains("Storage Container is damaged")) << errors.first().toStdString();
        EXPECT_TRUE(errors.first().contains(c.reason)) << errors.first().toStdString();
        EXPECT_EQ(contents(copy), contents(launch.bundleFile("Storage.sqlite"))) << c.label;
        EXPECT_EQ(catalogueRows(*again), 3) << c.label;
        // A repaired copy opens normally, so the failure to load a store, which is logged as a
        // fault, must not appear.
        EXPECT_TRUE(capture.lines(category, "fault").isEmpty()) << c.label;
    }
}

TEST(StorageTest, AnUnfinishedCopyOfAnEarlierLaunchIsRemoved)
{
    Launch launch;
    ASSERT_TRUE(launch.prepare(true, false));
    { auto first = launch.run(); }
    // The staging name is a dot, the file name and ".copying". The finished catalogue beside it is
    // current, so the leftover has to go even in a launch that has nothing to copy.
    const QString unfinished = launch.containerFile(".Storage.sqlite.copying");
    ASSERT_TRUE(writeFile(unfinished, "half a catalogue"));
    testsupport::LogCapture capture;
    auto second = launch.run();
    EXPECT_FALSE(QFile::exists(unfinished));
    EXPECT_TRUE(capture.contains("Removed the unfinished copy"));
    EXPECT_EQ(catalogueRows(*second), 3);
}

TEST(StorageTest, ACopyOnAFullDiskLeavesTheContainerAsItWas)
{
    Launch launch;
    // The old files come without a copy date, which makes the launch start a copy and run into the
    // limit.
    ASSERT_TRUE(launch.prepare(true, true));
    const QByteArray old = contents(launch.containerFile("Storage.sqlite"));
    testsupport::LogCapture capture;
    std::unique_ptr<Storage> storage;
    {
        // SQLite files consist of whole pages, here of 4096 bytes, and the catalogue has more than
        // one, so it needs at least 8192 bytes and the limit of 5000 stops it partway. The block
        // lifts the limit again before the files are examined.
        const testsupport::FileSizeLimit fullDisk(5000);
        storage = launch.run();
    }
    EXPECT_FALSE(capture.lines(category, "error").isEmpty());
    EXPECT_FALSE(launch.defaults->contains(Storage::copyDateSetting.keyText())) << "the next launch tries again";
    EXPECT_FALSE(QFile::exists(launch.containerFile(".Storage.sqlite.copying")));
    EXPECT_NE(contents(launch.containerFile("Storage.sqlite")), contents(launch.bundleFile("Storage.sqlite")));
}

// A copy of the right size whose pages are garbage: found by SQLite's page check at the
// first start that has not checked this catalogue, and replaced.
TEST(StorageTest, GarbagePagesOfTheRightSizeAreFoundOnceAndReplaced)
{
    Launch launch;
    ASSERT_TRUE(launch.prepare(false, false));
    {
        testsupport::LogCapture capture;
        auto first = launch.run();
        ASSERT_EQ(catalogueRows(*first), 3);
        EXPECT_TRUE(capture.contains("Checked every page")) << "the new copy is checked as it is made";
    }
    // The finished page check is remembered in the defaults. Later launches rely on this entry to
    // skip the check, so it has to be removed below to bring the check back.
    EXPECT_TRUE(launch.defaults->stringValue(Storage::checkedCatalogueSetting.keyText()).has_value());
    const QString copy = launch.containerFile("Storage.sqlite");
    QByteArray bytes = contents(copy);
    // The garbage begins behind the first page, which holds the file header and the schema. Size,
    // format and table name therefore still look right, and only a check of every page can find
    // the damage.
    const int pageSize = 4096;
    ASSERT_GT(bytes.size(), pageSize);
    // A fixed pattern keeps each run alike: byte 4096 becomes 0 and byte 4097 becomes 239, the low
    // eight bits of 4097 * 7919.
    for (qsizetype i = pageSize; i < bytes.size(); ++i) bytes[i] = char((i * 7919) & 0xff);
    ASSERT_TRUE(writeFile(copy, bytes));
    // A copy an earlier build made, before its pages were checked.
    launch.defaults->remove(Storage::checkedCatalogueSetting.keyText());

    testsupport::LogCapture capture;
    auto again = launch.run();
    const QStringList errors = capture.lines(category, "error");
    ASSERT_EQ(errors.size(), 1) << capture.messages().join('\n').toStdString();
    EXPECT_TRUE(errors.first().contains("Storage Container is damaged")) << errors.first().toStdString();
    EXPECT_EQ(contents(copy), contents(launch.bundleFile("Storage.sqlite")));
    EXPECT_EQ(catalogueRows(*again), 3);

    // Checked once: a later start of the same catalogue reads no page to check it.
    capture.clear();
    // The launch before replaced the copy and checked it while doing so, which is why this one
    // finds the check already done.
    auto third = launch.run();
    EXPECT_FALSE(capture.contains("Checked every page"));
    EXPECT_TRUE(capture.contains("Storage Container is up to date"));
}

TEST(StorageTest, AFolderWhereTheCopyBelongsIsReportedAndReplaced)
{
    Launch launch;
    ASSERT_TRUE(launch.prepare(true, false));
    { auto first = launch.run(); }
    const QString copy = launch.containerFile("Storage.sqlite");
    // The file has to go first, as a folder cannot be created under a name that is taken. The
    // inner folder keeps the outer one from being empty, so removing it takes more than deleting
    // an empty folder.
    ASSERT_TRUE(QFile::remove(copy));
    ASSERT_TRUE(QDir().mkpath(copy + "/inside"));
    testsupport::LogCapture capture;
    auto again = launch.run();
    const QStringList errors = capture.lines(category, "error");
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.first().contains("it is a folder")) << errors.first().toStdString();
    EXPECT_TRUE(capture.contains("A folder stands where"));
    EXPECT_TRUE(QFileInfo(copy).isFile());
    EXPECT_EQ(contents(copy), contents(launch.bundleFile("Storage.sqlite")));
    EXPECT_EQ(catalogueRows(*again), 3);
}

// An I/O error or a lock while the copy is looked at says nothing about the copy: it stays, untouched.
TEST(StorageTest, ACopyThatCannotBeOpenedForTheMomentIsKept)
{
    // Three result codes that tell about the moment and not about the content, unlike a file that
    // is not a database. Each must lead to one error and no copy.
    for (const int code : {SQLITE_IOERR, SQLITE_CANTOPEN, SQLITE_BUSY}) {
        Launch launch;
        ASSERT_TRUE(launch.prepare(true, false));
        { auto first = launch.run(); }
        const QString copy = launch.containerFile("Storage.sqlite");
        struct stat before {};
        // The inode is noted because the content would not tell: a copy made anew from the bundle
        // has the same bytes, but it would be another file.
        ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &before), 0);
        const auto copied = launch.defaults->dateValue(Storage::copyDateSetting.keyText());
        // Without the entry for the finished page check, the launch has to look into the copy
        // again and so comes to the replaced opening below.
        launch.defaults->remove(Storage::checkedCatalogueSetting.keyText());
        launch.openCopy = [code](const QString&, QString* error, int* resultCode) {
            *error = QString::fromUtf8(sqlite3_errstr(code));
            *resultCode = code;
            return std::shared_ptr<platform::StoreConnection>();
        };
        testsupport::LogCapture capture;
        auto again = launch.run();
        const QStringList errors = capture.lines(category, "error");
        ASSERT_EQ(errors.size(), 1) << code;
        EXPECT_TRUE(errors.first().contains("cannot be read now")) << errors.first().toStdString();
        EXPECT_FALSE(capture.contains("Copied successfully")) << code;
        struct stat after {};
        ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, never removed";
        EXPECT_EQ(launch.defaults->dateValue(Storage::copyDateSetting.keyText()), copied);
        // The replaced opening concerns only the look at the copy. The store is loaded by its own
        // way and still reads the three rows.
        EXPECT_EQ(catalogueRows(*again), 3) << "the store opens it all the same";
    }
}

TEST(StorageTest, ACopyMadeUnderAWriteFailureLeavesNoFileBehind)
{
    using Kind = platform::AtomicFileWriter::InjectedFailure::Kind;
    // Running out of space can show during a write or only when the data is flushed. Both must end
    // alike, with an error, no copy date and no staging file.
    for (const auto kind : {Kind::shortWrite, Kind::noSpaceAtFlush}) {
        Launch launch;
        ASSERT_TRUE(launch.prepare(true, true));
        testsupport::LogCapture capture;
        {
            // The failure lasts as long as this object, so the launch has to happen inside the
            // block, and the folder is examined after it.
            const platform::AtomicFileWriter::ScopedFailure failure({kind, 100});
            auto storage = launch.run();
        }
        const QStringList errors = capture.lines(category, "error");
        ASSERT_FALSE(errors.isEmpty());
        EXPECT_TRUE(errors.first().contains("No space left on device")) << errors.first().toStdString();
        EXPECT_FALSE(launch.defaults->contains(Storage::copyDateSetting.keyText())) << "the next launch tries again";
        const QStringList left = QDir(launch.containerDir.path()).entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : left) EXPECT_FALSE(name.contains(".copying")) << name.toStdString();
    }
}
