/*
 * Builds filter trees through named factories and renders them as readable text. Each factory
 * picks a kind and fills just the fields that kind uses: an attribute with a value or a list, or
 * child predicates. Children sit in a shared constant vector, so copying a predicate copies a
 * pointer to its subtree, not the subtree itself. The compiler reads the same kinds and fields, so
 * a new kind needs a case there as well as in description().
 */
#include "Platform/Store/Predicate.h"

#include <QStringList>

namespace platform {

Predicate::Predicate() : Predicate(Kind::truePredicate) {}

// Even a leaf gets an empty child vector, because subpredicates() dereferences the pointer without
// a check.
Predicate::Predicate(Kind kind) : m_kind(kind), m_subpredicates(std::make_shared<const std::vector<Predicate>>()) {}

Predicate Predicate::alwaysTrue() { return Predicate(Kind::truePredicate); }
Predicate Predicate::alwaysFalse() { return Predicate(Kind::falsePredicate); }

Predicate Predicate::equal(const QString& attribute, const QVariant& value)
{
    // A null value never reaches Kind::equal through this factory: the result has kind isNil and
    // an unset value().
    if (value.isNull()) return isNil(attribute);
    Predicate p(Kind::equal);
    p.m_attribute = attribute;
    p.m_value = value;
    return p;
}

// Nulls and duplicates in the list are kept as given; the compiler later gives nulls a test of
// their own.
Predicate Predicate::in(const QString& attribute, const QVariantList& values)
{
    Predicate p(Kind::in);
    p.m_attribute = attribute;
    p.m_values = values;
    return p;
}

Predicate Predicate::contains(const QString& attribute, const QString& term)
{
    Predicate p(Kind::contains);
    p.m_attribute = attribute;
    p.m_value = term;
    return p;
}

// A kind of its own, yet it compiles to the same SQL as !contains(attribute, term).
Predicate Predicate::notContains(const QString& attribute, const QString& term)
{
    Predicate p(Kind::notContains);
    p.m_attribute = attribute;
    p.m_value = term;
    return p;
}

Predicate Predicate::isNil(const QString& attribute)
{
    Predicate p(Kind::isNil);
    p.m_attribute = attribute;
    return p;
}

Predicate Predicate::isNotNil(const QString& attribute)
{
    Predicate p(Kind::isNotNil);
    p.m_attribute = attribute;
    return p;
}

Predicate Predicate::andPredicate(std::vector<Predicate> subpredicates)
{
    Predicate p(Kind::conjunction);
    p.m_subpredicates = std::make_shared<const std::vector<Predicate>>(std::move(subpredicates));
    return p;
}

Predicate Predicate::orPredicate(std::vector<Predicate> subpredicates)
{
    Predicate p(Kind::disjunction);
    p.m_subpredicates = std::make_shared<const std::vector<Predicate>>(std::move(subpredicates));
    return p;
}

Predicate Predicate::notPredicate(const Predicate& predicate)
{
    Predicate p(Kind::negation);
    // A negation has exactly one child, which description() and the compiler rely on when they
    // take front().
    p.m_subpredicates = std::make_shared<const std::vector<Predicate>>(std::vector<Predicate>{predicate});
    return p;
}

// Overloaded && and || evaluate both operands, without short-circuiting, and nest to the left: a
// && b && c becomes and(and(a, b), c) and prints as ((a) AND (b)) AND (c).
Predicate operator&&(const Predicate& lhs, const Predicate& rhs) { return Predicate::andPredicate({lhs, rhs}); }
Predicate operator||(const Predicate& lhs, const Predicate& rhs) { return Predicate::orPredicate({lhs, rhs}); }
Predicate operator!(const Predicate& predicate) { return Predicate::notPredicate(predicate); }

namespace {
QString valueText(const QVariant& value)
{
    // The quotes tell the string "1" from the number 1 in the output.
    if (value.typeId() == QMetaType::QString) return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    if (value.typeId() == QMetaType::Bool) return value.toBool() ? QStringLiteral("YES") : QStringLiteral("NO");
    return value.toString();
}

QString joined(const std::vector<Predicate>& parts, const QString& separator)
{
    QStringList texts;
    for (const Predicate& part : parts) texts << QLatin1Char('(') + part.description() + QLatin1Char(')');
    return texts.join(separator);
}
} // namespace

QString Predicate::description() const
{
    switch (m_kind) {
    case Kind::truePredicate: return QStringLiteral("TRUEPREDICATE");
    case Kind::falsePredicate: return QStringLiteral("FALSEPREDICATE");
    case Kind::equal: return m_attribute + QStringLiteral(" == ") + valueText(m_value);
    case Kind::in: {
        QStringList texts;
        for (const QVariant& v : m_values) texts << valueText(v);
        return m_attribute + QStringLiteral(" IN {") + texts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    case Kind::contains: return m_attribute + QStringLiteral(" CONTAINS ") + valueText(m_value);
    case Kind::notContains: return QStringLiteral("NOT ") + m_attribute + QStringLiteral(" CONTAINS ") + valueText(m_value);
    case Kind::isNil: return m_attribute + QStringLiteral(" == nil");
    case Kind::isNotNil: return m_attribute + QStringLiteral(" != nil");
    // An empty list prints as the constant it amounts to, true for AND and false for OR, just as
    // it compiles.
    case Kind::conjunction: return subpredicates().empty() ? QStringLiteral("TRUEPREDICATE") : joined(subpredicates(), QStringLiteral(" AND "));
    case Kind::disjunction: return subpredicates().empty() ? QStringLiteral("FALSEPREDICATE") : joined(subpredicates(), QStringLiteral(" OR "));
    case Kind::negation: return QStringLiteral("NOT (") + subpredicates().front().description() + QLatin1Char(')');
    }
    return {};
}

} // namespace platform
