/*
 * Finds a named image file in the framework bundle and turns it into an icon or a rendered image.
 * Both loaders go through path(), which checks the disk at each call and keeps no cache. When it
 * finds nothing they log the name and return a null result. The set of names already logged is the
 * only state shared between calls, and a mutex guards it.
 */
#include "Ostrel/Style/ImageAssets.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Platform/Log.h"

#include <QFileInfo>
#include <QMutex>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>

namespace ostrel {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "ImageAssets");
    return log;
}

void reportMissing(const QString& name)
{
    // The lock covers both the check and the insert, so two threads missing the same name still
    // log it once.
    static QMutex mutex;
    static QSet<QString> reported;
    QMutexLocker lock(&mutex);
    if (reported.contains(name)) return;
    reported.insert(name);
    logger().debug(platform::fmt("No image asset named '%s'", name));
}
} // namespace

QString ImageAssets::path(const QString& name, ColorScheme scheme)
{
    // Asset names never reach outside the images folder.
    if (name.isEmpty() || name.contains(u'/') || name.startsWith(u'.')) return {};
    const QString folder = frameworkBundle().resourcePath() + QStringLiteral("/Images/");
    QStringList bases;
    // The dark folder is searched first with both extensions, so a dark PNG wins over a light SVG.
    if (scheme == ColorScheme::dark) bases << folder + QStringLiteral("dark/") + name;
    bases << folder + name;
    for (const QString& base : bases)
        for (const char* extension : {".svg", ".png"}) {
            const QString candidate = base + QLatin1String(extension);
            if (QFileInfo::exists(candidate)) return candidate;
        }
    return {};
}

QIcon ImageAssets::icon(const QString& name)
{
    // No scheme is passed, so icons come from the light files.
    const QString file = path(name);
    if (file.isEmpty()) {
        reportMissing(name);
        return {};
    }
    return QIcon(file);
}

QImage ImageAssets::image(const QString& name, const QSize& size, qreal dpr, ColorScheme scheme)
{
    const QString file = path(name, scheme);
    if (file.isEmpty()) {
        reportMissing(name);
        return {};
    }
    if (!file.endsWith(QLatin1String(".svg"))) {
        QImage image(file);
        // The size is in logical pixels: 20 x 10 at ratio 2 becomes 40 x 20 real pixels. The image
        // is stretched to fit; an empty size keeps the file's own pixels.
        if (!size.isEmpty()) image = image.scaled(size * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(dpr);
        return image;
    }
    QSvgRenderer renderer(file);
    const QSize logical = size.isEmpty() ? renderer.defaultSize() : size;
    QImage image(logical * dpr, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is opened, so that the drawing below can use logical coordinates.
    image.setDevicePixelRatio(dpr);
    // A new QImage has uninitialised pixels, which would show through wherever the SVG draws
    // nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(logical)));
    return image;
}

QImage imageFromOstrel(const QString& name) { return ImageAssets::image(name); }

} // namespace ostrel
