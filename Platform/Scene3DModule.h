#pragma once
// The interface of the 3D module ("glyphary_scene3d", Platform/Scene3DModule/,
// reached through scene3DModule()): the OpenGL drawing surface of a SceneView
// and the tessellated mesh of extruded text. The module holds all the code that
// uses Qt OpenGL and libGLU, so those are mapped only once a 3D view shows or
// 3D geometry is first built.
#include "Platform/Scene3D/Mesh.h"

#include <QObject>
#include <QPainterPath>

class QWidget;

namespace platform {

inline constexpr const char* scene3DModuleName = "glyphary_scene3d";

class SceneRenderer;

class Scene3DModule {
public:
    virtual ~Scene3DModule() = default;

    // A drawing surface with this many samples per pixel, as a child widget of
    // parent; nullptr, with a log line, when OpenGL cannot start.
    virtual SceneRenderer* createRenderer(int samples, QWidget* parent) = 0;
    // See ExtrudedTextGeometry.
    virtual Mesh extrudedTextMesh(const QPainterPath& outline, qreal depth, qreal flatness, qreal chamferRadius) = 0;
};

// The 3D module, loaded on the first call; nullptr, with an error line, when it is missing.
Scene3DModule* scene3DModule();

} // namespace platform

#define GLYPHARY_SCENE3D_MODULE_IID "io.glyphary.platform.Scene3DModule/1"
Q_DECLARE_INTERFACE(platform::Scene3DModule, GLYPHARY_SCENE3D_MODULE_IID)
