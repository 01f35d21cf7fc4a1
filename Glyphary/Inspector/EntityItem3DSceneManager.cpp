#include "Glyphary/Inspector/EntityItem3DSceneManager.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Foundation/Files/FileHelpers.h"
#include "Ostrel/Foundation/StringCoding.h"
#include "Ostrel/Style/HexColor.h"
#include "Platform/Log.h"
#include "Platform/Scene3D/Scene3DModule.h"
#include "Platform/Scene3D/SceneView.h"
#include "Platform/Scene3D/UsdzWriter.h"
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

double restoredDepth()
{
    const auto stored = platform::UserDefaults::standard().doubleValue(EntityItem3DSceneManager::depthKey());
    if (!stored) return EntityItem3DSceneManager::defaultDepth;
    if (!std::isfinite(*stored) || *stored < EntityItem3DSceneManager::minimumDepth || *stored > EntityItem3DSceneManager::maximumDepth) {
        logger().error(QStringLiteral("Stored extrusion depth %1 is out of range; using %2").arg(*stored).arg(EntityItem3DSceneManager::defaultDepth));
        return EntityItem3DSceneManager::defaultDepth;
    }
    return *stored;
}

QColor restoredColor()
{
    const auto data = platform::UserDefaults::standard().dataValue(EntityItem3DSceneManager::colorKey());
    const auto color = data ? ostrel::colorFromData(*data) : std::nullopt;
    return color && color->isValid() ? *color : QColor(Qt::white);
}

} // namespace

EntityItem3DSceneManager::EntityItem3DSceneManager(const EntityItem& item, const UniversalFontFamilyMember& font, QObject* parent)
    : QObject(parent),
      m_item(item),
      m_hasScene(item.isValid() && item.canShowIn3D()),
      m_extrusionDepth(restoredDepth()),
      m_color(restoredColor()),
      m_font(font),
      m_depthQueuer(std::chrono::milliseconds(1000), this, platform::Queuer::Lifetime::keepsPending),
      m_colorQueuer(std::chrono::milliseconds(1000), this, platform::Queuer::Lifetime::keepsPending),
      m_revealer(&EntityItem3DSceneManager::revealInFileManager)
{
    m_geometry.setString(item.isValid() ? item.symbol() : std::nullopt);
    m_geometry.setExtrusionDepth(m_extrusionDepth);
    m_geometry.setFlatness(0.01);
    m_geometry.setChamferRadius(0.075);
    m_geometry.setFont(m_font.font(fontSize));
    m_material = platform::PbrMaterial::text(m_color);
    centerTextNodePivot();
    applyNodeTransform(SceneExportFormat::scn);
}

EntityItem3DSceneManager::~EntityItem3DSceneManager()
{
    if (m_sceneView) m_sceneView->setNode(nullptr);
}

platform::SceneView* EntityItem3DSceneManager::sceneView()
{
    if (!m_hasScene) return nullptr;
    if (!m_sceneView) {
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
    if (!m_sceneView) return;
    m_sceneView->setMesh(m_geometry.mesh());
    m_sceneView->setMaterial(m_material);
}

void EntityItem3DSceneManager::setExtrusionDepth(double depth)
{
    if (!std::isfinite(depth)) return;
    m_extrusionDepth = depth;
    m_geometry.setExtrusionDepth(depth);
    centerTextNodePivot();
    updateView();
    emit extrusionDepthChanged();
    m_depthQueuer.queue([depth] { platform::UserDefaults::standard().set(depthKey(), depth); });
}

void EntityItem3DSceneManager::setColor(const QColor& color)
{
    m_color = color.isValid() ? color : QColor(Qt::white);
    m_colorQueuer.queue([color = m_color] {
        auto& defaults = platform::UserDefaults::standard();
        if (const auto data = ostrel::colorData(color)) defaults.set(colorKey(), *data);
        else defaults.remove(colorKey());
    });
    m_material = platform::PbrMaterial::text(m_color);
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
    return cleaned.isEmpty() ? QStringLiteral("unknown") : cleaned;
}

bool EntityItem3DSceneManager::exportScene(const QString& path, QString* errorString)
{
    logger().debug(QStringLiteral("Now attempting to write scene @ '%1'").arg(path));
    QString error;
    bool ok = false;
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
    applyNodeTransform(SceneExportFormat::scn);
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
