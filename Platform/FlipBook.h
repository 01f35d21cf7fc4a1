#pragma once
// The frame a flip-book shows at a point of its cycle, one rule for every
// player of key frames (the framework's key-frame layer, the assistant's
// image sequences): each of the count frames holds an equal share of the
// cycle, so the fraction f shows frame floor(f x count), kept inside the list
// (the end of the cycle shows the last frame). Nothing for an empty list or
// a fraction that is not a number.
#include <QtGlobal>
#include <optional>

namespace platform {

std::optional<qsizetype> flipBookFrame(double fractionOfCycle, qsizetype frameCount);

} // namespace platform
