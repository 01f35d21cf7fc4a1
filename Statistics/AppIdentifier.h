#pragma once
// The maker's applications by their store identifiers, with their AppStream
// component ids and analytics identifiers.
#include <QString>
#include <QList>
#include <optional>

namespace tamsel {

enum class AppIdentifier { Glyphary, Quillon, Tessera };

QList<AppIdentifier> allAppIdentifiers();
// Nine or ten decimal digits.
QString rawValue(AppIdentifier identifier);
std::optional<AppIdentifier> appIdentifierFromRawValue(const QString& raw);
QString componentIdentifier(AppIdentifier identifier);
// An upper-case UUID text for the applications that report usage; none otherwise.
std::optional<QString> analyticsIdentifier(AppIdentifier identifier);

} // namespace tamsel
