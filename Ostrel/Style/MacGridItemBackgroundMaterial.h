#pragma once
// The translucent rounded backing behind a grid item's content: the window
// material, lightened in the light scheme (much more when selected) and
// darkened in the dark scheme (one step more when selected).
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/VisualEffectView.h"

#include <QWidget>

namespace ostrel {

class MacGridItemBackgroundMaterial : public QWidget {
    Q_OBJECT
public:
    struct Look {
        VisualEffectView::BlendingMode blendingMode;
        VisualEffectView::Material material;
        VisualEffectView::DepthStyle depthStyle;
        VisualEffectView::DepthLevel depthLevel;
        double cornerRadius;
    };

    MacGridItemBackgroundMaterial(bool isSelected, double cornerRadius, QWidget* parent = nullptr);

    static Look look(bool isSelected, double cornerRadius, const ViewEnvironment& environment);
    Look look() const;
    static void paint(QPainter& painter, const QRectF& rect, const Look& look, const ViewEnvironment& environment);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_selected;
    double m_cornerRadius;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
