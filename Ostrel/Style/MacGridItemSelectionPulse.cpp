/*
 * A play flips one boolean twice and animates the shared progress towards the end that the boolean
 * then names.
 */
#include "Ostrel/Style/MacGridItemSelectionPulse.h"

#include "Ostrel/Style/Animator.h"

namespace ostrel {

MacGridItemSelectionPulse::MacGridItemSelectionPulse(QObject* parent) : QObject(parent) {}

void MacGridItemSelectionPulse::play()
{
    toggle(inAnimation());
    Animator::after(this, returnDelay, [this] { toggle(outAnimation()); });
}

void MacGridItemSelectionPulse::toggle(const AnimationSpec& animation)
{
    m_isAnimating = !m_isAnimating;
    // The target is read after the flip, so two plays before any return give 1, 0, 1, 0.
    Animator::animate(this, QStringLiteral("isAnimating"), m_progress, m_isAnimating ? 1.0 : 0.0, animation, [this](const QVariant& value) {
        m_progress = value.toDouble();
        emit progressChanged(m_progress);
    });
}

} // namespace ostrel
