#pragma once
// One of the framework's tiled pattern images repeated over its whole frame,
// in the image's own colours. It is decorative: accessibility skips it.
#include "Ostrel/Style/ImageCatalogue.h"

#include <QWidget>

namespace ostrel {

class ImagePattern : public QWidget {
    Q_OBJECT
public:
    explicit ImagePattern(images::Pattern pattern, QWidget* parent = nullptr);

    images::Pattern pattern() const { return m_pattern; }
    // Tiles the pattern over the rectangle from its top-left corner, at an opacity.
    static void paint(QPainter& painter, const QRectF& rect, images::Pattern pattern, double opacity = 1.0);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    images::Pattern m_pattern;
};

} // namespace ostrel
