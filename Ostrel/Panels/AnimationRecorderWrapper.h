#pragma once
// Receives an animated value: every value assigned, by the animation system
// frame by frame or directly, is stored and handed to the change function.
// recordAnimationData() attaches one to a view: when the view first shows, it
// animates the value from 0 to 1 with the host's animation and records each
// frame's value. The trigger only ever goes from false to true, so a second
// showing records nothing new, and the animation ends with the view.
#include "Ostrel/Panels/AnimationRecorder.h"
#include "Ostrel/Style/AnimationSpec.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace ostrel {

class AnimationRecorderWrapper : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool trigger READ trigger NOTIFY triggerChanged)
public:
    AnimationRecorderWrapper(std::function<void(double)> onChange, double animatableData, QObject* parent = nullptr);

    double animatableData() const { return m_animatableData; }
    void setAnimatableData(double value);
    bool trigger() const { return m_trigger; }
    // Sets the trigger and animates the value to 1 along the animation; nothing once the trigger is set.
    void fire(const AnimationSpec& animation);

signals:
    void triggerChanged(bool trigger);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend AnimationRecorderWrapper* recordAnimationData(QWidget*, AnimationRecorder*, std::function<AnimationSpec()>);
    std::function<void(double)> m_onChange;
    double m_animatableData;
    bool m_trigger = false;
    std::function<AnimationSpec()> m_animation;
};

// Records the curve of the animation the function gives when the view first
// shows. The wrapper belongs to the view; the recorder is the caller's.
AnimationRecorderWrapper* recordAnimationData(QWidget* view, AnimationRecorder* animationRecorder, std::function<AnimationSpec()> animation);

} // namespace ostrel
