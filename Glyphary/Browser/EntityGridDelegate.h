#pragma once
// Paints one grid cell: the resting, hover and selection surfaces, the glyph at
// the size class's content size (colour emoji in colour), its caption, and the
// favourite heart (always for favourites, on hover for the others). A glyph no
// installed font can draw gets a placeholder box above its caption.
#include "Glyphary/Core/EntityItem.h"

#include <QHash>
#include <QStyledItemDelegate>

namespace ostrel {
struct ViewEnvironment;
}

namespace glyphary {

class EntityItemsModel;

class EntityGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    struct Metrics {
        double minWidth = 96;
        double maxWidth = 112;
        double height = 128;
        double spacing = 12;
        double contentSize = 48;
    };

    explicit EntityGridDelegate(const EntityItemsModel& model, QObject* parent = nullptr);

    void setMetrics(const Metrics& metrics) { m_metrics = metrics; }
    const Metrics& metrics() const { return m_metrics; }
    // The row that pulses after a click and how far the pulse has come (0 to 1).
    void setPulse(int row, qreal progress);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The cell's surface inside its grid slot, and the heart inside the cell.
    QRectF cellRect(const QRect& slot) const;
    QRectF heartRect(const QRect& slot) const;
    // Whether some installed font has a glyph for every character of the text (remembered per font and text).
    static bool canDraw(const QString& symbol, const QFont& font);
    // The entity's font at this pixel size; emoji prefer the colour emoji font.
    static QFont glyphFont(const EntityItem& item, qreal pixelSize);

    static void paintHeart(QPainter* painter, const QRectF& rect, bool filled, const QColor& color);

private:
    static void paintCellBackground(QPainter& painter, const QRectF& cell, bool selected, qreal radius, const ostrel::ViewEnvironment& environment);

    const EntityItemsModel& m_model;
    Metrics m_metrics;
    int m_pulseRow = -1;
    qreal m_pulseProgress = 0;
};

} // namespace glyphary
