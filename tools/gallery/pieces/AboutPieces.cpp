// Gallery pieces of the framework's about view and its icon-and-name header.
#include "GalleryRegistry.h"

#include "Ostrel/Windows/AboutView.h"
#include "Ostrel/Panels/AppIconAndNameHeader.h"

using namespace ostrel;

// The view is returned without a parent; framed() in main.cpp adopts it and fixes it at the
// piece's size, here 342 by 470 inside a frame of 366 by 494.
GALLERY_PIECE(aboutView, "about-view", 342, 470)
{
    // The empty lambdas give both buttons a callable action, so pressing them in the gallery has
    // no effect.
    return new AboutView(std::nullopt, std::nullopt, QStringLiteral("Glyphary"), QStringLiteral("1.4"), QStringLiteral("212"),
        QStringLiteral("Every character, one search away."), AboutView::ButtonConfig(QStringLiteral("Rate Glyphary"), QStringLiteral("star.fill"), [] {}),
        QList<AboutView::ButtonConfig>{AboutView::ButtonConfig(QStringLiteral("Send Feedback"), QString(), [] {})},
        AboutView::AcknowledgementsConfig{QStringLiteral("Acknowledgements"), QStringLiteral("Qt, SQLite, Unicode data."), QStringLiteral("Close")});
}

GALLERY_PIECE(appIconAndNameHeader, "app-icon-and-name-header", 342, 274)
{
    return new AppIconAndNameHeader(std::nullopt, std::nullopt, QStringLiteral("Welcome to"), QStringLiteral("Glyphary"), QStringLiteral("2.0"),
        std::nullopt);
}
