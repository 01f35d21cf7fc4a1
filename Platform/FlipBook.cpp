/*
 * Maps a fraction of a cycle to a frame index.
 */
#include "Platform/FlipBook.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::optional<qsizetype> flipBookFrame(double fraction, qsizetype count)
{
    if (count <= 0 || std::isnan(fraction)) return std::nullopt;
    const double position = std::floor(std::clamp(fraction, 0.0, 1.0) * double(count));
    // With 4 frames, 0.5 gives 2, while 1.0 gives 4, which is held at 3.
    return std::clamp<qsizetype>(qsizetype(position), 0, count - 1);
}

} // namespace platform
