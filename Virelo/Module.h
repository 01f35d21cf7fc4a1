#pragma once
// Virelo's resource bundle ("Virelo_Virelo.bundle", the sounds and the
// package's string table) and the lookup of its texts.
#include "Platform/Bundle.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace virelo {

// Where the bundle is looked for, in order: the main bundle's resources, the
// folder of the package's code, the main bundle's own folder.
QStringList moduleBundleCandidates();
std::optional<platform::Bundle> locateModuleBundle(const QStringList& candidates);
// Located once; the process stops with "unable to find bundle named
// Virelo_Virelo" when there is none.
const platform::Bundle& module();

// A key of the package's default table ("Localizable"); the key itself when no table holds it.
QString localized(const QString& key);

} // namespace virelo
