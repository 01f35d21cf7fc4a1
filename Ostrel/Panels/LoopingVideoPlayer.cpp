/*
 * Resolves a bundled file to a local URL at construction and starts the platform's video loop on
 * the first show event. The loop's frame and opacity signals only request repaints. paintEvent
 * then takes the current frame and opacity from the loop.
 */
#include "Ostrel/Panels/LoopingVideoPlayer.h"

#include "Platform/VideoLoop.h"

#include <QPainter>
#include <QShowEvent>

namespace ostrel {

LoopingVideoPlayer::LoopingVideoPlayer(const QString& fileName, const QString& fileExtension, bool fadeInAnimation, QWidget* parent)
    : LoopingVideoPlayer(fileName, fileExtension, platform::Bundle::main(), fadeInAnimation, parent)
{
}

LoopingVideoPlayer::LoopingVideoPlayer(
    const QString& fileName, const QString& fileExtension, const platform::Bundle& bundle, bool fadeInAnimation, QWidget* parent)
    : QWidget(parent), m_url(QUrl::fromLocalFile(bundle.pathForResource(fileName, fileExtension))), m_fadeInAnimation(fadeInAnimation)
{
    setObjectName(QStringLiteral("loopingVideoPlayer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Without a loop this reports 0 when a fade-in was asked for, otherwise 1.
double LoopingVideoPlayer::opacity() const { return m_loop ? m_loop->opacity() : (m_fadeInAnimation ? 0 : 1); }

void LoopingVideoPlayer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_started) return;
    // Set before the start and never cleared, so a later show keeps the running loop, and a start
    // that returned null is not repeated.
    m_started = true;
    m_loop = platform::VideoLoop::start(m_url, m_fadeInAnimation, this);
    if (!m_loop) return;
    connect(m_loop, &platform::VideoLoop::frameChanged, this, qOverload<>(&QWidget::update));
    connect(m_loop, &platform::VideoLoop::opacityChanged, this, qOverload<>(&QWidget::update));
}

void LoopingVideoPlayer::paintEvent(QPaintEvent*)
{
    if (!m_loop) return;
    QPainter painter(this);
    platform::VideoLoop::paint(painter, QRectF(rect()), m_loop->frame(), m_loop->opacity());
}

} // namespace ostrel
