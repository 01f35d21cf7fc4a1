#pragma once
// The symbols of the private-use block that holds them: a code point of
// Supplementary Private Use Area-B, the symbol's name and an optional display name.
#include <QString>
#include <vector>

namespace catalogue {

struct SymbolEntry {
    char32_t code = 0;
    QString symbolName;   // "heart.fill"
    QString displayName;  // the row's name; the symbol name when the list gives none
};

class SymbolList {
public:
    // Lines "U+XXXXXX<tab>symbol.name[<tab>Display Name]"; "#" starts a comment line.
    bool load(const QString& path, QString* error);
    const std::vector<SymbolEntry>& entries() const { return m_entries; }

private:
    std::vector<SymbolEntry> m_entries;
};

} // namespace catalogue
