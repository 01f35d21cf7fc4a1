#include "Lumbra/MacAboutCopyrightView.h"

#include "Lumbra/LumbraStyle.h"
#include "Lumbra/Module.h"
#include "Platform/Rotation3D.h"

#include <QPainter>
#include <QVariantAnimation>

namespace lumbra {
namespace {
constexpr double kPerspective = -0.5;

QFont lineFont()
{
    QFont font = LumbraStyle::font(LumbraStyle::TextStyle::caption);
    return font;
}
} // namespace

// The optional is tested for presence, not content: an application text that is empty is kept and
// does not bring in the fallback. The fallback's year is read once, at construction.
MacAboutCopyrightView::MacAboutCopyrightView(std::optional<QString> appCopyright, QWidget* parent)
    : QWidget(parent), m_text(appCopyright ? *appCopyright : fallbackCopyright(QDate::currentDate().year())), m_animation(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("copyrightLine"));
    setAttribute(Qt::WA_Hover);
    setContentsMargins(16, 0, 16, 0);
    m_animation->setDuration(140);
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_level = v.toDouble();
        update();
    });
}

QString MacAboutCopyrightView::fallbackCopyright(std::optional<int> year)
{
    return QStringLiteral("©") + (year ? QString::number(*year) : QString()) + QStringLiteral(". ") + localized(QStringLiteral("all_rights_reserved"));
}

MacAboutCopyrightView::Layer MacAboutCopyrightView::iconLayer(double hover, bool reduceMotion)
{
    // Under reduced motion the icon stays at -90 degrees, edge-on, so it never turns into view.
    // Otherwise a level of 0.5 gives blur 1, opacity 0.75 and angle -45.
    const double flipped = reduceMotion ? 0 : hover;
    return {reduceMotion ? 0 : 2 * (1 - hover), 0.5 + 0.5 * hover, -90 * (1 - flipped)};
}

MacAboutCopyrightView::Layer MacAboutCopyrightView::textLayer(double hover, bool reduceMotion)
{
    // The text runs 90 degrees ahead of the icon: at level 0.5 it stands at 45 while the icon is
    // at -45, so one is edge-on when the other faces the viewer. The opacity ignores reduced
    // motion, which leaves the dimming as the hover feedback.
    const double flipped = reduceMotion ? 0 : hover;
    return {2 * flipped, 1 - 0.5 * hover, 90 * flipped};
}

QSize MacAboutCopyrightView::sizeHint() const
{
    const QFontMetrics metrics(lineFont());
    const QImage icon = LumbraStyle::image(QStringLiteral("TallowbyIconAboutView"));
    const int height = std::max(metrics.height(), icon.isNull() ? 0 : icon.height());
    // The 32 covers the 16 pixel margins on both sides, which painting leaves out through
    // contentsRect(); the 8 is slack around the text.
    return {metrics.horizontalAdvance(m_text) + 32 + 8, height + 4};
}

void MacAboutCopyrightView::setHovering(bool hovering)
{
    m_hovering = hovering;
    m_animation->stop();
    // Starting from the current level keeps a reversal from jumping: leaving at 0.4 runs from 0.4
    // back to 0, still over the full duration.
    m_animation->setStartValue(m_level);
    m_animation->setEndValue(hovering ? 1.0 : 0.0);
    m_animation->start();
}

void MacAboutCopyrightView::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    setHovering(true);
}

void MacAboutCopyrightView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    setHovering(false);
}

void MacAboutCopyrightView::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    const QRectF area = QRectF(contentsRect());
    const QColor color = LumbraStyle::secondary(this);
    const bool reduce = LumbraStyle::reduceMotion();
    QPainter painter(this);

    // Each layer is drawn flat into an image, then turned.
    QImage text(area.size().toSize() * ratio, QImage::Format_ARGB32_Premultiplied);
    // The image holds ratio times as many pixels as the area, and this lets the painter below keep
    // using layout units.
    text.setDevicePixelRatio(ratio);
    text.fill(Qt::transparent);
    {
        // The inner block ends this painter before the image is drawn from.
        QPainter p(&text);
        p.setFont(lineFont());
        p.setPen(color);
        const QString line = QFontMetrics(lineFont()).elidedText(m_text, Qt::ElideRight, int(area.width()));
        p.drawText(QRectF(0, -0.5, area.width(), area.height()), Qt::AlignCenter, line);
    }
    const Layer t = textLayer(m_level, reduce);
    // Tinted on every paint, so the icon takes the same current secondary colour as the text.
    const QImage icon = LumbraStyle::tinted(LumbraStyle::image(QStringLiteral("TallowbyIconAboutView"), {}, 1), color);
    if (!icon.isNull()) {
        const Layer i = iconLayer(m_level, reduce);
        const QRectF iconRect(area.center().x() - icon.width() / 2.0, area.center().y() - icon.height() / 2.0, icon.width(), icon.height());
        platform::drawTurned(painter, icon, iconRect, i.angle, platform::RotationAxis::horizontal, kPerspective, i.blur, i.opacity);
    }
    platform::drawTurned(painter, text, area, t.angle, platform::RotationAxis::horizontal, kPerspective, t.blur, t.opacity);
}

} // namespace lumbra
