/*
 * Stacks the contents, a hairline and a drag handle by hand, without a QLayout, and turns drags on
 * the handle into a new fixed width. A press records the starting point and width, moves past a
 * threshold compute a width and queue it, and the queued work goes through the same setter that
 * the owner uses. The exact width is kept as a double, while the widget itself takes whole pixels.
 */
#include "Ostrel/Style/MacInspectorWrapper.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/AccessibleRole.h"
#include "Ostrel/Style/InvisibleHitArea.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ostrel {
namespace {
using namespace std::chrono_literals;

// The hairline drawn over the contents' leading edge.
class Divider : public QWidget {
public:
    Divider(MacInspectorWrapper* wrapper) : QWidget(wrapper), m_wrapper(wrapper) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The wrapper's look reads its environment watcher, which is created after this divider.
        // That works because painting happens only after the constructor has finished.
        painter.fillRect(rect(), m_wrapper->look().dividerColor.resolve(resolveEnvironment(this)));
    }

private:
    MacInspectorWrapper* m_wrapper;
};
} // namespace

MacInspectorWrapper::MacInspectorWrapper(QWidget* contents, bool showsDivider, double columnWidth, QWidget* parent)
    : QWidget(parent), m_columnWidthUpdateQueuer(5ms), m_contents(contents), m_showsDivider(showsDivider),
      m_columnWidth(columnWidth), m_divider(new Divider(this)), m_handle(new InvisibleHitArea(this)),
      m_watcher(new EnvironmentWatcher(this, [this] { m_divider->update(); }))
{
    if (m_contents) m_contents->setParent(this);
    m_divider->setVisible(showsDivider);
    m_handle->setCursor(Qt::SizeHorCursor);
    m_handle->setObjectName(QStringLiteral("columnWidthHandle"));
    setAccessibleRole(m_handle, QAccessible::Grip);
    m_handle->setAccessibleName(localized(QStringLiteral("column_width_handle")));
    connect(m_handle, &InvisibleHitArea::pressed, this, &MacInspectorWrapper::onPressed);
    connect(m_handle, &InvisibleHitArea::moved, this, &MacInspectorWrapper::onMoved);
    connect(m_handle, &InvisibleHitArea::released, this, &MacInspectorWrapper::onReleased);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // The widget is rounded to whole pixels and kept from going negative, but the stored width
    // keeps its fraction: 242.4 gives a widget 242 wide.
    setFixedWidth(std::max(0, int(std::lround(m_columnWidth))));
    layoutChildren();
}

// The flush belongs in the destructor's body, where the members and the signal that the queued
// work uses still exist.
MacInspectorWrapper::~MacInspectorWrapper() { m_columnWidthUpdateQueuer.flush(); }

double MacInspectorWrapper::resizedColumnWidth(double widthAtPress, double translation)
{
    // From 242, a translation of 30.26 gives 211.74 and so 211.7; one of -200 gives 442, which is
    // clamped to 368.
    const double clamped = std::clamp(widthAtPress - translation, minimumColumnWidth, maximumColumnWidth);
    return std::round(clamped * 10) / 10;
}

MacInspectorWrapper::Look MacInspectorWrapper::look(bool showsDivider, const ViewEnvironment&)
{
    return {showsDivider, 1, Color::system(SystemColor::primary).opacity(0.16), 8};
}

MacInspectorWrapper::Look MacInspectorWrapper::look() const { return look(m_showsDivider, m_watcher->environment()); }

void MacInspectorWrapper::setColumnWidth(double width)
{
    // An equal width stops here, so an owner that writes the published value back from the signal
    // does not start a loop.
    if (width == m_columnWidth) return;
    m_columnWidth = width;
    setFixedWidth(std::max(0, int(std::lround(width))));
    emit columnWidthChanged(width);
}

void MacInspectorWrapper::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

bool MacInspectorWrapper::event(QEvent* event)
{
    // A change of direction moves the divider and handle to the other side without any resize, so
    // it needs its own layout pass.
    if (event->type() == QEvent::LayoutDirectionChange) layoutChildren();
    return QWidget::event(event);
}

void MacInspectorWrapper::layoutChildren()
{
    // The measures do not depend on the environment, so an empty one is enough here.
    const Look l = look(m_showsDivider, {});
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    if (m_contents) m_contents->setGeometry(rect());
    const int dividerWidth = int(l.dividerWidth);
    const int handleWidth = int(l.handleWidth);
    m_divider->setGeometry(rtl ? width() - dividerWidth : 0, 0, dividerWidth, height());
    m_handle->setGeometry(rtl ? width() - handleWidth : 0, 0, handleWidth, height());
    m_divider->raise();
    // The handle is raised last because it overlaps both the contents and the divider and must be
    // on top to receive the mouse.
    m_handle->raise();
}

void MacInspectorWrapper::onPressed(QPointF globalPosition)
{
    m_pressPosition = globalPosition;
    m_widthAtPress = m_columnWidth;
    m_dragging = false;
}

void MacInspectorWrapper::onMoved(QPointF globalPosition)
{
    if (!m_pressPosition) return;
    const QPointF delta = globalPosition - *m_pressPosition;
    // The threshold counts distance in any direction and applies until the drag has begun. A move
    // of 6 across and 8 down is exactly 10, so it starts the drag and at once changes the width by
    // the full 6.
    if (!m_dragging && std::hypot(delta.x(), delta.y()) < dragMinimumDistance) return;
    m_dragging = true;
    // The leading edge is on the right in a right-to-left layout.
    const double translation = layoutDirection() == Qt::RightToLeft ? -delta.x() : delta.x();
    const double width = resizedColumnWidth(m_widthAtPress, translation);
    // The width is captured by value and compared when the work runs, since the owner may have set
    // another one in the meantime.
    m_columnWidthUpdateQueuer.queue([this, width] {
        if (m_columnWidth != width) setColumnWidth(width);
    });
}

void MacInspectorWrapper::onReleased()
{
    m_pressPosition.reset();
    m_dragging = false;
}

} // namespace ostrel
