#pragma once
// A rounded box of one background level that fills the widget it backs, with
// an optional highlight while the pointer is over it (at once with reduced
// motion). Rows and cells draw it behind their content.
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/ViewEnvironment.h"

#include <QPainter>

namespace ostrel {

struct ContentBox {
    double cornerRadius = 7;
    BackgroundLevelColor level = BackgroundLevelColor::primary;
    bool hoverEffect = false;

    // highlight: 0 (pointer elsewhere) to 1 (pointer over the box); ignored without hover effect.
    void paint(QPainter& painter, const QRectF& rect, const ViewEnvironment& environment, double highlight = 0) const;
};

} // namespace ostrel
