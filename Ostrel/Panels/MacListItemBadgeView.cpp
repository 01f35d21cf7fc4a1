/*
 * Draws a title on a rounded, tinted background set half a pixel down. A Look carries what
 * selection and environment decide, and static functions measure and paint from it, so a badge can
 * be drawn without a widget. The widget adds the title, the selection and an environment watcher,
 * and its size hint reserves the half pixel that paintEvent leaves free.
 */
#include "Ostrel/Panels/MacListItemBadgeView.h"
#include "Ostrel/Style/AppColors.h"

#include "Ostrel/Style/AccessibleRole.h"
#include "Ostrel/Style/RoundedRectPath.h"
#include "Ostrel/Style/TextDrawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace ostrel {
namespace {
QFont badgeFont(const MacListItemBadgeView::Look& look) { return kernedFont(look.font, look.kerning); }
} // namespace

MacListItemBadgeView::MacListItemBadgeView(const QString& localizedTitle, bool isSelected, QWidget* parent)
    : QWidget(parent), m_title(localizedTitle), m_selected(isSelected), m_watcher(new EnvironmentWatcher(this))
{
    // The size hint is the widest the badge gets. A tight row may make it narrower, and the title
    // is then elided.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setAccessibleRole(this, QAccessible::StaticText);
    setAccessibleName(localizedTitle);
}

MacListItemBadgeView::Look MacListItemBadgeView::look(bool isSelected, const ViewEnvironment& env)
{
    // White needs both selection and an active window, but the opacities below follow selection
    // alone. A selected badge in an inactive window therefore has the reading colour at 0.78, not
    // 0.64.
    const Color tone = isSelected && !env.isInactive() ? Color::system(SystemColor::white) : colors::primaryReadingText();
    return {FontSpec::textStyle(TextStyle::caption).withWeight(QFont::Medium).withSmallCaps(), 0.1, QMarginsF(5, 1, 5, 2),
        tone.opacity(isSelected ? 0.78 : 0.64), tone.opacity(isSelected ? 0.18 : 0.1), 4, QPointF(0, 0.5)};
}

MacListItemBadgeView::Look MacListItemBadgeView::look() const { return look(m_selected, m_watcher->environment()); }

QSizeF MacListItemBadgeView::sizeFor(const QString& title, const Look& look)
{
    const QFontMetricsF metrics(badgeFont(look));
    return {std::ceil(metrics.horizontalAdvance(title)) + look.padding.left() + look.padding.right(),
        std::ceil(metrics.height()) + look.padding.top() + look.padding.bottom()};
}

void MacListItemBadgeView::paint(QPainter& painter, const QRectF& bounds, const QString& title, const Look& look, const ViewEnvironment& env)
{
    // The offset moves the drawing, not the frame.
    const QRectF frame = bounds.translated(look.offset);
    const QFont font = badgeFont(look);
    const QRectF text = frame.marginsRemoved(look.padding);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedRectPath(frame, look.cornerRadius), look.background.resolve(env));
    painter.setFont(font);
    painter.setPen(look.textColor.resolve(env));
    painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, elidedLine(font, title, text.width()));
    painter.restore();
}

void MacListItemBadgeView::setLocalizedTitle(const QString& title)
{
    if (title == m_title) return;
    m_title = title;
    setAccessibleName(title);
    updateGeometry();
    update();
}

void MacListItemBadgeView::setSelected(bool selected)
{
    if (selected == m_selected) return;
    m_selected = selected;
    // A repaint is enough, as selection changes only colours; a new title also changes the size
    // hint.
    update();
}

QSize MacListItemBadgeView::sizeHint() const
{
    const QSizeF s = sizeFor(m_title, look(m_selected, {}));
    // The half pixel makes room for the downward offset: a height of 18 becomes 18.5 and rounds up
    // to 19.
    return {int(std::ceil(s.width())), int(std::ceil(s.height() + 0.5))};
}

QSize MacListItemBadgeView::minimumSizeHint() const
{
    const Look l = look(m_selected, {});
    // The width may shrink to the horizontal padding, 5 + 5 = 10, which leaves no room for the
    // title. The height does not shrink.
    return {int(l.padding.left() + l.padding.right()), sizeHint().height()};
}

void MacListItemBadgeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const Look l = look();
    // In a widget 19 high the bounds are 18.5, and the offset moves their lower edge to exactly
    // 19.
    paint(painter, QRectF(0, 0, width(), height() - 0.5), m_title, l, m_watcher->environment());
}

} // namespace ostrel
