#pragma once
// The framework's named images: "Images/<name>.svg" (or ".png") of the framework
// bundle, found by asset name; an image with a dark appearance of its own has
// it in "Images/dark/". A name without a file gives a null image and a debug
// line once per name.
#include "Ostrel/Foundation/AppColorSchemePreference.h"

#include <QIcon>
#include <QImage>
#include <QString>

namespace ostrel {

class ImageAssets {
public:
    // The file of an asset for a scheme (the light file where the dark one is
    // missing); empty when the bundle has none.
    static QString path(const QString& name, ColorScheme scheme = ColorScheme::light);
    static bool contains(const QString& name) { return !path(name).isEmpty(); }
    static QIcon icon(const QString& name);
    // The asset drawn at a size in device-independent pixels (its own size when empty).
    static QImage image(const QString& name, const QSize& size = {}, qreal devicePixelRatio = 1.0, ColorScheme scheme = ColorScheme::light);
};

// Image(fromOstrel:): the named image of the framework's bundle; null for a name it lacks.
QImage imageFromOstrel(const QString& name);

} // namespace ostrel
