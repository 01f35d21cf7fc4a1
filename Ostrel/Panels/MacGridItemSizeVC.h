#pragma once
// The grid cell size class of one browser window. It starts from the setting
// "grid.item.size" (a declared setting; nothing stored or something unfit
// gives the given default), writes the class back at once on every assignment, and maps a continuous slider position onto the five classes,
// springing to the new class unless motion is reduced.
#include "Ostrel/Panels/GridItemSizeClass.h"
#include "Ostrel/Style/AnimationSpec.h"
#include "Platform/Setting.h"

#include <QObject>
#include <optional>

namespace ostrel {

inline constexpr const char* gridItemSizeKey = "grid.item.size";
extern const platform::SettingDeclaration<std::optional<GridItemSizeClass>> gridItemSizeSetting;

class MacGridItemSizeVC : public QObject {
    Q_OBJECT
    Q_PROPERTY(ostrel::GridItemSizeClass gridItem READ gridItem WRITE setGridItem NOTIFY gridItemChanged)
    Q_PROPERTY(double gridItemSizeSliderRawValue READ gridItemSizeSliderRawValue WRITE setGridItemSizeSliderRawValue NOTIFY
            gridItemSizeSliderRawValueChanged)
public:
    explicit MacGridItemSizeVC(GridItemSizeClass defaultSize, QObject* parent = nullptr);

    // Whether slider-driven class changes are animated.
    bool animates() const { return m_animates; }
    void setAnimates(bool animates) { m_animates = animates; }

    GridItemSizeClass gridItem() const { return m_gridItem; }
    // Publishes and persists every assignment, also of the current class; the slider stays where it is.
    void setGridItem(GridItemSizeClass sizeClass);

    double gridItemSizeSliderRawValue() const { return m_sliderRawValue; }
    // Truncates toward zero; a position outside -2...2 (or not a number) changes no class.
    void setGridItemSizeSliderRawValue(double value);
    void increaseGridItemSize(double delta);

    // The animation of the latest class change: the spring for a slider
    // change while animating and motion is not reduced, none otherwise.
    std::optional<AnimationSpec> gridItemAnimation() const { return m_gridItemAnimation; }

signals:
    // Before every assignment to a published property, also of an equal value.
    void objectWillChange();
    void gridItemChanged(ostrel::GridItemSizeClass sizeClass);
    void gridItemSizeSliderRawValueChanged(double value);

private:
    void assignGridItem(GridItemSizeClass sizeClass, std::optional<AnimationSpec> animation);

    bool m_animates = true;
    platform::Setting<std::optional<GridItemSizeClass>> m_stored;
    GridItemSizeClass m_gridItem;
    double m_sliderRawValue;
    std::optional<AnimationSpec> m_gridItemAnimation;
};

} // namespace ostrel
