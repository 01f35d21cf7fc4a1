/*
 * Loads a numbered run of bundle images in order, leaving out gaps.
 */
#include "Platform/KeyFrameImages.h"

#include <QImageReader>

namespace platform {

QList<QImage> keyFrameImages(const QString& name, int lower, int upper, const Bundle& bundle, const QSize& size)
{
    QList<QImage> frames;
    // The counter is wider than int, so it can step past an upper bound of the largest int and end
    // the loop.
    for (qint64 i = lower; i <= upper; ++i) {
        const QString frameName = name + u'-' + QString::number(i);
        QString path = bundle.pathForResource(frameName, QStringLiteral("svg"));
        if (path.isEmpty()) path = bundle.pathForResource(frameName, QStringLiteral("png"));
        if (path.isEmpty()) continue;
        QImageReader reader(path);
        if (!size.isEmpty()) reader.setScaledSize(size * 2);
        QImage image = reader.read();
        if (image.isNull()) continue;
        // A 24 by 24 request is read as 48 by 48 pixels; the ratio of 2 makes it draw at 24 by 24.
        if (!size.isEmpty()) image.setDevicePixelRatio(2);
        frames.append(image);
    }
    return frames;
}

} // namespace platform
