#include "Ostrel/Panels/MacGridItemSizeVC.h"

#include "Platform/DesktopAppearance.h"
#include "Platform/UserDefaults.h"

#include <cmath>

namespace ostrel {
namespace {
QString key() { return QString::fromLatin1(gridItemSizeKey); }

GridItemSizeClass storedClass(GridItemSizeClass fallback)
{
    // Only an integral number in range counts; texts and fractions give the default.
    const auto& defaults = platform::UserDefaults::standard();
    if (const auto value = defaults.integerValue(key())) return gridItemSizeClassFromRawValue(*value).value_or(fallback);
    if (const auto real = defaults.doubleValue(key()); real && std::isfinite(*real) && std::trunc(*real) == *real && std::abs(*real) <= 2)
        return gridItemSizeClassFromRawValue(static_cast<qint64>(*real)).value_or(fallback);
    return fallback;
}
} // namespace

MacGridItemSizeVC::MacGridItemSizeVC(GridItemSizeClass defaultSize, QObject* parent)
    : QObject(parent), m_gridItem(storedClass(defaultSize)), m_sliderRawValue(rawValue(m_gridItem))
{
}

void MacGridItemSizeVC::setGridItem(GridItemSizeClass sizeClass) { assignGridItem(sizeClass, std::nullopt); }

void MacGridItemSizeVC::assignGridItem(GridItemSizeClass sizeClass, std::optional<AnimationSpec> animation)
{
    emit objectWillChange();
    m_gridItem = sizeClass;
    m_gridItemAnimation = std::move(animation);
    platform::UserDefaults::standard().set(key(), rawValue(sizeClass));
    emit gridItemChanged(sizeClass);
}

void MacGridItemSizeVC::setGridItemSizeSliderRawValue(double value)
{
    emit objectWillChange();
    m_sliderRawValue = value;
    emit gridItemSizeSliderRawValueChanged(value);

    // Checked before any integer conversion: NaN, infinities and huge values name no class.
    if (!std::isfinite(value)) return;
    const double truncated = std::trunc(value);
    if (truncated < -2 || truncated > 2) return;
    const auto sizeClass = gridItemSizeClassFromRawValue(static_cast<qint64>(truncated));
    if (!sizeClass) return;

    std::optional<AnimationSpec> animation;
    if (!platform::DesktopAppearance::shared().reduceMotion() && m_animates)
        animation = AnimationSpec::interpolatingSpring(0.03, 10, 0.7, 10);
    assignGridItem(*sizeClass, animation);
}

void MacGridItemSizeVC::increaseGridItemSize(double delta) { setGridItemSizeSliderRawValue(m_sliderRawValue + delta); }

} // namespace ostrel
