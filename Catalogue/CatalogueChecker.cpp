/*
 * Collects faults as readable lines instead of stopping at the first one. rowProblems() judges a
 * row by itself, while problems() runs it over the rows and adds what only the whole set can show:
 * repeated identities and an empty catalogue. The language order and the search formatting come
 * from the same functions the builder uses, so a change there moves both sides together.
 */
#include "Catalogue/CatalogueChecker.h"

#include "Catalogue/CatalogueBuilder.h"
#include "Platform/StringCoding.h"
#include "Glyphary/Schema/EntityGroupTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace catalogue {

namespace {

// An empty array passes. The language positions must rise strictly: "en" then "it" (0, 3) is
// accepted, the reverse is not.
bool isCommentList(const QString& json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isArray()) return false;
    // Starting at -1 also rejects an unknown language in the first record, because indexOf()
    // returns -1 for it.
    qsizetype lastLanguage = -1;
    for (const QJsonValue& value : document.array()) {
        const QJsonObject object = value.toObject();
        if (!value.isObject() || !object.value(QLatin1String("lang")).isString() || !object.value(QLatin1String("text")).isString()) return false;
        const qsizetype language = CatalogueBuilder::languages().indexOf(object.value(QLatin1String("lang")).toString());
        if (language <= lastLanguage) return false;  // unknown, repeated or out of order
        lastLanguage = language;
    }
    return true;
}

} // namespace

QStringList CatalogueChecker::rowProblems(const CatalogueRow& row)
{
    QStringList found;
    const QString who = QStringLiteral("row '%1'").arg(row.joinedUnicodes);
    const std::pair<const char*, const QString*> forms[] = {
        {"unicodesData", &row.unicodesData}, {"decimalsData", &row.decimalsData}, {"htmlHexsData", &row.htmlHexsData},
        {"htmlDecimalsData", &row.htmlDecimalsData}, {"htmlEntitiesData", &row.htmlEntitiesData}, {"swiftsData", &row.swiftsData},
        {"utf8ValuesData", &row.utf8ValuesData}, {"utf16ValuesData", &row.utf16ValuesData}, {"utf32ValuesData", &row.utf32ValuesData},
    };
    for (const auto& [column, value] : forms)
        if (!platform::stringArrayFrom(value->toUtf8())) found.append(who + QStringLiteral(": %1 is no JSON string array").arg(QLatin1String(column)));
    if (!isCommentList(row.commentsData)) found.append(who + QStringLiteral(": commentsData is no list of comments"));
    if (row.joinedUnicodes.isEmpty() || row.symbol.isEmpty() || row.name.isEmpty()) found.append(who + QStringLiteral(": empty name, symbol or code points"));
    if (!row.searchString.contains(platform::searchableFormatted(row.joinedUnicodes)))
        found.append(who + QStringLiteral(": searchString lacks its code points"));
    // Compares whole lines, because a glyph such as "a" would turn up inside almost any name.
    // Control characters have no searchable form and are exempt.
    if (!row.searchString.split(u'\n').contains(CatalogueBuilder::searchableSymbol(row.symbol)) && !CatalogueBuilder::searchableSymbol(row.symbol).isEmpty())
        found.append(who + QStringLiteral(": searchString lacks its glyph"));
    // A negative group is refused even if the table knows it.
    if (!platform::entityGroups::find(row.groupRawValue) || row.groupRawValue < 0)
        found.append(who + QStringLiteral(": no collection group %1").arg(row.groupRawValue));
    const bool inSymbolGroup = row.groupRawValue == platform::entityGroups::rawValueOf::supplementaryPrivateUseAreaB;
    // Works both ways: a row of the symbol group needs a symbol name, and a row of another group
    // must not have one.
    if (inSymbolGroup != !row.sfSymbolName.isEmpty()) found.append(who + QStringLiteral(": symbol name and group disagree"));
    return found;
}

QStringList CatalogueChecker::problems(const std::vector<CatalogueRow>& rows)
{
    QStringList found;
    QSet<QString> identities;
    for (const CatalogueRow& row : rows) {
        found += rowProblems(row);
        // The group is part of the identity, since the same code points may stand once in their
        // block and once among the emoji.
        const QString identity = QString::number(row.groupRawValue) + u' ' + row.joinedUnicodes;
        if (identities.contains(identity)) found.append(QStringLiteral("row '%1': twice in group %2").arg(row.joinedUnicodes).arg(row.groupRawValue));
        identities.insert(identity);
    }
    if (rows.empty()) found.append(QStringLiteral("the catalogue has no rows"));
    return found;
}

} // namespace catalogue
