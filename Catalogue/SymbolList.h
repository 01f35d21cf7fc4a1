#pragma once
// The symbols of the private-use block that holds them: a code point of
// Supplementary Private Use Area-B, the symbol's name and an optional display
// name. They come from a list file or from an icon theme's symbolic icons.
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
    // Every symbolic icon of an icon theme folder, sorted by name, numbered from
    // U+100000 on; the icon name is the symbol name ("edit-copy-symbolic"), its
    // words the display name ("Edit Copy"). A folder without such icons fails.
    bool loadIconTheme(const QString& themeFolder, QString* error);
    const std::vector<SymbolEntry>& entries() const { return m_entries; }

private:
    std::vector<SymbolEntry> m_entries;
};

} // namespace catalogue
