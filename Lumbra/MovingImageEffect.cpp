#include "Lumbra/MovingImageEffect.h"

#include "Lumbra/LumbraStyle.h"
#include "Platform/Rotation3D.h"

#include <QEvent>
#include <QPainter>
#include <QVariantAnimation>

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
    if (LumbraStyle::reduceMotion() || isAnimating()) return;
    m_animation->start();
}

void MovingImageEffect::stop()
{
    m_animation->stop();
    m_offset = 0;
    update();
}

void MovingImageEffect::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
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
    if (event->type() == QEvent::ActivationChange) activationChanged();
    else if (event->type() == QEvent::PaletteChange) m_tiles = {};
}

void MovingImageEffect::resizeEvent(QResizeEvent*) { m_tiles = {}; }

void MovingImageEffect::buildTiles()
{
    const QColor color = LumbraStyle::primary(this);
    const QImage tile = LumbraStyle::tinted(LumbraStyle::image(QStringLiteral("MovingDotsPattern")), color);
    const int side = int(std::max(width(), height()) * 2.2) + 1;
    m_tiles = QImage(side, side + int(std::ceil(slide * 2)), QImage::Format_ARGB32_Premultiplied);
    m_tiles.fill(Qt::transparent);
    if (!tile.isNull()) {
        QPainter painter(&m_tiles);
        painter.fillRect(m_tiles.rect(), QBrush(tile));
    }
    m_tilesColor = color;
}

void MovingImageEffect::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0) return;
    if (m_tiles.isNull() || m_tilesColor != LumbraStyle::primary(this)) buildTiles();
    QImage layer(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(devicePixelRatioF());
    layer.fill(Qt::transparent);
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const int side = m_tiles.width();
        const QRectF target((width() - side) / 2.0, (height() - side) / 2.0, side, side);
        painter.setTransform(platform::rotation3D(target, m_rotation, platform::RotationAxis::horizontal, 1.0));
        painter.drawImage(target, m_tiles, QRectF(0, -m_offset, side, side));
        if (!m_mask.isEmpty()) {
            painter.resetTransform();
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            LumbraStyle::paintEllipticalGradient(painter, rect(), m_mask);
        }
    }
    QPainter painter(this);
    painter.drawImage(rect(), layer);
}

} // namespace lumbra
