/*
 * Builds the rounded path that bounds a widget, and stores the entry's URL, signalling only when
 * the new value differs from the old.
 */
#include "Platform/WidgetHost/WidgetEntryView.h"

namespace platform {

QPainterPath widgetContainerShape(const QRectF& rect)
{
    QPainterPath path;
    path.addRoundedRect(rect, 22, 22);
    return path;
}

WidgetEntryView::WidgetEntryView(QWidget* parent) : QWidget(parent) {}

void WidgetEntryView::setWidgetURL(const std::optional<QString>& url)
{
    if (url == m_widgetURL) return;
    m_widgetURL = url;
    emit widgetURLChanged();
}

} // namespace platform
