#pragma once
// A value label whose width does not jump while its value changes: each time
// it comes on screen (and when it is first laid out) it measures its text and widens the shared width to the
// widest text seen, then reserves that width and places the text in it by its
// alignment. Labels sharing one SharedWidth line up in a column; the width
// only grows (only its owner may lower it). Digits keep one width.
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/FontSpec.h"

#include <QPointer>
#include <QWidget>

namespace ostrel {

// The caller-owned width (points) that labels reserve.
class SharedWidth : public QObject {
    Q_OBJECT
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
public:
    explicit SharedWidth(double width = 0, QObject* parent = nullptr) : QObject(parent), m_width(width) {}
    double width() const { return m_width; }
    // Sets any width (the owner's call).
    void setWidth(double width);
    // Raises the width to at least this one; never lowers it. NaN and infinities are ignored.
    void widen(double width);

signals:
    void widthChanged(double width);

private:
    double m_width;
};

class MonoWidthControlLabel : public QWidget {
    Q_OBJECT
public:
    MonoWidthControlLabel(const QString& verbatim, SharedWidth* width, Qt::Alignment alignment, QWidget* parent = nullptr);

    static FontSpec font();
    // The text's natural width in the label's font.
    static double measuredWidth(const QString& text);
    QString stringValue() const { return m_text; }
    void setStringValue(const QString& text);
    // Where the text is drawn inside the reserved width.
    QRectF textRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    QString m_text;
    QPointer<SharedWidth> m_width;
    Qt::Alignment m_alignment;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
