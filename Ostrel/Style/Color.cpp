/*
 * Turns colour descriptions into QColors at the moment of drawing. A Color holds a kind with its
 * payload, plus an opacity and an effect; the factories fill one payload and the modifiers return
 * changed copies. resolve() picks the base by kind, asking the asset tables or
 * resolveSystemColor(), then applies the effect and last the opacity. System colours that follow
 * the desktop come from the palette or the accent, the others from a constant table by scheme.
 */
#include "Ostrel/Style/Color.h"

#include "Ostrel/Style/ColorAssets.h"
#include "Platform/DesktopAppearance.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ostrel {
namespace {
// Light and dark are written as 0xAARRGGBB, so 0xd9000000 is black at about 85 percent opacity.
struct SystemEntry {
    SystemColor color;
    const char* name;
    QRgb light;
    QRgb dark;
};
// Fixed hues in their light and dark appearances (0 marks a colour taken from the palette).
constexpr std::array kSystemColors{
    SystemEntry{SystemColor::clear, "clear", 0x00000000, 0x00000000},
    SystemEntry{SystemColor::white, "white", 0xffffffff, 0xffffffff},
    SystemEntry{SystemColor::black, "black", 0xff000000, 0xff000000},
    SystemEntry{SystemColor::red, "red", 0xffff3b30, 0xffff453a},
    SystemEntry{SystemColor::orange, "orange", 0xffff9500, 0xffff9f0a},
    SystemEntry{SystemColor::yellow, "yellow", 0xffffcc00, 0xffffd60a},
    SystemEntry{SystemColor::green, "green", 0xff28cd41, 0xff32d74b},
    SystemEntry{SystemColor::mint, "mint", 0xff00c7be, 0xff66d4cf},
    SystemEntry{SystemColor::teal, "teal", 0xff59adc4, 0xff6ac4dc},
    SystemEntry{SystemColor::cyan, "cyan", 0xff55bef0, 0xff5ac8f5},
    SystemEntry{SystemColor::blue, "blue", 0xff007aff, 0xff0a84ff},
    SystemEntry{SystemColor::indigo, "indigo", 0xff5856d6, 0xff5e5ce6},
    SystemEntry{SystemColor::purple, "purple", 0xffaf52de, 0xffbf5af2},
    SystemEntry{SystemColor::pink, "pink", 0xffff2d55, 0xffff375f},
    SystemEntry{SystemColor::brown, "brown", 0xffa2845e, 0xffac8e68},
    SystemEntry{SystemColor::gray, "gray", 0xff8e8e93, 0xff98989d},
    SystemEntry{SystemColor::primary, "primary", 0xd9000000, 0xd9ffffff},
    SystemEntry{SystemColor::secondary, "secondary", 0x80000000, 0x8cffffff},
    SystemEntry{SystemColor::tertiary, "tertiary", 0x42000000, 0x40ffffff},
    SystemEntry{SystemColor::quaternary, "quaternary", 0x1a000000, 0x1affffff},
    SystemEntry{SystemColor::windowBackground, "windowBackground", 0, 0},
    SystemEntry{SystemColor::controlBackground, "controlBackground", 0, 0},
    SystemEntry{SystemColor::textBackground, "textBackground", 0, 0},
    SystemEntry{SystemColor::separator, "separator", 0x1a000000, 0x1affffff},
    SystemEntry{SystemColor::gridColor, "gridColor", 0xffe6e6e6, 0xff1a1a1a},
    SystemEntry{SystemColor::controlAccent, "controlAccent", 0, 0},
    SystemEntry{SystemColor::selectedContentBackground, "selectedContentBackground", 0, 0},
    SystemEntry{SystemColor::unemphasizedSelectedContentBackground, "unemphasizedSelectedContentBackground", 0xffdcdcdc, 0xff464646},
    SystemEntry{SystemColor::keyboardFocusIndicator, "keyboardFocusIndicator", 0, 0},
    SystemEntry{SystemColor::alternatingContentBackground1, "alternatingContentBackground1", 0, 0},
    SystemEntry{SystemColor::alternatingContentBackground2, "alternatingContentBackground2", 0, 0},
    SystemEntry{SystemColor::selectedText, "selectedText", 0xffffffff, 0xffffffff},
};

// Searches the table row by row; a value without a row gives the first one, clear.
const SystemEntry& entry(SystemColor color)
{
    for (const auto& e : kSystemColors)
        if (e.color == color) return e;
    return kSystemColors[0];
}

// The accent the desktop reports comes first, then the palette's highlight. The Active group is
// named explicitly, so the colour does not fade with an inactive window.
QColor accent(const ViewEnvironment& env)
{
    if (const auto desktop = platform::DesktopAppearance::shared().accentColor()) return *desktop;
    return env.palette.color(QPalette::Active, QPalette::Highlight);
}
} // namespace

QString name(SystemColor color) { return QString::fromLatin1(entry(color).name); }

QColor resolveSystemColor(SystemColor color, const ViewEnvironment& env)
{
    const QPalette& p = env.palette;
    // The colours handled here never reach the table's values; their rows hold zeros and serve
    // only name(). A new colour with a zero row needs a case here too, or it would resolve to
    // fully transparent.
    switch (color) {
    case SystemColor::windowBackground: return p.color(QPalette::Window);
    case SystemColor::controlBackground:
    case SystemColor::textBackground:
    case SystemColor::alternatingContentBackground1: return p.color(QPalette::Base);
    case SystemColor::alternatingContentBackground2: return p.color(QPalette::AlternateBase);
    case SystemColor::controlAccent:
    case SystemColor::keyboardFocusIndicator: return accent(env);
    case SystemColor::selectedContentBackground: return accent(env);
    default: break;
    }
    const SystemEntry& e = entry(color);
    return QColor::fromRgba(env.isLight() ? e.light : e.dark);
}

Color::Color() = default;

Color Color::fixed(const QColor& color)
{
    Color c;
    c.m_kind = Kind::fixed;
    c.m_fixed = color;
    return c;
}

Color Color::asset(const QString& name)
{
    Color c;
    c.m_kind = Kind::asset;
    c.m_name = name;
    return c;
}

Color Color::system(SystemColor color)
{
    Color c;
    c.m_kind = Kind::system;
    c.m_system = color;
    return c;
}

Color Color::opacity(double value) const
{
    Color c = *this;
    // Repeated calls combine, so 0.5 followed by 0.5 gives 0.25. The value is clamped to 0 to 1
    // first, and NaN or infinity leaves the opacity as it was.
    c.m_opacity = m_opacity * (std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 1.0);
    return c;
}

Color Color::systemEffect(SystemEffect effect) const
{
    Color c = *this;
    // A later effect replaces the earlier one; effects do not stack as opacities do.
    c.m_effect = effect;
    return c;
}

QColor Color::resolve(const ViewEnvironment& env) const
{
    QColor base;
    switch (m_kind) {
    case Kind::fixed: base = m_fixed; break;
    // An unknown asset name resolves to transparent, so the drawing goes on without it.
    case Kind::asset: base = ColorAssets::shared().color(m_name, env).value_or(QColor(Qt::transparent)); break;
    case Kind::system: base = resolveSystemColor(m_system, env); break;
    }
    base = withSystemEffect(base, m_effect);
    // Scales the alpha that the base colour has after the effect instead of replacing it: an alpha
    // of 0.8 with opacity 0.5 ends at 0.4.
    if (m_opacity < 1.0) base.setAlphaF(float(base.alphaF() * m_opacity));
    return base;
}

QString Color::description() const
{
    QString text;
    switch (m_kind) {
    // HexArgb puts alpha first, so opaque red reads fixed(#ffff0000).
    case Kind::fixed: text = QStringLiteral("fixed(%1)").arg(m_fixed.name(QColor::HexArgb)); break;
    case Kind::asset: text = QStringLiteral("asset(%1)").arg(m_name); break;
    case Kind::system: text = QStringLiteral("system(%1)").arg(name(m_system)); break;
    }
    // Four significant digits keep rounding noise from multiplied opacities out of the text.
    if (m_opacity < 1.0) text += QStringLiteral(".opacity(%1)").arg(QString::number(m_opacity, 'g', 4));
    if (m_effect != SystemEffect::none) text += QStringLiteral(".effect(%1)").arg(name(m_effect));
    return text;
}

bool Color::operator==(const Color& o) const
{
    // Opacities reached through different multiplications can differ in their last bits, hence the
    // tolerance. Once the kinds match, only that kind's payload is compared, since the other
    // payloads keep their defaults.
    if (m_kind != o.m_kind || std::abs(m_opacity - o.m_opacity) > 1e-9 || m_effect != o.m_effect) return false;
    switch (m_kind) {
    case Kind::fixed: return m_fixed == o.m_fixed;
    case Kind::asset: return m_name == o.m_name;
    case Kind::system: return m_system == o.m_system;
    }
    return false;
}

} // namespace ostrel
