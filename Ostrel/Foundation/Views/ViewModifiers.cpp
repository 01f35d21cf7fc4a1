/*
 * Small helpers that act on a view handed in by the caller and do nothing, or return nothing, for
 * a null one. pngData() builds on snapshot(), which draws the view into an image, and then encodes
 * that image. Nothing is kept between calls.
 */
#include "Ostrel/Foundation/Views/ViewModifiers.h"

#include "Ostrel/Foundation/Images/ImageHelpers.h"
#include "Platform/Log.h"

#include <QFormLayout>
#include <QPainter>
#include <QWidget>

namespace ostrel {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "Extension View");
    return log;
}
} // namespace

void conditionalFormStyleGrouped(QFormLayout* form)
{
    if (!form) return;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void conditionalHelp(QWidget* view, const std::optional<QString>& text)
{
    if (view) view->setToolTip(text.value_or(QString()));
}

void offset(QWidget* view, const QPointF& point)
{
    // Relative to the present place, so a second call shifts the view again; toPoint() rounds, so
    // 1.6 moves it by 2.
    if (view) view->move(view->pos() + point.toPoint());
}

std::optional<QImage> snapshot(QWidget* view)
{
    if (!view) return std::nullopt;
    const QSize size = view->sizeHint();
    if (size.width() <= 0 || size.height() <= 0) return std::nullopt;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return std::nullopt;
    image.fill(Qt::transparent);
    // Laid out at the size it asks for, then given back the size it had.
    const QSize previous = view->size();
    if (previous != size) view->resize(size);
    // With DrawChildren alone the window background is left out, so places where nothing is drawn
    // stay transparent.
    view->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    if (previous != size) view->resize(previous);
    return image;
}

std::optional<QByteArray> pngData(QWidget* view)
{
    const auto image = snapshot(view);
    // A view that gives no image is passed over without a log line.
    if (!image) return std::nullopt;
    const auto png = data(*image);
    if (!png) logger().error(QStringLiteral("Error: Unable to create png data for view."));
    return png;
}

} // namespace ostrel
