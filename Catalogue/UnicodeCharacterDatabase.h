#pragma once
// What the generator reads of the Unicode character database: assigned code
// points with their names and categories, the blocks, the name aliases, the
// informal aliases and notes of the names list, the default-ignorable code
// points and the Unihan definitions.
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace catalogue {

struct UnicodeCharacter {
    char32_t code = 0;
    QString name;      // the Unicode name; algorithmic and alias names already resolved
    QString category;  // General_Category ("Lu", "Cc")
};

struct UnicodeBlock {
    char32_t first = 0;
    char32_t last = 0;
    QString name;
};

class UnicodeCharacterDatabase {
public:
    // Each returns false with `error` naming the file when it is missing or malformed.
    // Load the name aliases before the character data: control characters are named by them.
    bool loadNameAliases(const QString& path, QString* error);
    bool loadUnicodeData(const QString& path, QString* error);
    bool loadBlocks(const QString& path, QString* error);
    bool loadNamesList(const QString& path, QString* error);
    bool loadDerivedCoreProperties(const QString& path, QString* error);
    bool loadUnihanDefinitions(const QString& path, QString* error);

    const std::vector<UnicodeCharacter>& characters() const { return m_characters; }
    const std::vector<UnicodeBlock>& blocks() const { return m_blocks; }
    std::optional<UnicodeBlock> block(const QString& name) const;

    // Every alias of NameAliases.txt and every informal alias ("= ...") of the names list.
    QStringList aliases(char32_t code) const;
    QStringList informalAliases(char32_t code) const { return m_informalAliases.value(code); }
    QStringList notes(char32_t code) const { return m_notes.value(code); }
    QString definition(char32_t code) const { return m_definitions.value(code); }
    bool isDefaultIgnorable(char32_t code) const;

    static QString hangulSyllableName(char32_t code);

private:
    std::vector<UnicodeCharacter> m_characters;
    std::vector<UnicodeBlock> m_blocks;
    QHash<char32_t, QStringList> m_nameAliases;
    QHash<char32_t, QString> m_controlNames;
    QHash<char32_t, QStringList> m_informalAliases;
    QHash<char32_t, QStringList> m_notes;
    QHash<char32_t, QString> m_definitions;
    std::vector<std::pair<char32_t, char32_t>> m_defaultIgnorable;
};

} // namespace catalogue
