#pragma once
// Draws one mesh with a physically based material, lit by a light at the
// camera, seen by a camera at the origin looking down -z (60 degree vertical
// field of view), on a transparent background. OpenGL is only touched once the
// widget is shown. While the node moves the view redraws each frame. With
// camera control on, dragging orbits the camera about the node and the wheel
// moves it closer or farther; it never translates.
#include "Platform/Scene3D/Mesh.h"
#include "Platform/Scene3D/PbrMaterial.h"

#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>
#include <QPointF>
#include <QTimer>
#include <memory>

namespace platform {

class SceneNode;

class SceneView : public QOpenGLWidget, protected QOpenGLFunctions {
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
    void setAllowsCameraControl(bool allows) { m_allowsCameraControl = allows; }

    static constexpr float fieldOfView = 60;
    static constexpr float zNear = 1;
    static constexpr float zFar = 100;

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void upload();
    QMatrix4x4 viewMatrix() const;

    int m_samples;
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
