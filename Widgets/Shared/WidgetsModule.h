#pragma once
// The widgets' resource bundle "Widgets_Shared.bundle": their string table and
// the grain image of the background.
#include "Platform/Bundle.h"

#include <QImage>
#include <QString>

namespace widgets {

// The bundle, located once; the process stops with "unable to find bundle named Widgets_Shared" without it.
const platform::Bundle& module();
QString localized(const QString& key);
// The image "noise"; a null image (after an error line) when it is missing.
const QImage& noiseImage();

} // namespace widgets
