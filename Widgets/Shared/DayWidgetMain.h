#pragma once
// The entry of a day-widget program: the application object, the desktop's
// look (or the one asked for on the command line), the widget and its host.
#include "Platform/WidgetHost/WidgetHost.h"
#include "Widgets/Shared/DayWidgetValues.h"
#include "Widgets/Shared/Smilewick.h"
#include "Widgets/Shared/WidgetsModule.h"

#include <QApplication>
#include <memory>
#include <optional>

namespace widgets {

// The application object of a widget program; a rendering to a file needs no display.
std::unique_ptr<QApplication> makeWidgetApplication(int& argc, char** argv, const DayWidgetValues& values);
// The options of the command line; nothing (after the usage on standard error) for wrong ones.
std::optional<platform::WidgetHostOptions> widgetOptions(const DayWidgetValues& values);
// The application's palette: the one asked for, else the desktop's, followed as it changes.
void applyWidgetAppearance(const platform::WidgetHostOptions& options);

template <typename Intent>
int runDayWidget(int argc, char** argv, const DayWidgetValues& values)
{
    const auto app = makeWidgetApplication(argc, argv, values);
    const auto options = widgetOptions(values);
    if (!options) return 2;
    applyWidgetAppearance(*options);
    Smilewick<Intent> widget(values);
    return widget.run(*options, localized(QStringLiteral("widget_remove")));
}

} // namespace widgets
