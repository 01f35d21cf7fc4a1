#pragma once
// A typed filter on the attributes of one entity: comparisons, list membership,
// literal substring tests, nil tests and their combinations. Values never become
// SQL text; they are bound as parameters when the predicate is compiled.
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

namespace platform {

class Predicate {
public:
    enum class Kind { truePredicate, falsePredicate, equal, in, contains, notContains, isNil, isNotNil, conjunction, disjunction, negation };

    // Always true (no filter).
    Predicate();

    static Predicate alwaysTrue();
    static Predicate alwaysFalse();
    // attribute == value; a null value means the nil test.
    static Predicate equal(const QString& attribute, const QVariant& value);
    // attribute IN values; an empty list matches nothing.
    static Predicate in(const QString& attribute, const QVariantList& values);
    // A literal, case-sensitive substring test; a nil attribute never contains anything.
    static Predicate contains(const QString& attribute, const QString& term);
    // The negation of contains: a nil attribute does not contain the term.
    static Predicate notContains(const QString& attribute, const QString& term);
    static Predicate isNil(const QString& attribute);
    static Predicate isNotNil(const QString& attribute);
    static Predicate andPredicate(std::vector<Predicate> subpredicates);
    static Predicate orPredicate(std::vector<Predicate> subpredicates);
    static Predicate notPredicate(const Predicate& predicate);

    Kind kind() const { return m_kind; }
    const QString& attribute() const { return m_attribute; }
    const QVariant& value() const { return m_value; }
    const QVariantList& values() const { return m_values; }
    const std::vector<Predicate>& subpredicates() const { return *m_subpredicates; }

    // Readable form for logs ("searchString CONTAINS \"arrow\"").
    QString description() const;

private:
    explicit Predicate(Kind kind);
    Kind m_kind;
    QString m_attribute;
    QVariant m_value;
    QVariantList m_values;
    std::shared_ptr<const std::vector<Predicate>> m_subpredicates;
};

Predicate operator&&(const Predicate& lhs, const Predicate& rhs);
Predicate operator||(const Predicate& lhs, const Predicate& rhs);
Predicate operator!(const Predicate& predicate);

} // namespace platform
