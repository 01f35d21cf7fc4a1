/*
 * Implements the module's interface: createRenderer() makes a surface only once openGLStarts() has
 * succeeded, while extrudedTextMesh() goes straight to the mesh builder without that check.
 */
#include "Platform/Scene3DModule/Scene3DPlugin.h"

#include "Platform/Log.h"
#include "Platform/Scene3DModule/ExtrudedMeshBuilder.h"
#include "Platform/Scene3DModule/OpenGLSceneView.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>

namespace platform {
namespace {

const Logger& logger()
{
    static const Logger instance(subsystem::platformLayer, "Scene3DPlugin");
    return instance;
}

} // namespace

// The first result is kept, a failure included, so later calls neither repeat the trial nor log
// again.
bool Scene3DPlugin::openGLStarts()
{
    if (m_openGLStarts) return *m_openGLStarts;
    // A throw-away context on an offscreen surface, as the first view would make.
    QOpenGLContext context;
    bool starts = context.create();
    if (starts) {
        QOffscreenSurface surface;
        // A context can only be made current on a surface of a compatible format.
        surface.setFormat(context.format());
        surface.create();
        starts = surface.isValid() && context.makeCurrent(&surface);
        // Releases the context before the surface, which is destroyed first, at the end of this
        // block.
        if (starts) context.doneCurrent();
    }
    if (!starts) logger().error(QStringLiteral("OpenGL does not start on platform '%1'; 3D views show a notice instead").arg(QGuiApplication::platformName()));
    m_openGLStarts = starts;
    return starts;
}

// The new view belongs to parent; without a parent the caller must delete it.
SceneRenderer* Scene3DPlugin::createRenderer(int samples, QWidget* parent)
{
    if (!openGLStarts()) return nullptr;
    return new OpenGLSceneView(samples, parent);
}

Mesh Scene3DPlugin::extrudedTextMesh(const QPainterPath& outline, qreal depth, qreal flatness, qreal chamferRadius)
{
    return ExtrudedMeshBuilder::build(outline, depth, flatness, chamferRadius);
}

} // namespace platform
