/*
 * Suggests a material by filling the widget with a shifted, partly transparent window colour.
 * fill() is static, so other widgets can paint the same material without creating this one.
 */
#include "Lumbra/MacVisualEffectView.h"

#include "Lumbra/LumbraStyle.h"

#include <QPainter>

namespace lumbra {

MacVisualEffectView::MacVisualEffectView(BlendingMode blendingMode, Material material, QWidget* parent)
    : QWidget(parent), m_blendingMode(blendingMode), m_material(material)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QColor MacVisualEffectView::fill(Material material, const QColor& window, bool dark)
{
    QColor color = window;
    switch (material) {
    // The factors are percentages: lighter(118) turns a grey of 50 into 59. The alpha comes last
    // because the assignment replaces the whole colour.
    case Material::regular: color = dark ? window.lighter(118) : window.lighter(104); color.setAlphaF(0.93f); break;
    case Material::windowBackground: color.setAlphaF(0.7f); break;
    case Material::underWindowBackground: color = dark ? window.darker(112) : window.darker(103); color.setAlphaF(0.9f); break;
    }
    return color;
}

void MacVisualEffectView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), fill(m_material, LumbraStyle::windowBackground(this), LumbraStyle::isDark(this)));
}

} // namespace lumbra
