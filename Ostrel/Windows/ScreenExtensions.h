#pragma once
// What the framework reads of a screen: a stable identifier, the height kept
// free at its top, and the camera housing (which no Linux screen reports).
#include <QRect>
#include <QString>
#include <optional>

class QScreen;

namespace ostrel {

// An upper-case name-based UUID of the display's EDID identity (maker, model
// and serial number; the connector name stands in for a missing serial
// number), the same for that display in every session, on every connector
// and in whatever order the displays come; nothing for a screen without a
// connector name. Logs "displayIdentifier '%u'" with the name.
std::optional<QString> uuidString(const QScreen* screen);
std::optional<QString> uuidString(const QString& name, const QString& manufacturer, const QString& model, const QString& serialNumber);

// The panel strut at the top of the screen (its geometry's top minus its
// available geometry's top), at least 6.
qreal statusBarHeight(const QScreen* screen);
qreal statusBarHeight(const QRect& geometry, const QRect& availableGeometry);

// The camera housing at the top of the screen: none here, since no Linux
// screen reports auxiliary top areas.
std::optional<QRectF> topNotchFrame(const QScreen* screen);

} // namespace ostrel
