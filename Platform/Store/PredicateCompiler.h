#pragma once
// Turns a predicate into an SQL condition on one entity's table. Attribute names
// are checked against the entity's real columns and quoted; every value is a
// bound parameter. Each condition it writes is 0 or 1, never NULL, so NOT is a
// plain two-valued negation (a nil attribute neither equals nor contains anything).
#include "Platform/Store/EntityDescription.h"
#include "Platform/Store/Predicate.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <optional>

namespace platform {

class PredicateCompiler {
public:
    explicit PredicateCompiler(const EntityDescription& entity) : m_entity(entity) {}

    // Appends the condition to sql and its values to parameters; false (and error) for an unknown attribute.
    bool compile(const Predicate& predicate, QString& sql, QList<QVariant>& parameters, QString* error) const;

    // Whether a CONTAINS of this term on this attribute is answered by the trigram side table.
    bool usesTrigramIndex(const QString& attribute, const QString& term) const;

    // A CONTAINS that every row the predicate finds must pass (the predicate itself or a part of
    // its conjunctions) and that the attribute's chunk table can test first: one the trigram index
    // does not answer, on an entity whose attributes the chunk table's columns don't shadow.
    struct ChunkFilter {
        QString attribute;
        QString term;
    };
    std::optional<ChunkFilter> chunkFilter(const Predicate& predicate) const;

    // Every attribute the predicate tests.
    static QSet<QString> referencedAttributes(const Predicate& predicate);
    // Whether any part of the predicate is a CONTAINS or NOT CONTAINS.
    static bool testsSubstrings(const Predicate& predicate);

private:
    bool column(const QString& attribute, QString& quoted, QString* error) const;
    const EntityDescription& m_entity;
};

} // namespace platform
