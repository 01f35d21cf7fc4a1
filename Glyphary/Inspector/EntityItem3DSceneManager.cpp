/*
 * Keeps extruded text, its material and its placement in step with the editor, and exports the
 * same mesh and material as USDZ. The depth and colour setters only write their settings; the
 * settings' changed signals then update the geometry or material, refresh the view and notify
 * listeners. The font has no setting, so its setter does all of this itself. Whatever alters the
 * text's bounds must recentre the pivot before the view is refreshed. Export takes its centre and
 * scale from the writer's options, not from the node.
 */
#include "Glyphary/Inspector/EntityItem3DSceneManager.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Foundation/Files/FileHelpers.h"
#include "Ostrel/Foundation/StringCoding.h"
#include "Ostrel/Style/HexColor.h"
#include "Platform/Log.h"
#include "Platform/Scene3DModule.h"
#include "Platform/Scene3D/SceneView.h"
#include "Platform/Scene3D/UsdzWriter.h"
#include "Platform/TypedValue.h"
#include "Platform/UrlOpener.h"
#include "Platform/UserDefaults.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <cmath>

namespace glyphary {
namespace {

const platform::Logger& logger()
{
    static const platform::Logger instance(platform::subsystem::application, "EntityItem3DSceneManager");
    return instance;
}

std::optional<double> decodedDepth(const QVariant& stored)
{
    const auto depth = platform::asDouble(stored);
    if (!depth) return std::nullopt;
    // Both limits are allowed: 1 and 8 pass, while 8.5 is logged and rejected. A value that is not
    // a number at all was already rejected above without a log entry.
    if (!std::isfinite(*depth) || *depth < EntityItem3DSceneManager::minimumDepth || *depth > EntityItem3DSceneManager::maximumDepth) {
        logger().error(QStringLiteral("Stored extrusion depth %1 is out of range; using %2").arg(*depth).arg(EntityItem3DSceneManager::defaultDepth));
        return std::nullopt;
    }
    return depth;
}

// Missing data, data that does not decode and an invalid colour all give nullopt, so an invalid
// QColor does not get through.
std::optional<QColor> decodedColor(const QVariant& stored)
{
    const auto data = platform::asData(stored);
    const auto color = data ? ostrel::colorFromData(*data) : std::nullopt;
    return color && color->isValid() ? color : std::nullopt;
}

// A colour with no stored form removes the key.
QVariant encodedColor(const QColor& color)
{
    const auto data = ostrel::colorData(color);
    return data ? QVariant(*data) : QVariant();
}

} // namespace

using namespace std::chrono_literals;

const platform::SettingDeclaration<double> EntityItem3DSceneManager::depthSetting{
    "app.3d.editor.extrusion.depth", EntityItem3DSceneManager::defaultDepth, 1000ms, &decodedDepth};
const platform::SettingDeclaration<QColor> EntityItem3DSceneManager::colorSetting{
    "app.3d.editor.color", QColor(Qt::white), 1000ms, &decodedColor, &encodedColor};

// Whether there is a scene is decided once, here, from the item. The geometry is filled in even
// without one; sceneView and exportScene are what refuse to use it.
EntityItem3DSceneManager::EntityItem3DSceneManager(const EntityItem& item, const UniversalFontFamilyMember& font, QObject* parent)
    : QObject(parent),
      m_item(item),
      m_hasScene(item.isValid() && item.canShowIn3D()),
      m_depth(depthSetting),
      m_color(colorSetting),
      m_font(font),
      m_revealer(&EntityItem3DSceneManager::revealInFileManager)
{
    m_geometry.setString(item.isValid() ? item.symbol() : std::nullopt);
    m_geometry.setExtrusionDepth(m_depth.value());
    m_geometry.setFlatness(0.01);
    m_geometry.setChamferRadius(0.075);
    m_geometry.setFont(m_font.font(fontSize));
    m_material = platform::PbrMaterial::text(m_color.value());
    // Needs the string, depth and font set above, because the pivot is taken from the bounds they
    // produce.
    centerTextNodePivot();
    applyNodeTransform(SceneExportFormat::scn);
    // Also when another editor writes them.
    connect(&m_depth, &platform::SettingBase::changed, this, &EntityItem3DSceneManager::depthChanged);
    connect(&m_color, &platform::SettingBase::changed, this, &EntityItem3DSceneManager::colourChanged);
}

EntityItem3DSceneManager::~EntityItem3DSceneManager()
{
    // The view holds a pointer to m_node, a member that is about to go, and may itself live on in
    // a window. The QPointer is null if the view was destroyed first.
    if (m_sceneView) m_sceneView->setNode(nullptr);
}

platform::SceneView* EntityItem3DSceneManager::sceneView()
{
    if (!m_hasScene) return nullptr;
    if (!m_sceneView) {
        // Made without a parent and not deleted by the destructor, so the caller has to place it
        // in a widget or delete it. Once it is destroyed the QPointer clears, and the next call
        // makes a new view.
        m_sceneView = new platform::SceneView(8);
        m_sceneView->setObjectName(QStringLiteral("sceneView"));
        m_sceneView->setAllowsCameraControl(true);
        m_sceneView->setUnavailableText(ostrel::localized(QStringLiteral("scene_view_unavailable")));
        m_sceneView->setNode(&m_node);
        updateView();
    }
    return m_sceneView;
}

void EntityItem3DSceneManager::updateView()
{
    // Changes made before the view exists are not lost, since sceneView calls this after creating
    // it.
    if (!m_sceneView) return;
    m_sceneView->setMesh(m_geometry.mesh());
    m_sceneView->setMaterial(m_material);
}

void EntityItem3DSceneManager::setExtrusionDepth(double depth)
{
    // NaN and infinities are ignored, so the last depth stays. The geometry is not touched here;
    // depthChanged does that once the setting reports the change.
    if (!std::isfinite(depth)) return;
    m_depth.set(depth);
}

void EntityItem3DSceneManager::depthChanged()
{
    m_geometry.setExtrusionDepth(m_depth.value());
    // The depth is part of the bounds, so the old pivot would be off centre.
    centerTextNodePivot();
    updateView();
    emit extrusionDepthChanged();
}

// An invalid colour becomes white, which is also the setting's default.
void EntityItem3DSceneManager::setColor(const QColor& color) { m_color.set(color.isValid() ? color : QColor(Qt::white)); }

void EntityItem3DSceneManager::colourChanged()
{
    // The material is rebuilt whole from the colour. The bounds do not depend on it, so the pivot
    // stays.
    m_material = platform::PbrMaterial::text(m_color.value());
    updateView();
    emit colorChanged();
}

void EntityItem3DSceneManager::setFont(const UniversalFontFamilyMember& font)
{
    m_font = font;
    m_geometry.setFont(font.font(fontSize));
    centerTextNodePivot();
    applyNodeTransform(SceneExportFormat::scn);
    updateView();
    emit fontChanged();
}

void EntityItem3DSceneManager::centerTextNodePivot()
{
    m_node.centerPivot(m_geometry.boundsMin(), m_geometry.boundsMax());
}

void EntityItem3DSceneManager::applyNodeTransform(SceneExportFormat format)
{
    // Places the centre of the text's box at the origin in export units. Bounds from (0, 0, 0) to
    // (20, 16, 4) have their centre at (10, 8, 2), which at scale 0.025 gives the position (-0.25,
    // -0.2, -0.05). The other formats, dae included, get the fixed placement used for the view.
    if (format == SceneExportFormat::usdz) {
        const QVector3D lo = m_geometry.boundsMin(), hi = m_geometry.boundsMax();
        m_node.setScale(QVector3D(exportScale, exportScale, exportScale));
        m_node.setPosition(-(lo + hi) / 2 * exportScale);
        return;
    }
    m_node.setScale(QVector3D(1, 1, 1));
    m_node.setPosition(QVector3D(0, -1.25f, -24));
}

QString EntityItem3DSceneManager::proposedFileName() const
{
    const auto name = m_item.isValid() ? m_item.name() : std::nullopt;
    const QString cleaned = name ? ostrel::fileNameFormatted(*name) : QString();
    // A name that loses all its characters in cleaning is treated like a missing one, so the
    // dialog is not offered a bare suffix.
    return cleaned.isEmpty() ? QStringLiteral("unknown") : cleaned;
}

bool EntityItem3DSceneManager::exportScene(const QString& path, QString* errorString)
{
    logger().debug(QStringLiteral("Now attempting to write scene @ '%1'").arg(path));
    QString error;
    bool ok = false;
    // The missing module is reported only for an item that has a scene; without one the message is
    // that there is no model, whether the module is there or not.
    if (m_hasScene && !platform::scene3DModule()) {
        error = ostrel::localized(QStringLiteral("export_3d_unavailable"));
        logger().error(QStringLiteral("Error: %1").arg(error));
    } else if (!m_hasScene || m_geometry.mesh().isEmpty()) {
        error = ostrel::localized(QStringLiteral("export_no_model"));
    } else {
        // The written points are the text's box centred on the origin at the export scale.
        platform::UsdzWriter::Options options;
        options.centre = (m_geometry.boundsMin() + m_geometry.boundsMax()) / 2;
        options.scale = exportScale;
        ok = platform::UsdzWriter::write(path, m_geometry.mesh(), m_material, options, &error);
        if (!ok) logger().error(QStringLiteral("Error: %1").arg(error));
    }
    // Success and failure both pass through here, so the node ends in the view's placement and
    // exportFinished is emitted exactly once per call.
    applyNodeTransform(SceneExportFormat::scn);
    // Runs before the signal, so listeners hear of the export only after the revealer has
    // returned, which with the default one can take seconds.
    if (ok) reveal(path);
    if (errorString) *errorString = error;
    emit exportFinished(ok, path, error);
    return ok;
}

void EntityItem3DSceneManager::presentExportPanel(QWidget* window)
{
    auto* dialog = new QFileDialog(window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(QStringLiteral("usdz"));
    dialog->setNameFilter(QStringLiteral("USDZ (*.usdz)"));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setDirectory(ostrel::existingUserFolder(QStandardPaths::DesktopLocation));
    dialog->selectFile(proposedFileName() + QStringLiteral(".usdz"));
    // The dialog is opened without blocking and deletes itself on closing, so the export starts
    // from this signal. Cancelling does not emit it, and nothing is written. With this as the
    // context, the connection ends if the manager is destroyed first.
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
        const bool ok = exportScene(path);
        logger().debug(QStringLiteral("presentExportPanel success: '%1'").arg(ok ? QStringLiteral("true") : QStringLiteral("false")));
    });
    dialog->open();
}

void EntityItem3DSceneManager::revealInFileManager(const QString& path)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
                                                       QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
    if (reply.type() == QDBusMessage::ReplyMessage) return;
    if (!platform::UrlOpener::open(QUrl::fromLocalFile(QFileInfo(path).absolutePath()).toString()))
        logger().error(QStringLiteral("Unable to show the folder of '%1'").arg(path));
}

} // namespace glyphary
