#pragma once
// Which side of a button plate is rounded, so that buttons join into a segmented row.
#include <QList>
#include <QString>

namespace ostrel {

enum class RoundedCornerPosition { none, leading, trailing, all };

QList<RoundedCornerPosition> allRoundedCornerPositions();
QString name(RoundedCornerPosition position);

} // namespace ostrel
