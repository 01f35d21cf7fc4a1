#pragma once
// One fetched row: its object identifier (stable for the row within a store)
// and the typed values of the fetched attributes. NULL reads as "nothing".
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

namespace platform {

class StoreRow {
public:
    StoreRow() = default;
    StoreRow(qint64 objectID, std::shared_ptr<const QStringList> attributes, QList<QVariant> values);

    bool isValid() const { return m_attributes != nullptr; }
    qint64 objectID() const { return m_objectID; }
    QStringList attributes() const;

    // The stored value: qint64, double, QString, QByteArray, or a null QVariant
    // for NULL and for an attribute that was not fetched.
    QVariant value(const QString& attribute) const;
    std::optional<QString> string(const QString& attribute) const;
    // Text as its UTF-8 bytes, or a blob as is.
    std::optional<QByteArray> data(const QString& attribute) const;
    std::optional<qint64> integer(const QString& attribute) const;
    // A Boolean column: NULL and 0 are false.
    bool boolean(const QString& attribute) const;

    bool operator==(const StoreRow& other) const { return m_objectID == other.m_objectID && m_values == other.m_values; }

private:
    qint64 m_objectID = 0;
    std::shared_ptr<const QStringList> m_attributes;
    QList<QVariant> m_values;
};

} // namespace platform
