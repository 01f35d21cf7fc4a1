#pragma once
// The view of a widget's entry, with the URL a click on it opens (none: a click
// does nothing). The host draws it in its container: the corners outside
// widgetContainerShape() are left transparent.
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <optional>

namespace platform {

// The rounded frame the desktop gives every widget.
QPainterPath widgetContainerShape(const QRectF& rect);

class WidgetEntryView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString widgetURL READ widgetURLText NOTIFY widgetURLChanged)
public:
    explicit WidgetEntryView(QWidget* parent = nullptr);

    const std::optional<QString>& widgetURL() const { return m_widgetURL; }
    QString widgetURLText() const { return m_widgetURL.value_or(QString()); }

signals:
    void widgetURLChanged();

protected:
    void setWidgetURL(const std::optional<QString>& url);

private:
    std::optional<QString> m_widgetURL;
};

} // namespace platform
