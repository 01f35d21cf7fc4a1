#pragma once
// Makes any view a drag source for an image. The drag carries the image
// twice: at once as PNG data ("image/png"), and, when the drop target asks
// for a file ("text/uri-list"), as a PNG file written then into the user's
// cache folder under the caller's name, with the caller's file attributes and
// tags (the freedesktop "user.xdg.tags" attribute, where the file system has
// extended attributes). Every request writes the file anew. The name is used
// as one file name only: separators are replaced, so no name can leave the
// cache folder, and a name that is empty, "." or ".." writes nothing.
#include <QDateTime>
#include <QFileDevice>
#include <QImage>
#include <QMimeData>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

class QDrag;
class QWidget;

namespace ostrel {

// The attributes the file is given when it is made.
struct DragFileAttributes {
    std::optional<QFileDevice::Permissions> permissions;
    std::optional<QDateTime> modificationDate;
};

class MacOnDragImageProvider : public QObject {
    Q_OBJECT
public:
    // The provider is a child of the view and lives as long as it does.
    MacOnDragImageProvider(QWidget* view, std::optional<QImage> nsImage, QString fileName, DragFileAttributes fileAttributes,
        QStringList fileTags);

    // The item provider of one drag, made anew at each drag start.
    QMimeData* makeItemProvider() const;
    // The load handler of the file: writes it and calls the completion exactly
    // once, with the file's URL or with nothing on every failure.
    void loadFileURL(const std::function<void(std::optional<QUrl>)>& completion) const;
    // The file name as one path component inside the cache folder; empty when none can be made.
    static QString sanitizedFileName(const QString& fileName);
    static QString cacheFolder();

    void setImage(std::optional<QImage> image) { m_image = std::move(image); }
    const std::optional<QImage>& image() const { return m_image; }
    QString fileName() const { return m_fileName; }
    QStringList fileTags() const { return m_fileTags; }

signals:
    // A drag began with this drag object (it is running while the signal is handled).
    void dragStarted(QDrag* drag);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startDrag();
    QPointer<QWidget> m_view;
    std::optional<QImage> m_image;
    QString m_fileName;
    DragFileAttributes m_attributes;
    QStringList m_fileTags;
    std::optional<QPoint> m_pressPosition;
};

// View.onDragProvide(nsImage:fileName:fileAttributes:fileTags:).
MacOnDragImageProvider* onDragProvide(QWidget* view, std::optional<QImage> nsImage, const QString& fileName,
    const DragFileAttributes& fileAttributes, const QStringList& fileTags);

} // namespace ostrel
