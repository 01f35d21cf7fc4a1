// Gallery pieces of the onboarding window, the settings tutorial and the
// per-display settings (this machine's displays, and two displays as records).
#include "GalleryRegistry.h"

#include "Ostrel/Onboarding/OnboardingView.h"
#include "Ostrel/Onboarding/SettingsTutorialPopover.h"
#include "Ostrel/Screens/ScreenDeviceConfigList.h"
#include "Ostrel/Screens/ScreenDevicesArrangementPreview.h"
#include "Ostrel/Screens/ScreenDevicesHelperModel.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace ostrel;

namespace {
// The tutorial's pictures, drawn here: a settings window with the step's control highlighted.
QString tutorialPicture(int step)
{
    // Lives until the program ends and then removes its files, so the returned paths stay valid
    // for widgets that read them later. Each picture is drawn once and then shared by both
    // tutorial pieces in all appearances.
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tutorial-step-%1.png").arg(step));
    if (QFile::exists(path)) return path;
    // The image has 1008 by 440 pixels, but with a ratio of 2 all drawing below uses coordinates
    // of 504 by 220. This keeps the picture sharp on dense screens.
    QImage picture(QSize(504, 220) * 2, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(2);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0, 0, 0, 40));
    p.setBrush(QColor(236, 238, 242));
    p.drawRoundedRect(QRectF(20, 10, 464, 200), 10, 10);
    p.setBrush(QColor(214, 218, 226));
    p.drawRoundedRect(QRectF(20, 10, 464, 28), 10, 10);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(180, 186, 196));
        p.drawEllipse(QPointF(38 + 16 * i, 24), 5, 5);
    }
    const QStringList rows{QStringLiteral("General"), QStringLiteral("Keyboard"), QStringLiteral("Hot key")};
    for (int i = 0; i < 3; ++i) {
        // The rows start at 56, 100 and 144, and the last ends at 178, inside the window drawn
        // down to 210. Steps count from zero, so step 1 highlights "Keyboard".
        const QRectF row(44, 56 + 44 * i, 416, 34);
        const bool active = i == step;
        p.setPen(active ? QPen(QColor(10, 132, 255), 2) : QPen(QColor(0, 0, 0, 25)));
        p.setBrush(active ? QColor(10, 132, 255, 40) : QColor(255, 255, 255));
        p.drawRoundedRect(row, 7, 7);
        p.setPen(QColor(40, 44, 52));
        p.drawText(row.adjusted(12, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, rows.at(i));
        p.setBrush(active ? QColor(10, 132, 255) : QColor(200, 204, 212));
        p.setPen(Qt::NoPen);
        // The switch's track runs from 414 to 448. Its knob has a radius of 7 and is centred at
        // 439 when on and 423 when off, which leaves 2 pixels to the nearer end in both positions.
        p.drawRoundedRect(QRectF(row.right() - 46, row.center().y() - 9, 34, 18), 9, 9);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(active ? row.right() - 21 : row.right() - 37, row.center().y()), 7, 7);
    }
    // Painting is ended before the save, so the file gets the finished image.
    p.end();
    picture.save(path);
    return path;
}

QList<SettingsTutorialPopover::TutorialStep> tutorialSteps()
{
    // The index passed to tutorialPicture() selects the highlighted row, so the order of the
    // titles here must follow the order of the rows drawn there.
    return {{QStringLiteral("Open Settings"), tutorialPicture(0)}, {QStringLiteral("Choose Keyboard"), tutorialPicture(1)},
        {QStringLiteral("Turn on the hot key"), tutorialPicture(2)}};
}

// Two displays as records: the primary one with a Dock, a larger one left of it and lower.
ScreenDevicesHelperModel* twoDisplayModel(QObject* owner)
{
    // One store serves each model made here, and the models receive it by reference, so it has to
    // outlive them. Its own suite name separates these made-up displays from other settings.
    static platform::UserDefaults* store = platform::UserDefaults::suite(QStringLiteral("io.glyphary.gallery-screens"));
    // The second display covers x from -1920 to 0, so its right edge meets the left edge of the
    // primary one. This gives the arrangement preview negative coordinates to deal with.
    auto* model = new ScreenDevicesHelperModel({ScreenDevice(QStringLiteral("GALLERY-A"), QStringLiteral("Built-in Panel"), QRectF(0, 0, 1440, 900), 34, 70),
                                                   ScreenDevice(QStringLiteral("GALLERY-B"), QStringLiteral("DELL U2720Q"),
                                                       QRectF(-1920, -200, 1920, 1080), 34, 0)},
        *store, owner);
    // The identifiers repeat those of the two records above and must stay in step with them.
    // Setting both on each call gives a new model known placements, whatever was chosen in the
    // gallery before.
    model->setScreenDeviceConfigs({{QStringLiteral("GALLERY-A"), true, ScreenDeviceConfig::Placement::topTrailing, ScreenDeviceConfig::EdgeDistance::small},
        {QStringLiteral("GALLERY-B"), false, ScreenDeviceConfig::Placement::bottomLeading, ScreenDeviceConfig::EdgeDistance::tiny}});
    return model;
}

// Takes a function instead of a finished model because the box that is to own the model is created
// in here. Model and preview then go away together with the box. Without a thickness, the preview
// keeps its own value.
QWidget* preview(ScreenDevicesHelperModel* (*makeModel)(QObject*), std::optional<double> menuBarThickness = std::nullopt)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* preview = new ScreenDevicesArrangementPreview(makeModel(box), MultiShape(MultiShape::MultiShapeType::roundedRectangle), QSizeF(240, 150), box);
    if (menuBarThickness) preview->setMenuBarThickness(menuBarThickness);
    layout->addWidget(preview);
    return box;
}

// Uses the constructor without display records, so what these pieces show, and their screenshots,
// depend on the machine they run on.
ScreenDevicesHelperModel* machineModel(QObject* owner) { return new ScreenDevicesHelperModel(owner); }
} // namespace

GALLERY_PIECE(onboardingView, "onboarding-view", 428, 600)
{
    auto* host = new QLabel(QStringLiteral("You can open this window again from the Help menu."));
    // Lets the sentence break across lines instead of asking for its full length in a window 428
    // pixels wide.
    host->setWordWrap(true);
    return new OnboardingView(std::nullopt, std::nullopt, QStringLiteral("Glyphary"), QStringLiteral("2.0"),
        {OnboardingToDoItemData(QStringLiteral("keyboard"), QStringLiteral("Set a hot key"),
             QStringLiteral("to bring the window up from any application."), QStringLiteral("Opens the keyboard settings"), true, [] {}),
            OnboardingToDoItemData(QStringLiteral("heart"), QStringLiteral("Keep favourites"),
                QStringLiteral("with the heart on any character; they follow you to your other machines."), QStringLiteral("Favourites"), false, [] {}),
            OnboardingToDoItemData(QStringLiteral("magnifyingglass"), QStringLiteral("Search by name"),
                QStringLiteral("or by code point, such as U+1F600."), QStringLiteral("Search"), false, [] {})},
        host);
}

GALLERY_PIECE(settingsTutorialPopover, "settings-tutorial-popover", 540, 400)
{
    return new SettingsTutorialPopover(QStringLiteral("Turn on the hot key"), tutorialSteps(), 1);
}

// The tutorial as a host shows it: a popup under its help button.
GALLERY_PIECE(settingsTutorialAnchor, "settings-tutorial-anchor", 200, 60)
{
    auto* box = new QWidget;
    auto* button = new QPushButton(QStringLiteral("Show the tutorial"), box);
    button->setGeometry(10, 14, 180, 30);
    // Each press builds a new popover. It is a child of the button, but deleting it on close keeps
    // closed ones from piling up until the button goes. With the button as context, the handler
    // cannot run after the captured pointer has died.
    QObject::connect(button, &QPushButton::clicked, button, [button] {
        auto* popover = new SettingsTutorialPopover(QStringLiteral("Turn on the hot key"), tutorialSteps(), 0, button);
        popover->setAttribute(Qt::WA_DeleteOnClose);
        popover->showAnchored(button);
    });
    return box;
}

GALLERY_PIECE(screenDeviceConfigListMachine, "screen-device-config-list", 600, 264)
{
    // The box comes first because it is the parent of both the model and the list, so neither
    // outlives the piece.
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ScreenDeviceConfigList(machineModel(box), box));
    return box;
}

GALLERY_PIECE(screenDeviceConfigListTwo, "screen-device-config-list-two-displays", 600, 264)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each appearance on the board calls this anew and gets its own model, while the store behind
    // them is shared.
    layout->addWidget(new ScreenDeviceConfigList(twoDisplayModel(box), box));
    return box;
}

GALLERY_PIECE(screenDevicesPreviewMachine, "screen-devices-arrangement-preview", 560, 300) { return preview(&machineModel); }

// Passes a menu bar thickness of 32, where the piece for this machine leaves it to the preview.
GALLERY_PIECE(screenDevicesPreviewTwo, "screen-devices-arrangement-preview-two-displays", 560, 240) { return preview(&twoDisplayModel, 32); }
