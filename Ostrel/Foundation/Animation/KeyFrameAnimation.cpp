/*
 * Turns elapsed seconds into an image: activeDuration() gives the end, frameIndexAt() folds the
 * time into one pass and picks an index, and valueAt() fetches that image.
 */
#include "Ostrel/Foundation/Animation/KeyFrameAnimation.h"

#include "Platform/FlipBook.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

double KeyFrameAnimation::activeDuration() const
{
    if (values.isEmpty() || !(duration > 0)) return 0;
    // A count that is zero, negative or not a number plays once.
    const double passes = std::isnan(repeatCount) || repeatCount <= 0 ? 1.0 : double(repeatCount);
    if (std::isinf(passes)) return std::numeric_limits<double>::infinity();
    // A 2 s pass played 3 times and reversing lasts 2 * 3 * 2 = 12 s.
    return duration * passes * (autoreverses ? 2 : 1);
}

std::optional<qsizetype> KeyFrameAnimation::frameIndexAt(double elapsed) const
{
    const qsizetype count = values.size();
    if (count == 0 || std::isnan(elapsed)) return std::nullopt;
    const double local = elapsed - beginTime;
    if (local < 0) return std::nullopt;
    // Also catches duration 0, so the division below never sees it.
    if (local >= activeDuration()) {
        if (fillMode != FillMode::forwards) return std::nullopt;
        // An odd number of reversed halves ends on the first image.
        if (autoreverses && duration > 0) return qsizetype(0);
        return count - 1;
    }
    const double cycle = duration * (autoreverses ? 2 : 1);
    // With duration 2 and reversing, 3 s in gives 3 / 2 = 1.5, which the next line folds back to
    // 0.5.
    double progress = std::fmod(local, cycle) / duration; // 0 ..< 1, or 1 ..< 2 reversing
    if (progress >= 1) progress = 2 - progress;
    if (calculationMode == CalculationMode::discrete) return platform::flipBookFrame(progress, count);
    return std::clamp<qsizetype>(qsizetype(std::lround(progress * double(count - 1))), 0, count - 1);
}

std::optional<QImage> KeyFrameAnimation::valueAt(double elapsed) const
{
    const auto index = frameIndexAt(elapsed);
    if (!index) return std::nullopt;
    return values.at(*index);
}

double flipBookDuration(qsizetype imageCount)
{
    if (imageCount <= 0) return 0;
    if (imageCount < 60) return double(imageCount) / 60.0;
    // Integer division: 150 images last 2 s, while 30 take the branch above and last 0.5 s.
    return double(imageCount / 60);
}

} // namespace ostrel
