#pragma once
// Store links of the maker's applications. Where the desktop has a software
// centre registered for appstream: links, the write-review page opens there on
// the application's component; elsewhere it is a web page on the build's store
// host. AppStream has no developer pages, so the developer page is always the
// web page that names the developer.
//
// The links are texts, opened as they stand: an appstream: link names the
// component id exactly as the metainfo file spells it, which QUrl would
// lower-case (it takes the id for a host name).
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
    static std::optional<QString> writeReviewURL(AppIdentifier identifier);
    static std::optional<QString> developerPageURL(const QString& developerIdentifier);

    // A desktop file registered for x-scheme-handler/appstream in the mimeapps
    // lists or the MIME caches of the XDG directories.
    static bool hasSoftwareCentre();
    // Replaces the detection (tests); an empty function restores it.
    static void setSoftwareCentreCheck(std::function<bool()> check);

    static std::optional<QUrl> strictURL(const QString& text);
};

} // namespace tamsel
