/*
 * Paints a strip of header material with an overlay chosen by the scheme. look picks the parts,
 * paint draws them over a rectangle, and paintBar adds a divider and the panel's rounded clip for
 * bars drawn inside another widget.
 */
#include "Ostrel/Panels/MacSettingsListHeaderFooterBackground.h"

#include "Ostrel/Style/RoundedRectPath.h"

#include <QPainter>

namespace ostrel {

MacSettingsListHeaderFooterBackground::MacSettingsListHeaderFooterBackground(QWidget* parent)
    : QWidget(parent), m_watcher(new EnvironmentWatcher(this))
{
    // Lets clicks through to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

MacSettingsListHeaderFooterBackground::Look MacSettingsListHeaderFooterBackground::look(const ViewEnvironment& env)
{
    return {VisualEffectView::BlendingMode::withinWindow, VisualEffectView::Material::headerView,
        env.isLight() ? Color() : Color::system(SystemColor::black).opacity(0.3)};
}

void MacSettingsListHeaderFooterBackground::paint(QPainter& painter, const QRectF& rect, const ViewEnvironment& env)
{
    const Look l = look(env);
    QPainterPath shape;
    shape.addRect(rect);
    VisualEffectView::paint(painter, shape,
        VisualEffectView::look(l.material, std::nullopt, VisualEffectView::DepthStyle::neutral, VisualEffectView::DepthLevel::neutral, env));
    // Laid over the material, so in the dark scheme it darkens it; the clear colour used in light
    // changes nothing.
    painter.fillRect(rect, l.overlay.resolve(env));
}

void MacSettingsListHeaderFooterBackground::paintBar(QPainter& painter, const QRectF& panel, double cornerRadius, const QRectF& bar,
    Qt::Edge dividerEdge, const Color& dividerColor, const ViewEnvironment& env)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Clips to the panel, so a bar that reaches a rounded corner is cut to its curve. The restore
    // below removes the clip for the caller.
    painter.setClipPath(roundedRectPath(panel, cornerRadius));
    paint(painter, bar, env);
    // Any edge but the top counts as the bottom: a bar from 0 to 34 gets its line at 33, inside
    // the strip. It is drawn after the overlay, so it is not darkened by it.
    const double y = dividerEdge == Qt::TopEdge ? bar.top() : bar.bottom() - 1;
    painter.fillRect(QRectF(bar.left(), y, bar.width(), 1), dividerColor.resolve(env));
    painter.restore();
}

void MacSettingsListHeaderFooterBackground::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, QRectF(rect()), m_watcher->environment());
}

} // namespace ostrel
