#pragma once
// A faint shading behind an assistant page: an elliptical gradient from the
// middle of the bottom edge (light: clear to a hint of black at the rim; dark:
// a glow of white fading to black). With increased contrast it draws nothing.
#include <QColor>
#include <QList>
#include <QWidget>

namespace lumbra {

class MacAssistantStepBackground : public QWidget {
    Q_OBJECT
public:
    explicit MacAssistantStepBackground(QWidget* parent = nullptr);

    // The gradient's colours, centre first; empty with increased contrast.
    static QList<QColor> colors(bool dark, bool increasedContrast);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace lumbra
