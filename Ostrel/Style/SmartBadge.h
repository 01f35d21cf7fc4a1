#pragma once
// The count on a list row (the sidebar's item counts): the count as the
// current locale writes it, fixed when the badge is made, and no badge at all
// for zero. Rows draw it at their trailing end with paint(); a row's
// accessible name carries it ("Emoticons, 80 items").
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/FontSpec.h"

#include <QRectF>
#include <QString>

class QPainter;

namespace ostrel {

class SmartBadge {
public:
    struct Look {
        FontSpec font;
        Color textColor;
        Color background;
        double horizontalPadding;
        double height;
        double cornerRadius;
        double trailingInset;
    };

    explicit SmartBadge(qint64 count);

    qint64 count() const { return m_count; }
    // Empty for a count of zero: no badge.
    QString formattedCount() const { return m_formattedCount; }
    bool isShown() const { return !m_formattedCount.isEmpty(); }
    // The row's title followed by the count in words; the title alone without a badge.
    QString accessibleName(const QString& rowTitle) const;

    static Look look(bool rowSelected, const ViewEnvironment& environment);
    QSizeF size(const Look& look) const;
    // Where paint() puts the badge in the row (empty without a badge), so a row can keep its title clear of it.
    QRectF rect(const QRectF& row, const Look& look, Qt::LayoutDirection direction = Qt::LeftToRight) const;
    // Draws the badge at the trailing end of the row; returns where it went (empty without a badge).
    QRectF paint(QPainter& painter, const QRectF& row, const Look& look, const ViewEnvironment& environment,
        Qt::LayoutDirection direction = Qt::LeftToRight) const;

private:
    qint64 m_count;
    QString m_formattedCount;
};

} // namespace ostrel
