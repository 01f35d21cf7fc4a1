#pragma once
// Store links of the maker's applications. Where the desktop has a software
// centre registered for appstream: links, the write-review and developer
// pages open there on the application's component; elsewhere they are web
// pages on the build's store host.
#include "Statistics/AppIdentifier.h"

#include <QUrl>
#include <functional>
#include <optional>

namespace tamsel {

class StoreLinks {
public:
    static QString webBase();

    // The product page on the web; none when the text is not a valid link.
    static std::optional<QUrl> appStoreURL(AppIdentifier identifier);
    static std::optional<QUrl> writeReviewURL(AppIdentifier identifier);
    static std::optional<QUrl> developerPageURL(const QString& developerIdentifier);

    // A desktop file registered for x-scheme-handler/appstream in the mimeapps
    // lists or the MIME caches of the XDG directories.
    static bool hasSoftwareCentre();
    // Replaces the detection (tests); an empty function restores it.
    static void setSoftwareCentreCheck(std::function<bool()> check);

    static std::optional<QUrl> strictURL(const QString& text);
};

} // namespace tamsel
