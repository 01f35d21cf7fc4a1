/*
 * Walks a predicate tree recursively, appending SQL text and, in the same left-to-right order, the
 * values for its question marks. The other methods answer questions about a predicate before it
 * runs: which index serves a substring test, whether chunks can narrow the rows first, and which
 * attributes are read. They depend on the marks that SearchSideTables::detect leaves on the
 * entity. The compiler holds only a reference to that entity, which must outlive it. After a
 * failed compile, sql and parameters may hold a partial condition and must be discarded.
 */
#include "Platform/Store/PredicateCompiler.h"

#include "Platform/Store/SearchSideTables.h"
#include "Platform/Store/StoreConnection.h"

#include <algorithm>

namespace platform {

// Identifiers cannot be bound as parameters, so a name enters the SQL only after it is found on
// the entity and quoted. On failure quoted is left untouched.
bool PredicateCompiler::column(const QString& attribute, QString& quoted, QString* error) const
{
    if (!m_entity.hasAttribute(attribute)) {
        if (error) *error = QStringLiteral("The entity \"%1\" has no attribute \"%2\".").arg(m_entity.name, attribute);
        return false;
    }
    quoted = quotedIdentifier(attribute);
    return true;
}

// Length is counted in code points, not UTF-16 units: one character outside the basic plane plus
// "a" has size() 3 but only two code points, so it is scanned.
bool PredicateCompiler::usesTrigramIndex(const QString& attribute, const QString& term) const
{
    // The trigram index finds every occurrence of a term of at least three code points;
    // shorter terms (and NUL, which the tokenizer does not see) are scanned with store_contains().
    return m_entity.trigramIndexedAttributes.contains(attribute) && term.toUcs4().size() >= 3 && !term.contains(QChar(u'\0'));
}

// Only conjunctions are searched, since a row found through an OR may fail this part of it. For a
// == 1 AND b CONTAINS "xy", with b chunked, the result is {b, "xy"}; with OR it is nothing. The
// first usable part wins, and compile() still writes the exact row test for it.
std::optional<PredicateCompiler::ChunkFilter> PredicateCompiler::chunkFilter(const Predicate& predicate) const
{
    switch (predicate.kind()) {
    case Predicate::Kind::contains: {
        const QString term = predicate.value().toString();
        if (term.isEmpty() || !m_entity.chunkedAttributes.contains(predicate.attribute()) || usesTrigramIndex(predicate.attribute(), term))
            return std::nullopt;
        // Compiled conditions name columns without a table, so an entity attribute with one of
        // these names would be ambiguous once the chunk table is joined.
        for (const QString& column : {SearchSideTables::firstRowid, SearchSideTables::lastRowid, SearchSideTables::joinedValues})
            if (m_entity.hasAttribute(column)) return std::nullopt;
        return ChunkFilter{predicate.attribute(), term};
    }
    case Predicate::Kind::conjunction:
        for (const Predicate& part : predicate.subpredicates())
            if (auto filter = chunkFilter(part)) return filter;
        return std::nullopt;
    default: return std::nullopt;
    }
}

QSet<QString> PredicateCompiler::referencedAttributes(const Predicate& predicate)
{
    QSet<QString> found;
    switch (predicate.kind()) {
    case Predicate::Kind::truePredicate:
    case Predicate::Kind::falsePredicate: break;
    case Predicate::Kind::conjunction:
    case Predicate::Kind::disjunction:
    case Predicate::Kind::negation:
        for (const Predicate& part : predicate.subpredicates()) found.unite(referencedAttributes(part));
        break;
    // The remaining kinds each test one attribute. A new kind without one needs its own case, or
    // an empty name lands in the set.
    default: found.insert(predicate.attribute());
    }
    return found;
}

bool PredicateCompiler::testsSubstrings(const Predicate& predicate)
{
    switch (predicate.kind()) {
    case Predicate::Kind::contains:
    case Predicate::Kind::notContains: return true;
    case Predicate::Kind::conjunction:
    case Predicate::Kind::disjunction:
    case Predicate::Kind::negation: {
        const auto& parts = predicate.subpredicates();
        return std::any_of(parts.cbegin(), parts.cend(), [](const Predicate& part) { return testsSubstrings(part); });
    }
    default: return false;
    }
}

bool PredicateCompiler::compile(const Predicate& predicate, QString& sql, QList<QVariant>& parameters, QString* error) const
{
    QString quoted;
    switch (predicate.kind()) {
    case Predicate::Kind::truePredicate: sql += QStringLiteral("1"); return true;
    case Predicate::Kind::falsePredicate: sql += QStringLiteral("0"); return true;
    case Predicate::Kind::equal:
        if (!column(predicate.attribute(), quoted, error)) return false;
        // With = a nil attribute would give NULL, and NOT NULL is still NULL; IS gives 0, which
        // negates to 1.
        sql += QStringLiteral("(%1 IS ?)").arg(quoted);
        parameters << predicate.value();
        return true;
    case Predicate::Kind::isNil:
    case Predicate::Kind::isNotNil:
        if (!column(predicate.attribute(), quoted, error)) return false;
        sql += QStringLiteral("(%1 %2)").arg(quoted, predicate.kind() == Predicate::Kind::isNil ? QStringLiteral("IS NULL") : QStringLiteral("IS NOT NULL"));
        return true;
    case Predicate::Kind::in: {
        if (!column(predicate.attribute(), quoted, error)) return false;
        QStringList marks;
        bool withNil = false;
        // Nulls are taken out because IN never matches NULL. The values {1, null, 2} become ((a IS
        // NOT NULL AND a IN (?,?)) OR (a IS NULL)), with 1 and 2 bound.
        for (const QVariant& value : predicate.values()) {
            if (value.isNull()) {
                withNil = true;
                continue;
            }
            marks << QStringLiteral("?");
            parameters << value;
        }
        QStringList alternatives;
        if (!marks.isEmpty()) alternatives << QStringLiteral("(%1 IS NOT NULL AND %1 IN (%2))").arg(quoted, marks.join(QLatin1Char(',')));
        if (withNil) alternatives << QStringLiteral("(%1 IS NULL)").arg(quoted);
        sql += alternatives.isEmpty() ? QStringLiteral("0") : QLatin1Char('(') + alternatives.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        return true;
    }
    case Predicate::Kind::contains:
    case Predicate::Kind::notContains: {
        if (!column(predicate.attribute(), quoted, error)) return false;
        const QString term = predicate.value().toString();
        QString condition;
        // An empty term counts as contained nowhere, so CONTAINS finds no row and NOT CONTAINS
        // finds every row.
        if (term.isEmpty()) {
            condition = QStringLiteral("0");
        } else if (usesTrigramIndex(predicate.attribute(), term)) {
            const QString table = quotedIdentifier(SearchSideTables::trigramTableName(m_entity.name, predicate.attribute()));
            condition = QStringLiteral("(rowid IN (SELECT rowid FROM %1 WHERE %1 MATCH ?))").arg(table);
            // Inside double quotes FTS5 reads words such as OR and signs such as * literally; an
            // inner quote must be doubled, so a"bc is bound as "a""bc".
            QString phrase = term;
            phrase.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            parameters << QVariant(QLatin1Char('"') + phrase + QLatin1Char('"'));
        } else {
            condition = QStringLiteral("store_contains(%1, ?)").arg(quoted);
            parameters << QVariant(term);
        }
        sql += predicate.kind() == Predicate::Kind::contains ? condition : QStringLiteral("(NOT ") + condition + QLatin1Char(')');
        return true;
    }
    case Predicate::Kind::conjunction:
    case Predicate::Kind::disjunction: {
        const bool conjunction = predicate.kind() == Predicate::Kind::conjunction;
        const auto& parts = predicate.subpredicates();
        if (parts.empty()) {
            sql += conjunction ? QStringLiteral("1") : QStringLiteral("0");
            return true;
        }
        // The parentheses keep an OR group whole when it sits inside an AND, which binds tighter.
        sql += QLatin1Char('(');
        for (size_t i = 0; i < parts.size(); ++i) {
            if (i > 0) sql += conjunction ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
            if (!compile(parts[i], sql, parameters, error)) return false;
        }
        sql += QLatin1Char(')');
        return true;
    }
    case Predicate::Kind::negation:
        sql += QStringLiteral("(NOT ");
        if (!compile(predicate.subpredicates().front(), sql, parameters, error)) return false;
        sql += QLatin1Char(')');
        return true;
    }
    return false;
}

} // namespace platform
