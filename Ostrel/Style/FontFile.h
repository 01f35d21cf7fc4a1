#pragma once
// A font of a size in points from the first face a font file describes;
// nothing for an unreadable file or one that is no font.
#include <QFont>
#include <QString>
#include <optional>

namespace ostrel {

std::optional<QFont> fontFromFile(const QString& path, double pointSize);

} // namespace ostrel
