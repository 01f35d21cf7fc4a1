#pragma once
// The pieces the gallery shows. A source file of the gallery registers a piece
// with GALLERY_PIECE(identifier, "name", width, height) { return new Widget; };
// the gallery then shows it (and writes its screenshots) in light and dark,
// standard and increased contrast. The name is the screenshot's file stem.
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>

namespace gallery {

struct GalleryPiece {
    QString name;
    QSize size;
    std::function<QWidget*()> make;
};

class GalleryRegistry {
public:
    static void add(GalleryPiece piece);
    // In name order.
    static QList<GalleryPiece> pieces();

    struct Registration {
        Registration(const char* name, int width, int height, std::function<QWidget*()> make)
        {
            add({QString::fromUtf8(name), QSize(width, height), std::move(make)});
        }
    };
};

} // namespace gallery

#define GALLERY_PIECE(identifier, name, width, height)                                                                       \
    static QWidget* galleryMake_##identifier();                                                                                \
    static const gallery::GalleryRegistry::Registration galleryRegistration_##identifier(name, width, height, &galleryMake_##identifier); \
    static QWidget* galleryMake_##identifier()
