#pragma once
// General view helpers: a grouped form, a tool tip that may be absent, an offset
// by a point, a conditional transformation, and the rendering of a view into
// an image or PNG data at the size it asks for.
#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QString>
#include <optional>

class QFormLayout;
class QWidget;

namespace ostrel {

// Labels beside their fields, fields growing, rows spaced as grouped settings.
void conditionalFormStyleGrouped(QFormLayout* form);
// No text: an empty tool tip, which shows nothing.
void conditionalHelp(QWidget* view, const std::optional<QString>& text);
void offset(QWidget* view, const QPointF& point);

// The transform applied to the view when the condition holds (evaluated once), else the view; the transform is not called otherwise.
template <typename View, typename Condition, typename Transform>
View applyIf(View view, Condition&& condition, Transform&& transform)
{
    if (condition()) return transform(std::move(view));
    return view;
}

// The view rendered at its size hint, off screen; nothing when it asks for no size.
std::optional<QImage> snapshot(QWidget* view);
// The snapshot as PNG; an error line when it cannot be encoded.
std::optional<QByteArray> pngData(QWidget* view);

} // namespace ostrel
