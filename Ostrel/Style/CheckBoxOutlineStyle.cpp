/*
 * Lets the base style paint each primitive, then strokes a one-pixel frame over the check box
 * indicator in a colour looked up by name for the current scheme and contrast.
 */
#include "Ostrel/Style/CheckBoxOutlineStyle.h"

#include "Ostrel/Style/ColorAssets.h"

#include <QPainter>
#include <QStyleOption>

namespace ostrel {

CheckBoxOutlineStyle::CheckBoxOutlineStyle(QStyle* base) : QProxyStyle(base) {}

QColor CheckBoxOutlineStyle::outline(const ViewEnvironment& environment)
{
    // The palette's Mid colour is used when the tables hold no such name.
    return ColorAssets::shared().color(QStringLiteral("controlOutline"), environment).value_or(environment.palette.color(QPalette::Mid));
}

void CheckBoxOutlineStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorCheckBox || !option) return;
    // The keyboard focus keeps the base style's highlighted outline.
    if ((option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange)) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    // The scheme of the palette the box is drawn with, the desktop's contrast.
    ViewEnvironment environment = resolveEnvironment(widget);
    environment.palette = option->palette;
    environment.colorScheme = paletteIsDark(option->palette) ? ColorScheme::dark : ColorScheme::light;
    painter->setPen(QPen(outline(environment), 1));
    // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's width and
    // height, so a 16 by 16 box is passed as 15 by 15 to stay inside the option's rectangle.
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

} // namespace ostrel
