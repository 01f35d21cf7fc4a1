#pragma once
// Doors to the places a host keeps or hands over data: the app-group container,
// a defaults suite for a group, geometry values in defaults, and the clipboard.
#include "Platform/UserDefaults.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

namespace ostrel {

// URL.appGroupURL(identifier:): the shared container's folder; nothing when the
// group is not available to this process. Logs nothing.
std::optional<QString> appGroupURL(const QString& identifier);

// UserDefaults.appGroup(named:): the group's suite, or the standard defaults
// (after an error line) when the suite is refused.
platform::UserDefaults& appGroup(const QString& name);

// A colour stored as data: the archive {"class":"NSColor","version":1,"space":"sRGB","components":[r,g,b,a]}
// (an archive without "version" is read as version 1).
// Data that is no such archive reads as nothing, with a debug line.
std::optional<QColor> nsColor(const platform::UserDefaults& defaults, const QString& key);
// Stores nothing (the earlier value stays), with a debug line, when the colour is invalid.
void setColor(platform::UserDefaults& defaults, const QColor& color, const QString& key);
QByteArray colorArchive(const QColor& color);
std::optional<QColor> colorFromArchive(const QByteArray& data, QString* error = nullptr);

// Geometry stored as the text "{x, y}", "{w, h}", "{{x, y}, {w, h}}" in data.
std::optional<QPointF> cgPoint(const platform::UserDefaults& defaults, const QString& key);
std::optional<QSizeF> cgSize(const platform::UserDefaults& defaults, const QString& key);
std::optional<QRectF> cgRect(const platform::UserDefaults& defaults, const QString& key);
void setPoint(platform::UserDefaults& defaults, const QPointF& point, const QString& key);
void setSize(platform::UserDefaults& defaults, const QSizeF& size, const QString& key);
void setRect(platform::UserDefaults& defaults, const QRectF& rect, const QString& key);
QString stringFromPoint(const QPointF& point);
QString stringFromSize(const QSizeF& size);
QString stringFromRect(const QRectF& rect);

// String.writeToPasteboard(): the clipboard then holds only this plain text.
bool writeToPasteboard(const QString& text);

} // namespace ostrel
