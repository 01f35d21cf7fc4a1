#pragma once
// The application's widget style: the base style (Fusion) with the outline of
// check boxes drawn in the "controlOutline" colour of the framework's tables.
// The base style derives that outline from the window colour, which leaves an
// unchecked box all but invisible on a dark list.
#include "Ostrel/Style/ViewEnvironment.h"

#include <QProxyStyle>

namespace ostrel {

class CheckBoxOutlineStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Takes ownership of the base style.
    explicit CheckBoxOutlineStyle(QStyle* base);

    // The outline a check box gets in an environment.
    static QColor outline(const ViewEnvironment& environment);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget = nullptr) const override;
};

} // namespace ostrel
