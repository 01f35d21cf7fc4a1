#pragma once
// Plays a flip-book on a window's icon (which a task bar shows as the
// application's icon) or, without a window, on the application icon: the key
// frames are set one after another at an even pace, once, starting by itself
// one second after creation; playAnimation() restarts it at the first frame.
// The last frame stays. No frames, nothing happens. The steps run through the
// framework's animator, so they stop with this object and a test clock drives them.
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWindow>

namespace ostrel {

class MacAppIconKeyFrameAnimationHelper : public QObject {
    Q_OBJECT
    Q_PROPERTY(int currentFrame READ currentFrame NOTIFY currentFrameChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY isPlayingChanged)
public:
    static constexpr double startDelay = 1.0;

    // window: whose icon plays; nullptr for the application's icon.
    MacAppIconKeyFrameAnimationHelper(QList<QIcon> keyFrames, double duration, QWindow* window = nullptr, QObject* parent = nullptr);

    QList<QIcon> keyFrameImages() const { return m_keyFrameImages; }
    double duration() const { return m_duration; }
    // duration / number of frames (0 without frames).
    double timerInterval() const { return m_timerInterval; }
    int currentFrame() const { return m_currentFrame; }
    bool isPlaying() const { return m_isPlaying; }

public slots:
    void playAnimation();

signals:
    void currentFrameChanged(int frame);
    void isPlayingChanged(bool playing);
    // A frame was set as the icon.
    void frameShown(int frame);

private:
    void update(quint64 generation);
    void schedule(quint64 generation);
    void showCurrentFrame();
    void setCurrentFrame(int frame);
    void setPlaying(bool playing);

    QList<QIcon> m_keyFrameImages;
    double m_duration;
    double m_timerInterval;
    QPointer<QWindow> m_window;
    bool m_hasWindow;
    int m_currentFrame = 0;
    bool m_isPlaying = false;
    // Each start makes the steps of an earlier one stale.
    quint64 m_generation = 0;
};

} // namespace ostrel
