#pragma once
// Runs a widget program: with "--render FILE.png" it draws the provider's
// snapshot at its family's size into a PNG and ends; otherwise it shows the
// widget in a WidgetWindow that follows the provider's timeline until the
// window is closed. "--family NAME" picks one of the supported families,
// "--appearance light|dark" the look (the desktop's otherwise).
#include "Platform/WidgetHost/Timeline.h"
#include "Platform/WidgetHost/WidgetConfiguration.h"
#include "Platform/WidgetHost/WidgetEntryView.h"
#include "Platform/WidgetHost/WidgetTimeline.h"
#include "Platform/WidgetHost/WidgetWindow.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

struct WidgetHostOptions {
    QString renderPath;
    std::optional<bool> prefersDark;
    WidgetFamily family = WidgetFamily::systemSmall;

    // The options of a command line (the program's name first); nothing, with the reason, for a bad one.
    static std::optional<WidgetHostOptions> parse(const QStringList& arguments, const WidgetConfiguration& configuration, QString* error);
    static QString usage(const QString& program);
};

// The view drawn at a size, its corners outside the container transparent.
QImage renderEntryView(QWidget& view, const QSize& size);
// Writes the rendering as PNG; false (with an error line) when the file cannot be written.
bool renderEntryViewToPNG(QWidget& view, const QSize& size, const QString& path);

TimelineProviderContext widgetContext(WidgetFamily family, bool isPreview);
// The application's event loop, until quitEventLoop().
int runEventLoop();
void quitEventLoop();

// The program's body once the view is made; returns the exit status.
template <typename Entry>
int runWidget(const WidgetConfiguration& configuration, const TimelineProvider<Entry>& provider, WidgetEntryView* view,
              const std::function<void(const Entry&)>& show, const WidgetHostOptions& options, const QString& removeText)
{
    if (!options.renderPath.isEmpty()) {
        bool rendered = false;
        provider.getSnapshot(widgetContext(options.family, true), [&](const Entry& entry) {
            show(entry);
            rendered = renderEntryViewToPNG(*view, widgetSize(options.family), options.renderPath);
        });
        delete view;
        return rendered ? 0 : 1;
    }
    WidgetWindow window(view, configuration, options.family, removeText);
    // A tool window may not count as the last window: the program ends with its widget.
    QObject::connect(&window, &WidgetWindow::removed, &window, [] { quitEventLoop(); }, Qt::QueuedConnection);
    WidgetTimeline<Entry> timeline(provider, widgetContext(options.family, false), show);
    timeline.start();
    window.show();
    return runEventLoop();
}

} // namespace platform
