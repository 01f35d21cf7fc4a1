// ostrel-gallery: every piece of the style kit and the panels in light and dark,
// standard and increased contrast. "--screenshot DIR" writes one PNG per piece
// and appearance ("<piece>-<scheme>-<contrast>.png") and exits; "--piece NAME"
// shows only the pieces whose name contains NAME.
#include "GalleryRegistry.h"

#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/ViewEnvironment.h"
#include "Ostrel/Windows/CenteredWindowOrigin.h"
#include "Ostrel/Windows/WindowConfig.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTextStream>

using namespace ostrel;

namespace {
struct Appearance {
    ColorScheme scheme;
    ColorSchemeContrast contrast;
    QString stem() const { return name(scheme) + u'-' + name(contrast); }
};

const Appearance kAppearances[] = {
    {ColorScheme::light, ColorSchemeContrast::standard},
    {ColorScheme::dark, ColorSchemeContrast::standard},
    {ColorScheme::light, ColorSchemeContrast::increased},
    {ColorScheme::dark, ColorSchemeContrast::increased},
};

// A window-coloured frame that sets the appearance for the piece inside it.
QWidget* framed(const gallery::GalleryPiece& piece, const Appearance& appearance, QWidget* parent = nullptr)
{
    auto* frame = new QWidget(parent);
    frame->setObjectName(piece.name + u'-' + appearance.stem());
    frame->setAutoFillBackground(true);
    setEnvironmentOverrides(frame, {appearance.scheme, appearance.contrast, ControlActiveState::key, false, std::nullopt, std::nullopt});
    auto* layout = new QGridLayout(frame);
    layout->setContentsMargins(12, 12, 12, 12);
    QWidget* content = piece.make();
    content->setParent(frame);
    content->setFixedSize(piece.size);
    layout->addWidget(content, 0, 0);
    frame->setFixedSize(piece.size + QSize(24, 24));
    return frame;
}

// A piece on the board shares the gallery's window: the helpers by which a view
// sizes and configures the window it hosts (the about view keeps its window at
// its own width) would shrink the whole gallery to that piece, so they go.
void releaseHostWindow(QWidget* frame)
{
    for (auto* origin : frame->findChildren<CenteredWindowOrigin*>()) delete origin;
    for (auto* config : frame->findChildren<WindowConfig*>()) delete config;
}

// Wide enough for the widest row of pieces and tall enough for the board, within the screen's free area.
QSize initialSize(const QScrollArea& window, const QWidget& board)
{
    const int scrollBar = window.verticalScrollBar()->sizeHint().width();
    const int frame = 2 * window.frameWidth();
    QSize wanted = board.sizeHint() + QSize(frame + scrollBar, frame + scrollBar);
    if (const QScreen* screen = window.screen()) {
        // Room for the window manager's frame and title bar.
        const QSize available = screen->availableGeometry().size() - QSize(16, 48);
        wanted = wanted.boundedTo(available);
    }
    return wanted;
}

int writeScreenshots(const QString& folder)
{
    QTextStream err(stderr);
    if (!QDir().mkpath(folder)) {
        err << "Unable to create the folder '" << folder << "'\n";
        return 1;
    }
    // Animations jump to their end so every picture shows the settled look.
    Animator::TestMode still;
    int written = 0;
    for (const auto& piece : gallery::GalleryRegistry::pieces()) {
        for (const auto& appearance : kAppearances) {
            std::unique_ptr<QWidget> frame(framed(piece, appearance));
            frame->ensurePolished();
            frame->adjustSize();
            // Updates a piece queued for the next turn of the event loop are drawn too.
            QCoreApplication::processEvents();
            const QString file = QDir(folder).filePath(piece.name + u'-' + appearance.stem() + QStringLiteral(".png"));
            if (!frame->grab().save(file)) {
                err << "Unable to write '" << file << "'\n";
                return 1;
            }
            ++written;
        }
    }
    QTextStream(stdout) << written << " screenshots in " << folder << "\n";
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ostrel-gallery"));
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the style kit and panel pieces in every appearance."));
    parser.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"), QStringLiteral("Write one PNG per piece and appearance into DIR and exit."),
        QStringLiteral("DIR"));
    parser.addOption(screenshot);
    const QCommandLineOption only(QStringLiteral("piece"), QStringLiteral("Show only the pieces whose name contains NAME."), QStringLiteral("NAME"));
    parser.addOption(only);
    parser.process(app);
    if (parser.isSet(screenshot)) return writeScreenshots(parser.value(screenshot));

    QScrollArea window;
    window.setWindowTitle(QStringLiteral("Ostrel gallery"));
    auto* board = new QWidget;
    auto* grid = new QGridLayout(board);
    int column = 1;
    for (const auto& appearance : kAppearances) grid->addWidget(new QLabel(appearance.stem()), 0, column++);
    int row = 1;
    for (const auto& piece : gallery::GalleryRegistry::pieces()) {
        if (parser.isSet(only) && !piece.name.contains(parser.value(only))) continue;
        grid->addWidget(new QLabel(piece.name), row, 0, Qt::AlignTop);
        column = 1;
        for (const auto& appearance : kAppearances) {
            QWidget* frame = framed(piece, appearance);
            releaseHostWindow(frame);
            grid->addWidget(frame, row, column++, Qt::AlignTop | Qt::AlignLeft);
        }
        ++row;
    }
    window.setWidget(board);
    window.resize(initialSize(window, *board));
    window.show();
    return app.exec();
}
