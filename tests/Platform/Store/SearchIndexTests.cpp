#include "Platform/Store/EntityDescription.h"
#include "Platform/Store/EntityItemTable.h"
#include "Platform/Store/PersistentContainer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using platform::FetchRequest;
using platform::PersistentContainer;
using platform::Predicate;

namespace {

// The generated catalogue, when this build has made it.
QString generatedCatalogue() { return QStringLiteral(GLYPHARY_BINARY_DIR "/share/glyphary/Storage.sqlite"); }

std::unique_ptr<PersistentContainer> open(const QString& path)
{
    auto container = std::make_unique<PersistentContainer>("Storage");
    container->setPersistentStoreDescriptions({{path, true}});
    container->loadPersistentStores({});
    return container;
}

std::vector<qint64> ids(PersistentContainer& container, const QString& term)
{
    FetchRequest request("EntityItem");
    request.predicate = Predicate::contains("searchString", term);
    request.fetchBatchSize = 16;
    return container.viewContext().fetch(request).objectIDs();
}

std::vector<qint64> searchIds(PersistentContainer& container, const QString& term, int limit, int batchSize)
{
    FetchRequest request("EntityItem");
    const Predicate searchable = Predicate::equal("excludedFromSearch", false) || Predicate::isNil("excludedFromSearch");
    request.predicate = searchable && Predicate::contains("searchString", term);
    request.fetchBatchSize = batchSize;
    request.fetchLimit = limit;
    if (batchSize == 0) request.propertiesToFetch = {"name"};
    const auto results = container.viewContext().fetch(request);
    std::vector<qint64> found;
    for (int i = 0; i < results.count(); ++i) found.push_back(results.at(i).objectID());
    return found;
}

// SQLite's own instr() over the table, outside the store layer: the meaning of CONTAINS.
std::vector<qint64> instrIds(sqlite3* db, const QString& term)
{
    std::vector<qint64> found;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT rowid FROM EntityItem WHERE instr(searchString, ?) > 0 ORDER BY rowid", -1, &statement, nullptr);
    const QByteArray text = term.toUtf8();
    sqlite3_bind_text(statement, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW) found.push_back(sqlite3_column_int64(statement, 0));
    sqlite3_finalize(statement);
    return found;
}

TEST(SearchIndexTest, SideTablesAnswerEveryContainsAsThePlainScanOnTheCatalogue)
{
    if (!QFile::exists(generatedCatalogue())) GTEST_SKIP() << "no generated catalogue in this build";
    // The shipped file as it is, against a copy without its side tables.
    QTemporaryDir dir;
    const QString plainPath = dir.path() + "/plain.sqlite";
    sqlite3* source = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(generatedCatalogue()).constData(), &source, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3* copy = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(plainPath).constData(), &copy), SQLITE_OK);
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
    sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    QString dropError;
    ASSERT_TRUE(platform::entityItem::searchSideTables().drop(copy, &dropError)) << dropError.toStdString();
    sqlite3_close(copy);
    sqlite3_close(source);
    auto plain = open(plainPath);
    auto indexed = open(generatedCatalogue());
    ASSERT_TRUE(indexed->viewContext().entity("EntityItem")->trigramIndexedAttributes.contains("searchString"));
    ASSERT_TRUE(indexed->viewContext().entity("EntityItem")->chunkedAttributes.contains("searchString"));
    ASSERT_FALSE(indexed->viewContext().entity("EntityItem")->columnsTable.isEmpty());
    ASSERT_TRUE(plain->viewContext().entity("EntityItem")->trigramIndexedAttributes.isEmpty());
    ASSERT_TRUE(plain->viewContext().entity("EntityItem")->chunkedAttributes.isEmpty());
    ASSERT_TRUE(plain->viewContext().entity("EntityItem")->columnsTable.isEmpty());

    // Fixed terms and substrings of real search strings at several offsets and lengths, and their upper-case forms.
    QStringList terms{"arrow", "latin small", "u+1f6", "face", "zzqxjv", "Face", " a ", "\"x\"", "ette", "4e00",
        // Terms of one or two code points: the chunk tables' case.
        "a", "一", "é", "ß", "😀", "🇩🇪", "%", "_", "zq", "ä", "\n", "A", "e\n", "\nu", "1", "-", ""};
    FetchRequest sample("EntityItem");
    sample.propertiesToFetch = {"searchString"};
    const auto rows = plain->viewContext().fetch(sample).rows();
    for (int i = 0; i < rows.size(); i += 4999) {
        const QString text = rows.at(i).string("searchString").value_or(QString());
        for (int length : {3, 4, 7}) {
            if (text.size() >= length + 2) terms << text.mid(2, length) << text.mid(2, length).toUpper();
        }
    }
    for (int i = 0; i < rows.size(); i += 7919) {
        const QString text = rows.at(i).string("searchString").value_or(QString());
        const auto scalars = text.toUcs4();
        for (qsizetype at : {qsizetype(0), scalars.size() / 2, scalars.size() - 2}) {
            if (at < 0 || at + 2 > scalars.size()) continue;
            const auto* start = reinterpret_cast<const char32_t*>(scalars.constData()) + at;
            terms << QString::fromUcs4(start, 1) << QString::fromUcs4(start, 2);
        }
        if (!scalars.isEmpty()) terms << QString::fromUcs4(reinterpret_cast<const char32_t*>(scalars.constData()) + scalars.size() - 1, 1);  // the glyph
    }
    sqlite3* reference = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(plainPath).constData(), &reference, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    for (const QString& term : terms) {
        const auto expected = ids(*plain, term);
        EXPECT_EQ(ids(*indexed, term), expected) << term.toStdString();
        if (!term.isEmpty()) {
            EXPECT_EQ(expected, instrIds(reference, term)) << term.toStdString();
        }
        // The browser's search fetch: only searchable rows, at most 128, and the same without a batch size.
        EXPECT_EQ(searchIds(*indexed, term, 128, 16), searchIds(*plain, term, 128, 16)) << term.toStdString();
        EXPECT_EQ(searchIds(*indexed, term, 0, 0), searchIds(*plain, term, 0, 0)) << term.toStdString();
        FetchRequest negated("EntityItem");
        negated.predicate = Predicate::notContains("searchString", term) && Predicate::equal("groupRawValue", 0);
        negated.fetchBatchSize = 16;
        EXPECT_EQ(indexed->viewContext().fetch(negated).objectIDs(), plain->viewContext().fetch(negated).objectIDs()) << term.toStdString();
    }
    sqlite3_close(reference);
    // The pasted glyph finds its own row.
    EXPECT_FALSE(searchIds(*indexed, "一", 128, 16).empty());
}

} // namespace
