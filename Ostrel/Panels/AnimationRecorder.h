#pragma once
// A recording of an animation's values: each value the animation system
// produced, with the media-clock time (seconds, monotonic) at which it came.
// Observers hear of each sample on a later turn of the event loop, once per
// sample, when it is already in the recording.
#include <QList>
#include <QObject>
#include <functional>

namespace ostrel {

class AnimationRecorder : public QObject {
    Q_OBJECT
public:
    struct Sample {
        double time;
        double value;
        bool operator==(const Sample&) const = default;
    };
    using Clock = std::function<double()>;

    explicit AnimationRecorder(QObject* parent = nullptr);

    QList<Sample> data() const { return m_data; }
    // Appends the value at the clock's present time.
    void record(double value);
    // The clock samples are timed by; the default is the monotonic media clock. Tests step their own.
    void setClock(Clock clock);
    static double mediaTime();

signals:
    void dataChanged();

private:
    QList<Sample> m_data;
    Clock m_clock;
};

} // namespace ostrel
