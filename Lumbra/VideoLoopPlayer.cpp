/*
 * Starts a video loop the first time the widget is shown and paints its current frame. The loop's
 * signals for a new frame or opacity only request a repaint; paintEvent() then reads both values
 * from the loop. While there is no loop, nothing is painted and player() is null.
 */
#include "Lumbra/VideoLoopPlayer.h"

#include "Lumbra/Module.h"
#include "Platform/Log.h"
#include "Platform/VideoLoop.h"

#include <QPainter>
#include <QShowEvent>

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
}

QUrl VideoLoopPlayer::videoUrl() const
{
    // module() is reached only when no bundle was given, so a host that passes its own does not
    // need Lumbra's here.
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
    // Set before the loop is created: if that yields none, showing the widget again does not
    // retry.
    m_started = true;
    const QUrl url = videoUrl();
    logger().debug(platform::fmt("videoURL: '%s'", url.toString()));
    m_loop = platform::VideoLoop::start(url, m_fadeInAnimation, this);
    if (!m_loop) return;
    connect(m_loop, &platform::VideoLoop::frameChanged, this, qOverload<>(&QWidget::update));
    connect(m_loop, &platform::VideoLoop::opacityChanged, this, qOverload<>(&QWidget::update));
}

QObject* VideoLoopPlayer::player() const { return m_loop ? m_loop->player() : nullptr; }

// Without a loop the answer follows the fade setting: 0 when fading in, 1 otherwise.
double VideoLoopPlayer::opacity() const { return m_loop ? m_loop->opacity() : (m_fadeInAnimation ? 0 : 1); }

void VideoLoopPlayer::paintEvent(QPaintEvent*)
{
    if (!m_loop) return;
    QPainter painter(this);
    platform::VideoLoop::paint(painter, QRectF(rect()), m_loop->frame(), m_loop->opacity());
}

} // namespace lumbra
