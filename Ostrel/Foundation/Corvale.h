#pragma once
// The localised-string lookup. String tables are Qt Linguist files compiled to
// .qm: a table is a translation context, a key its source text. Every .qm in
// "<bundle>/<language>.lproj/" is loaded. A key that no table holds comes back
// as the key followed by "___not_localized"; nothing removes that marker.
#include "Platform/Bundle.h"
#include "Platform/Setting.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace ostrel {

class Corvale {
public:
    enum class LocalizationTable { color, common, updater, hotKeys, onboarding, monitors, screenDevices, panels, windows, about };

    static QString rawValue(LocalizationTable table);
    static std::optional<LocalizationTable> tableFromRawValue(const QString& rawValue);
    // Written at once by showNonLocalizedStrings.
    static const platform::SettingDeclaration<bool> showNonLocalizedStringsSetting;
    static void showNonLocalizedStrings(bool show);

    // The first candidate folder holding "Ostrel_Ostrel.bundle": the main
    // bundle's resources, the folder of the framework's code, the main bundle's own folder.
    static std::optional<platform::Bundle> locateFrameworkBundle(const QStringList& candidates);
    static QStringList frameworkBundleCandidates();
    // The located bundle; stops the process with "unable to find bundle named Ostrel_Ostrel" when there is none.
    static platform::Bundle requireFrameworkBundle(const QStringList& candidates);
};

// The framework resource bundle, located once; the process stops with
// "unable to find bundle named Ostrel_Ostrel" when there is none.
const platform::Bundle& frameworkBundle();

// String.localized(bundle:table:comment:specificLanguageCode:).
QString localized(const QString& key, Corvale::LocalizationTable table = Corvale::LocalizationTable::common,
    const platform::Bundle* bundle = nullptr, const QString& comment = {}, const QString& specificLanguageCode = {});

} // namespace ostrel
