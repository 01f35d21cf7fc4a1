#pragma once
// A small catalogue in a temporary app-group container, written with the
// catalogue's own column list, and the widget values and environments the
// tests build widgets with.
#include "Widgets/Shared/WidgetStorage.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <vector>

namespace widgettests {

struct Row {
    Row(QVariant name, QVariant symbol, QVariant joinedUnicodes, qint32 groupRawValue, bool isInvisible = false, bool excludedFromSearch = false,
        QVariant sfSymbolName = {})
        : name(std::move(name)), symbol(std::move(symbol)), joinedUnicodes(std::move(joinedUnicodes)), groupRawValue(groupRawValue),
          isInvisible(isInvisible), excludedFromSearch(excludedFromSearch), sfSymbolName(std::move(sfSymbolName))
    {
    }
    QVariant name;
    QVariant symbol;
    QVariant joinedUnicodes;
    qint32 groupRawValue = 0;
    bool isInvisible = false;
    bool excludedFromSearch = false;
    QVariant sfSymbolName;
};

// The rows every widget test picks from: each group the widgets tell apart, the flags that
// hide an entity, "Flag"/"flag" and "Cross" names, a NULL name, no glyph and no code points.
std::vector<Row> catalogueRows();

class Container {
public:
    // An empty container folder (no store file).
    Container();
    // Writes Storage.sqlite with the rows; false on any SQLite error.
    bool writeStore(const std::vector<Row>& rows);
    // Writes a file that is no SQLite database under the store's name.
    bool writeDamagedStore();
    // Writes a database of another schema (an EntityItem table without the widgets' columns).
    bool writeForeignStore();
    QString path() const { return m_dir.path(); }
    QString storePath() const { return m_dir.path() + QStringLiteral("/Storage.sqlite"); }
    widgets::WidgetStorage::Environment environment() const;

private:
    QTemporaryDir m_dir;
};

// The joinedUnicodes of the rows a widget may show ("-" for a row without them), sorted.
QStringList expectedPicks(const QString& widget);

} // namespace widgettests
