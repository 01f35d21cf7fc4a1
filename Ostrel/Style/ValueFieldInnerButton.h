#pragma once
// A button inside a value field's trailing edge: a plate with its own corner
// radii and a vertical gradient of the inner action surface, and a symbol in
// its middle. The steppers' halves and the context button are made of it.
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/DifferentlyRoundedRectangle.h"
#include "Ostrel/Style/EnvironmentWatcher.h"

#include <QAbstractButton>

namespace ostrel {

class ValueFieldInnerButton : public QAbstractButton {
    Q_OBJECT
public:
    struct Look {
        DifferentlyRoundedRectangle plate;
        bool fadesUpwards;   // the plate's 0.7 opacity sits at the bottom (lower stepper)
        Color surface;       // drawn from 0.7 opacity to full
        QString systemImage;
        double symbolSize;   // points
        Color symbol;
        double opacity;
    };

    ValueFieldInnerButton(Look look, const QString& accessibleName, QWidget* parent = nullptr);

    const Look& look() const { return m_look; }
    static void paint(QPainter& painter, const QRectF& bounds, const Look& look, bool pressed, const ViewEnvironment& environment);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
