#pragma once
// The symbolic icons of a freedesktop icon theme folder (Adwaita's
// "scalable/<context>/NAME-symbolic.svg" and "symbolic/<context>/..."): each
// icon's name with the file that draws it, sorted by name. The catalogue
// generator numbers the icons in this order; the programs find an icon's
// file by its name here again, so both agree on one listing.
#include <QString>
#include <QStringList>
#include <map>

namespace platform {

class SymbolicIconFolder {
public:
    // The theme the symbol group is taken from.
    static QString themeName() { return QStringLiteral("Adwaita"); }

    // Icon name ("edit-copy-symbolic") to its SVG file. A name found in
    // several contexts keeps the first in sorted context order; the mirrored
    // variants ("...-rtl-symbolic", "...-ltr-symbolic") are left out, the theme
    // picks them by itself. An unreadable or missing folder gives no icons.
    static std::map<QString, QString> icons(const QString& themeFolder);

    // The theme's folders in the XDG data folders ("<data>/icons/Adwaita"), in lookup order.
    static QStringList installedThemeFolders();
};

} // namespace platform
