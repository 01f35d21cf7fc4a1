/*
 * Drives the light sweep with an endless animation whose value is the seconds into the current
 * repetition. sweepProgress() turns them into a progress from -1 to 0, which the animation's
 * handler stores, signals and repaints only when it changes. Show, hide and the environment
 * watcher all lead to updateSweep(), which alone starts and stops the animation.
 */
#include "Ostrel/Style/StorePurchaseButton.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/EnvironmentWatcher.h"

#include <QVariantAnimation>

namespace ostrel {

namespace {
constexpr double kDelay = 1.6;
constexpr double kRun = 1.1;
} // namespace

StorePurchaseButton::StorePurchaseButton(std::shared_ptr<const StorePurchaseButtonStyle> style, const QString& text, QWidget* parent)
    : StyledButton(style, text, parent), m_purchaseStyle(std::move(style)), m_sweep(new QVariantAnimation(this))
{
    m_sweep->setStartValue(0.0);
    m_sweep->setEndValue(repetitionSeconds);
    m_sweep->setDuration(int(repetitionSeconds * 1000));
    m_sweep->setLoopCount(-1);
    connect(m_sweep, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        const double p = sweepProgress(v.toDouble());
        // Through the 1.6 s wait the progress stays at -1, so the button neither signals nor
        // repaints.
        if (p == m_startEffectPercentage) return;
        m_startEffectPercentage = p;
        emit startEffectPercentageChanged(p);
        update();
    });
    new EnvironmentWatcher(this, [this] { updateSweep(); });
    if (m_purchaseStyle->isPurchased()) setAccessibleName(localized(QStringLiteral("purchased")));
}

bool StorePurchaseButton::event(QEvent* event)
{
    // The base class goes first, so a name it may set during the event is replaced below.
    const bool handled = StyledButton::event(event);
    // A bought button is named by what it shows, not by the label it hides.
    if (m_purchaseStyle->isPurchased()) {
        const QString name = localized(QStringLiteral("purchased"));
        if (accessibleName() != name) setAccessibleName(name);
    }
    return handled;
}

const StorePurchaseButtonStyle& StorePurchaseButton::purchaseStyle() const { return *m_purchaseStyle; }

double StorePurchaseButton::sweepProgress(double seconds)
{
    // 2.7 wraps to 0 and so to -1; 2.15 lies 0.55 s into the run, halfway through its time.
    const double t = std::fmod(std::max(0.0, seconds), repetitionSeconds);
    if (t < kDelay) return -1;
    return -1 + AnimationSpec::easeInOut(kRun).progress(t - kDelay);
}

bool StorePurchaseButton::isSweeping() const { return m_sweep->state() == QAbstractAnimation::Running; }

void StorePurchaseButton::updateSweep()
{
    // Each time the button comes on screen the sweep starts again from -1.
    const bool run = isVisible() && !Animator::isTestMode() && purchaseStyle().runsSweep(resolveEnvironment(this));
    // Acting only on a change lets repeated calls leave a running sweep where it is.
    if (run && !isSweeping()) {
        m_startEffectPercentage = -1;
        m_sweep->start();
    } else if (!run && isSweeping()) {
        m_sweep->stop();
        // Reset so that the repaint shows no remnant of a sweep stopped midway.
        m_startEffectPercentage = -1;
        update();
    }
}

void StorePurchaseButton::showEvent(QShowEvent* event)
{
    StyledButton::showEvent(event);
    updateSweep();
}

void StorePurchaseButton::hideEvent(QHideEvent* event)
{
    StyledButton::hideEvent(event);
    updateSweep();
}

} // namespace ostrel
