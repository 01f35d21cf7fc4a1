/*
 * Paints one entity as a glyph, symbol or short message on a rounded card and fades metric bands
 * over it under the pointer. setItem stores the entity and schedules a repaint; paintEvent then
 * works out the picture again: the card from the widget's size, the font size from the card, the
 * band heights from the font. Enter and leave events go through setHovering, which drives
 * m_bandAnimation, and each step of the animation writes m_bandOpacity and repaints.
 */
#include "Glyphary/Inspector/MacInspectorSymbolPreview.h"

#include "Glyphary/Core/EntityGroup.h"
#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/ColorAssets.h"
#include "Ostrel/Style/FontSpec.h"
#include "Ostrel/Style/SymbolicIcon.h"
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/ViewEnvironment.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>

namespace glyphary {
namespace {

QColor secondary(const QWidget* widget, double opacity)
{
    return ostrel::Color::system(ostrel::SystemColor::secondary).opacity(opacity).resolve(widget);
}

QColor primary(const QWidget* widget, double opacity)
{
    return ostrel::Color::system(ostrel::SystemColor::primary).opacity(opacity).resolve(widget);
}

QFont captionFont(double letterSpacing)
{
    QFont f = ostrel::FontSpec::textStyle(ostrel::TextStyle::caption).font();
    f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

} // namespace

// Draws only the text, so the caller has to fill the card first. The painter's font and pen stay
// changed afterwards.
void paintPreviewMessage(QPainter& painter, const QRectF& card, const QString& key, const QWidget* widget)
{
    painter.setFont(captionFont(0.1));
    painter.setPen(secondary(widget, 0.58));
    painter.drawText(card.adjusted(8, 0, -8, 0), Qt::AlignCenter | Qt::TextWordWrap, ostrel::localized(key));
}

MacInspectorSymbolPreview::MacInspectorSymbolPreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MacInspectorSymbolPreview"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMouseTracking(true);
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The segment has to end at (1, 1), since an easing curve maps the end of the time to the
    // final value. These control points make the bands change quickly at first and settle slowly.
    curve.addCubicBezierSegment(QPointF(0.16, 1), QPointF(0.3, 1), QPointF(1, 1));
    m_bandAnimation.setEasingCurve(curve);
    m_bandAnimation.setDuration(500);
    connect(&m_bandAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_bandOpacity = v.toDouble();
        update();
    });
}

void MacInspectorSymbolPreview::setItem(const std::optional<EntityItem>& item)
{
    m_item = item;
    update();
}

void MacInspectorSymbolPreview::setHovering(bool hovering)
{
    if (!m_item) return;
    if (entityGroupFromRawValue(m_item->groupRawValue()) == EntityGroup::glypharyEmojis) return;
    // Repeating the current state neither emits the signal nor restarts the fade.
    if (hovering == m_isHovering) return;
    m_isHovering = hovering;
    emit isHoveringChanged();
    const double target = hovering ? 1 : 0;
    // A running fade is stopped first, so that it cannot overwrite the opacity set directly for
    // reduced motion.
    m_bandAnimation.stop();
    if (ostrel::resolveEnvironment(this).reduceMotion) {
        m_bandOpacity = target;
        update();
        return;
    }
    // Starting from the present opacity keeps a reversal free of jumps: when the pointer leaves at
    // 0.4, the bands fade from 0.4 to 0, not from 1.
    m_bandAnimation.setStartValue(m_bandOpacity);
    m_bandAnimation.setEndValue(target);
    m_bandAnimation.start();
}

void MacInspectorSymbolPreview::enterEvent(QEnterEvent* event)
{
    setHovering(true);
    QWidget::enterEvent(event);
}

void MacInspectorSymbolPreview::leaveEvent(QEvent* event)
{
    setHovering(false);
    QWidget::leaveEvent(event);
}

// A width of 210 gives 300, the same shape as sizeHint.
int MacInspectorSymbolPreview::heightForWidth(int width) const { return int(std::lround(width / aspectRatio)); }
QSize MacInspectorSymbolPreview::sizeHint() const { return QSize(210, 300); }

// The card takes the full width unless that makes it too tall. An area of 210 x 200 would need a
// height of 300, so the height decides instead: the card becomes 140 x 200 and starts 35 points
// from the left.
QRectF MacInspectorSymbolPreview::fittedCard(const QRectF& area)
{
    QSizeF size(area.width(), area.width() / aspectRatio);
    if (size.height() > area.height()) size = QSizeF(area.height() * aspectRatio, area.height());
    return QRectF(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2, size.width(), size.height());
}

// Invisibility is tested first, so an invisible entity gets its message even if it has a symbol.
// An empty key stands for no message: there is no entity, or it has a symbol name or text.
QString MacInspectorSymbolPreview::messageKey() const
{
    if (!m_item) return {};
    if (m_item->isInvisible()) return QStringLiteral("this_entity_is_invisible");
    if (m_item->sfSymbolName() || m_item->symbol()) return {};
    return QStringLiteral("this_entity_cant_be_displayed");
}

SymbolPreviewMetrics MacInspectorSymbolPreview::metrics() const
{
    // The glyph box is padded by 3 points inside the card.
    const QRectF card = cardRect().adjusted(3, 3, -3, -3);
    // In a 210 x 300 widget the padded box is 204 x 294, and 204 x 0.56 = 114.24 is rounded to
    // 114.2.
    const double size = SymbolPreviewMetrics::glyphSize(card.size(), fontFactor);
    // A default-constructed entity supplies the font when none is set, so metrics can be called
    // before setItem.
    return SymbolPreviewMetrics::measure(m_item ? m_item->font(size) : EntityItem().font(size));
}

void MacInspectorSymbolPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto env = ostrel::resolveEnvironment(this);
    const QRectF card = cardRect();
    QPainterPath shape;
    shape.addRoundedRect(card, 10, 10);
    painter.fillPath(shape, ostrel::ColorAssets::shared().color(QStringLiteral("inspectorSymbolPreviewBackground"), env).value_or(palette().window().color()));
    if (!m_item) return;
    // Clipping keeps the bands, which span the whole card width, inside the rounded corners.
    painter.setClipPath(shape);

    const QString message = messageKey();
    const SymbolPreviewMetrics m = metrics();
    const QRectF box(card.left(), card.center().y() - m.glyphBoxHeight / 2, card.width(), m.glyphBoxHeight);
    // Returning from this branch also skips the bands, whatever their opacity.
    if (m_item->isInvisible()) {
        paintPreviewMessage(painter, card, message, this);
        return;
    }
    if (const auto sf = m_item->sfSymbolName(); sf && !sf->isEmpty()) {
        // The pixmap needs whole numbers, so 114.2 becomes 114; dividing by 2.0 below keeps odd
        // sides centred too.
        const int side = int(m.fontSize);
        painter.drawPixmap(QPointF(box.center().x() - side / 2.0, box.center().y() - side / 2.0),
                           ostrel::SymbolicIcon::tintedPixmap(*sf, QSize(side, side), primary(this, 1), devicePixelRatioF()));
    } else if (const auto symbol = m_item->symbol()) {
        painter.setFont(SymbolPreviewMetrics::atPixelSize(m_item->font(m.fontSize), m.fontSize));
        painter.setPen(primary(this, 1));
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, *symbol);
    } else {
        paintPreviewMessage(painter, card, message, this);
    }

    if (m_bandOpacity <= 0) return;
    // This multiplies with each colour's own opacity: halfway through the fade a fill of 0.10
    // shows as 0.05.
    painter.setOpacity(m_bandOpacity);
    const double bands = m.ascenderBand + m.capBand + m.xBand + m.descenderBand;
    // The stack of bands is centred on the same point as the glyph box, and y then moves down by
    // each band's height.
    double y = box.center().y() - bands / 2;
    const bool light = env.isLight();
    struct Band {
        double height, fill;
        const char* top;
        const char* bottom;
        double spacing, opacity;
    };
    // Listed from top to bottom, as the loop stacks them. The baseline is the lower edge of the
    // x-height band, so that band has two labels; a null label is skipped.
    const Band list[] = {
        {m.ascenderBand, 0.05, "ascender", nullptr, 0.1, light ? 0.58 : 0.4},
        {m.capBand, 0.075, "cap_height", nullptr, 0.1, light ? 0.58 : 0.4},
        {m.xBand, 0.10, "x_height", "baseline", 0.2, light ? 0.64 : 0.5},
        {m.descenderBand, 0.05, nullptr, "descender", 0.1, light ? 0.58 : 0.4},
    };
    for (const Band& band : list) {
        const QRectF r(card.left(), y, card.width(), band.height);
        painter.fillRect(r, primary(this, band.fill));
        QFont font = captionFont(band.spacing);
        font.setCapitalization(QFont::SmallCaps);
        painter.setFont(font);
        painter.setPen(secondary(this, band.opacity));
        if (band.top) painter.drawText(r.adjusted(6, qstrcmp(band.top, "x_height") == 0 ? 2 : 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, ostrel::localized(QString::fromLatin1(band.top)));
        if (band.bottom) painter.drawText(r.adjusted(6, 0, 0, -4), Qt::AlignLeft | Qt::AlignBottom, ostrel::localized(QString::fromLatin1(band.bottom)));
        y += band.height;
    }
}

} // namespace glyphary
