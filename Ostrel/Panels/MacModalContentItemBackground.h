#pragma once
// The background of one item inside a modal sheet's content: the content
// material darkened one step, lifted by white at 0.18 in the light scheme.
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/VisualEffectView.h"

#include <QWidget>
#include <optional>

namespace ostrel {

class MacModalContentItemBackground : public QWidget {
    Q_OBJECT
public:
    explicit MacModalContentItemBackground(QWidget* parent = nullptr);

    // The white layer over the material: in the light scheme only.
    static std::optional<Color> lift(const ViewEnvironment& environment);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
