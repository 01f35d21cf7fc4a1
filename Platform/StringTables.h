#pragma once
// String tables of a bundle: Qt Linguist .qm files in "<bundle>/<language>.lproj/",
// every file of a folder loaded once per process. A table is a translation
// context, a key its source text.
#include "Platform/Bundle.h"

#include <QString>
#include <optional>

namespace platform {

class StringTables {
public:
    // The language folder ("<resources>/de.lproj") read for the user's languages,
    // falling back to English; empty when the bundle has none of them.
    static QString currentLanguageFolder(const Bundle& bundle);
    // The folder of one language; empty when the bundle has no such folder.
    static QString languageFolder(const Bundle& bundle, const QString& language);
    // The text of a key in a table of a language folder; nothing when no file holds it.
    static std::optional<QString> lookup(const QString& folder, const QString& table, const QString& key);
};

} // namespace platform
