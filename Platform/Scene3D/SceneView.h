#pragma once
// Shows one mesh with a physically based material, lit by a light at the
// camera, seen by a camera at the origin looking down -z (60 degree vertical
// field of view), on a transparent background. The drawing is done by the 3D
// module's OpenGL surface, made when the view is first shown, so neither the
// module nor OpenGL is touched before. When the module is missing or OpenGL
// cannot start, the view shows the unavailable text instead. While the node
// moves the view redraws at the display's rate, while it can be seen. With camera control on, dragging orbits
// the camera about the node and the wheel moves it closer or farther.
#include "Platform/Scene3D/Mesh.h"
#include "Platform/Scene3D/PbrMaterial.h"

#include <QImage>
#include <QWidget>

class QLabel;

namespace platform {

class SceneNode;
class SceneRenderer;

class SceneView : public QWidget {
    Q_OBJECT
public:
    explicit SceneView(int samples, QWidget* parent = nullptr);
    ~SceneView() override;

    int samples() const { return m_samples; }
    // The node is not owned; it must outlive the view or be cleared first.
    void setNode(const SceneNode* node);
    void setMesh(const Mesh& mesh);
    void setMaterial(const PbrMaterial& material);
    PbrMaterial material() const { return m_material; }
    void setAllowsCameraControl(bool allows);
    // What the view says when it cannot draw (a localised sentence from the host).
    void setUnavailableText(const QString& text);
    QString unavailableText() const { return m_unavailableText; }

    // Draws again, after the node moved.
    void redraw();
    // True once shown with a working OpenGL surface.
    bool isDrawing() const { return m_renderer != nullptr; }
    // The last frame drawn; a null image while the view does not draw.
    QImage grabFramebuffer();
    // How many frames the surface has drawn (0 while it does not draw).
    int framesDrawn() const;

    static constexpr float fieldOfView = 60;
    static constexpr float zNear = 1;
    static constexpr float zFar = 100;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void start();

    int m_samples;
    const SceneNode* m_node = nullptr;
    Mesh m_mesh;
    PbrMaterial m_material;
    bool m_allowsCameraControl = false;
    QString m_unavailableText;
    bool m_started = false;
    SceneRenderer* m_renderer = nullptr;
    QLabel* m_unavailableLabel = nullptr;
};

} // namespace platform
