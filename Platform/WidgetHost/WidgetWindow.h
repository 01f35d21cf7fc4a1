#pragma once
// A widget on the desktop: a frameless window without decorations or taskbar
// entry that stays below normal windows and holds one entry view at the size
// of its family. A click opens the view's URL through the desktop (the raw
// text, through UrlOpener); a drag moves the window; the context menu removes
// the widget (closes the window).
#include "Platform/WidgetHost/WidgetConfiguration.h"
#include "Platform/WidgetHost/WidgetEntryView.h"

#include <QPoint>
#include <QWidget>

namespace platform {

class WidgetWindow : public QWidget {
    Q_OBJECT
public:
    WidgetWindow(WidgetEntryView* view, const WidgetConfiguration& configuration, WidgetFamily family, QString removeText);

    WidgetEntryView* view() const { return m_view; }

signals:
    // The widget was removed (its window closed): the program has nothing left to show.
    void removed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void openURL();
    WidgetEntryView* m_view;
    QString m_removeText;
    std::optional<QPoint> m_pressedAt;
    QPoint m_dragOffset;
    bool m_moving = false;
};

} // namespace platform
