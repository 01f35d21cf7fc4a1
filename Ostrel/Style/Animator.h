#pragma once
// The one place views start animations and delayed steps. animate() runs a
// value from one end to the other along an AnimationSpec and hands each value
// to a callback; the animation belongs to a context object and stops with it,
// and a newer animation of the same label replaces a running one. after()
// runs a step later, never after its context is gone. In test mode nothing
// runs on a clock: each animation is recorded (tests read exactly what was
// asked for) and jumps to its end value, and delayed steps wait for
// advanceTestClock().
#include "Ostrel/Style/AnimationSpec.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <optional>

namespace ostrel {

class Animator {
public:
    using Apply = std::function<void(const QVariant&)>;
    struct Request {
        QPointer<QObject> context;
        QString label;
        QVariant from;
        QVariant to;
        std::optional<AnimationSpec> motion; // none: an immediate change
    };

    // Without a motion the end value is applied at once. Values of type double,
    // int, QColor, QPointF, QSizeF and QRectF are interpolated; others change
    // at the end.
    static void animate(QObject* context, const QString& label, const QVariant& from, const QVariant& to,
        const std::optional<AnimationSpec>& motion, const Apply& apply);
    // The motion, or none (an immediate change) when motion is reduced.
    static std::optional<AnimationSpec> unlessReducedMotion(const AnimationSpec& motion, bool reduceMotion);
    // Runs the action after the delay on the context's thread, unless the context is destroyed first.
    static void after(QObject* context, double seconds, std::function<void()> action);
    // The value a fraction of the way from one end to the other.
    static QVariant interpolate(const QVariant& from, const QVariant& to, double progress);

    static bool isTestMode();
    static void setTestMode(bool on);
    static QList<Request> requests();
    // The most recent request of a label (any label when empty).
    static std::optional<Request> lastRequest(const QString& label = {});
    static void clearRequests();
    // Moves the test clock on and runs the delayed steps that have come due, in order.
    static void advanceTestClock(double seconds);
    static int pendingDelayedSteps();

    // Test mode for the lifetime of the object, with a clean record.
    class TestMode {
    public:
        TestMode();
        ~TestMode();
        TestMode(const TestMode&) = delete;
        TestMode& operator=(const TestMode&) = delete;
    };
};

} // namespace ostrel
