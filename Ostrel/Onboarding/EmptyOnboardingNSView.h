#pragma once
// The empty content of a bare onboarding window. It announces, with
// "emptyOnboardingNSViewDidMoveToSuperviewNotification" on the default
// centre, each time it is put into or taken out of a parent.
#include <QWidget>

namespace ostrel {

class EmptyOnboardingNSView : public QWidget {
    Q_OBJECT
public:
    static const QString& identifier();
    static const QString& emptyOnboardingNSViewDidMoveToSuperviewNotification();

    explicit EmptyOnboardingNSView(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};

// A new onboarding window, not shown: "onboardingWindow", titled (and named
// for screen readers) after the application with the title not drawn, only
// the close button, movable by its background, not restored, deleted when
// closed (hold it in a QPointer), with an EmptyOnboardingNSView as content.
QWidget* makeOnboardingWindow(const QString& appName);

} // namespace ostrel
