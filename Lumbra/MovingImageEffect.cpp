/*
 * Animates a vertical offset and repaints a tiled pattern at that offset on each change. Showing
 * the widget and window activation decide whether the animation runs, through startIfAllowed() and
 * stop(). paintEvent() composes pattern, tilt and mask in the off-screen m_layer and then copies
 * the result to the widget. The tinted tile and the layer are kept between paints and remade when
 * the colour or pixel size changes.
 */
#include "Lumbra/MovingImageEffect.h"

#include "Lumbra/LumbraStyle.h"
#include "Platform/Rotation3D.h"

#include <QEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>

namespace lumbra {

MovingImageEffect::MovingImageEffect(double rotation, QWidget* parent)
    : QWidget(parent), m_rotation(rotation), m_animation(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("movingImageEffect"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(-slide);
    m_animation->setDuration(1000);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    m_animation->setLoopCount(-1);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_offset = v.toDouble();
        update();
    });
}

void MovingImageEffect::setMask(QList<QColor> colors)
{
    m_mask = std::move(colors);
    update();
}

bool MovingImageEffect::isAnimating() const { return m_animation->state() == QAbstractAnimation::Running; }

void MovingImageEffect::startIfAllowed()
{
    // The event filter and changeEvent() can both report one activation, so a running animation is
    // left alone.
    if (LumbraStyle::reduceMotion() || isAnimating()) return;
    m_animation->start();
}

void MovingImageEffect::stop()
{
    m_animation->stop();
    // Stopping the animation leaves the last offset in place; without this the pattern would stand
    // still in mid-slide.
    m_offset = 0;
    update();
}

void MovingImageEffect::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The widget may have moved to another window since it was last shown, so the filter moves
    // along; the QPointer reads null if the old window is gone.
    if (window() != m_watchedWindow) {
        if (m_watchedWindow) m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = window();
        m_watchedWindow->installEventFilter(this);
    }
    if (!LumbraStyle::isWindowInactive(this)) startIfAllowed();
}

void MovingImageEffect::activationChanged()
{
    if (LumbraStyle::isWindowInactive(this)) stop();
    else startIfAllowed();
}

bool MovingImageEffect::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedWindow && (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate))
        activationChanged();
    return QWidget::eventFilter(watched, event);
}

void MovingImageEffect::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // An invalid colour makes the next paintEvent() rebuild the tile.
    if (event->type() == QEvent::ActivationChange) activationChanged();
    else if (event->type() == QEvent::PaletteChange) m_tileColor = {};
}

void MovingImageEffect::buildTile()
{
    const QColor color = LumbraStyle::primary(this);
    m_tile = LumbraStyle::tinted(LumbraStyle::image(QStringLiteral("MovingDotsPattern")), color);
    m_tileColor = color;
}

void MovingImageEffect::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0) return;
    if (m_tileColor != LumbraStyle::primary(this) || !m_tileColor.isValid()) buildTile();
    // A 100 x 50 widget at ratio 2 gets 200 x 100 pixels; the ratio set on the image lets the
    // painting below use widget coordinates.
    const QSize layerSize = size() * devicePixelRatioF();
    if (m_layer.size() != layerSize) m_layer = QImage(layerSize, QImage::Format_ARGB32_Premultiplied);
    m_layer.setDevicePixelRatio(devicePixelRatioF());
    m_layer.fill(Qt::transparent);
    {
        QPainter painter(&m_layer);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The pattern covers a square well beyond the widget, so the tilt never shows its edge;
        // it is filled with the tile as a brush rather than drawn from a prepared image of that
        // size, which would hold several megabytes for as long as the assistant is open.
        const int side = int(std::max(width(), height()) * 2.2) + 1;
        // A 200 x 100 widget gives side 441 and a target starting at (-120.5, -170.5), centred on
        // the widget.
        const QRectF target((width() - side) / 2.0, (height() - side) / 2.0, side, side);
        painter.setTransform(platform::rotation3D(target, m_rotation, platform::RotationAxis::horizontal, 1.0));
        if (!m_tile.isNull()) {
            QBrush pattern(m_tile);
            pattern.setTransform(QTransform::fromTranslate(target.left(), target.top() + m_offset));
            painter.fillRect(target, pattern);
        }
        if (!m_mask.isEmpty()) {
            // The tilt must not bend the mask, so it is painted in plain widget coordinates.
            // DestinationIn scales what is already there by the gradient's alpha; used straight on
            // the widget it would fade the background too.
            painter.resetTransform();
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            LumbraStyle::paintEllipticalGradient(painter, rect(), m_mask);
        }
    }
    QPainter painter(this);
    painter.drawImage(rect(), m_layer);
}

} // namespace lumbra
