/*
 * Drives a number from 0 to 1 with a given animation and passes each step to a callback, which
 * here records it. The run starts once, either at once for a visible view or on its first show
 * event.
 */
#include "Ostrel/Panels/AnimationRecorderWrapper.h"

#include "Ostrel/Style/Animator.h"

#include <QEvent>
#include <QWidget>

namespace ostrel {

AnimationRecorderWrapper::AnimationRecorderWrapper(std::function<void(double)> onChange, double animatableData, QObject* parent)
    : QObject(parent), m_onChange(std::move(onChange)), m_animatableData(animatableData)
{
}

void AnimationRecorderWrapper::setAnimatableData(double value)
{
    m_animatableData = value;
    if (m_onChange) m_onChange(value);
}

void AnimationRecorderWrapper::fire(const AnimationSpec& animation)
{
    // Set before the animation begins and not cleared here, so hiding and showing the view again
    // doesn't restart it.
    if (m_trigger) return;
    m_trigger = true;
    emit triggerChanged(true);
    Animator::animate(this, QStringLiteral("recordAnimationData"), m_animatableData, 1.0, animation,
        [this](const QVariant& value) { setAnimatableData(value.toDouble()); });
}

bool AnimationRecorderWrapper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && !m_trigger) fire(m_animation ? m_animation() : AnimationSpec::defaultAnimation());
    return QObject::eventFilter(watched, event);
}

AnimationRecorderWrapper* recordAnimationData(QWidget* view, AnimationRecorder* animationRecorder, std::function<AnimationSpec()> animation)
{
    // The guarded pointer lets late steps pass harmlessly if the recorder is destroyed before the
    // wrapper, which belongs to the view.
    QPointer<AnimationRecorder> recorder(animationRecorder);
    auto* wrapper = new AnimationRecorderWrapper(
        [recorder](double value) {
            if (recorder) recorder->record(value);
        },
        0.0, view);
    wrapper->m_animation = std::move(animation);
    view->installEventFilter(wrapper);
    // A view already on screen may get no further show event, so the filter alone could miss it.
    if (view->isVisible()) wrapper->fire(wrapper->m_animation ? wrapper->m_animation() : AnimationSpec::defaultAnimation());
    return wrapper;
}

} // namespace ostrel
