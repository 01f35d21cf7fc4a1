/*
 * Finds a symbolic icon's SVG in the installed theme folders and renders it in one colour.
 * tintedPixmap() asks Qt's application-wide pixmap cache first and needs filePath() only on a
 * miss; filePath() keeps its own name-to-file map in unlocked statics.
 */
#include "Ostrel/Style/SymbolicIcon.h"

#include "Platform/Log.h"
#include "Platform/SymbolicIconFolder.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <map>

namespace ostrel {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "SymbolicIcon");
    return log;
}
} // namespace

QString SymbolicIcon::filePath(const QString& name)
{
    // The listing is read once per set of theme folders (a test points the data folders elsewhere).
    static QStringList listedFolders;
    static std::map<QString, QString> files;
    static bool listed = false;
    const QStringList folders = platform::SymbolicIconFolder::installedThemeFolders();
    // The folder list is compared on each call, but files added to an unchanged folder stay unseen
    // until the list changes.
    if (!listed || folders != listedFolders) {
        files.clear();
        // merge() keeps keys already present, so when two folders hold the same name, the earlier
        // folder wins.
        for (const QString& folder : folders) files.merge(platform::SymbolicIconFolder::icons(folder));
        listedFolders = folders;
        listed = true;
    }
    const auto found = files.find(name);
    return found == files.end() ? QString() : found->second;
}

QPixmap SymbolicIcon::tintedPixmap(const QString& name, const QSize& size, const QColor& tint, qreal dpr)
{
    if (name.isEmpty() || size.isEmpty()) return {};
    // The prefix keeps these keys apart from others in the shared cache.
    const QString key = QStringLiteral("ostrel.symbolic:%1|%2x%3|%4|%5").arg(name).arg(size.width()).arg(size.height()).arg(tint.rgba()).arg(dpr);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    const QString path = filePath(name);
    QSvgRenderer renderer(path);
    if (path.isEmpty() || !renderer.isValid()) {
        logger().debug(platform::fmt("The icon theme has no drawable symbolic icon '%s'", name));
        // A miss is not cached, so a later call looks again.
        return {};
    }
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF drawn = QSizeF(renderer.defaultSize()).scaled(QSizeF(image.size()), Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(QPointF((image.width() - drawn.width()) / 2, (image.height() - drawn.height()) / 2), drawn));
    // Every part of the icon takes the tint; its own opacity stays.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // SourceIn multiplies the tint by the alpha already drawn: a half-opaque tint over an opaque
    // stroke gives half opacity, and empty pixels stay empty. White parts are tinted as well.
    painter.fillRect(image.rect(), tint);
    painter.end();
    pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(dpr);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace ostrel
