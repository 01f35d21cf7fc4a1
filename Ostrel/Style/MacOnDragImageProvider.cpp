/*
 * Watches a view's mouse events through an event filter and starts a drag once a left press has
 * moved far enough. The drag's MIME data carries PNG bytes made at the start and calls back into
 * the provider when a target asks for a file. That callback encodes the image, writes the file,
 * applies its attributes and tags and hands back a URL, all before it returns.
 */
#include "Ostrel/Style/MacOnDragImageProvider.h"

#include "Ostrel/Foundation/Images/ImageExtensions.h"
#include "Platform/AtomicFileWriter.h"
#include "Platform/Log.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QWidget>
#include <cerrno>
#include <sys/xattr.h>

namespace ostrel {

namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "MacOnDragImageProvider");
    return log;
}

const QString kPng = QStringLiteral("image/png");
const QString kUriList = QStringLiteral("text/uri-list");

// PNG data at once, the file only when a target asks for it.
class DragImageMimeData : public QMimeData {
public:
    // The provider is held weakly because the MIME data belongs to the drag and may outlive the
    // view. Once the provider is gone, a request for the file gives an empty value, while the PNG
    // bytes remain available.
    DragImageMimeData(std::optional<QByteArray> png, QPointer<const MacOnDragImageProvider> provider)
        : m_png(std::move(png)), m_provider(std::move(provider))
    {
    }
    QStringList formats() const override
    {
        // The file format is announced without checking that a file can be made; a failure shows
        // up only as empty data when it is requested.
        QStringList list;
        if (m_png) list << kPng;
        list << kUriList;
        return list;
    }
    bool hasFormat(const QString& mimeType) const override { return formats().contains(mimeType); }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType) const override
    {
        if (mimeType == kPng) return m_png ? QVariant(*m_png) : QVariant();
        if (mimeType != kUriList || !m_provider) return {};
        QVariant result;
        // The completion writes to a local variable by reference, so loadFileURL has to call it
        // before returning. A deferred call would write to a dead stack frame and the result would
        // already have been returned empty.
        m_provider->loadFileURL([&result](std::optional<QUrl> url) {
            // Entries in a URI list end with a carriage return and a line feed, even when there is
            // just one.
            if (url) result = QByteArray(url->toEncoded() + "\r\n");
        });
        return result;
    }

private:
    std::optional<QByteArray> m_png;
    QPointer<const MacOnDragImageProvider> m_provider;
};

// Writes the tags as the freedesktop extended attribute; an empty list removes it.
void setTags(const QString& path, const QStringList& tags)
{
    const QByteArray file = QFile::encodeName(path);
    const QByteArray value = tags.join(u',').toUtf8();
    const int result = tags.isEmpty() ? removexattr(file.constData(), "user.xdg.tags")
                                      : setxattr(file.constData(), "user.xdg.tags", value.constData(), size_t(value.size()), 0);
    // Removing an attribute that was not there reports ENODATA, which is the wanted end state and
    // counts as success.
    if (result == 0 || (tags.isEmpty() && errno == ENODATA)) return;
    if (errno == ENOTSUP) {
        logger().debug(platform::fmt("No extended attributes @ '%s'; the tags are skipped", path));
        return;
    }
    logger().notice(platform::fmt("Unable to set tags @ '%s'", path));
}

bool applyAttributes(const QString& path, const DragFileAttributes& attributes)
{
    if (attributes.permissions && !QFile::setPermissions(path, *attributes.permissions)) return false;
    if (attributes.modificationDate) {
        // QFile can set a file time only on an open file. Read-only is enough and leaves the
        // contents untouched.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || !file.setFileTime(*attributes.modificationDate, QFileDevice::FileModificationTime)) return false;
    }
    return true;
}
} // namespace

MacOnDragImageProvider::MacOnDragImageProvider(QWidget* view, std::optional<QImage> nsImage, QString fileName,
    DragFileAttributes fileAttributes, QStringList fileTags)
    : QObject(view), m_view(view), m_image(std::move(nsImage)), m_fileName(std::move(fileName)), m_attributes(std::move(fileAttributes)),
      m_fileTags(std::move(fileTags))
{
    // The view must not be null: it is used here directly, as well as being the parent.
    view->installEventFilter(this);
}

QString MacOnDragImageProvider::cacheFolder() { return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation); }

QString MacOnDragImageProvider::sanitizedFileName(const QString& fileName)
{
    QString name = fileName;
    // A slash would start another path component and a zero character would end the path early in
    // system calls. "../x" becomes ".._x", an ordinary name.
    name.replace(u'/', u'_').replace(QChar(0), u'_');
    if (name.isEmpty() || name == u"." || name == u"..") return {};
    return name;
}

QMimeData* MacOnDragImageProvider::makeItemProvider() const
{
    std::optional<QByteArray> png = m_image ? pngRepresentation(*m_image) : std::nullopt;
    return new DragImageMimeData(std::move(png), this);
}

void MacOnDragImageProvider::loadFileURL(const std::function<void(std::optional<QUrl>)>& completion) const
{
    // The image is encoded again at the time of the request, so an image set after the drag began
    // reaches the file but not the PNG bytes already in the drag.
    const std::optional<QByteArray> png = m_image ? pngRepresentation(*m_image) : std::nullopt;
    if (!png) {
        logger().error(QStringLiteral("Unable to determine pngRepresentation"));
        completion(std::nullopt);
        return;
    }
    const QString folder = cacheFolder();
    if (folder.isEmpty()) {
        completion(std::nullopt);
        return;
    }
    const QString name = sanitizedFileName(m_fileName);
    // With an unusable name the raw one goes into the path for the log message below; nothing is
    // written to it.
    const QString path = QDir(folder).filePath(name.isEmpty() ? m_fileName : name);
    QString error;
    // The checks run from left to right and stop at the first failure, so the folder is created
    // only for a usable name whose path lies directly in it.
    bool saved = !name.isEmpty() && QFileInfo(path).absolutePath() == QFileInfo(folder).absoluteFilePath() && QDir().mkpath(folder);
    if (saved) {
        // A link of that name is replaced by the file, not followed out of the folder.
        if (QFileInfo(path).isSymLink()) QFile::remove(path);
        // Attributes need the finished file, so they follow the write. If they cannot be applied,
        // the request counts as failed.
        saved = platform::AtomicFileWriter::write(path, *png, &error) && applyAttributes(path, m_attributes);
    }
    if (!saved) {
        logger().error(platform::fmt("Unable to save file @ '%s'", path));
        completion(std::nullopt);
        return;
    }
    // Tags are optional: a failure is logged inside and the URL is still delivered.
    setTags(path, m_fileTags);
    completion(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool MacOnDragImageProvider::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_view) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) m_pressPosition = mouse->position().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The distance is the sum of both axes: with a start distance of 10, a move of 6 across
        // and 5 down is enough.
        if (m_pressPosition && (mouse->buttons() & Qt::LeftButton)
            && (mouse->position().toPoint() - *m_pressPosition).manhattanLength() >= QApplication::startDragDistance()) {
            // Cleared before the drag starts, because the drag runs its own event loop and the
            // view may not see the release. A leftover press could start a second drag.
            m_pressPosition.reset();
            startDrag();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        m_pressPosition.reset();
        break;
    default:
        break;
    }
    // Events pass on to the view, except the move that started a drag, so clicks keep working.
    return false;
}

void MacOnDragImageProvider::startDrag()
{
    auto* drag = new QDrag(m_view);
    // The drag takes ownership of the MIME data.
    drag->setMimeData(makeItemProvider());
    if (m_image && !m_image->isNull()) {
        // The box is limited to the image's own size, so small images are not enlarged. An image
        // of 400 by 200 becomes 96 by 48 with its hot spot at 48, 24; one of 40 by 20 stays as it
        // is.
        const QImage preview = m_image->scaled(QSize(96, 96).boundedTo(m_image->size()), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        drag->setPixmap(QPixmap::fromImage(preview));
        drag->setHotSpot(QPoint(preview.width() / 2, preview.height() / 2));
    }
    // Emitted before exec, which blocks until the drag ends, so that a listener can still adjust
    // the drag object.
    emit dragStarted(drag);
    drag->exec(Qt::CopyAction, Qt::CopyAction);
    drag->deleteLater();
}

MacOnDragImageProvider* onDragProvide(QWidget* view, std::optional<QImage> nsImage, const QString& fileName,
    const DragFileAttributes& fileAttributes, const QStringList& fileTags)
{
    return new MacOnDragImageProvider(view, std::move(nsImage), fileName, fileAttributes, fileTags);
}

} // namespace ostrel
