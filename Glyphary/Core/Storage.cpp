#include "Glyphary/Core/Storage.h"

#include "Glyphary/Core/EntityItem.h"
#include "Ostrel/Foundation/SharedContainer.h"
#include "Platform/AppGroup.h"
#include "Platform/AtomicFileWriter.h"
#include "Platform/Log.h"
#include "Platform/Store/StoreConnection.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>
#include <QFileInfo>
#include <QTimeZone>
#include <filesystem>
#include <system_error>

namespace glyphary {

const platform::SettingDeclaration<std::optional<QDateTime>> Storage::copyDateSetting{"sqlCopiedFromBundle", std::nullopt, std::chrono::milliseconds::zero()};
const platform::SettingDeclaration<std::optional<QString>> Storage::checkedCatalogueSetting{"sqlCopyCheckedCatalogue", std::nullopt, std::chrono::milliseconds::zero()};
namespace {

const platform::Logger& log()
{
    static const platform::Logger logger(platform::subsystem::application, "Storage");
    return logger;
}

const QString mainFileName = QStringLiteral("Storage.sqlite");
const QString walFileName = QStringLiteral("Storage.sqlite-wal");
const QString shmFileName = QStringLiteral("Storage.sqlite-shm");

QString stagingPath(const QString& folder, const QString& fileName) { return folder + QStringLiteral("/.") + fileName + QStringLiteral(".copying"); }

// Replaces destination with source in one step; on failure the destination is as it was.
bool moveIntoPlace(const QString& source, const QString& destination, QString* error)
{
    std::error_code code;
    std::filesystem::rename(QFile::encodeName(source).toStdString(), QFile::encodeName(destination).toStdString(), code);
    if (code) *error = QString::fromStdString(code.message());
    return !code;
}

using CopyCheck = Storage::CopyCheck;

// SQLite's answers that mean the file itself is wrong, not the moment.
bool isDamage(int resultCode)
{
    switch (resultCode & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_EMPTY:
    case SQLITE_SCHEMA: return true;
    default: return false;
    }
}

std::shared_ptr<platform::StoreConnection> openCopy(const Storage::Environment& environment, const QString& path, QString* error, int* resultCode)
{
    if (environment.openCopy) return environment.openCopy(path, error, resultCode);
    return platform::StoreConnection::open(path, true, error, resultCode);
}

// Why the container's copy cannot serve as the catalogue: a folder in its place, its
// size is not the bundle's file's, SQLite refuses it, or it has no entity table. Nothing
// when it can serve (or when there is no bundle file to compare with). The bundle's file
// is not opened: SQLite would make its -shm beside it.
CopyCheck checkCopy(const Storage::Environment& environment, const QString& copy, const QString& original)
{
    if (QFileInfo(copy).isDir()) return {QStringLiteral("it is a folder"), {}};
    if (original.isEmpty() || !QFileInfo::exists(original)) return {};
    const qint64 size = QFileInfo(copy).size();
    const qint64 expected = QFileInfo(original).size();
    if (size != expected) return {QStringLiteral("its size is %1 bytes, the bundle's %2").arg(size).arg(expected), {}};
    QString error;
    int code = SQLITE_OK;
    const auto opened = openCopy(environment, copy, &error, &code);
    if (!opened) return isDamage(code) ? CopyCheck{error, {}} : CopyCheck{{}, error};
    if (!opened->entity(EntityItem::entityName)) return {QStringLiteral("it has no table %1").arg(EntityItem::entityName), {}};
    return {};
}

// SQLite's check of every page of the copy (quick_check: each page and record well
// formed, without comparing indexes to their tables).
CopyCheck checkPages(const Storage::Environment& environment, const QString& copy)
{
    QString error;
    int code = SQLITE_OK;
    const auto opened = openCopy(environment, copy, &error, &code);
    if (!opened) return isDamage(code) ? CopyCheck{error, {}} : CopyCheck{{}, error};
    platform::StoreStatement check(*opened, QStringLiteral("PRAGMA quick_check(8)"));
    QStringList problems;
    while (check.isValid() && check.step()) {
        const QString line = check.column(0).toString();
        if (line != QStringLiteral("ok")) problems << line;
    }
    if (!check.error().isEmpty() || !check.isValid()) {
        const QString reason = check.error().isEmpty() ? opened->lastError() : check.error();
        return isDamage(sqlite3_errcode(opened->handle())) ? CopyCheck{reason, {}} : CopyCheck{{}, reason};
    }
    if (!problems.isEmpty()) return {problems.join(QStringLiteral("; ")), {}};
    return {};
}

} // namespace

QDateTime Storage::referenceDate() { return QDateTime(QDate(2023, 7, 1), QTime(0, 0, 0), QTimeZone::utc()); }

Storage::Environment Storage::defaultEnvironment()
{
    Environment environment;
    environment.appGroupURL = [] { return ostrel::appGroupURL(platform::sharedAppGroupIdentifier()); };
    environment.bundle = &platform::Bundle::main();
    environment.defaults = &platform::UserDefaults::standard();
    environment.fatalError = [](const QString& message, const char* file, int line) {
        qFatal("Fatal error: %s: file %s, line %d", qPrintable(message), file, line);
    };
    return environment;
}

Storage::Storage() : Storage(defaultEnvironment()) {}

Storage::~Storage() = default;

Storage::Storage(Environment environment) : m_environment(std::move(environment))
{
    const QDateTime reference = referenceDate();
    m_appGroupURL = m_environment.appGroupURL ? m_environment.appGroupURL() : std::nullopt;
    m_container = std::make_unique<platform::PersistentContainer>(containerName);
    if (!m_appGroupURL) {
        const QString message = QStringLiteral("Unable to determine Storage 'appGroupURL'.");
        log().error(platform::fmt("%s", message));
        if (m_environment.fatalError) m_environment.fatalError(message, __FILE__, __LINE__);
        m_backgroundContext = m_container->newBackgroundContext();
        return;
    }
    const QString storePath = *m_appGroupURL + QLatin1Char('/') + mainFileName;
    // A copy that a kill interrupted; a copy in progress is impossible here, the store is made once per launch.
    for (const QString& fileName : {walFileName, shmFileName, mainFileName}) {
        const QString staging = stagingPath(*m_appGroupURL, fileName);
        platform::AtomicFileWriter::removeStaleCopies(staging);
        if (QFileInfo::exists(staging) && QFile::remove(staging)) log().notice(platform::fmt("Removed the unfinished copy '%s'", staging));
    }

    if (QFileInfo::exists(storePath)) {
        log().notice(QStringLiteral("Storage Container exists ✅"));
        const std::optional<QDateTime> copied = copyDateSetting.read(*m_environment.defaults);
        if (!copied) {
            log().notice(QStringLiteral("Storage Container exists but Copy Date is unknown ⚠️"));
            removeSQLFilesFromAppGroupContainer();
            copySQLFilesFromBundle(reference);
        } else if (*copied < reference) {
            log().notice(QStringLiteral("Storage Container is outdated ⚠️"));
            removeSQLFilesFromAppGroupContainer();
            copySQLFilesFromBundle(reference);
        } else if (const CopyCheck check = inspectCopy(storePath); !check.damage.isEmpty()) {
            log().error(platform::fmt("Storage Container is damaged (%s); copying it again ⚠️", check.damage));
            removeSQLFilesFromAppGroupContainer();
            copySQLFilesFromBundle(reference);
        } else if (!check.unreadable.isEmpty()) {
            log().error(platform::fmt("Storage Container cannot be read now (%s); it is kept as it is ⚠️", check.unreadable));
        } else {
            log().notice(QStringLiteral("Storage Container is up to date ✅"));
        }
    } else {
        log().notice(QStringLiteral("Storage Container must be copied from App Bundle ⚠️"));
        removeSQLFilesFromAppGroupContainer();
        copySQLFilesFromBundle(reference);
    }

    // The catalogue is given data: the copy is opened read-only so that nothing can change it.
    m_container->setPersistentStoreDescriptions({platform::PersistentStoreDescription{storePath, true}});
    m_container->viewContext().setAutomaticallyMergesChangesFromParent(true);
    m_container->loadPersistentStores([](const platform::PersistentStoreDescription&, const QString& error) {
        if (!error.isEmpty()) log().fault(platform::fmt("%s", error));
    });
    m_backgroundContext = m_container->newBackgroundContext();
    m_backgroundContext->setAutomaticallyMergesChangesFromParent(true);
}

QString Storage::bundleCataloguePath() const
{
    return m_environment.bundle ? m_environment.bundle->pathForResource(QStringLiteral("Storage"), QStringLiteral("sqlite")) : QString();
}

QString Storage::catalogueVersion() const
{
    const QFileInfo bundled(bundleCataloguePath());
    return QStringLiteral("%1 %2 %3")
        .arg(referenceDate().toString(Qt::ISODate))
        .arg(bundled.exists() ? bundled.size() : -1)
        .arg(bundled.exists() ? bundled.lastModified().toMSecsSinceEpoch() : -1);
}

CopyCheck Storage::inspectCopy(const QString& copy, bool pagesAlways)
{
    if (!pagesAlways) {
        const CopyCheck check = checkCopy(m_environment, copy, bundleCataloguePath());
        if (!check.damage.isEmpty() || !check.unreadable.isEmpty()) return check;
    }
    // Every page is read once per catalogue: later starts of the same build skip it.
    const QString version = catalogueVersion();
    if (!pagesAlways && checkedCatalogueSetting.read(*m_environment.defaults) == version) return {};
    const CopyCheck pages = checkPages(m_environment, copy);
    if (pages.damage.isEmpty() && pages.unreadable.isEmpty()) {
        log().debug(platform::fmt("Checked every page of '%s'", copy));
        platform::writeSetting(checkedCatalogueSetting, std::optional<QString>(version), *m_environment.defaults);
    }
    return pages;
}

void Storage::removeSQLFilesFromAppGroupContainer()
{
    log().debug(QStringLiteral("removeSQLFilesFromAppGroupContainer 🗑️"));
    for (const QString& fileName : {walFileName, shmFileName, mainFileName}) {
        if (!m_appGroupURL) continue;
        const QString path = *m_appGroupURL + QLatin1Char('/') + fileName;
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) continue;
        // A folder in the catalogue's own place goes with what it holds (a companion's stays, and blocks the copy).
        if (fileName == mainFileName && QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()) {
            log().error(platform::fmt("A folder stands where '%s' belongs; it is removed", path));
            if (!QDir(path).removeRecursively()) log().error(platform::fmt("Unable to remove the folder '%s'", path));
            continue;
        }
        QFile file(path);
        if (!file.remove()) log().debug(platform::fmt("%s", file.errorString()));
    }
}

// Each file is first copied to a hidden name beside its place and then renamed into
// place, so a file under its real name is always whole. The -wal and -shm go in only
// together with a new main file, and no companion of an earlier catalogue may stay
// beside it: SQLite would replay a stale log into the new file.
void Storage::copySQLFilesFromBundle(const QDateTime& referenceDate)
{
    struct Pair {
        QString extension;
        QString fileName;
        bool staged = false;
        QString stagingError; // logged at the pair's turn, so lines keep the order wal, shm, main
    };
    Pair pairs[] = {{QStringLiteral("sqlite-wal"), walFileName, false, {}}, {QStringLiteral("sqlite-shm"), shmFileName, false, {}},
        {QStringLiteral("sqlite"), mainFileName, false, {}}};
    if (!m_appGroupURL) return;
    const QString folder = *m_appGroupURL;

    for (Pair& pair : pairs) {
        const QString source = m_environment.bundle ? m_environment.bundle->pathForResource(QStringLiteral("Storage"), pair.extension) : QString();
        if (source.isEmpty()) continue;
        const QString staging = stagingPath(folder, pair.fileName);
        QFile::remove(staging);
        QString error;
        if (!platform::AtomicFileWriter::copy(source, staging, &error)) {
            pair.stagingError = platform::fmt("Unable to copy '%s': %s", source, error);
            QFile::remove(staging);
            continue;
        }
        pair.staged = true;
    }

    Pair& main = pairs[2];
    if (!main.staged) {
        for (const Pair& pair : pairs) {
            if (!pair.stagingError.isEmpty()) log().error(platform::fmt("%s", pair.stagingError));
            if (pair.staged) QFile::remove(stagingPath(folder, pair.fileName));
        }
        return;
    }

    bool companionsClean = true;
    for (Pair& pair : pairs) {
        const QString destination = folder + QLatin1Char('/') + pair.fileName;
        if (!pair.stagingError.isEmpty()) log().error(platform::fmt("%s", pair.stagingError));
        if (&pair == &main) {
            if (!companionsClean) {
                log().error(platform::fmt("%s", QStringLiteral("%1 was not replaced: a file of the earlier catalogue could not be removed.").arg(pair.fileName)));
                QFile::remove(stagingPath(folder, pair.fileName));
                return;
            }
        }
        QString error;
        if (pair.staged && moveIntoPlace(stagingPath(folder, pair.fileName), destination, &error)) {
            log().notice(platform::fmt("Copied successfully: %s ✅", pair.fileName));
            continue;
        }
        if (pair.staged) {
            log().error(platform::fmt("%s", error));
            QFile::remove(stagingPath(folder, pair.fileName));
        }
        if (&pair == &main) return;
        if (QFileInfo::exists(destination) && !QFile::remove(destination)) companionsClean = false;
    }

    platform::writeSetting(copyDateSetting, std::optional<QDateTime>(referenceDate), *m_environment.defaults);
    // The new copy's pages, checked once now so that later starts need not.
    if (const CopyCheck check = inspectCopy(folder + QLatin1Char('/') + mainFileName, true); !check.damage.isEmpty() || !check.unreadable.isEmpty())
        log().error(platform::fmt("The new copy of the catalogue fails SQLite's check (%s)", check.damage + check.unreadable));
}

} // namespace glyphary
