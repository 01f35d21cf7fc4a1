#pragma once
// A short string as extruded, chamfered 3D text on a transparent background.
// The host writes the text, colour, two rotation angles and its dragging flag;
// every write updates the scene: the spin stops, a changed text is rebuilt and
// re-centred, the colour renewed, and (while the application is active) the
// angles applied: zero angles animate back to rest and restart the slow idle
// spin, other angles are held and reset to zero 3000 ms after the last such
// write, which the host sees through the angles' change signals. The scene is
// built at once (loading the 3D module); OpenGL only starts when the view is
// first shown, and without it the view says that 3D is unavailable. Intel
// machines get cheaper settings (2x multisampling, coarser outline, no chamfer).
#include "Ostrel/Foundation/MacDevice.h"
#include "Platform/Queuer.h"
#include "Platform/Scene3D/ExtrudedTextGeometry.h"
#include "Platform/Scene3D/PbrMaterial.h"
#include "Platform/Scene3D/SceneNode.h"

#include <QColor>
#include <QFont>
#include <QWidget>
#include <functional>
#include <optional>

namespace platform {
class SceneView;
}

namespace ostrel {

class MacText3DView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor foregroundColor READ foregroundColor WRITE setForegroundColor NOTIFY foregroundColorChanged)
    Q_PROPERTY(qreal xRotation READ xRotation WRITE setXRotation NOTIFY xRotationChanged)
    Q_PROPERTY(qreal yRotation READ yRotation WRITE setYRotation NOTIFY yRotationChanged)
    Q_PROPERTY(bool isDragging READ isDragging WRITE setIsDragging NOTIFY isDraggingChanged)
public:
    static constexpr double extrusionDepth = 5.4;
    static constexpr double spinningDuration = 18;
    static constexpr double returnDuration = 0.36;
    static constexpr platform::TimingCurve returnCurve{0.34, 1.56, 0.64, 1.0};
    static constexpr float nodeDepth = -20;

    struct Options {
        std::optional<MacDevice::DeviceArchitecture> architecture; // the machine's when unset
        std::function<bool()> isApplicationActive;                 // Qt's application state when unset
        platform::SceneNode::Clock clock;
    };

    MacText3DView(const QString& text, const QFont& font, const QColor& foregroundColor, Options options, QWidget* parent = nullptr);
    MacText3DView(const QString& text, const QFont& font, const QColor& foregroundColor, QWidget* parent = nullptr);
    ~MacText3DView() override;

    QString text() const { return m_text; }
    void setText(const QString& text);
    QColor foregroundColor() const { return m_foregroundColor; }
    void setForegroundColor(const QColor& color);
    qreal xRotation() const { return m_xRotation; }
    void setXRotation(qreal angle);
    qreal yRotation() const { return m_yRotation; }
    void setYRotation(qreal angle);
    // Both angles in one write (a drag step), one update.
    void setRotation(qreal x, qreal y);
    bool isDragging() const { return m_isDragging; }
    void setIsDragging(bool dragging);

    // The scene as it stands, for tests and benchmarks.
    const platform::SceneNode& node() const { return m_node; }
    const platform::ExtrudedTextGeometry& geometry() const { return m_geometry; }
    const platform::PbrMaterial& material() const { return m_material; }
    platform::Queuer& spinningQueuer() { return m_spinningQueuer; }
    int samples() const { return m_samples; }
    // Nothing until the view has been shown.
    platform::SceneView* sceneView() const { return m_sceneView; }

    // Runs the update as the view does after every write.
    void updateScene();

signals:
    void textChanged();
    void foregroundColorChanged();
    void xRotationChanged();
    void yRotationChanged();
    void isDraggingChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void centerPivot();
    void startSpinning();
    void resetRotation();

    QString m_text;
    QColor m_foregroundColor;
    qreal m_xRotation = 0;
    qreal m_yRotation = 0;
    bool m_isDragging = false;
    std::function<bool()> m_isApplicationActive;
    int m_samples;
    platform::ExtrudedTextGeometry m_geometry;
    platform::SceneNode m_node;
    platform::PbrMaterial m_material;
    platform::Queuer m_spinningQueuer;
    platform::SceneView* m_sceneView = nullptr;
};

} // namespace ostrel
