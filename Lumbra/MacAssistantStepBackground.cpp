/*
 * Each paint asks colors() for the stops of the current appearance and contrast and passes them
 * on, so a change of either shows at the next repaint without stored state.
 */
#include "Lumbra/MacAssistantStepBackground.h"

#include "Lumbra/LumbraStyle.h"

#include <QPainter>

namespace lumbra {
namespace {
QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}
} // namespace

MacAssistantStepBackground::MacAssistantStepBackground(QWidget* parent) : QWidget(parent)
{
    // Clicks pass through to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QList<QColor> MacAssistantStepBackground::colors(bool dark, bool increasedContrast)
{
    if (increasedContrast) return {};
    if (dark) return {withAlpha(Qt::white, 0.08), withAlpha(Qt::black, 0.04)};
    // The repeated clear colour holds the tint back to the last stop.
    return {Qt::transparent, Qt::transparent, Qt::transparent, withAlpha(Qt::black, 0.07)};
}

void MacAssistantStepBackground::paintEvent(QPaintEvent*)
{
    const QList<QColor> stops = colors(LumbraStyle::isDark(this), LumbraStyle::increasedContrast());
    if (stops.isEmpty()) return;
    QPainter painter(this);
    LumbraStyle::paintEllipticalGradient(painter, rect(), stops);
}

} // namespace lumbra
