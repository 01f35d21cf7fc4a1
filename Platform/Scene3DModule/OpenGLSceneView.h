#pragma once
// The 3D module's drawing surface of a SceneView (see there for the scene and
// camera): a QOpenGLWidget with a physically based shader, on a transparent
// background. OpenGL is only touched once the widget is shown. While the node
// moves it redraws each frame. With camera control on, dragging orbits the
// camera about the node and the wheel moves it closer or farther; it never
// translates.
#include "Platform/Scene3D/SceneRenderer.h"

#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>
#include <QPointF>
#include <QTimer>
#include <memory>

namespace platform {

class SceneNode;

class OpenGLSceneView : public QOpenGLWidget, public SceneRenderer, protected QOpenGLFunctions {
    Q_OBJECT
public:
    explicit OpenGLSceneView(int samples, QWidget* parent = nullptr);
    ~OpenGLSceneView() override;

    QWidget* widget() override { return this; }
    void setNode(const SceneNode* node) override;
    void setMesh(const Mesh& mesh) override;
    void setMaterial(const PbrMaterial& material) override;
    void setAllowsCameraControl(bool allows) override { m_allowsCameraControl = allows; }
    void redraw() override { update(); }
    QImage grabFramebuffer() override { return QOpenGLWidget::grabFramebuffer(); }

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void upload();
    QMatrix4x4 viewMatrix() const;

    const SceneNode* m_node = nullptr;
    Mesh m_mesh;
    bool m_meshChanged = true;
    PbrMaterial m_material;
    std::unique_ptr<QOpenGLShaderProgram> m_program;
    QOpenGLBuffer m_vertices{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer m_indices{QOpenGLBuffer::IndexBuffer};
    int m_indexCount = 0;
    QTimer m_frameTimer;
    bool m_allowsCameraControl = false;
    QPointF m_lastPointer;
    float m_orbitYaw = 0, m_orbitPitch = 0, m_orbitDistance = 0;
};

} // namespace platform
