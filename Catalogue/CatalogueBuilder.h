#pragma once
// Turns the parsed inputs into catalogue rows: one per assigned code point of
// the blocks the application lists, one per symbol of the symbol list and one
// per fully-qualified emoji.
#include "Catalogue/CatalogueRow.h"
#include "Catalogue/CldrAnnotations.h"
#include "Catalogue/EmojiTestFile.h"
#include "Catalogue/HtmlEntityTable.h"
#include "Catalogue/SymbolList.h"
#include "Catalogue/UnicodeCharacterDatabase.h"

#include <QList>
#include <QStringList>
#include <array>
#include <vector>

namespace catalogue {

class CatalogueBuilder {
public:
    // The comment languages, in the order comments are stored.
    static const QStringList& languages();

    CatalogueBuilder(const UnicodeCharacterDatabase& database, const EmojiTestFile& emoji,
        const std::array<CldrAnnotations, 5>& annotations, const HtmlEntityTable& entities, const SymbolList& symbols);

    std::vector<CatalogueRow> build();

    // Blocks of the character database that no group lists, and groups whose block the database lacks.
    const QStringList& blocksLeftOut() const { return m_blocksLeftOut; }
    const QStringList& groupsWithoutBlock() const { return m_groupsWithoutBlock; }

    // "U+0041", several scalars joined by one space.
    static QString joinedUnicodes(const QList<char32_t>& scalars);
    // "grinning face" -> "Grinning Face", "flag: Germany" -> "Flag: Germany"; short joining words stay lower case.
    static QString titleCased(const QString& text);
    // The glyph as the search string holds it, so that a pasted character or emoji finds its
    // row; empty for control characters, which no search field holds and no text column should.
    static QString searchableSymbol(const QString& symbol);

private:
    struct RowInput {
        QList<char32_t> scalars;
        QString name;
        qint32 group = 0;
        QStringList searchTerms;  // added after the name
        QString englishComment;
        QString sfSymbolName;
        bool isInvisible = false;
        bool needsSerifs = false;
        bool excludedFromSearch = false;
    };
    CatalogueRow makeRow(const RowInput& input) const;
    RowInput characterInput(const UnicodeCharacter& character, qint32 group) const;
    QString englishComment(char32_t code) const;

    const UnicodeCharacterDatabase& m_database;
    const EmojiTestFile& m_emoji;
    const std::array<CldrAnnotations, 5>& m_annotations;
    const HtmlEntityTable& m_entities;
    const SymbolList& m_symbols;
    QStringList m_blocksLeftOut;
    QStringList m_groupsWithoutBlock;
};

} // namespace catalogue
