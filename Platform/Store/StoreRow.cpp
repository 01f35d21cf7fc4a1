/*
 * Looks up a fetched value by attribute name and converts it to the type asked for. Names and
 * values are two lists matched by position, and the names are shared so that many rows can use one
 * list. string(), data() and integer() go through value(), so a NULL and an attribute that wasn't
 * fetched both end as nothing.
 */
#include "Platform/Store/StoreRow.h"

#include "Platform/Utf8.h"

#include <cmath>

namespace platform {

StoreRow::StoreRow(qint64 objectID, std::shared_ptr<const QStringList> attributes, QList<QVariant> values)
    : m_objectID(objectID), m_attributes(std::move(attributes)), m_values(std::move(values))
{
}

QStringList StoreRow::attributes() const { return m_attributes ? *m_attributes : QStringList(); }

QVariant StoreRow::value(const QString& attribute) const
{
    if (!m_attributes) return {};
    const qsizetype index = m_attributes->indexOf(attribute);
    // The second test covers a row with fewer values than names.
    if (index < 0 || index >= m_values.size()) return {};
    return m_values.at(index);
}

std::optional<QString> StoreRow::string(const QString& attribute) const
{
    const QVariant v = value(attribute);
    switch (v.typeId()) {
    case QMetaType::QString: return v.toString();
    case QMetaType::QByteArray: return decodedUtf8(v.toByteArray());
    case QMetaType::LongLong:
    case QMetaType::Double: return v.toString();
    default: return std::nullopt;
    }
}

std::optional<QByteArray> StoreRow::data(const QString& attribute) const
{
    const QVariant v = value(attribute);
    switch (v.typeId()) {
    case QMetaType::QByteArray: return v.toByteArray();
    case QMetaType::QString: return v.toString().toUtf8();
    default: return std::nullopt;
    }
}

std::optional<qint64> StoreRow::integer(const QString& attribute) const
{
    const QVariant v = value(attribute);
    switch (v.typeId()) {
    case QMetaType::LongLong: return v.toLongLong();
    case QMetaType::Double: {
        // A real that no 64-bit integer holds (NaN, infinite, huge) is no integer; the conversion would be undefined.
        const double d = v.toDouble();
        if (!std::isfinite(d) || d < -9.2e18 || d > 9.2e18) return std::nullopt;
        // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
        return static_cast<qint64>(d);
    }
    case QMetaType::QString: {
        bool ok = false;
        // The whole text must be a number: "42" gives 42, "42a" nothing.
        const qint64 n = v.toString().toLongLong(&ok);
        return ok ? std::optional<qint64>(n) : std::nullopt;
    }
    default: return std::nullopt;
    }
}

// Text that is no number is false, and so is 0.5, which integer() cuts to 0.
bool StoreRow::boolean(const QString& attribute) const { return integer(attribute).value_or(0) != 0; }

} // namespace platform
