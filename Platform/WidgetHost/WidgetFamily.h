#pragma once
// The sizes a desktop widget comes in, each with the size of its frame in
// device-independent pixels.
#include <QSize>
#include <QString>
#include <optional>

namespace platform {

enum class WidgetFamily { systemSmall, systemMedium, systemLarge };

QString rawValue(WidgetFamily family);
std::optional<WidgetFamily> widgetFamilyFromRawValue(const QString& rawValue);
QSize widgetSize(WidgetFamily family);

} // namespace platform
