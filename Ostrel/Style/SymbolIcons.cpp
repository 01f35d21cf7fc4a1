/*
 * Turns symbol names into icons and tinted pixmaps, with one static table deciding which names
 * exist. icon() prefers the desktop theme and otherwise wraps our SVG in an icon engine that picks
 * its colour when painted. That engine and direct callers meet in tintedPixmap(), which looks in a
 * shared cache and calls drawTinted() on a miss. The tint is part of the cache key, so a palette
 * change leads to new pixmaps without clearing anything.
 */
#include "Ostrel/Style/SymbolIcons.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Platform/Log.h"

#include <QCache>
#include <QFileInfo>
#include <QMutex>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPalette>
#include <QPainter>
#include <QSvgRenderer>
#include <array>
#include <utility>

namespace ostrel {
namespace {
// The logger is built on first use, which avoids depending on the order of static initialisation.
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "SymbolIcons");
    return log;
}

// Symbol name and the freedesktop icon standing for it ("" when the theme has none).
constexpr std::pair<const char*, const char*> kSymbols[] = {
    // library and collection groups
    {"magnifyingglass", "edit-find"},
    {"clock.arrow.circlepath", "document-open-recent"},
    {"heart", "emblem-favorite"},
    {"square.grid.2x2", "view-grid"},
    {"folder", "folder"},
    {"textformat", "font-x-generic"},
    {"textformat.superscript", "format-text-superscript"},
    {"coloncurrencysign", ""},
    {"character.textbox", "insert-text"},
    {"x.squareroot", "accessories-calculator"},
    {"arrow.left.arrow.right", "object-flip-horizontal"},
    {"staroflife", ""},
    {"123.rectangle", ""},
    {"squareshape.split.2x2.dotted", ""},
    {"rectangle.3.group", ""},
    {"square.on.circle", ""},
    {"exclamationmark.shield", "security-medium"},
    {"questionmark.diamond.fill", "dialog-question"},
    {"music.note", "audio-x-generic"},
    {"gamecontroller", "input-gaming"},
    {"face.smiling", "face-smile"},
    {"car", ""},
    {"tag", ""},
    {"triangle.circle.square", ""},
    {"face.smiling.inverse", "face-smile-big"},
    // appearance choices
    {"circle.righthalf.filled", ""},
    {"sun.max.fill", "weather-clear"},
    {"moon.fill", "weather-clear-night"},
    // semantic images
    {"ant.fill", ""},
    {"ladybug.fill", ""},
    {"paperplane.fill", "mail-send"},
    {"star.fill", "starred"},
    {"lock.fill", "changes-prevent"},
    {"lock.open.fill", "changes-allow"},
    {"purchased", ""},
    {"rectangle.on.rectangle", ""},
    {"rectangle.and.pencil.and.ellipsis", ""},
    {"square.and.pencil", "document-edit"},
    {"pencil", ""},
    {"square.and.arrow.up", "document-send"},
    {"arrow.turn.up.right", "mail-forward"},
    {"trash", "user-trash"},
    {"plus", "list-add"},
    {"minus", "list-remove"},
    {"gearshape", "preferences-system"},
    {"dice.fill", ""},
    {"tortoise.fill", ""},
    {"hare.fill", ""},
    {"arrow.uturn.backward", "edit-undo"},
    {"link", "insert-link"},
    {"exclamationmark.triangle.fill", "dialog-warning"},
    // menu commands
    {"checkmark.seal.fill", ""},
    {"doc.plaintext", "text-x-generic"},
    {"gift.fill", ""},
    {"star.bubble", ""},
    {"ellipsis.bubble", ""},
    {"envelope", "mail-message-new"},
    {"questionmark.circle", "help-browser"},
    {"info.circle", "help-about"},
    // inspector and controls
    {"view.2d", ""},
    {"view.3d", ""},
    {"arkit", ""},
    {"doc.on.doc", "edit-copy"},
    {"doc.text", "text-x-generic"},
    {"xmark.circle.fill", "edit-clear"},
    {"text.geometry", ""},
    {"chevron.up", "go-up"},
    {"chevron.down", "go-down"},
    {"chevron.left", "go-previous"},
    {"chevron.right", "go-next"},
    {"triangle.fill", ""},
    {"play.fill", "media-playback-start"},
    {"pause.fill", "media-playback-pause"},
    {"stop.fill", "media-playback-stop"},
    {"questionmark", ""},
    {"display.2", "video-display"},
    {"display", "video-display"},
    {"laptopcomputer", "computer-laptop"},
    {"desktopcomputer", "computer"},
    {"macmini", "computer"},
    {"checkmark", "object-select"},
    {"app", ""},
    {"xmark", "window-close"},
    {"sidebar.left", ""},
    {"square.grid.3x3", ""},
    {"list.bullet", "view-list"},
    // directions of gradients
    {"arrow.up", ""},
    {"arrow.up.right", ""},
    {"arrow.right", ""},
    {"arrow.down.right", ""},
    {"arrow.down", ""},
    {"arrow.down.left", ""},
    {"arrow.left", ""},
    {"arrow.up.left", ""},
    // battery levels
    {"battery.0", "battery-empty"},
    {"battery.25", "battery-caution"},
    {"battery.50", "battery-low"},
    {"battery.75", "battery-good"},
    {"battery.100", "battery-full"},
    {"battery.100.bolt", "battery-full-charging"},
    {"keyboard", "input-keyboard"},
    // zoom cursors
    {"plus.magnifyingglass", "zoom-in"},
    {"minus.magnifyingglass", "zoom-out"},
};

// A linear, case-sensitive search in which the first matching row wins. The pointer refers to the
// static table, so it stays valid for the life of the program; null means the name is not listed.
const std::pair<const char*, const char*>* find(const QString& symbol)
{
    for (const auto& row : kSymbols)
        if (symbol == QLatin1String(row.first)) return &row;
    return nullptr;
}
} // namespace

QStringList SymbolIcons::symbolNames()
{
    QStringList names;
    for (const auto& row : kSymbols) names << QString::fromLatin1(row.first);
    return names;
}

bool SymbolIcons::isKnown(const QString& symbol) { return find(symbol) != nullptr; }

// Empty has two causes, an unlisted name or a row without a theme icon. Callers that must tell
// them apart ask isKnown() first, as icon() does.
QString SymbolIcons::themeName(const QString& symbol)
{
    const auto* row = find(symbol);
    return row ? QString::fromLatin1(row->second) : QString();
}

// Only the name is checked here, not whether the file exists; drawTinted() finds that out when it
// loads the path.
QString SymbolIcons::fallbackPath(const QString& symbol)
{
    if (!isKnown(symbol)) return {};
    return frameworkBundle().resourcePath() + QStringLiteral("/Symbols/") + symbol + QStringLiteral(".svg");
}

namespace {
// Draws a symbol in the text colour of the application palette at the time of
// painting, so our drawings follow the colour scheme like theme icons do.
class SymbolIconEngine : public QIconEngine {
public:
    explicit SymbolIconEngine(QString symbol) : m_symbol(std::move(symbol)) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The pixmap is requested in device pixels and drawn into the logical rect, so it stays
        // sharp on dense screens: a 16x16 rect at a ratio of 2 asks for 32x32.
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * dpr, mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // The palette is read on each request rather than stored, so an existing icon changes
        // colour with the scheme at its next paint. Normal and Active share the window text
        // colour.
        const QPalette palette = QGuiApplication::palette();
        const QColor tint = mode == QIcon::Disabled ? palette.color(QPalette::Disabled, QPalette::WindowText)
            : mode == QIcon::Selected              ? palette.color(QPalette::HighlightedText)
                                                   : palette.color(QPalette::WindowText);
        return SymbolIcons::tintedPixmap(m_symbol, size, tint);
    }
    // Copies need only the symbol name, since no colour or pixmap is kept in the engine.
    QIconEngine* clone() const override { return new SymbolIconEngine(m_symbol); }
    QString key() const override { return QStringLiteral("OstrelSymbol"); }

private:
    QString m_symbol;
};
} // namespace

QIcon SymbolIcons::icon(const QString& symbol)
{
    if (!isKnown(symbol)) {
        logger().debug(platform::fmt("No icon for the symbol '%s'", symbol));
        return {};
    }
    // The QIcon takes ownership of the engine.
    const QIcon ours(new SymbolIconEngine(symbol));
    const QString theme = themeName(symbol);
    // Asking hasThemeIcon() first keeps a name missing from the theme on our own drawing.
    if (theme.isEmpty() || !QIcon::hasThemeIcon(theme)) return ours;
    return QIcon::fromTheme(theme, ours);
}

QPixmap SymbolIcons::tintedPixmap(const QString& symbol, const QSize& size, const QColor& tint, qreal dpr)
{
    // An empty size returns null silently, since it may come from a control not laid out yet; only
    // an unknown name is logged.
    if (!isKnown(symbol) || size.isEmpty()) {
        if (!isKnown(symbol)) logger().debug(platform::fmt("No icon for the symbol '%s'", symbol));
        return {};
    }
    // Grids and lists draw the same few symbols over and over: keep the recent ones.
    static QMutex mutex;
    // Entries are inserted at the default cost of 1, so the limit is 400 pixmaps whatever their
    // size in bytes.
    static QCache<QString, QPixmap> cache(400);
    // Whatever changes the pixels must be in the key. The same 16x16 symbol at ratios 1 and 2
    // gives two entries, because the second holds 32x32 pixels.
    const QString key = QStringLiteral("%1|%2x%3|%4|%5").arg(symbol).arg(size.width()).arg(size.height()).arg(tint.rgba()).arg(dpr);
    {
        QMutexLocker lock(&mutex);
        // The hit is copied while the lock is held, because the cache owns the object and a later
        // insert may delete it. QPixmap shares its data, so the copy is cheap.
        if (const QPixmap* hit = cache.object(key)) return *hit;
    }
    // Drawing happens outside the lock so that a slow SVG does not block other lookups. Two
    // callers missing together both draw, and the later insert replaces the earlier one.
    const QPixmap drawn = drawTinted(symbol, size, tint, dpr);
    QMutexLocker lock(&mutex);
    // The cache takes ownership of this heap copy and may delete it at once, so the function
    // returns its own value. Blank results from unreadable drawings are stored too, which keeps
    // the file from being tried again while the entry lasts.
    cache.insert(key, new QPixmap(drawn));
    return drawn;
}

QPixmap SymbolIcons::drawTinted(const QString& symbol, const QSize& size, const QColor& tint, qreal dpr)
{
    QPixmap pixmap;
    QSvgRenderer renderer(fallbackPath(symbol));
    if (!renderer.isValid()) {
        logger().error(platform::fmt("The drawing of the symbol '%s' cannot be read", symbol));
        // A transparent pixmap of the full size keeps the layout of the caller intact, and differs
        // from the null one given for an unknown name.
        pixmap = QPixmap(size * dpr);
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        return pixmap;
    }
    // The drawings are black with white marks inside filled shapes: black
    // becomes the tint, white becomes a hole, so the marks show the background.
    QImage image(size * dpr, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixels are edited directly.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The drawing keeps its proportions and is centred: a 20x10 drawing in 16x16 at ratio 2
        // becomes 32x16 inside 32x32, placed at (0, 8).
        const QSizeF drawn = QSizeF(renderer.defaultSize()).scaled(QSizeF(size * dpr), Qt::KeepAspectRatio);
        renderer.render(&painter, QRectF(QPointF((image.width() - drawn.width()) / 2, (image.height() - drawn.height()) / 2), drawn));
    }
    const QRgb ink = tint.rgb();
    const int tintAlpha = tint.alpha();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = line[x];
            // Darkness times alpha gives the coverage. Opaque black gives 255, opaque white 0, and
            // black at alpha 128 stays 128, so smoothed edges survive. An opaque grey of 128 gives
            // 127, and a tint alpha of 128 then lowers it to 127 * 128 / 255 = 63.
            const int coverage = qAlpha(px) * (255 - qGray(px)) / 255;
            line[x] = qRgba(qRed(ink), qGreen(ink), qBlue(ink), coverage * tintAlpha / 255);
        }
    }
    pixmap = QPixmap::fromImage(image);
    // The ratio is set after the conversion so that the larger image still measures `size` in
    // logical units.
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

} // namespace ostrel
