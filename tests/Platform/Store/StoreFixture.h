#pragma once
// A small store file made in a temporary folder: the entity "EntityItem" with a
// few text, flag and group columns, optionally with the trigram side table.
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <vector>

namespace storetests {

struct FixtureRow {
    QVariant name;
    QVariant searchString;
    QVariant groupRawValue;
    QVariant excludedFromSearch;
};

class StoreFixture {
public:
    // Writes the rows (rowid 1, 2, ... in order); false on any SQLite error.
    bool create(const std::vector<FixtureRow>& rows, bool withTrigramIndex = false, bool wal = false);
    QString path() const { return m_dir.path() + QStringLiteral("/Storage.sqlite"); }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

} // namespace storetests
