#pragma once
// The 3D picture of the selected entity: its symbol as extruded text turning
// slowly on a card with a vertical gradient. Dragging the card (from 10 points
// on) tilts the text: 100 points of travel turn it by one radian, measured
// from where the drag started; the 3D view springs back three seconds later.
#include "Glyphary/Core/EntityItem.h"

#include <QPointF>
#include <QWidget>
#include <optional>

namespace ostrel {
class MacText3DView;
}

namespace glyphary {

class MacInspectorSymbol3DPreview : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal xRotation READ xRotation NOTIFY rotationChanged)
    Q_PROPERTY(qreal yRotation READ yRotation NOTIFY rotationChanged)
    Q_PROPERTY(bool isDragging READ isDragging NOTIFY isDraggingChanged)
public:
    static constexpr double fontFactor = 0.052;
    static constexpr double minimumDragDistance = 10;
    static constexpr double radiansPerPoint = 0.01;

    explicit MacInspectorSymbol3DPreview(QWidget* parent = nullptr);

    void setItem(const std::optional<EntityItem>& item);
    qreal xRotation() const { return m_xRotation; }
    qreal yRotation() const { return m_yRotation; }
    bool isDragging() const { return m_isDragging; }
    ostrel::MacText3DView* textView() const { return m_textView; }
    QRectF cardRect() const;
    QString messageKey() const;
    // The text font for the card's current size.
    QFont textFont() const;

    // The drag as the gesture reports it, in the card's coordinates.
    void dragChanged(const QPointF& start, const QPointF& location);
    void dragEnded();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override { return QSize(210, 300); }

signals:
    void rotationChanged();
    void isDraggingChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void refresh();
    void placeTextView();

    std::optional<EntityItem> m_item;
    qreal m_xRotation = 0;
    qreal m_yRotation = 0;
    bool m_isDragging = false;
    std::optional<QPointF> m_pressPoint;
    bool m_dragActive = false;
    ostrel::MacText3DView* m_textView = nullptr;
};

} // namespace glyphary
