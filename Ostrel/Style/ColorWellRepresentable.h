#pragma once
// A colour well: a swatch button that opens the shared colour panel (Qt's
// colour dialog) and stays in step with a bound colour both ways. The host's
// colour comes in through setSelectedColor() and is shown in the well; a
// colour the user picks is written back to the binding (selectedColorChanged)
// after the current turn of the event loop, and only when it differs from the
// bound one, so the two directions never feed each other. Each activation
// tells the shared panel whether to offer its opacity control.
#include <QAbstractButton>
#include <QColor>
#include <QPointer>

class QColorDialog;

namespace ostrel {

class EnvironmentWatcher;

class ColorWellRepresentable : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QColor selectedColor READ selectedColor WRITE setSelectedColor NOTIFY selectedColorChanged)
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged)
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
public:
    // The title names the well for screen readers.
    ColorWellRepresentable(const QString& title, const QColor& selection, bool supportsOpacity, QWidget* parent = nullptr);
    ~ColorWellRepresentable() override;

    // The binding: the host's colour.
    QColor selectedColor() const { return m_selectedColor; }
    // Brings the well to the bound colour (the well is left alone when it already shows it).
    void setSelectedColor(const QColor& color);
    // The colour the well shows.
    QColor color() const { return m_color; }
    bool supportsOpacity() const { return m_supportsOpacity; }

    // Opens the shared panel for this well; the panel's opacity control is shown exactly when the well supports opacity.
    void activate(bool exclusive);
    void deactivate();
    bool isActive() const;

    // The one colour panel of the process.
    static QColorDialog* sharedColorPanel();

    QSize sizeHint() const override { return {44, 24}; }

signals:
    void selectedColorChanged(const QColor& color);
    void colorChanged(const QColor& color);
    void activeChanged(bool active);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the panel or an update sets in the well.
    void setWellColor(const QColor& color);
    void colorHandler(const QColor& color);
    void updateDescription();
    QColor m_selectedColor;
    QColor m_color;
    bool m_supportsOpacity;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
