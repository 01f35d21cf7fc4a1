#pragma once
// The bar along the bottom edge of a modal sheet that holds its buttons: a
// divider along its upper edge, then the host's contents in a row (spacing 8,
// 12 pixels in from each side) on the header material, 52 pixels tall.
// Everything in it is drawn at the large control size. The bar adds no
// spacers: the contents decide where their pieces sit.
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/VisualEffectView.h"

#include <QWidget>

namespace ostrel {

class MacModalBottomBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 52;
    // The height of a push button at the large control size.
    static constexpr int largeButtonHeight = 28;

    // The contents become a child of the bar.
    explicit MacModalBottomBar(QWidget* bottomBarContents, QWidget* parent = nullptr);

    QWidget* bottomBarContents() const { return m_contents; }
    VisualEffectView::BlendingMode blendingMode() const { return VisualEffectView::BlendingMode::behindWindow; }
    VisualEffectView::Look look() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_contents;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
