#include "Lumbra/VideoLoopPlayer.h"

#include "Lumbra/Module.h"
#include "Platform/Log.h"
#include "Platform/MultimediaModule.h"

#include <QEasingCurve>
#include <QPainter>
#include <QShowEvent>
#include <QVariantAnimation>

namespace lumbra {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::assistant, "VideoLoopPlayer");
    return log;
}
} // namespace

VideoLoopPlayer::VideoLoopPlayer(
    QString fileName, QString fileExtension, std::optional<platform::Bundle> bundle, bool fadeInAnimation, QWidget* parent)
    : QWidget(parent),
      m_fileName(std::move(fileName)),
      m_fileExtension(std::move(fileExtension)),
      m_bundle(std::move(bundle)),
      m_fadeInAnimation(fadeInAnimation)
{
    setObjectName(QStringLiteral("videoLoopPlayer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (m_fadeInAnimation) m_opacity = 0;
}

QUrl VideoLoopPlayer::videoUrl() const
{
    const platform::Bundle& bundle = m_bundle ? *m_bundle : module();
    const QString path = bundle.pathForResource(m_fileName, m_fileExtension);
    return QUrl::fromLocalFile(path);
}

void VideoLoopPlayer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_started) start();
}

void VideoLoopPlayer::start()
{
    m_started = true;
    const QUrl url = videoUrl();
    logger().debug(platform::fmt("videoURL: '%s'", url.toString()));
    auto* media = platform::multimediaModule();
    if (!media) return;
    m_player = media->playVideoLoop(url, this, [this](const QImage& frame) {
        m_frame = frame;
        update();
    });
    if (m_fadeInAnimation) {
        m_fade = new QVariantAnimation(this);
        QEasingCurve curve(QEasingCurve::BezierSpline);
        curve.addCubicBezierSegment(QPointF(0.87, 0.0), QPointF(0.13, 1.0), QPointF(1, 1));
        m_fade->setEasingCurve(curve);
        m_fade->setStartValue(0.0);
        m_fade->setEndValue(1.0);
        m_fade->setDuration(1000);
        connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            m_opacity = v.toDouble();
            update();
        });
        m_fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

void VideoLoopPlayer::paintEvent(QPaintEvent*)
{
    if (m_frame.isNull() || m_opacity <= 0) return;
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Fill the bounds, keep the aspect, crop what overflows.
    const QSizeF filled = QSizeF(m_frame.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
    painter.drawImage(QRectF(QPointF((width() - filled.width()) / 2, (height() - filled.height()) / 2), filled), m_frame);
}

} // namespace lumbra
