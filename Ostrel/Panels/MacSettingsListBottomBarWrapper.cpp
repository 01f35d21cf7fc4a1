/*
 * Places the given controls in a strip at the bottom of a widget that covers the whole list.
 * barRect is the single source of the strip's geometry: layoutBar uses it for the controls and the
 * mask, and paintEvent for the drawing. The wrapper has no layout of its own, so resizes and the
 * controls' layout requests both lead to layoutBar.
 */
#include "Ostrel/Panels/MacSettingsListBottomBarWrapper.h"

#include "Ostrel/Panels/MacListHeaderFooterButtonStyle.h"
#include "Ostrel/Panels/MacSettingsListHeaderFooterBackground.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLayout>
#include <QPainter>

namespace ostrel {

MacSettingsListBottomBarWrapper::MacSettingsListBottomBarWrapper(QWidget* bottomBarContents, QWidget* parent)
    : QWidget(parent), m_contents(bottomBarContents), m_watcher(new EnvironmentWatcher(this))
{
    if (m_contents) {
        m_contents->setParent(this);
        QList<QAbstractButton*> buttons = m_contents->findChildren<QAbstractButton*>();
        // findChildren returns descendants only, so a lone button passed as the contents has to be
        // added itself. Buttons added after construction are not styled here.
        if (auto* self = qobject_cast<QAbstractButton*>(m_contents)) buttons.prepend(self);
        for (auto* button : buttons)
            MacListHeaderFooterButtonStyle::apply(button, buttonCornerRadius, buttonCornerRadius, buttonCornerRadius, buttonCornerRadius);
        m_contents->installEventFilter(this);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// The controls count as expanding through their own size policy or through their layout's
// horizontal direction.
bool MacSettingsListBottomBarWrapper::contentsExpand() const
{
    if (!m_contents) return false;
    if (m_contents->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag) return true;
    return m_contents->layout() && (m_contents->layout()->expandingDirections() & Qt::Horizontal);
}

QRect MacSettingsListBottomBarWrapper::barRect() const
{
    const int contentsWidth = m_contents ? m_contents->sizeHint().width() : 0;
    const int padded = contentsWidth + int(2 * horizontalPadding);
    // Controls 60 wide in a 300-wide widget give a strip of 68 starting at x 116. Without controls
    // it is 8 wide, and it never exceeds the widget.
    const int w = contentsExpand() ? width() : std::min(width(), padded);
    return {(width() - w) / 2, height() - int(barHeight), w, int(barHeight)};
}

void MacSettingsListBottomBarWrapper::layoutBar()
{
    const QRect bar = barRect();
    if (m_contents) {
        // Height is kept between 0 and the strip's 34, since a widget without a size hint reports
        // -1. Controls 24 high sit 5 below the strip's top.
        const int h = std::min(bar.height(), std::max(m_contents->sizeHint().height(), 0));
        m_contents->setGeometry(bar.left() + int(horizontalPadding), bar.top() + (bar.height() - h) / 2,
            bar.width() - int(2 * horizontalPadding), h);
    }
    // The mask must follow every move of the strip, as it limits both what is drawn and where the
    // pointer is caught.
    setMask(QRegion(bar));
    update();
}

bool MacSettingsListBottomBarWrapper::eventFilter(QObject* watched, QEvent* event)
{
    // Sent when the controls' size needs change, for example after a new label. The event is still
    // passed on to them.
    if (watched == m_contents && event->type() == QEvent::LayoutRequest) layoutBar();
    return QWidget::eventFilter(watched, event);
}

void MacSettingsListBottomBarWrapper::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutBar();
}

void MacSettingsListBottomBarWrapper::paintEvent(QPaintEvent*)
{
    const ViewEnvironment env = m_watcher->environment();
    QPainter painter(this);
    // The rounded clip is that of the whole widget, not of the strip, so a centred strip away from
    // the corners keeps square ends.
    MacSettingsListHeaderFooterBackground::paintBar(painter, QRectF(rect()), cornerRadius, QRectF(barRect()), Qt::TopEdge, dividerColor(), env);
}

} // namespace ostrel
