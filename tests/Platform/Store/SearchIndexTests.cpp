#include "Catalogue/SearchIndex.h"
#include "Platform/Store/EntityDescription.h"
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

TEST(SearchIndexTest, IndexedContainsEqualsThePlainScanOnTheCatalogue)
{
    if (!QFile::exists(generatedCatalogue())) GTEST_SKIP() << "no generated catalogue in this build";
    QTemporaryDir dir;
    const QString plainPath = dir.path() + "/plain.sqlite";
    const QString indexedPath = dir.path() + "/indexed.sqlite";
    sqlite3* source = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(generatedCatalogue()).constData(), &source, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    for (const QString& target : {plainPath, indexedPath}) {
        sqlite3* copy = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(target).constData(), &copy), SQLITE_OK);
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
        sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        sqlite3_exec(copy, "DROP TABLE IF EXISTS EntityItem_searchString_trigram;", nullptr, nullptr, nullptr);
        if (target == indexedPath) {
            ASSERT_TRUE(catalogue::buildSearchIndex(copy)) << sqlite3_errmsg(copy);
        }
        sqlite3_close(copy);
    }
    sqlite3_close(source);
    auto plain = open(plainPath);
    auto indexed = open(indexedPath);
    ASSERT_TRUE(indexed->viewContext().entity("EntityItem")->trigramIndexedAttributes.contains("searchString"));
    ASSERT_TRUE(plain->viewContext().entity("EntityItem")->trigramIndexedAttributes.isEmpty());

    // Fixed terms and substrings of real search strings at several offsets and lengths, and their upper-case forms.
    QStringList terms{"arrow", "latin small", "u+1f6", "face", "zzqxjv", "Face", " a ", "\"x\"", "ette", "4e00"};
    FetchRequest sample("EntityItem");
    sample.propertiesToFetch = {"searchString"};
    const auto rows = plain->viewContext().fetch(sample).rows();
    for (int i = 0; i < rows.size(); i += 4999) {
        const QString text = rows.at(i).string("searchString").value_or(QString());
        for (int length : {3, 4, 7}) {
            if (text.size() >= length + 2) terms << text.mid(2, length) << text.mid(2, length).toUpper();
        }
    }
    for (const QString& term : terms) EXPECT_EQ(ids(*indexed, term), ids(*plain, term)) << term.toStdString();
}

} // namespace
