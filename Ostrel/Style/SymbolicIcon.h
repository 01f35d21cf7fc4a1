#pragma once
// The symbol group's glyphs: the desktop icon theme's symbolic icons, found by
// name ("edit-copy-symbolic") in the theme folders of the XDG data folders and
// drawn in one colour, as the desktop recolours symbolic icons to the text
// colour. A name the theme does not have gives a null pixmap. GUI thread only.
#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace ostrel {

class SymbolicIcon {
public:
    // The icon's SVG file; empty when no installed theme folder has it.
    static QString filePath(const QString& name);
    // The icon filled with the tint, its shape scaled into `size` and centred; cached.
    static QPixmap tintedPixmap(const QString& name, const QSize& size, const QColor& tint, qreal devicePixelRatio = 1.0);
};

} // namespace ostrel
