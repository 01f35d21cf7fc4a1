#pragma once
// A material background with an optional black or white tint in ten strengths.
// The desktop offers no blur of what lies behind a window, so a material is a
// fixed colour of the framework bundle ("visualEffectMaterial<Name>") for the
// scheme and contrast, with the tint drawn over it. Blending mode, material,
// appearance and state are fixed when the view is made; the tint can change.
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/EnvironmentWatcher.h"

#include <QPainterPath>
#include <QWidget>
#include <optional>

namespace ostrel {

class VisualEffectView : public QWidget {
    Q_OBJECT
public:
    enum class BlendingMode { behindWindow, withinWindow };
    enum class Material {
        titlebar, selection, menu, popover, sidebar, headerView, sheet, windowBackground, hudWindow, fullScreenUI, toolTip,
        contentBackground, underWindowBackground, underPageBackground
    };
    enum class State { followsWindowActiveState, active, inactive };
    enum class DepthStyle { neutral, darken, lighten };
    enum class DepthLevel { neutral, primary1, secondary2, tertiary3, quaternary4, quinary5, senary6, septenary7, octonary8, nonary9 };

    struct Look {
        Color material;
        Color tint;
        // The environment the material is drawn in: a forced appearance replaces the scheme (and contrast).
        ViewEnvironment environment;
    };

    // appearance: a platform appearance name ("NSAppearanceNameDarkAqua"); an unknown name inherits.
    // state: none follows the window's active state.
    VisualEffectView(BlendingMode blendingMode, Material material, const std::optional<QString>& appearance,
        std::optional<State> state, DepthStyle depthStyle, DepthLevel depthLevel, QWidget* parent = nullptr);

    BlendingMode blendingMode() const { return m_blendingMode; }
    Material material() const { return m_material; }
    std::optional<ColorScheme> appearanceScheme() const { return m_appearance; }
    State state() const { return m_state; }
    DepthStyle depthStyle() const { return m_depthStyle; }
    DepthLevel depthLevel() const { return m_depthLevel; }
    void setDepth(DepthStyle style, DepthLevel level);
    // Clips the drawing to a continuous rounded rectangle of this radius (0: the plain frame).
    void setCornerRadius(double radius);
    double cornerRadius() const { return m_cornerRadius; }

    static double rawValue(DepthLevel level);
    // Only the ten exact raw values (0.0, 0.1 ... 0.9) make a level.
    static std::optional<DepthLevel> depthLevelFromRawValue(double rawValue);
    // Clear for neutral; black at the level for darken; white at 0.75 x the level for lighten.
    static Color tint(DepthStyle style, DepthLevel level);
    static QString assetName(Material material);
    // The scheme (and contrast) a platform appearance name forces; nothing for names not known.
    struct ForcedAppearance {
        ColorScheme scheme;
        std::optional<ColorSchemeContrast> contrast;
    };
    static std::optional<ForcedAppearance> appearanceNamed(const QString& name);

    static Look look(Material material, const std::optional<QString>& appearance, DepthStyle style, DepthLevel level,
        const ViewEnvironment& environment);
    Look look() const;
    // Draws a look into a path (for cells that paint rather than hold widgets).
    static void paint(QPainter& painter, const QPainterPath& shape, const Look& look);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BlendingMode m_blendingMode;
    Material m_material;
    std::optional<QString> m_appearanceName;
    std::optional<ColorScheme> m_appearance;
    State m_state;
    DepthStyle m_depthStyle;
    DepthLevel m_depthLevel;
    double m_cornerRadius = 0;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
