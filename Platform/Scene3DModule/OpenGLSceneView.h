#pragma once
// The 3D module's drawing surface of a SceneView (see there for the scene and
// camera): a QOpenGLWidget with a physically based shader, on a transparent
// background. OpenGL is only touched once the widget is shown. While the node
// moves it draws the next frame one display refresh after the last one reached
// the screen, and only while it is visible in an exposed, unminimised window;
// it starts again when the window is shown or exposed again. With camera control on, dragging orbits the
// camera about the node and the wheel moves it closer or farther; it never
// translates.
#include "Platform/Scene3D/SceneRenderer.h"

#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>
#include <QPointF>
#include <QPointer>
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
    int framesDrawn() const override { return m_framesDrawn; }

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Visible, in a window that is exposed and not minimised.
    bool isOnScreen() const;
    // One refresh of the view's screen, in milliseconds.
    int framePeriod() const;
    // Queues the next frame of a moving node, if it can be seen.
    void scheduleFrame();
    void watchWindow();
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
    QPointer<QWidget> m_watchedWindow;
    int m_framesDrawn = 0;
    bool m_allowsCameraControl = false;
    QPointF m_lastPointer;
    float m_orbitYaw = 0, m_orbitPitch = 0, m_orbitDistance = 0;
};

} // namespace platform
