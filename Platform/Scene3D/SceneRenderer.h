#pragma once
// The OpenGL drawing surface the 3D module makes for a SceneView: a child
// widget of the view that draws its node's mesh with the material. The view
// owns it through its widget; nothing deletes it through this interface.
#include "Platform/Scene3D/Mesh.h"
#include "Platform/Scene3D/PbrMaterial.h"

#include <QImage>

class QWidget;

namespace platform {

class SceneNode;

class SceneRenderer {
public:
    virtual QWidget* widget() = 0;
    // The node is not owned; it must outlive the renderer or be cleared first.
    virtual void setNode(const SceneNode* node) = 0;
    virtual void setMesh(const Mesh& mesh) = 0;
    virtual void setMaterial(const PbrMaterial& material) = 0;
    virtual void setAllowsCameraControl(bool allows) = 0;
    // Schedules a frame (after the node moved).
    virtual void redraw() = 0;
    // The last frame drawn, with its alpha.
    virtual QImage grabFramebuffer() = 0;
    // How many frames the surface has drawn.
    virtual int framesDrawn() const = 0;

protected:
    ~SceneRenderer() = default;
};

} // namespace platform
