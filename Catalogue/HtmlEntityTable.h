#pragma once
// The HTML named character references, by the text they stand for.
#include <QHash>
#include <QString>
#include <QStringList>

namespace catalogue {

class HtmlEntityTable {
public:
    // Lines "name;<tab>U+XXXX[ U+YYYY]"; "#" starts a comment line.
    bool load(const QString& path, QString* error);
    // "&amp;" and the other names whose value is exactly `text`: all-lower-case names
    // first, then shorter ones, then alphabetical.
    QStringList references(const QString& text) const { return m_references.value(text); }

private:
    QHash<QString, QStringList> m_references;
};

} // namespace catalogue
