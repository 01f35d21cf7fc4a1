#pragma once
// Whether a collection group is listed in the sidebar; the list is stored as a
// JSON array of {"groupRawValue", "isDisplayed"} under "displayed.entity.groups".
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace glyphary {

struct EntityGroupVisibility {
    qint32 groupRawValue = 0;
    bool isDisplayed = false;

    bool operator==(const EntityGroupVisibility&) const = default;

    static QByteArray encode(const QList<EntityGroupVisibility>& list);
    // Nothing when the data is not such an array; the error's description goes to *error.
    static std::optional<QList<EntityGroupVisibility>> decode(const QByteArray& data, QString* error = nullptr);

    // The default list for a locale identifier ("de_DE.UTF-8"): the base list and the region's row.
    static QList<EntityGroupVisibility> defaultList(const QString& localeIdentifier);
    // The region of a locale identifier: "DE" of "de_DE.UTF-8"; nothing for "de", "C" or "POSIX".
    static std::optional<QString> region(const QString& localeIdentifier);
    // The locale the process runs in: LC_ALL, then LC_MESSAGES, then LANG.
    static QString currentLocaleIdentifier();
};

} // namespace glyphary
