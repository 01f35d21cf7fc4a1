#include "Glyphary/Core/GlypharyApp.h"

#include "Glyphary/Core/AppLog.h"
#include "Ostrel/Foundation/UrlCoding.h"
#include "Ostrel/Windows/WindowHelper.h"
#include "Platform/DesktopAppearance.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

namespace glyphary {

using ostrel::WindowHelper;

tamsel::TamselConfig GlypharyApp::tamselConfig()
{
    return {
        tamsel::AppIdentifier::Glyphary,
        tamsel::Date::fromComponents(2023, 8, 14),
        86400,
        604800,
        180,
        3,
        1,
        0,
        tamsel::TamselConfig::ConsiderationRestrictiveness::regular,
    };
}

lumbra::LumbraConfig GlypharyApp::lumbraConfig()
{
    return lumbra::LumbraConfig(std::nullopt, std::nullopt, QStringLiteral("AppIconMac"), QStringLiteral("AppIconPhonePad"),
        QList<lumbra::StepType>{lumbra::StepType::welcome, lumbra::StepType::terms, lumbra::StepType::analytics});
}

GlypharyApp::GlypharyApp()
    : m_model(std::make_unique<Model>())
    , m_tamsel(std::make_unique<tamsel::Tamsel>(tamselConfig()))
    , m_lumbra(std::make_unique<lumbra::Lumbra>(lumbraConfig()))
    , m_appSoundEffectsPreferenceVC(std::make_unique<virelo::AppSoundEffectsPreferenceVC>(true, [] {}))
    , m_telemetry(std::make_unique<TelemetryHelper>())
    , m_displayedEntitiyValuesModel(std::make_unique<DisplayedEntityValuesModel>())
{
    // URLs of our own schemes opened inside the process come straight here, as raw text.
    for (const QString& scheme : {AppDelegate::appScheme(), AppDelegate::widgetScheme()})
        WindowHelper::setUrlHandler(scheme, this, [this](const QString& url) { open({url}); });
    // Fusion draws both schemes faithfully from the palette.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) app->setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    connect(m_model.get(), &Model::appColorSchemePreferenceChanged, this, &GlypharyApp::applyAppearance);
    platform::NotificationCenter::distributedCenter().addObserver(
        QString::fromLatin1(platform::interfaceThemeChangedNotification), this, [this](const platform::Notification&) { applyAppearance(); });
    applyAppearance();
}

GlypharyApp::~GlypharyApp()
{
    delete m_mainWindow;
}

void GlypharyApp::launch()
{
    openWindow(WindowHelper::Identifier::main());
    appLogger().debug(QStringLiteral("AppDelegate applicationDidFinishLaunching"));
}

void GlypharyApp::open(const QStringList& urls)
{
    if (urls.isEmpty()) return;
    const QString& url = urls.first();
    const QString prefix = AppDelegate::appScheme() + QStringLiteral("://");
    if (url.startsWith(prefix) && WindowHelper::Identifier::isWindowIdentifier(url.mid(prefix.size()))) {
        openWindow(url.mid(prefix.size()));
        return;
    }
    m_appDelegate.application(urls);
    // A deep link shows its search in a main window.
    openWindow(WindowHelper::Identifier::main());
}

bool GlypharyApp::openWindow(const QString& identifier)
{
    if (identifier != WindowHelper::Identifier::main()) {
        // The settings and about windows come with the browser.
        appLogger().debug(platform::fmt("No window for '%s' yet", identifier));
        return false;
    }
    if (!m_mainWindow) {
        m_mainWindow = new QMainWindow;
        m_mainWindow->setAttribute(Qt::WA_DeleteOnClose);
        m_mainWindow->setWindowTitle(QStringLiteral("Glyphary"));
        m_mainWindow->setMinimumSize(640, 400);
        m_mainWindow->resize(1000, 620);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            m_mainWindow->move(screen->availableGeometry().center() - m_mainWindow->rect().center());
    }
    m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
    return true;
}

void GlypharyApp::applyAppearance()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return;
    const bool dark = ostrel::colorScheme(m_model->appColorSchemePreference()) == ostrel::ColorScheme::dark;
    QPalette palette = app->style()->standardPalette();
    if (dark) {
        palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2e));
        palette.setColor(QPalette::WindowText, QColor(0xec, 0xec, 0xee));
        palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x20));
        palette.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x29));
        palette.setColor(QPalette::Text, QColor(0xec, 0xec, 0xee));
        palette.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3d));
        palette.setColor(QPalette::ButtonText, QColor(0xec, 0xec, 0xee));
        palette.setColor(QPalette::ToolTipBase, QColor(0x3a, 0x3a, 0x3d));
        palette.setColor(QPalette::ToolTipText, QColor(0xec, 0xec, 0xee));
        palette.setColor(QPalette::PlaceholderText, QColor(0x8e, 0x8e, 0x93));
        palette.setColor(QPalette::Highlight, QColor(0x0a, 0x84, 0xff));
        palette.setColor(QPalette::HighlightedText, Qt::white);
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6e, 0x6e, 0x73));
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x6e, 0x6e, 0x73));
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x6e, 0x6e, 0x73));
    }
    app->setPalette(palette);
}

} // namespace glyphary
