#pragma once
// Icons by the symbol names views use ("magnifyingglass", "heart", "trash").
// One table maps each name to a freedesktop icon-theme name; where the theme
// has no such icon (or no theme is installed) our own drawing in the
// framework bundle's "Symbols/<name>.svg" stands in, so no icon the
// application uses is ever blank. A name outside the table gives a null icon
// and a debug line.
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace ostrel {

class SymbolIcons {
public:
    static QStringList symbolNames();
    static bool isKnown(const QString& symbol);
    // The icon-theme name of a symbol; empty when the theme is not asked.
    static QString themeName(const QString& symbol);
    // Our own drawing of a symbol; empty when the name is unknown.
    static QString fallbackPath(const QString& symbol);

    // The theme's icon, else our drawing; null (with a debug line) for an unknown name.
    static QIcon icon(const QString& symbol);
    // The symbol in one colour (its shape filled with the tint), for drawn
    // controls; uses our drawing so every desktop shows the same glyph. Null
    // for an unknown name.
    static QPixmap tintedPixmap(const QString& symbol, const QSize& size, const QColor& tint, qreal devicePixelRatio = 1.0);

private:
    static QPixmap drawTinted(const QString& symbol, const QSize& size, const QColor& tint, qreal devicePixelRatio);
};

} // namespace ostrel
