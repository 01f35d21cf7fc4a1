#pragma once
// Numbered animation frames of a bundle: for each number of a range in
// ascending order, the resource "<name>-<number>" (SVG, else PNG). A missing
// or unreadable frame is skipped, so the list may be shorter than the range.
// With a size, each frame is read at twice that size for sharp drawing.
#include "Platform/Bundle.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace platform {

QList<QImage> keyFrameImages(const QString& name, int lower, int upper, const Bundle& bundle, const QSize& size = {});

} // namespace platform
