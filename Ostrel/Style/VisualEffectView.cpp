/*
 * Paints a material colour with a tint over it, both filling the same path. A Look bundles the two
 * unresolved colours with the environment they will be resolved in. paintEvent builds one from the
 * members, while the static look and paint give the same result to callers that have no widget.
 * The tables at the top tie levels to numbers, materials to asset names and appearance names to
 * schemes, and the lookups below search them from the start.
 */
#include "Ostrel/Style/VisualEffectView.h"

#include "Ostrel/Style/RoundedRectPath.h"

#include <QPainter>
#include <array>
#include <utility>

namespace ostrel {
namespace {
using L = VisualEffectView::DepthLevel;
// Read in both directions, by rawValue and depthLevelFromRawValue, so the numbers must stay
// distinct. A level without a row would give 0, the same as neutral.
constexpr std::array<std::pair<L, double>, 10> kLevels {{
    {L::neutral, 0.0},
    {L::primary1, 0.1},
    {L::secondary2, 0.2},
    {L::tertiary3, 0.3},
    {L::quaternary4, 0.4},
    {L::quinary5, 0.5},
    {L::senary6, 0.6},
    {L::septenary7, 0.7},
    {L::octonary8, 0.8},
    {L::nonary9, 0.9},
}};

using M = VisualEffectView::Material;
// The names are keys of colour assets and must match them exactly. A material without a row gets
// an empty name.
constexpr std::array<std::pair<M, const char*>, 14> kMaterials {{
    {M::titlebar, "visualEffectMaterialTitlebar"},
    {M::selection, "visualEffectMaterialSelection"},
    {M::menu, "visualEffectMaterialMenu"},
    {M::popover, "visualEffectMaterialPopover"},
    {M::sidebar, "visualEffectMaterialSidebar"},
    {M::headerView, "visualEffectMaterialHeaderView"},
    {M::sheet, "visualEffectMaterialSheet"},
    {M::windowBackground, "visualEffectMaterialWindowBackground"},
    {M::hudWindow, "visualEffectMaterialHudWindow"},
    {M::fullScreenUI, "visualEffectMaterialFullScreenUI"},
    {M::toolTip, "visualEffectMaterialToolTip"},
    {M::contentBackground, "visualEffectMaterialContentBackground"},
    {M::underWindowBackground, "visualEffectMaterialUnderWindowBackground"},
    {M::underPageBackground, "visualEffectMaterialUnderPageBackground"},
}};

// A false increased doesn't force standard contrast: appearanceNamed turns it into an absent
// contrast, and the surrounding one stays in force.
struct AppearanceRow {
    const char* name;
    ColorScheme scheme;
    bool increased;
};
constexpr std::array<AppearanceRow, 8> kAppearances {{
    {"NSAppearanceNameAqua", ColorScheme::light, false},
    {"NSAppearanceNameDarkAqua", ColorScheme::dark, false},
    {"NSAppearanceNameVibrantLight", ColorScheme::light, false},
    {"NSAppearanceNameVibrantDark", ColorScheme::dark, false},
    {"NSAppearanceNameAccessibilityHighContrastAqua", ColorScheme::light, true},
    {"NSAppearanceNameAccessibilityHighContrastDarkAqua", ColorScheme::dark, true},
    {"NSAppearanceNameAccessibilityHighContrastVibrantLight", ColorScheme::light, true},
    {"NSAppearanceNameAccessibilityHighContrastVibrantDark", ColorScheme::dark, true},
}};
} // namespace

VisualEffectView::VisualEffectView(BlendingMode blendingMode, Material material, const std::optional<QString>& appearance,
    std::optional<State> state, DepthStyle depthStyle, DepthLevel depthLevel, QWidget* parent)
    : QWidget(parent), m_blendingMode(blendingMode), m_material(material), m_appearanceName(appearance),
      m_state(state.value_or(State::followsWindowActiveState)), m_depthStyle(depthStyle), m_depthLevel(depthLevel),
      m_watcher(new EnvironmentWatcher(this))
{
    // An unknown name leaves m_appearance empty. Drawing goes by the name, which look() looks up
    // again; m_appearance only answers appearanceScheme().
    if (appearance)
        if (const auto forced = appearanceNamed(*appearance)) m_appearance = forced->scheme;
    // As a background it must not take clicks meant for what it lies behind or within.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void VisualEffectView::setDepth(DepthStyle style, DepthLevel level)
{
    if (style == m_depthStyle && level == m_depthLevel) return;
    m_depthStyle = style;
    m_depthLevel = level;
    update();
}

void VisualEffectView::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    update();
}

double VisualEffectView::rawValue(DepthLevel level)
{
    for (const auto& [l, v] : kLevels)
        if (l == level) return v;
    return 0;
}

// The comparison is exact: 0.3 gives tertiary3, but the sum 0.1 + 0.2 is a slightly larger double
// and gives nothing.
std::optional<VisualEffectView::DepthLevel> VisualEffectView::depthLevelFromRawValue(double value)
{
    for (const auto& [l, v] : kLevels)
        if (v == value) return l;
    return std::nullopt;
}

// At quaternary4, darken gives black at 0.4 and lighten gives white at 0.75 x 0.4 = 0.3. With the
// neutral level both have opacity 0.
Color VisualEffectView::tint(DepthStyle style, DepthLevel level)
{
    switch (style) {
    case DepthStyle::neutral: return Color();
    case DepthStyle::darken: return Color::system(SystemColor::black).opacity(rawValue(level));
    case DepthStyle::lighten: return Color::system(SystemColor::white).opacity(0.75 * rawValue(level));
    }
    return Color();
}

QString VisualEffectView::assetName(Material material)
{
    for (const auto& [m, name] : kMaterials)
        if (m == material) return QString::fromLatin1(name);
    return {};
}

// Names are compared whole and with their case, so a shortened "DarkAqua" isn't found.
std::optional<VisualEffectView::ForcedAppearance> VisualEffectView::appearanceNamed(const QString& name)
{
    for (const auto& row : kAppearances)
        if (name == QLatin1String(row.name))
            return ForcedAppearance{row.scheme, row.increased ? std::optional(ColorSchemeContrast::increased) : std::nullopt};
    return std::nullopt;
}

VisualEffectView::Look VisualEffectView::look(Material material, const std::optional<QString>& appearance, DepthStyle style,
    DepthLevel level, const ViewEnvironment& environment)
{
    // The colours stay unresolved until paint, so the changes made to the environment below still
    // affect them.
    Look look {Color::asset(assetName(material)), tint(style, level), environment};
    if (appearance) {
        if (const auto forced = appearanceNamed(*appearance)) {
            look.environment.colorScheme = forced->scheme;
            // System colours resolve from the palette, so it has to change with the scheme;
            // otherwise a forced dark view would mix in colours of the light one.
            look.environment.palette = paletteFor(forced->scheme);
            if (forced->contrast) look.environment.colorSchemeContrast = *forced->contrast;
        }
    }
    return look;
}

VisualEffectView::Look VisualEffectView::look() const
{
    return look(m_material, m_appearanceName, m_depthStyle, m_depthLevel, m_watcher->environment());
}

void VisualEffectView::paint(QPainter& painter, const QPainterPath& shape, const Look& look)
{
    // The painter may belong to a caller, so its pen and render hints are put back afterwards.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The order matters: the material is the base and the tint has to lie over it.
    painter.fillPath(shape, look.material.resolve(look.environment));
    painter.fillPath(shape, look.tint.resolve(look.environment));
    painter.restore();
}

void VisualEffectView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPainterPath shape;
    // A radius of 0 or below draws the plain rectangle.
    if (m_cornerRadius > 0) shape = roundedRectPath(QRectF(rect()), m_cornerRadius);
    else shape.addRect(QRectF(rect()));
    paint(painter, shape, look());
}

} // namespace ostrel
