#pragma once
// Input as a user gives it: a click goes to the window at a point of a widget
// and reaches whatever the window finds there, so a widget lying over the
// control, or a parent that lets no pointer through, stops it as it would stop
// the user's click. The widget's window must be shown.
#include <QAbstractButton>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace userinput {

// Clicks the window at the given point of the widget (its centre when none is given).
inline void clickAt(QWidget* widget, QPoint point = {}, Qt::MouseButton button = Qt::LeftButton)
{
    if (point.isNull()) point = widget->rect().center();
    QWidget* top = widget->window();
    QWindow* handle = top->windowHandle();
    const QPoint inWindow = widget->mapTo(top, point);
    QTest::mouseClick(handle, button, Qt::NoModifier, inWindow);
}

// The centres of a check box's box and of its label, in its own coordinates.
inline QPoint checkBoxIndicatorCentre(const QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    option.icon = box->icon();
    option.iconSize = box->iconSize();
    return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
}

inline QPoint checkBoxLabelCentre(const QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    option.icon = box->icon();
    option.iconSize = box->iconSize();
    return box->style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &option, box).center();
}

} // namespace userinput
