/*
 * Draws a label's text shortened to the width inside its margins, recomputed at each paint.
 */
#include "Ostrel/Style/ElidingLabel.h"

#include "Ostrel/Style/TextDrawing.h"

#include <QPainter>

namespace ostrel {

ElidingLabel::ElidingLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

QString ElidingLabel::shownText() const { return elidedLine(font(), text(), contentsRect().width()); }

void ElidingLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    // Only the Active and Disabled groups are used, so the text keeps its colour when the window
    // goes inactive.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawText(contentsRect(), int(alignment()) | Qt::TextSingleLine, shownText());
}

} // namespace ostrel
