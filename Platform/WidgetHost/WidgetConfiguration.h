#pragma once
// How a widget presents itself to the desktop: its kind (a stable identifier),
// the name and description people see, and the families it offers.
#include "Platform/WidgetHost/WidgetFamily.h"

#include <QList>
#include <QString>

namespace platform {

struct WidgetConfiguration {
    QString kind;
    QString displayName;
    QString description;
    QList<WidgetFamily> supportedFamilies{WidgetFamily::systemSmall};
    // Whether the host may leave out the widget's container background.
    bool containerBackgroundRemovable = false;
};

} // namespace platform
