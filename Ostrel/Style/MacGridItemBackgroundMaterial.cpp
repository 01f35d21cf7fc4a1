/*
 * Picks a depth style and level from selection and colour scheme, then fills a rounded rectangle
 * with the resulting effect. paintEvent builds the look afresh from the stored flag and the
 * current environment, so a new selection needs just a repaint. The static look and paint take
 * what they need as arguments, which lets MacGridItemCaption draw the same backing without a
 * widget of this class.
 */
#include "Ostrel/Style/MacGridItemBackgroundMaterial.h"

#include "Ostrel/Style/RoundedRectPath.h"

#include <QPainter>

namespace ostrel {

MacGridItemBackgroundMaterial::MacGridItemBackgroundMaterial(bool isSelected, double cornerRadius, QWidget* parent)
    : QWidget(parent), m_selected(isSelected), m_cornerRadius(cornerRadius), m_watcher(new EnvironmentWatcher(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

MacGridItemBackgroundMaterial::Look MacGridItemBackgroundMaterial::look(bool isSelected, double cornerRadius, const ViewEnvironment& environment)
{
    using V = VisualEffectView;
    // These are the values for an unselected item in the light scheme; the branches below replace
    // what differs.
    Look look {V::BlendingMode::withinWindow, V::Material::windowBackground, V::DepthStyle::lighten, V::DepthLevel::tertiary3, cornerRadius};
    if (environment.isLight()) {
        look.depthLevel = isSelected ? V::DepthLevel::nonary9 : V::DepthLevel::tertiary3;
    } else {
        // The dark scheme has to replace the style as well as the level, since the starting style
        // lightens.
        look.depthStyle = V::DepthStyle::darken;
        look.depthLevel = isSelected ? V::DepthLevel::secondary2 : V::DepthLevel::primary1;
    }
    return look;
}

MacGridItemBackgroundMaterial::Look MacGridItemBackgroundMaterial::look() const { return look(m_selected, m_cornerRadius, m_watcher->environment()); }

void MacGridItemBackgroundMaterial::paint(QPainter& painter, const QRectF& rect, const Look& look, const ViewEnvironment& environment)
{
    // The environment should be the one the look was built for, or the depth chosen for one scheme
    // would be drawn with the material of the other.
    const auto effect = VisualEffectView::look(look.material, std::nullopt, look.depthStyle, look.depthLevel, environment);
    VisualEffectView::paint(painter, roundedRectPath(rect, look.cornerRadius), effect);
}

void MacGridItemBackgroundMaterial::setSelected(bool selected)
{
    if (selected == m_selected) return;
    m_selected = selected;
    update();
}

void MacGridItemBackgroundMaterial::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The backing fills the whole widget; any margin has to come from the layout around it.
    paint(painter, QRectF(rect()), look(), m_watcher->environment());
}

} // namespace ostrel
