#pragma once
// Lumbra's resource bundle ("Lumbra_Lumbra.bundle") and the helpers built on
// it: the package's string table, the application's display name and icon.
#include "Platform/Bundle.h"

#include <QIcon>
#include <QString>
#include <QStringList>
#include <optional>

namespace lumbra {

// Where the bundle is looked for, in order: the main bundle's resources, the
// folder of the package's code, the main bundle's own folder.
QStringList moduleBundleCandidates();
// The first candidate holding "Lumbra_Lumbra.bundle"; missing candidates are skipped.
std::optional<platform::Bundle> locateModuleBundle(const QStringList& candidates);
// The package's resource bundle, located once; the process stops with
// "unable to find bundle named Lumbra_Lumbra" when there is none.
const platform::Bundle& module();

// A key of the package's default table ("Localizable"); the key itself when no table holds it.
QString localized(const QString& key);
// The same key in another bundle's default table.
QString localized(const QString& key, const platform::Bundle& bundle);

// The bundle's "CFBundleName" when it is text, else an en dash.
QString applicationName(const platform::Bundle& bundle);
// The running application's icon, or the package's "appIconPlaceholder" image.
QIcon applicationIcon();

} // namespace lumbra
