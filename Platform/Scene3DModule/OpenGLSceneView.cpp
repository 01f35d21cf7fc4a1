/*
 * Draws one node's mesh with a metalness and roughness shader and paces its own repaints. The
 * setters store state and ask for an update; paintGL() uploads a changed mesh and builds its
 * matrices from the node, the orbit values and the widget size. For a moving node, each swapped
 * frame leads to scheduleFrame(), whose timer asks for the next update. That loop ends when the
 * node rests or the view is hidden, and showEvent() and eventFilter() start it again with a single
 * update.
 */
#include "Platform/Scene3DModule/OpenGLSceneView.h"

#include "Platform/Log.h"
#include "Platform/Scene3D/SceneNode.h"
#include "Platform/Scene3D/SceneView.h"

#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <QSurfaceFormat>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

const Logger& logger()
{
    static const Logger instance(subsystem::platformLayer, "OpenGLSceneView");
    return instance;
}

// Lighting is done in world space, so position and normal are passed on in world coordinates. The
// separate normal matrix keeps normals perpendicular to their surface when the model is scaled
// unevenly.
const char* vertexShader = R"(
attribute highp vec3 position;
attribute highp vec3 normal;
uniform highp mat4 model;
uniform highp mat4 view;
uniform highp mat4 projection;
uniform highp mat3 normalMatrix;
varying highp vec3 worldPosition;
varying highp vec3 worldNormal;
void main() {
    vec4 world = model * vec4(position, 1.0);
    worldPosition = world.xyz;
    worldNormal = normalMatrix * normal;
    gl_Position = projection * view * world;
}
)";

// Cook-Torrance with a GGX distribution, Schlick's Fresnel and Smith's
// geometry term, for a light at the camera and a key light from above left;
// every face, the back and the walls included, also reflects a soft sky-over-
// ground surrounding (blurred by the roughness) and takes its diffuse share of
// it, so a dark glossy glyph reads as glossy from every side, never as a black slab.
const char* fragmentShader = R"(
varying highp vec3 worldPosition;
varying highp vec3 worldNormal;
uniform highp vec3 cameraPosition;
uniform highp vec3 keyLightDirection;
uniform highp vec3 baseColor;
uniform highp float metalness;
uniform highp float roughness;
const highp float PI = 3.14159265;
highp vec3 directLight(highp vec3 n, highp vec3 v, highp vec3 l, highp vec3 f0) {
    highp vec3 h = normalize(l + v);
    highp float a = max(roughness * roughness, 0.002);
    highp float nh = max(dot(n, h), 0.0);
    highp float nv = max(dot(n, v), 0.001);
    highp float nl = max(dot(n, l), 0.0);
    highp float q = nh * nh * (a * a - 1.0) + 1.0;
    highp float d = a * a / (PI * q * q);
    highp float k = (roughness + 1.0) * (roughness + 1.0) / 8.0;
    highp float g = (nv / (nv * (1.0 - k) + k)) * (nl / (nl * (1.0 - k) + k));
    highp vec3 f = f0 + (1.0 - f0) * pow(clamp(1.0 - dot(h, v), 0.0, 1.0), 5.0);
    highp vec3 specular = d * g * f / (4.0 * nv * max(nl, 0.001));
    highp vec3 diffuse = (1.0 - f) * (1.0 - metalness) * baseColor / PI;
    return (diffuse + specular) * nl * PI;
}
void main() {
    highp vec3 n = normalize(worldNormal);
    highp vec3 v = normalize(cameraPosition - worldPosition);
    if (dot(n, v) < 0.0) n = -n;
    highp vec3 f0 = mix(vec3(0.04), baseColor, metalness);
    highp vec3 color = directLight(n, v, v, f0) + 0.6 * directLight(n, v, normalize(keyLightDirection), f0);
    highp float nv = max(dot(n, v), 0.0);
    highp vec3 r = reflect(-v, n);
    highp vec3 sky = mix(vec3(0.22), vec3(1.0), clamp(r.y * 0.5 + 0.5, 0.0, 1.0));
    highp vec3 fr = f0 + (max(vec3(1.0 - roughness), f0) - f0) * pow(1.0 - nv, 5.0);
    highp vec3 around = mix(vec3(0.35), vec3(0.75), clamp(n.y * 0.5 + 0.5, 0.0, 1.0));
    color += fr * sky * mix(1.0, 0.55, roughness) + (1.0 - fr) * (1.0 - metalness) * baseColor * around * 0.35;
    color = color / (color + vec3(1.0));
    color = pow(clamp(color * 1.6, 0.0, 1.0), vec3(1.0 / 2.2));
    gl_FragColor = vec4(clamp(color, 0.0, 1.0), 1.0);
}
)";

} // namespace

OpenGLSceneView::OpenGLSceneView(int samples, QWidget* parent) : QOpenGLWidget(parent)
{
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSamples(std::max(samples, 0));
    // Alpha bits are needed for the transparent clear colour to let the background through.
    format.setAlphaBufferSize(8);
    format.setDepthBufferSize(24);
    setFormat(format);
    // A translucent QOpenGLWidget needs this to be blended with the widgets beneath it.
    setAttribute(Qt::WA_AlwaysStackOnTop);
    setAttribute(Qt::WA_TranslucentBackground);
    // Single shot, so each swapped frame leads to at most one further update.
    m_frameTimer.setSingleShot(true);
    // A coarse timer may be off by about 5 percent, which would make the frame pace uneven.
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    // The view may have been hidden during the wait, so its visibility is checked again.
    connect(&m_frameTimer, &QTimer::timeout, this, [this] {
        if (isOnScreen()) update();
    });
    // Frames are paced by the ones that reached the screen, never by a free-running timer.
    connect(this, &QOpenGLWidget::frameSwapped, this, &OpenGLSceneView::scheduleFrame);
}

// The buffers and the program must be freed with their context current. A view that was never
// shown has no program and skips this.
OpenGLSceneView::~OpenGLSceneView()
{
    if (!m_program) return;
    makeCurrent();
    m_vertices.destroy();
    m_indices.destroy();
    m_program.reset();
    doneCurrent();
}

// The node is not owned: the caller must keep it alive, or set another or nullptr before it goes.
void OpenGLSceneView::setNode(const SceneNode* node)
{
    m_node = node;
    update();
}

// Keeps a copy and only marks it as changed, because the OpenGL context need not be current here;
// the next paintGL() uploads it.
void OpenGLSceneView::setMesh(const Mesh& mesh)
{
    m_mesh = mesh;
    m_meshChanged = true;
    update();
}

void OpenGLSceneView::setMaterial(const PbrMaterial& material)
{
    m_material = material;
    update();
}

// Qt calls this before the first paint, and again when the widget gets a new context, for example
// after moving to another top-level window.
void OpenGLSceneView::initializeGL()
{
    initializeOpenGLFunctions();
    m_program = std::make_unique<QOpenGLShaderProgram>();
    // The chain stops at the first failing step, so the log describes that one. Attribute
    // locations only take effect at link time, hence the binding before link(); paintGL() relies
    // on position being 0 and normal 1.
    const bool ok = m_program->addShaderFromSourceCode(QOpenGLShader::Vertex, vertexShader)
        && m_program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragmentShader)
        && (m_program->bindAttributeLocation("position", 0), m_program->bindAttributeLocation("normal", 1), m_program->link());
    if (!ok) {
        logger().error(QStringLiteral("Shader build failed: %1").arg(m_program->log()));
        // Without a program paintGL() only clears the surface, leaving the view transparent.
        m_program.reset();
        return;
    }
    m_vertices.create();
    m_indices.create();
    // New buffers are empty, so the mesh must be uploaded even if it has not changed.
    m_meshChanged = true;
}

// Packs position and normal into six floats per point, the 24-byte stride paintGL() declares; 100
// points take 2400 bytes. Needs a current context and one normal for each point.
void OpenGLSceneView::upload()
{
    std::vector<float> interleaved;
    interleaved.reserve(m_mesh.points.size() * 6);
    for (std::size_t i = 0; i < m_mesh.points.size(); ++i) {
        const QVector3D& p = m_mesh.points[i];
        const QVector3D& n = m_mesh.normals[i];
        interleaved.insert(interleaved.end(), {p.x(), p.y(), p.z(), n.x(), n.y(), n.z()});
    }
    m_vertices.bind();
    m_vertices.allocate(interleaved.data(), int(interleaved.size() * sizeof(float)));
    m_indices.bind();
    m_indices.allocate(m_mesh.indices.data(), int(m_mesh.indices.size() * sizeof(std::uint32_t)));
    m_indexCount = int(m_mesh.indices.size());
    m_meshChanged = false;
}

// Without any orbit this is the identity: a camera at the origin looking along -z. Otherwise the
// calls apply to a point from last to first: the node's position moves to the origin, yaw and
// pitch turn about it, it moves back, then everything is pushed away by the distance. A node at z
// = -10 with distance 5 ends up at -15, whatever the angles.
QMatrix4x4 OpenGLSceneView::viewMatrix() const
{
    QMatrix4x4 view;
    if (!m_node || (m_orbitYaw == 0 && m_orbitPitch == 0 && m_orbitDistance == 0)) return view;
    const QVector3D target = m_node->position();
    view.translate(0, 0, -m_orbitDistance);
    view.translate(target);
    view.rotate(m_orbitPitch, 1, 0, 0);
    view.rotate(m_orbitYaw, 0, 1, 0);
    view.translate(-target);
    return view;
}

void OpenGLSceneView::paintGL()
{
    // Clearing comes before the early returns, so a view with nothing to draw is transparent.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!m_program || !m_node) return;
    if (m_meshChanged) upload();
    if (m_indexCount == 0) return;
    glEnable(GL_DEPTH_TEST);
    // Both sides are drawn, and the shader flips normals that face away, so flat text with only a
    // front face can be seen from behind.
    glDisable(GL_CULL_FACE);

    QMatrix4x4 projection;
    // The lower bounds avoid a division by zero while the widget has no size.
    projection.perspective(SceneView::fieldOfView, float(std::max(width(), 1)) / float(std::max(height(), 1)), SceneView::zNear,
                           SceneView::zFar);
    const QMatrix4x4 view = viewMatrix();
    const QMatrix4x4 model = m_node->transform();
    m_program->bind();
    m_program->setUniformValue("model", model);
    m_program->setUniformValue("view", view);
    m_program->setUniformValue("projection", projection);
    m_program->setUniformValue("normalMatrix", model.normalMatrix());
    // The inverted view takes the view-space origin to the camera's world position. The light
    // below uses mapVector() instead, which leaves out the translation, as a direction requires.
    m_program->setUniformValue("cameraPosition", view.inverted().map(QVector3D()));
    // Above, left and in front of the glyph, turning with the camera.
    m_program->setUniformValue("keyLightDirection", view.inverted().mapVector(QVector3D(-0.45f, 0.75f, 0.5f)));
    const QColor base = m_material.diffuseValue();
    m_program->setUniformValue("baseColor", QVector3D(base.redF(), base.greenF(), base.blueF()));
    m_program->setUniformValue("metalness", float(m_material.metalness()));
    m_program->setUniformValue("roughness", float(m_material.roughness()));

    m_vertices.bind();
    m_indices.bind();
    m_program->enableAttributeArray(0);
    m_program->enableAttributeArray(1);
    // Positions start at byte 0 and normals at byte 12 of each 24-byte point.
    m_program->setAttributeBuffer(0, GL_FLOAT, 0, 3, 6 * sizeof(float));
    m_program->setAttributeBuffer(1, GL_FLOAT, 3 * sizeof(float), 3, 6 * sizeof(float));
    glDrawElements(GL_TRIANGLES, m_indexCount, GL_UNSIGNED_INT, nullptr);
    m_program->disableAttributeArray(0);
    m_program->disableAttributeArray(1);
    m_program->release();

    // Counts only frames that drew geometry, since the early returns above skip it.
    ++m_framesDrawn;
}

bool OpenGLSceneView::isOnScreen() const
{
    if (!isVisible()) return false;
    const QWidget* top = window();
    if (top->isMinimized()) return false;
    // The native handle is null until the window has been created, which counts as not on screen.
    const QWindow* handle = top->windowHandle();
    return handle && handle->isExposed();
}

// Rounded to whole milliseconds: 60 Hz gives 17, 144 Hz gives 7. A missing screen or a rate
// outside 1 to 1000 counts as 60 Hz.
int OpenGLSceneView::framePeriod() const
{
    const QScreen* shown = screen();
    const qreal rate = shown ? shown->refreshRate() : 0;
    return int(std::lround(1000.0 / (rate >= 1 && rate <= 1000 ? rate : 60.0)));
}

void OpenGLSceneView::scheduleFrame()
{
    if (!m_node || !m_node->isAnimating() || !isOnScreen()) {
        m_frameTimer.stop();
        return;
    }
    // A running timer is left alone, so extra frames, such as those drawn while dragging, do not
    // postpone the next one.
    if (!m_frameTimer.isActive()) m_frameTimer.start(framePeriod());
}

// Moves the event filter to the current top-level window. Both the widget and its native window
// are watched, because expose events go to the native window while show and state changes reach
// the widget.
void OpenGLSceneView::watchWindow()
{
    QWidget* top = window();
    if (top == m_watchedWindow) return;
    if (m_watchedWindow) {
        m_watchedWindow->removeEventFilter(this);
        if (QWindow* handle = m_watchedWindow->windowHandle()) handle->removeEventFilter(this);
    }
    m_watchedWindow = top;
    top->installEventFilter(this);
    if (QWindow* handle = top->windowHandle()) handle->installEventFilter(this);
}

void OpenGLSceneView::showEvent(QShowEvent* event)
{
    QOpenGLWidget::showEvent(event);
    // The view may have been moved to another window since it was last shown.
    watchWindow();
    update();
}

bool OpenGLSceneView::eventFilter(QObject* watched, QEvent* event)
{
    // A window shown, restored or exposed again resumes a moving node; one drawn frame restarts the pacing.
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::WindowStateChange:
    case QEvent::Show:
        // The native window may not have existed when watchWindow() ran. Installing the same
        // filter again does not add a second one.
        if (watched == m_watchedWindow && event->type() == QEvent::Show)
            if (QWindow* handle = m_watchedWindow->windowHandle()) handle->installEventFilter(this);
        // A filter runs before its target handles the event, so the check waits for the event loop
        // to see the new state. Passing this as context drops the call if the view is destroyed
        // first.
        QTimer::singleShot(0, this, [this] {
            if (isOnScreen()) update();
        });
        break;
    default: break;
    }
    return QOpenGLWidget::eventFilter(watched, event);
}

void OpenGLSceneView::mousePressEvent(QMouseEvent* event)
{
    // Gives the first move of a drag its starting point, so the camera does not jump.
    m_lastPointer = event->position();
    QOpenGLWidget::mousePressEvent(event);
}

void OpenGLSceneView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_allowsCameraControl || !(event->buttons() & Qt::LeftButton)) return QOpenGLWidget::mouseMoveEvent(event);
    const QPointF delta = event->position() - m_lastPointer;
    m_lastPointer = event->position();
    // Half a degree per pixel: a 100 pixel drag turns the camera 50 degrees. Yaw is unlimited,
    // while pitch stops at 89 degrees so that the view cannot tip over the pole.
    m_orbitYaw += float(delta.x()) * 0.5f;
    m_orbitPitch = std::clamp(m_orbitPitch + float(delta.y()) * 0.5f, -89.0f, 89.0f);
    update();
}

void OpenGLSceneView::wheelEvent(QWheelEvent* event)
{
    if (!m_allowsCameraControl) return QOpenGLWidget::wheelEvent(event);
    // A usual wheel step of 120 moves the camera 3 units, closer when positive; the limits bound
    // the offset from its normal distance.
    m_orbitDistance = std::clamp(m_orbitDistance - float(event->angleDelta().y()) / 40.0f, -20.0f, 60.0f);
    update();
}

} // namespace platform
