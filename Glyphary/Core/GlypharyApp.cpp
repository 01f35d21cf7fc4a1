#include "Glyphary/Core/GlypharyApp.h"

#include "Glyphary/Core/AppLog.h"
#include "Glyphary/Core/GlypharyCommands.h"
#include "Lumbra/AssistantSheet.h"
#include "Lumbra/MacAboutView.h"
#include "Lumbra/Module.h"
#include "Lumbra/WhooshSound.h"
#include "Platform/UrlOpener.h"
#include "Statistics/StoreLinks.h"
#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/SearchInteraction.h"
#include "Statistics/BundleInfo.h"
#include "Ostrel/Foundation/UrlCoding.h"
#include "Ostrel/Style/ViewEnvironment.h"
#include "Ostrel/Windows/WindowAccessibility.h"
#include "Ostrel/Windows/WindowHelper.h"
#include "Ostrel/Style/CheckBoxOutlineStyle.h"
#include "Platform/DesktopAppearance.h"
#include "Virelo/SoundEffect.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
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
    ostrel::WindowAccessibility::install();
    // URLs of our own schemes opened inside the process come straight here, as raw text.
    for (const QString& scheme : {AppDelegate::appScheme(), AppDelegate::widgetScheme()})
        WindowHelper::setUrlHandler(scheme, this, [this](const QString& url) { open({url}); });
    // Fusion draws both schemes faithfully from the palette.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) app->setStyle(new ostrel::CheckBoxOutlineStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    connect(m_model.get(), &Model::appColorSchemePreferenceChanged, this, &GlypharyApp::applyAppearance);
    platform::NotificationCenter::distributedCenter().addObserver(
        QString::fromLatin1(platform::interfaceThemeChangedNotification), this, [this](const platform::Notification&) { applyAppearance(); });
    applyAppearance();
    // The flipping icon of the about window and the assistant whooshes through the sound package.
    lumbra::setWhooshSound({[](float volume) { virelo::playRegardlessOfSetting(virelo::SoundEffect::whoo5, volume); },
        virelo::isSystemInterfaceSoundEnabled});

    lumbra::Lumbra& assistant = *m_lumbra;
    using Kind = lumbra::MacLegalSheetView::Kind;
    connect(&assistant, &lumbra::Lumbra::presentsTermsOfUseSheetChanged, this, [this, &assistant](bool presents) {
        presentSheet(presents, Kind::termsOfUse, [&assistant] { assistant.setPresentsTermsOfUseSheet(false); });
    });
    connect(&assistant, &lumbra::Lumbra::presentsPrivacyPolicySheetChanged, this, [this, &assistant](bool presents) {
        presentSheet(presents, Kind::privacyPolicy, [&assistant] { assistant.setPresentsPrivacyPolicySheet(false); });
    });
    connect(&assistant, &lumbra::Lumbra::presentsAcknowledgementsSheetChanged, this, [this, &assistant](bool presents) {
        presentSheet(presents, Kind::acknowledgements, [&assistant] { assistant.setPresentsAcknowledgementsSheet(false); });
    });
}

GlypharyApp::~GlypharyApp()
{
    for (const auto& window : m_mainWindows) delete window;
    delete m_settingsWindow;
    delete m_aboutWindow;
}

void GlypharyApp::launch()
{
    openWindow(WindowHelper::Identifier::main());
    // The launch assistant sits over the first main window whenever Lumbra asks for it.
    // Its window modality holds back the main window's keys: Ctrl+Q quits from the sheet as well.
    if (QMainWindow* window = mainWindow())
        lumbra::AssistantSheet::bind(*m_lumbra, window, [](lumbra::AssistantSheet& sheet) { GlypharyCommands::installQuitShortcut(sheet); });
    appLogger().debug(QStringLiteral("AppDelegate applicationDidFinishLaunching"));
}

void GlypharyApp::open(const QStringList& urls)
{
    // A launch without a URL brings up a main window, opening one when none is open.
    if (urls.isEmpty()) {
        openWindow(WindowHelper::Identifier::main());
        return;
    }
    const QString& url = urls.first();
    const QString prefix = AppDelegate::appScheme() + QStringLiteral("://");
    if (url.startsWith(prefix) && WindowHelper::Identifier::isWindowIdentifier(url.mid(prefix.size()))) {
        openWindow(url.mid(prefix.size()));
        return;
    }
    // A deep link shows its search in a main window: the frontmost one comes up, or a new one opens first.
    openWindow(WindowHelper::Identifier::main());
    m_appDelegate.application(urls);
}

QList<QMainWindow*> GlypharyApp::mainWindows() const
{
    QList<QMainWindow*> windows;
    for (const auto& window : m_mainWindows)
        if (window) windows << window;
    return windows;
}

QMainWindow* GlypharyApp::mainWindow() const
{
    const auto windows = mainWindows();
    return windows.isEmpty() ? nullptr : windows.last();
}

QMainWindow* GlypharyApp::keyMainWindow() const
{
    if (QWidget* active = QApplication::activeWindow()) {
        for (QMainWindow* window : mainWindows())
            if (window == active) return window;
        return nullptr;
    }
    return m_lastActiveMainWindow;
}

void GlypharyApp::centre(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - QPoint(window->width() / 2, window->height() / 2));
}

void GlypharyApp::cascade(QWidget* window, const QWidget& from)
{
    // One title bar down and to the right; a window that would leave the screen starts again at its top left.
    const int titleBar = from.geometry().top() - from.frameGeometry().top();
    const int step = titleBar > 0 ? titleBar : 28;
    window->resize(from.size());
    QPoint at = from.pos() + QPoint(step, step);
    const QScreen* screen = from.screen() ? from.screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        const QSize frame = from.frameGeometry().size();
        if (at.x() + frame.width() > available.right() + 1 || at.y() + frame.height() > available.bottom() + 1) at = available.topLeft();
    }
    window->move(at);
}

void GlypharyApp::bringUp(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

QMainWindow* GlypharyApp::newMainWindow()
{
    QMainWindow* previous = keyMainWindow();
    QMainWindow* window = m_mainWindowFactory ? m_mainWindowFactory(*this) : new QMainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (window->windowTitle().isEmpty()) window->setWindowTitle(QStringLiteral("Glyphary"));
    window->setMinimumSize(640, 400);
    window->resize(1000, 620);
    GlypharyCommands::install(*this, *window);
    window->installEventFilter(this);
    m_mainWindows.removeAll(nullptr);
    m_mainWindows << window;
    m_lastActiveMainWindow = window;
    // The first window starts in the centre; one opened from another cascades from it, as the
    // window would otherwise open exactly over it (the position set here keeps the desktop from placing it).
    if (previous && previous->isVisible()) cascade(window, *previous);
    else centre(window);
    bringUp(window);
    return window;
}

bool GlypharyApp::openWindow(const QString& identifier)
{
    if (identifier == WindowHelper::Identifier::main()) {
        if (QMainWindow* window = keyMainWindow() ? keyMainWindow() : mainWindow()) bringUp(window);
        else newMainWindow();
        return true;
    }
    // A window its factory makes when one is set; else an empty window that carries its title.
    const auto bringUpSingle = [this](QPointer<QWidget>& window, const SettingsWindowFactory& factory, const char* name, const QString& title,
                                   QSize size, bool fixed) {
        if (!window) {
            if (factory) {
                window = factory(*this);
            } else {
                window = new QWidget;
                window->setObjectName(QString::fromLatin1(name));
                window->setWindowTitle(title);
                if (fixed) window->setFixedSize(size);
                else window->resize(size);
            }
            window->setAttribute(Qt::WA_DeleteOnClose);
            GlypharyCommands::installWindowShortcuts(*this, *window);
            centre(window);
        }
        bringUp(window);
        return true;
    };
    if (identifier == WindowHelper::Identifier::settings())
        return bringUpSingle(m_settingsWindow, m_settingsWindowFactory, "settingsWindow", tamsel::bundleName(platform::Bundle::main()), {560, 420}, false);
    // The about window's size is its content's.
    if (identifier == WindowHelper::Identifier::about()) {
        if (!m_aboutWindow) {
            // The star opens the store page as the Help menu's review item does, so the visit is recorded.
            m_aboutWindow = lumbra::MacAboutView::makeAboutWindow([this] { m_tamsel->presentAppStore(); });
            GlypharyCommands::installWindowShortcuts(*this, *m_aboutWindow);
            m_aboutWindow->setWindowTitle(ostrel::localized(QStringLiteral("about")) + u' ' + tamsel::bundleName(platform::Bundle::main()));
            m_aboutWindow->adjustSize();
            centre(m_aboutWindow);
        }
        bringUp(m_aboutWindow);
        return true;
    }
    appLogger().debug(platform::fmt("No window for '%s'", identifier));
    return false;
}

void GlypharyApp::search()
{
    // From the settings or about window the last main window comes up, or a new one opens.
    QMainWindow* window = keyMainWindow();
    if (!window) window = mainWindow();
    if (!window) window = newMainWindow();
    bringUp(window);
    ostrel::beginSearchInteraction(window);
}

void GlypharyApp::searchAll()
{
    search();
    platform::NotificationCenter::defaultCenter().post(searchAllNotificationName());
}

bool GlypharyApp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        if (auto* window = qobject_cast<QMainWindow*>(watched); window && m_mainWindows.contains(window)) m_lastActiveMainWindow = window;
    return QObject::eventFilter(watched, event);
}

void GlypharyApp::presentSheet(bool presents, lumbra::MacLegalSheetView::Kind kind, const std::function<void()>& dismiss)
{
    if (!presents) return;
    QMainWindow* window = keyMainWindow() ? keyMainWindow() : mainWindow();
    if (!window) window = newMainWindow();
    QDialog* sheet = lumbra::MacLegalSheetView::present(kind, window);
    connect(sheet, &QDialog::finished, this, dismiss);
}

void GlypharyApp::applyAppearance()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return;
    const bool dark = ostrel::colorScheme(m_model->appColorSchemePreference()) == ostrel::ColorScheme::dark;
    const QPalette palette = ostrel::paletteFor(dark ? ostrel::ColorScheme::dark : ostrel::ColorScheme::light);
    app->setPalette(palette);
}

} // namespace glyphary
