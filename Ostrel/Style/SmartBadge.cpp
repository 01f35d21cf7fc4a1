/*
 * Measures, places and draws a count as a pill. The formatted string made in the constructor is
 * the state the rest depends on: when it is empty, size and rectangle come out empty, nothing is
 * drawn and the name is the bare title. paint() takes its place from rect(), which takes its width
 * from size(), so a row that calls rect() with the same look and direction gets the drawn
 * position.
 */
#include "Ostrel/Style/SmartBadge.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/MonospacedDigits.h"
#include "Ostrel/Style/RoundedRectPath.h"

#include <QLocale>
#include <QPainter>
#include <cmath>

namespace ostrel {

SmartBadge::SmartBadge(qint64 count) : m_count(count), m_formattedCount(count == 0 ? QString() : QLocale().toString(count)) {}

QString SmartBadge::accessibleName(const QString& rowTitle) const
{
    if (!isShown()) return rowTitle;
    const QString key = m_count == 1 ? QStringLiteral("badge_item_count_one") : QStringLiteral("badge_item_count_other");
    return rowTitle + QStringLiteral(", ") + localized(key).arg(m_formattedCount);
}

SmartBadge::Look SmartBadge::look(bool rowSelected, const ViewEnvironment& env)
{
    Look look;
    look.font = FontSpec::system(11, QFont::DemiBold).withMonospacedDigits();
    // A selected row in an inactive environment falls back to the unselected colours.
    const bool emphasized = rowSelected && !env.isInactive();
    look.textColor = emphasized ? Color::system(SystemColor::white).opacity(0.9) : Color::system(SystemColor::secondary);
    look.background = emphasized ? Color::system(SystemColor::white).opacity(0.2) : Color::system(SystemColor::quaternary);
    look.horizontalPadding = 6;
    look.height = 16;
    look.cornerRadius = 8;
    look.trailingInset = 6;
    return look;
}

QSizeF SmartBadge::size(const Look& look) const
{
    if (!isShown()) return {};
    const double text = lineWidth(look.font, m_formattedCount);
    // Never narrower than high: text 3.2 wide gives 4 + 12 = 16, a circle, while 13.5 gives 26.
    return {std::max(look.height, std::ceil(text) + 2 * look.horizontalPadding), look.height};
}

QRectF SmartBadge::rect(const QRectF& row, const Look& look, Qt::LayoutDirection direction) const
{
    if (!isShown()) return {};
    const QSizeF s = size(look);
    // In a row from 0 to 200 a badge 26 wide starts at 168, or at 6 when laid out right to left.
    const double x = direction == Qt::RightToLeft ? row.left() + look.trailingInset : row.right() - look.trailingInset - s.width();
    return QRectF(x, row.center().y() - s.height() / 2, s.width(), s.height());
}

QRectF SmartBadge::paint(QPainter& painter, const QRectF& row, const Look& look, const ViewEnvironment& env, Qt::LayoutDirection direction) const
{
    if (!isShown()) return {};
    const QRectF badge = rect(row, look, direction);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedRectPath(badge, look.cornerRadius), look.background.resolve(env));
    painter.setPen(look.textColor.resolve(env));
    drawLine(painter, badge, Qt::AlignCenter, look.font, m_formattedCount);
    painter.restore();
    return badge;
}

} // namespace ostrel
