#pragma once
// The framework's named colours: every "Colors/*.json" of the framework bundle,
// read once per process. A file is {"version": 1, "colors": {name: {"light":
// "#RRGGBB[AA]", "dark": ..., "lightIncreasedContrast": ..., "darkIncreasedContrast": ...}}};
// a missing dark value falls back to light, a missing increased-contrast value
// to the standard one of its scheme. A name no file holds reads as nothing
// (with a debug line once per name), a malformed file is skipped with an error line.
#include "Ostrel/Style/ViewEnvironment.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace ostrel {

class ColorAssets {
public:
    struct Variants {
        QColor light;
        QColor dark;
        std::optional<QColor> lightIncreasedContrast;
        std::optional<QColor> darkIncreasedContrast;
    };

    // The assets of the framework bundle.
    static const ColorAssets& shared();
    // The assets of the "Colors" folder below a bundle's resources.
    static ColorAssets load(const QString& resourcePath);

    bool contains(const QString& name) const { return m_colors.contains(name); }
    QStringList names() const;
    std::optional<QColor> color(const QString& name, ColorScheme scheme, ColorSchemeContrast contrast) const;
    std::optional<QColor> color(const QString& name, const ViewEnvironment& environment) const;
    // Parses "#RRGGBB" or "#RRGGBBAA"; nothing for anything else.
    static std::optional<QColor> parse(const QString& text);

private:
    QHash<QString, Variants> m_colors;
};

} // namespace ostrel
