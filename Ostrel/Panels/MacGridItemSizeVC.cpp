/*
 * Links a size class and a slider position in one direction: moving the slider can assign a class,
 * but assigning a class leaves the slider alone. Both routes end in assignGridItem, which updates
 * the class, its animation and the stored setting together. The decode and encode functions
 * translate between the stored variant and an optional class.
 */
#include "Ostrel/Panels/MacGridItemSizeVC.h"

#include "Platform/DesktopAppearance.h"
#include "Platform/TypedValue.h"

#include <cmath>

namespace ostrel {
namespace {
// Only an integral number in range counts; texts and fractions give the default.
std::optional<std::optional<GridItemSizeClass>> decodedClass(const QVariant& stored)
{
    std::optional<GridItemSizeClass> sizeClass;
    // A whole real such as 2.0 is accepted and 1.5 is not. The finite and magnitude tests must
    // precede the cast, which is undefined for values outside the integer's range.
    if (const auto value = platform::asInteger(stored)) sizeClass = gridItemSizeClassFromRawValue(*value);
    else if (const auto real = platform::asDouble(stored); real && std::isfinite(*real) && std::trunc(*real) == *real && std::abs(*real) <= 2)
        sizeClass = gridItemSizeClassFromRawValue(static_cast<qint64>(*real));
    if (!sizeClass) return std::nullopt;
    return sizeClass;
}

QVariant encodedClass(const std::optional<GridItemSizeClass>& sizeClass) { return sizeClass ? QVariant(qint64(rawValue(*sizeClass))) : QVariant(); }
} // namespace

const platform::SettingDeclaration<std::optional<GridItemSizeClass>> gridItemSizeSetting{
    gridItemSizeKey, std::nullopt, std::chrono::milliseconds::zero(), &decodedClass, &encodedClass};

MacGridItemSizeVC::MacGridItemSizeVC(GridItemSizeClass defaultSize, QObject* parent)
    : QObject(parent), m_stored(gridItemSizeSetting, this), m_gridItem(m_stored.value().value_or(defaultSize)), m_sliderRawValue(rawValue(m_gridItem))
{
}

void MacGridItemSizeVC::setGridItem(GridItemSizeClass sizeClass) { assignGridItem(sizeClass, std::nullopt); }

void MacGridItemSizeVC::assignGridItem(GridItemSizeClass sizeClass, std::optional<AnimationSpec> animation)
{
    emit objectWillChange();
    m_gridItem = sizeClass;
    // Stored before gridItemChanged, so a handler that reads gridItemAnimation gets the one
    // belonging to this change.
    m_gridItemAnimation = std::move(animation);
    m_stored.set(sizeClass);
    emit gridItemChanged(sizeClass);
}

void MacGridItemSizeVC::setGridItemSizeSliderRawValue(double value)
{
    emit objectWillChange();
    m_sliderRawValue = value;
    emit gridItemSizeSliderRawValueChanged(value);

    // Checked before any integer conversion: NaN, infinities and huge values name no class.
    if (!std::isfinite(value)) return;
    // The range test sees the truncated value: 2.9 becomes 2 and passes, while 3 is refused.
    const double truncated = std::trunc(value);
    if (truncated < -2 || truncated > 2) return;
    const auto sizeClass = gridItemSizeClassFromRawValue(static_cast<qint64>(truncated));
    if (!sizeClass) return;

    std::optional<AnimationSpec> animation;
    if (!platform::DesktopAppearance::shared().reduceMotion() && m_animates)
        animation = AnimationSpec::interpolatingSpring(0.03, 10, 0.7, 10);
    assignGridItem(*sizeClass, animation);
}

// The sum is not clamped: 2 plus 1.5 moves the slider to 3.5 and leaves the class unchanged.
void MacGridItemSizeVC::increaseGridItemSize(double delta) { setGridItemSizeSliderRawValue(m_sliderRawValue + delta); }

} // namespace ostrel
