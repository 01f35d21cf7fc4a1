#pragma once
// The background of a modal sheet's content area: the content material
// darkened one step, with the faint dots pattern (opacity 0.06) over it, the
// same in every colour scheme. Decorative.
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/VisualEffectView.h"

#include <QWidget>

namespace ostrel {

class MacModalContentBackground : public QWidget {
    Q_OBJECT
public:
    static constexpr double patternOpacity = 0.06;

    explicit MacModalContentBackground(QWidget* parent = nullptr);

    // The content material of the modal sheet (also under a content item).
    static VisualEffectView::Look contentLook(const ViewEnvironment& environment);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
