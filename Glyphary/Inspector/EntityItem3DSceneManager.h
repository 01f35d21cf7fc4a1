#pragma once
// The scene of the 3D editor: one entity's glyph as extruded text with the
// chosen depth, colour and typeface, kept in step with the editor's controls.
// Depth and colour are remembered across editor sessions (declared settings,
// written 1000 ms after the last change and at quit; a stored depth that is not
// a number within the slider's range reads as the default). Exports the scene as a USDZ file written
// atomically to exactly the chosen path; only a successful export shows its
// folder in the file manager, and a failure is reported.
#include "Glyphary/Core/EntityItem.h"
#include "Glyphary/Inspector/UniversalFontFamilyMember.h"
#include "Platform/Setting.h"
#include "Platform/Scene3D/ExtrudedTextGeometry.h"
#include "Platform/Scene3D/PbrMaterial.h"
#include "Platform/Scene3D/SceneNode.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <functional>

namespace platform {
class SceneView;
}

namespace glyphary {

class EntityItem3DSceneManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(double extrusionDepth READ extrusionDepth WRITE setExtrusionDepth NOTIFY extrusionDepthChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    enum class SceneExportFormat { usdz, scn, dae };

    static const platform::SettingDeclaration<double> depthSetting;
    static const platform::SettingDeclaration<QColor> colorSetting;
    static QString depthKey() { return depthSetting.keyText(); }
    static QString colorKey() { return colorSetting.keyText(); }
    static constexpr double defaultDepth = 4.5;
    static constexpr double minimumDepth = 1;
    static constexpr double maximumDepth = 8;
    static constexpr double fontSize = 16;
    static constexpr float exportScale = 0.025f;

    EntityItem3DSceneManager(const EntityItem& item, const UniversalFontFamilyMember& font, QObject* parent = nullptr);
    ~EntityItem3DSceneManager() override;

    const EntityItem& item() const { return m_item; }
    bool hasScene() const { return m_hasScene; }
    double extrusionDepth() const { return m_depth.value(); }
    void setExtrusionDepth(double depth);
    QColor color() const { return m_color.value(); }
    void setColor(const QColor& color);
    UniversalFontFamilyMember font() const { return m_font; }
    void setFont(const UniversalFontFamilyMember& font);

    const platform::ExtrudedTextGeometry& geometry() const { return m_geometry; }
    const platform::SceneNode& node() const { return m_node; }
    const platform::PbrMaterial& material() const { return m_material; }
    platform::SettingBase& extrusionDepthUpdateQueuer() { return m_depth; }
    platform::SettingBase& colorUpdateQueuer() { return m_color; }
    // The editor's view of the scene, made on first use; nothing without a scene.
    platform::SceneView* sceneView();

    void centerTextNodePivot();
    void applyNodeTransform(SceneExportFormat format);

    // The name proposed for an export: the entity's name cleaned for a file name, or "unknown".
    QString proposedFileName() const;
    // Writes the USDZ file to exactly this path. On success the folder is shown
    // in the file manager; on failure errorString says why.
    bool exportScene(const QString& path, QString* errorString = nullptr);
    // Asks for the path with a save dialog over the window, then exports.
    void presentExportPanel(QWidget* window);

    // How a written file is shown (the file manager by default).
    void setRevealer(std::function<void(const QString& path)> revealer) { m_revealer = std::move(revealer); }
    void reveal(const QString& path) const
    {
        if (m_revealer) m_revealer(path);
    }
    // The file manager's ShowItems over D-Bus; without a file manager that offers it,
    // the folder opened through the URL opener.
    static void revealInFileManager(const QString& path);

signals:
    void extrusionDepthChanged();
    void colorChanged();
    void fontChanged();
    void exportFinished(bool success, const QString& path, const QString& errorString);

private:
    void updateView();
    void depthChanged();
    void colourChanged();

    EntityItem m_item;
    bool m_hasScene;
    platform::Setting<double> m_depth;
    platform::Setting<QColor> m_color;
    UniversalFontFamilyMember m_font;
    platform::ExtrudedTextGeometry m_geometry;
    platform::SceneNode m_node;
    platform::PbrMaterial m_material;
    QPointer<platform::SceneView> m_sceneView;
    std::function<void(const QString&)> m_revealer;
};

} // namespace glyphary
