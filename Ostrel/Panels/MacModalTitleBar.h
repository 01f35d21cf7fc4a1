#pragma once
// The bar along the top edge of a modal sheet: the host's title centred in
// bold title-3 type on the header material, 52 pixels tall, with a divider
// along its lower edge. The material is neutral in light and lightened one
// step in dark. An empty title leaves only the material and the divider.
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/VisualEffectView.h"

#include <QWidget>

class QLabel;

namespace ostrel {

class MacModalTitleBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 52;

    MacModalTitleBar(const QString& localizedTitle, VisualEffectView::BlendingMode blendingMode, QWidget* parent = nullptr);

    VisualEffectView::BlendingMode blendingMode() const { return m_blendingMode; }
    // nullptr for an empty title.
    QLabel* titleLabel() const { return m_title; }
    VisualEffectView::Look look() const;

    // The material of both modal bars for an environment.
    static VisualEffectView::Look barLook(const ViewEnvironment& environment);
    // Draws a bar's material over the bar and a one-pixel divider along one edge.
    static void paintBar(QPainter& painter, const QRectF& bar, const QRectF& divider, const ViewEnvironment& environment);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VisualEffectView::BlendingMode m_blendingMode;
    QLabel* m_title = nullptr;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
