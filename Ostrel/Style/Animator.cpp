/*
 * Moves values along an AnimationSpec with Qt's timers, or in test mode records the requests and
 * runs delayed steps on a clock moved by hand. animate() first stops a running animation of the
 * same name, then applies the end value at once or starts a QVariantAnimation, through after()
 * when there is a delay. Each tick goes through AnimationSpec::progress() and interpolate() to the
 * callback. All calls share one static state that holds the mode, the clock, the record and the
 * waiting steps.
 */
#include "Ostrel/Style/Animator.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QTimer>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

namespace ostrel {
namespace {
// A step waiting for the test clock. due is an absolute time on that clock, order settles ties,
// and context turns null when the object is destroyed.
struct DelayedStep {
    double due;
    quint64 order;
    QPointer<QObject> context;
    std::function<void()> action;
};

struct TestState {
    bool on = false;
    double clock = 0;
    quint64 order = 0;
    QList<Animator::Request> requests;
    std::vector<DelayedStep> steps;
};

TestState& state()
{
    static TestState s;
    return s;
}

// The object name is the key by which animate() finds the running animation of a label.
QString animationName(const QString& label) { return QStringLiteral("ostrel.animation:") + label; }

void start(QObject* context, const QString& label, const QVariant& from, const QVariant& to, const AnimationSpec& motion,
    const Animator::Apply& apply)
{
    auto* animation = new QVariantAnimation(context);
    animation->setObjectName(animationName(label));
    // The animation itself runs evenly from 0 to 1, so fraction times seconds is the elapsed time
    // and the easing comes from progress() alone. Halfway through 0.35 s, progress() is asked for
    // 0.175.
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    // A spring with a settling time of 0 gets here too, hence the minimum of 1 ms.
    animation->setDuration(std::max(1, motion.durationMs()));
    const double seconds = motion.duration;
    QObject::connect(animation, &QVariantAnimation::valueChanged, context, [=](const QVariant& fraction) {
        apply(Animator::interpolate(from, to, motion.progress(fraction.toDouble() * seconds)));
    });
    QObject::connect(animation, &QVariantAnimation::finished, context, [=] { apply(to); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
} // namespace

void Animator::animate(QObject* context, const QString& label, const QVariant& from, const QVariant& to,
    const std::optional<AnimationSpec>& motion, const Apply& apply)
{
    if (!context) return;
    // Direct children only: an animation with the same label on a nested object belongs to that
    // object and keeps running.
    for (auto* running : context->findChildren<QVariantAnimation*>(animationName(label), Qt::FindDirectChildrenOnly)) {
        // Disconnected before stopping so that nothing more from the old run reaches its callback.
        // Stopping also deletes it, as start() asked for DeleteWhenStopped.
        running->disconnect(context);
        running->stop();
    }
    if (state().on) {
        // Recorded before the callback runs, so requests made inside apply() come later in the
        // record. A delay is recorded too but not waited for.
        state().requests.append({context, label, from, to, motion});
        apply(to);
        return;
    }
    if (!motion || (motion->duration <= 0 && !motion->isSpring())) {
        apply(to);
        return;
    }
    if (motion->delay > 0) {
        const AnimationSpec now = motion->delayed(0);
        QPointer<QObject> guard(context);
        // The lambda copies everything, since the reference parameters may be gone when it runs.
        after(context, motion->delay, [=] {
            if (guard) start(guard, label, from, to, now, apply);
        });
        return;
    }
    start(context, label, from, to, *motion, apply);
}

std::optional<AnimationSpec> Animator::unlessReducedMotion(const AnimationSpec& motion, bool reduceMotion)
{
    if (reduceMotion) return std::nullopt;
    return motion;
}

void Animator::after(QObject* context, double seconds, std::function<void()> action)
{
    if (!context) return;
    if (state().on) {
        // A delay of zero or less is due at once but still waits for the next advanceTestClock().
        state().steps.push_back({state().clock + std::max(0.0, seconds), state().order++, context, std::move(action)});
        return;
    }
    QTimer::singleShot(int(std::lround(std::max(0.0, seconds) * 1000)), context, std::move(action));
}

QVariant Animator::interpolate(const QVariant& from, const QVariant& to, double p)
{
    // progress() returns exactly 1.0 at the end, so the end value arrives untouched by rounding or
    // conversion.
    if (p == 1.0) return to;
    auto mix = [p](double a, double b) { return a + (b - a) * p; };
    const int type = to.typeId();
    // Values of different types, such as an int and a double, are not mixed: the start holds until
    // p reaches 1.
    if (from.typeId() != type) return p < 1 ? from : to;
    switch (type) {
    case QMetaType::Double:
    // A float comes back as a double until the end value itself is returned.
    case QMetaType::Float: return mix(from.toDouble(), to.toDouble());
    case QMetaType::Int: return int(std::lround(mix(from.toInt(), to.toInt())));
    case QMetaType::QPointF: {
        const QPointF a = from.toPointF(), b = to.toPointF();
        return QPointF(mix(a.x(), b.x()), mix(a.y(), b.y()));
    }
    case QMetaType::QSizeF: {
        const QSizeF a = from.toSizeF(), b = to.toSizeF();
        return QSizeF(mix(a.width(), b.width()), mix(a.height(), b.height()));
    }
    case QMetaType::QRectF: {
        const QRectF a = from.toRectF(), b = to.toRectF();
        return QRectF(mix(a.x(), b.x()), mix(a.y(), b.y()), mix(a.width(), b.width()), mix(a.height(), b.height()));
    }
    case QMetaType::QColor: {
        const QColor a = from.value<QColor>().toRgb(), b = to.value<QColor>().toRgb();
        // An overshooting curve can push a channel out of range: from 0.2 to 1 at p = 1.05 the mix
        // is 1.04, which is cut to 1.
        auto c = [&](float x, float y) { return float(std::clamp(mix(x, y), 0.0, 1.0)); };
        return QColor::fromRgbF(c(a.redF(), b.redF()), c(a.greenF(), b.greenF()), c(a.blueF(), b.blueF()), c(a.alphaF(), b.alphaF()));
    }
    default: return p < 1 ? from : to;
    }
}

bool Animator::isTestMode() { return state().on; }

void Animator::setTestMode(bool on)
{
    // Switching either way drops the record and the waiting steps without running them.
    state().on = on;
    state().clock = 0;
    state().requests.clear();
    state().steps.clear();
}

QList<Animator::Request> Animator::requests() { return state().requests; }

std::optional<Animator::Request> Animator::lastRequest(const QString& label)
{
    const auto& requests = state().requests;
    for (auto it = requests.crbegin(); it != requests.crend(); ++it)
        if (label.isEmpty() || it->label == label) return *it;
    return std::nullopt;
}

void Animator::clearRequests() { state().requests.clear(); }

void Animator::advanceTestClock(double seconds)
{
    const double until = state().clock + seconds;
    for (;;) {
        // The earliest step is looked up anew each time because an action may add steps. Advancing
        // from 0 to 1, a step due at 0.3 that asks for another after 0.5 gets that one run at 0.8
        // in the same call.
        auto& steps = state().steps;
        auto next = std::min_element(steps.begin(), steps.end(), [](const DelayedStep& a, const DelayedStep& b) {
            return a.due < b.due || (a.due == b.due && a.order < b.order);
        });
        // The tolerance absorbs rounding: ten advances of 0.1 add up to slightly less than 1, yet
        // a step due at 1 still runs.
        if (next == steps.end() || next->due > until + 1e-9) break;
        // Taken out of the list before it runs, since the action may change the list and
        // invalidate the iterator.
        DelayedStep step = std::move(*next);
        steps.erase(next);
        // The clock stands at the step's due time while it runs, so delays requested inside count
        // from there.
        state().clock = std::max(state().clock, step.due);
        if (step.context) step.action();
    }
    state().clock = until;
}

int Animator::pendingDelayedSteps() { return int(state().steps.size()); }

Animator::TestMode::TestMode() { setTestMode(true); }
Animator::TestMode::~TestMode() { setTestMode(false); }

} // namespace ostrel
