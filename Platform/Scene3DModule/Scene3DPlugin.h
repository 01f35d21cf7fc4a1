#pragma once
// The root object of the 3D module: makes the OpenGL surfaces of scene views
// once it has seen that OpenGL starts here, and builds extruded text meshes.
#include "Platform/Scene3DModule.h"

#include <QObject>
#include <optional>

namespace platform {

class Scene3DPlugin : public QObject, public Scene3DModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GLYPHARY_SCENE3D_MODULE_IID)
    Q_INTERFACES(platform::Scene3DModule)
public:
    SceneRenderer* createRenderer(int samples, QWidget* parent) override;
    Mesh extrudedTextMesh(const QPainterPath& outline, qreal depth, qreal flatness, qreal chamferRadius) override;

    // Whether an OpenGL context can be made current here; tried once.
    bool openGLStarts();

private:
    std::optional<bool> m_openGLStarts;
};

} // namespace platform
