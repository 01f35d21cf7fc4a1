/*
 * Sizes, centres and draws a one-line text capsule. The setters store state and ask for a repaint,
 * look turns that state and the environment into drawing values, and sizeFor and capsuleRect turn
 * those into geometry. paint then lays down the backing, the selection fill and the text, in that
 * order. The static functions work on a Look alone, so a caption can be measured or drawn without
 * a widget.
 */
#include "Ostrel/Style/MacGridItemCaption.h"
#include "Ostrel/Style/AppColors.h"

#include "Ostrel/Style/AccessibleRole.h"
#include "Ostrel/Style/RoundedRectPath.h"
#include "Ostrel/Style/ShadowPainter.h"
#include "Ostrel/Style/TextDrawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace ostrel {
namespace {
constexpr double kSystemFontSize = 13;
// How far a label wider than its capsule may shrink before it is cut: at half size the widest
// code-point label ("U+10FFFF+") still fits the narrowest grid cell.
constexpr double kMinimumTextScale = 0.5;

// Measuring uses the kerned font because the extra spacing is part of the text's width; without it
// the capsule would come out too narrow.
QFont captionFont(const MacGridItemCaption::Look& look) { return kernedFont(look.font, look.kerning); }

QSizeF textSize(const MacGridItemCaption::Look& look)
{
    const QFontMetricsF metrics(captionFont(look));
    return {metrics.horizontalAdvance(look.text), metrics.height()};
}
} // namespace

MacGridItemCaption::MacGridItemCaption(const std::optional<QString>& caption, double cornerRadius, bool isSelected, bool isHovering,
    QWidget* parent)
    : QWidget(parent), m_caption(captionText(caption)), m_cornerRadius(cornerRadius), m_selected(isSelected), m_hovering(isHovering),
      m_watcher(new EnvironmentWatcher(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The height stays at the size hint, while a layout may change the width; capsuleRect deals
    // with a narrower one.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleRole(this, QAccessible::StaticText);
    setAccessibleName(m_caption);
}

// An empty string counts as a caption and stays empty; the fallback is for a missing value.
QString MacGridItemCaption::captionText(const std::optional<QString>& caption) { return caption.value_or(QStringLiteral("unkown")); }

Color MacGridItemCaption::fillColor(const ViewEnvironment& env)
{
    if (!env.isInactive()) return colors::accentColorExcludingGraphite();
    return env.isLight() ? Color::system(SystemColor::black).opacity(0.16) : Color::system(SystemColor::white).opacity(0.24);
}

MacGridItemCaption::Look MacGridItemCaption::look(const QString& caption, double cornerRadius, bool isSelected, bool isHovering,
    const ViewEnvironment& env)
{
    const bool light = env.isLight();
    Look look;
    look.text = caption;
    // This gives 13 * 0.88 = 11.44, before any shrinking to fit.
    look.font = FontSpec::system(kSystemFontSize * 0.88, light ? QFont::DemiBold : QFont::Bold, FontDesign::monospaced);
    look.kerning = 0.1;
    // White text goes with the accent fill, which needs both selection and an active window. A
    // selected item in an inactive window has a translucent fill and keeps the normal reading
    // colour.
    const Color base = isSelected && !env.isInactive() ? Color::system(SystemColor::white) : colors::primaryReadingText();
    look.textColor = base.opacity(isSelected || isHovering ? 1.0 : 0.8);
    // Without selection the opacity is 0, so paint can draw the text shadow unconditionally and
    // nothing shows.
    look.textShadowColor = Color::system(SystemColor::black).opacity(isSelected ? (light ? 0.14 : 0.28) : 0);
    look.textShadowRadius = 3;
    look.textPadding = QMarginsF(6, 4, 6, 4);
    look.backing = MacGridItemBackgroundMaterial::look(false, cornerRadius, env);
    look.showsFill = isSelected;
    look.fillColor = fillColor(env);
    // Derived from the fill, so the shadow turns from accent to black or white with it when the
    // window becomes inactive.
    look.fillShadowColor = look.fillColor.opacity(light ? 0.28 : 0.54);
    look.fillShadowRadius = light ? 4 : 5;
    look.outerHorizontalPadding = 6;
    look.cornerRadius = cornerRadius;
    return look;
}

MacGridItemCaption::Look MacGridItemCaption::look() const
{
    return look(m_caption, m_cornerRadius, m_selected, m_hovering, m_watcher->environment());
}

QSizeF MacGridItemCaption::sizeFor(const Look& look)
{
    const QSizeF text = textSize(look);
    // A text of 40.2 by 14 gives a width of 41 + 12 + 12 = 65 and a height of 14 + 8 = 22. The
    // outer padding is part of the size but not of the capsule.
    return {std::ceil(text.width()) + look.textPadding.left() + look.textPadding.right() + 2 * look.outerHorizontalPadding,
        std::ceil(text.height()) + look.textPadding.top() + look.textPadding.bottom()};
}

QRectF MacGridItemCaption::capsuleRect(const Look& look, const QRectF& bounds)
{
    const QSizeF natural = sizeFor(look);
    // With a natural width of 65, bounds of 100 give a capsule of 53 and bounds of 50 give 38.
    // Bounds narrower than the outer padding of 12 would give a negative width, which is raised to
    // 0 below. The height is not limited by the bounds.
    const double width = std::min(natural.width(), bounds.width()) - 2 * look.outerHorizontalPadding;
    const QSizeF capsule(std::max(0.0, width), natural.height());
    return QRectF(bounds.center() - QPointF(capsule.width() / 2, capsule.height() / 2), capsule);
}

void MacGridItemCaption::paint(QPainter& painter, const QRectF& bounds, const Look& look, const ViewEnvironment& env)
{
    const QRectF capsule = capsuleRect(look, bounds);
    MacGridItemBackgroundMaterial::paint(painter, capsule, look.backing, env);
    const QPainterPath shape = roundedRectPath(capsule, look.cornerRadius);
    if (look.showsFill) {
        // The shadow comes before the fill so that it lies beneath it.
        paintShadow(painter, shape, look.fillShadowColor.resolve(env), look.fillShadowRadius);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape, look.fillColor.resolve(env));
        painter.restore();
    }

    const QRectF textRect = capsule.marginsRemoved(look.textPadding);
    // Shrinking comes before cutting: the font may go down to 11.44 * 0.5 = 5.72, and the text is
    // then elided with that fitted font against the same width.
    const QFont font = fittedFont(look.font, look.kerning, look.text, textRect.width(), kMinimumTextScale);
    const QString text = elidedLine(font, look.text, textRect.width());
    // Shadow and text share the rectangle, font and elided string, so they line up.
    paintTextShadow(painter, textRect, font, text, look.textShadowColor.resolve(env), look.textShadowRadius);
    painter.save();
    painter.setFont(font);
    painter.setPen(look.textColor.resolve(env));
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter.restore();
}

void MacGridItemCaption::setCaption(const std::optional<QString>& caption)
{
    // The fallback is applied before comparing, so going from a missing caption to the same word
    // given outright changes nothing.
    const QString text = captionText(caption);
    if (text == m_caption) return;
    m_caption = text;
    setAccessibleName(text);
    // The preferred width depends on the text, so the layout must ask for it again. Selection and
    // hover leave the size alone, and their setters just repaint.
    updateGeometry();
    update();
}

void MacGridItemCaption::setSelected(bool selected)
{
    if (selected == m_selected) return;
    m_selected = selected;
    update();
}

void MacGridItemCaption::setHovering(bool hovering)
{
    if (hovering == m_hovering) return;
    m_hovering = hovering;
    update();
}

QSize MacGridItemCaption::sizeHint() const
{
    const QSizeF size = sizeFor(look());
    // Rounding up keeps a fractional width from being cut off, which would make the text shrink in
    // its own preferred size.
    return {int(std::ceil(size.width())), int(std::ceil(size.height()))};
}

void MacGridItemCaption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, QRectF(rect()), look(), m_watcher->environment());
}

} // namespace ostrel
