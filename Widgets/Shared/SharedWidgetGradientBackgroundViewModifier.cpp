/*
 * Chooses and paints the widgets' background in two separate steps. choose() draws the random
 * part, and paint() uses only what it is given, so the same choice can be painted repeatedly
 * without the colours jumping. The layers go from back to front, gradient, grain, panel, inner
 * shadow, and each is blended over the ones before it.
 */
#include "Widgets/Shared/SharedWidgetGradientBackgroundViewModifier.h"

#include "Ostrel/Style/RoundedRectPath.h"
#include "Widgets/Shared/RandomPick.h"
#include "Widgets/Shared/WidgetShadows.h"
#include "Widgets/Shared/WidgetsModule.h"

#include <QLinearGradient>

namespace widgets {

using Gradient = ostrel::UUIDGradient;

QList<Gradient::GradientDirection> SharedWidgetGradientBackgroundViewModifier::directions()
{
    return {Gradient::GradientDirection::bottom, Gradient::GradientDirection::bottomLeading, Gradient::GradientDirection::bottomTrailing};
}

SharedWidgetGradientBackgroundViewModifier::Choice SharedWidgetGradientBackgroundViewModifier::choose(QRandomGenerator& random)
{
    // The colour set is drawn before the direction; swapping the two would change what a seeded
    // generator produces. The fallback colour set serves only an empty list.
    Choice choice;
    choice.colorSet = randomElement(random, Gradient::allColorSets()).value_or(Gradient::GradientColorSet::agate);
    choice.direction = randomElement(random, directions()).value_or(Gradient::GradientDirection::bottom);
    return choice;
}

void SharedWidgetGradientBackgroundViewModifier::paint(QPainter& painter, const QRectF& rect, const Choice& choice,
                                                       const ostrel::ViewEnvironment& environment)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Gradient(choice.colorSet, choice.direction).paint(painter, rect, environment);

    // Grain: the image fills the frame less a 2-point margin; the clip is the whole frame, rounded.
    const QImage& noise = noiseImage();
    if (!noise.isNull()) {
        // This inner save keeps the clip, the multiply mode and the 0.42 opacity to the grain;
        // without its restore the panel would be painted with them too.
        painter.save();
        painter.setClipPath(ostrel::roundedRectPath(rect, 26), Qt::IntersectClip);
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.setOpacity(0.42);
        // The image is stretched to the target: in a frame of 170 by 170 it covers 166 by 166,
        // starting 2 points in.
        painter.drawImage(rect.adjusted(2, 2, -2, -2), noise);
        painter.restore();
    }

    // The inner panel: darker at the top, with a shadow inside its edge.
    const QPainterPath panel = ostrel::roundedRectPath(rect.adjusted(8, 8, -8, -8), 14);
    const QRectF panelBounds = panel.boundingRect();
    // The gradient runs between the panel's own top and bottom, so both end colours fall exactly
    // on its edges, with an opacity of 0.12 halfway down.
    QLinearGradient fill(panelBounds.topLeft(), panelBounds.bottomLeft());
    fill.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0.16f));
    fill.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.08f));
    painter.fillPath(panel, fill);
    drawInnerShadow(painter, panel, QColor::fromRgbF(0, 0, 0, 0.55f), 5, QPointF(0, 2));
    painter.restore();
}

} // namespace widgets
