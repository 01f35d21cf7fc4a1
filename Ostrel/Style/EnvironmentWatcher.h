#pragma once
// Tells a widget when anything its environment is resolved from changes: an
// override above it, its palette, its window's activation, its enabled state,
// or the desktop's contrast and reduced-motion settings. The callback (by
// default the widget's update()) runs on the widget's thread and never after
// the widget is gone.
#include "Ostrel/Style/ViewEnvironment.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace ostrel {

class EnvironmentWatcher : public QObject {
    Q_OBJECT
public:
    // The watcher is a child of the widget and lives as long as it does.
    explicit EnvironmentWatcher(QWidget* widget, std::function<void()> onChange = {});

    ViewEnvironment environment() const { return resolveEnvironment(m_widget); }

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fire();
    QPointer<QWidget> m_widget;
    std::function<void()> m_onChange;
};

} // namespace ostrel
