/*
 * Shows how many favourites the catalogue knows and lets the user export, import or clean up the
 * list. The model owns the favourites; the pane reads them afresh for each action, stores a
 * complete new list when something changes, and recounts on the model's change signal. File work
 * goes through FavoritesFile, whose problem codes are turned into alert texts here, while
 * successes appear in the message label. The unknown favourites found by the latest count are
 * kept, because the clean-up button removes exactly those.
 */
#include "Glyphary/Browser/Settings/MacFavoritesSettingsView.h"

#include "Glyphary/Browser/MacDetailFetch.h"
#include "Glyphary/Browser/Settings/SettingsDialogs.h"
#include "Glyphary/Core/Model.h"
#include "Glyphary/Core/Storage.h"
#include "Ostrel/Foundation/Calendar/DateHelpers.h"
#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Foundation/Files/FileHelpers.h"
#include "Ostrel/Foundation/StringCoding.h"
#include "Ostrel/Panels/MacSettingsSectionFootnote.h"
#include "Statistics/Tamsel.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace glyphary {

namespace {

QString documentsFolder() { return ostrel::existingUserFolder(QStandardPaths::DocumentsLocation); }

} // namespace

MacFavoritesSettingsView::MacFavoritesSettingsView(SettingsEnvironment environment, QWidget* parent)
    : QWidget(parent), m_environment(std::move(environment))
{
    setObjectName(QStringLiteral("favoritesSettings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    // The counts with the clean-up button, then export and import with their outcome.
    addCounts(layout);
    layout->addLayout(buildExportImportButtons());
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("favoritesMessage"));
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Hidden until there is an outcome to tell, so the empty label takes no room in the layout.
    m_message->hide();
    layout->addWidget(m_message);
    layout->addWidget(new ostrel::MacSettingsSectionFootnote(QStringLiteral("favorites_settings_footnote"), &ostrel::frameworkBundle(), {}, this));
    layout->addStretch(1);

    connect(m_environment.model, &Model::favoriteItemsChanged, this, &MacFavoritesSettingsView::showCount);
    // Needs the labels and the button made by addCounts; the signal covers later changes only, so
    // the first count is made by hand.
    showCount();
}

// Creates the three widgets that showCount fills in, so it must run before the first count. The
// texts stay empty here.
void MacFavoritesSettingsView::addCounts(QVBoxLayout* layout)
{
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("favoritesCount"));
    layout->addWidget(m_count);
    auto* unknown = new QHBoxLayout;
    m_unknownCount = new QLabel(this);
    m_unknownCount->setObjectName(QStringLiteral("unknownFavoritesCount"));
    m_removeUnknown = new QPushButton(ostrel::localized(QStringLiteral("remove_unknown_favorites")), this);
    m_removeUnknown->setObjectName(QStringLiteral("removeUnknownFavorites"));
    connect(m_removeUnknown, &QPushButton::clicked, this, &MacFavoritesSettingsView::removeUnknownFavorites);
    unknown->addWidget(m_unknownCount);
    unknown->addWidget(m_removeUnknown);
    unknown->addStretch(1);
    layout->addLayout(unknown);
}

QLayout* MacFavoritesSettingsView::buildExportImportButtons()
{
    auto* buttons = new QHBoxLayout;
    auto* exportButton = new QPushButton(ostrel::localized(QStringLiteral("export_favorites")) + QStringLiteral("\u2026"), this);
    exportButton->setObjectName(QStringLiteral("exportFavorites"));
    // The visible label ends in an ellipsis because a file dialog follows; the accessible name
    // leaves it out.
    exportButton->setAccessibleName(ostrel::localized(QStringLiteral("export_favorites")));
    auto* importButton = new QPushButton(ostrel::localized(QStringLiteral("import_favorites")) + QStringLiteral("\u2026"), this);
    importButton->setObjectName(QStringLiteral("importFavorites"));
    importButton->setAccessibleName(ostrel::localized(QStringLiteral("import_favorites")));
    connect(exportButton, &QPushButton::clicked, this, &MacFavoritesSettingsView::exportFavorites);
    connect(importButton, &QPushButton::clicked, this, &MacFavoritesSettingsView::importFavorites);
    buttons->addWidget(exportButton);
    buttons->addWidget(importButton);
    buttons->addStretch(1);
    return buttons;
}

// Dialogs supplied through the environment take precedence, and the system ones are the fallback.
// Each use asks anew, so nothing is cached here.
SettingsDialogs& MacFavoritesSettingsView::dialogs() const
{
    return m_environment.dialogs ? *m_environment.dialogs : *SettingsDialogs::system();
}

// The count is what the Favorites group shows; favourites the catalogue has no row for
// are kept (a later catalogue may hold them, an export carries them) and counted apart,
// with a button that removes them.
void MacFavoritesSettingsView::showCount()
{
    const QStringList favorites = m_environment.model->favoriteItems();
    // Remembered for removeUnknownFavorites, which acts on this list and not on a fresh query.
    m_unknown = MacDetailFetch::withoutCatalogueRow(favorites, m_environment.model->storage().viewContext());
    const QLocale locale;
    // With 12 favourites of which 2 have no catalogue row, this label says 10 and the one below
    // says 2.
    m_count->setText(ostrel::localized(QStringLiteral("favorites_count")).arg(locale.toString(favorites.size() - m_unknown.size())));
    m_count->setAccessibleName(m_count->text());
    m_unknownCount->setText(ostrel::localized(QStringLiteral("unknown_favorites_count")).arg(locale.toString(m_unknown.size())));
    m_unknownCount->setToolTip(m_unknown.join(QStringLiteral(", ")));
    m_unknownCount->setAccessibleName(m_unknownCount->text());
    // Label and button appear and vanish together, so the clean-up is offered just when there is
    // something to remove.
    m_unknownCount->setVisible(!m_unknown.isEmpty());
    // The accessible name lists the favourites that would go, since the visible label does not
    // name them.
    m_removeUnknown->setAccessibleName(ostrel::localized(QStringLiteral("remove_unknown_favorites")) + QStringLiteral(": ") + m_unknown.join(QStringLiteral(", ")));
    m_removeUnknown->setVisible(!m_unknown.isEmpty());
}

void MacFavoritesSettingsView::removeUnknownFavorites()
{
    QStringList kept = m_environment.model->favoriteItems();
    // Starts from the model's current list and takes out each unknown text wherever it occurs,
    // keeping the order of the rest. The loop is over before the model is changed, because the
    // change signal leads to showCount, which replaces m_unknown.
    for (const QString& unknown : std::as_const(m_unknown)) kept.removeAll(unknown);
    m_environment.model->setFavoriteItems(kept);
}

// An empty text hides the label, which is how export and import clear an earlier outcome before
// they raise an alert.
void MacFavoritesSettingsView::showMessage(const QString& text)
{
    m_message->setText(text);
    m_message->setAccessibleName(text);
    m_message->setVisible(!text.isEmpty());
}

void MacFavoritesSettingsView::exportFavorites()
{
    const QString suggested = QDir(documentsFolder()).filePath(FavoritesFile::defaultFileName(ostrel::isoString(m_now())));
    const auto path = dialogs().saveFileName(window(), suggested);
    // No path means the user cancelled: nothing is written and an earlier message stays.
    if (!path) return;
    // The native form is for display only; the file is written with the path as the dialog gave
    // it.
    const QString shownPath = QDir::toNativeSeparators(*path);
    const FavoritesFile::WriteResult result = FavoritesFile::write(m_environment.model->favoriteItems(), *path);
    if (result.problem != FavoritesFile::Problem::none) {
        // Cleared first, so a success message from an earlier run does not stand beside the
        // failure alert.
        showMessage({});
        // A write failure has its own text with the path and the reason. Other problems carry no
        // reason, so they are wrapped in a ReadResult without items and share the texts that
        // import uses.
        const QString explanation = result.problem == FavoritesFile::Problem::notWritable
            ? ostrel::localized(QStringLiteral("favorites_export_failed_reason")).arg(shownPath, result.reason)
            : problemText({std::nullopt, result.problem, {}});
        dialogs().showAlert(window(), ostrel::localized(QStringLiteral("favorites_export_failed")), explanation);
        return;
    }
    // Both values go into one arg call, so a "%1" or "%2" inside the path is not mistaken for a
    // placeholder.
    QString message = ostrel::localized(QStringLiteral("favorites_exported")).arg(QLocale().toString(result.written), shownPath);
    // Added only when some favourites were skipped, so the written count alone does not suggest a
    // complete export.
    if (result.leftOut) message += QLatin1Char(' ') + ostrel::localized(QStringLiteral("favorites_export_left_out")).arg(QLocale().toString(result.leftOut));
    showMessage(message);
}

QString MacFavoritesSettingsView::problemText(const FavoritesFile::ReadResult& result)
{
    using Problem = FavoritesFile::Problem;
    // There is no default branch, so compilers that check enum switches can point out a Problem
    // added later without a text. The return after the switch covers values outside the enum.
    switch (result.problem) {
    case Problem::none: return {};
    case Problem::unreadable: return ostrel::localized(QStringLiteral("favorites_file_unreadable"));
    // The limit is given in whole mebibytes: 10 * 1024 * 1024 bytes becomes 10.
    case Problem::tooLarge: return ostrel::localized(QStringLiteral("favorites_file_too_large")).arg(FavoritesFile::maximumFileSize / (1024 * 1024));
    case Problem::notUtf8: return ostrel::localized(QStringLiteral("favorites_file_not_utf8"));
    case Problem::notAnArray: return ostrel::localized(QStringLiteral("favorites_file_not_array"));
    case Problem::notAllStrings: return ostrel::localized(QStringLiteral("favorites_file_not_strings"));
    case Problem::notCodePoints:
        // The entry comes from the file and may be very long, so it is shortened to keep the alert
        // readable.
        return ostrel::localized(QStringLiteral("favorites_file_not_code_points")).arg(ostrel::truncated(result.offendingEntry, 40));
    case Problem::notWritable: return ostrel::localized(QStringLiteral("favorites_export_failed"));
    case Problem::notRegularFile: return ostrel::localized(QStringLiteral("favorites_file_not_regular"));
    case Problem::tooManyEntries: return ostrel::localized(QStringLiteral("favorites_file_too_many")).arg(QLocale().toString(FavoritesFile::maximumEntryCount));
    case Problem::entryTooLong:
        return ostrel::localized(QStringLiteral("favorites_file_entry_too_long"))
            .arg(ostrel::truncated(result.offendingEntry, 40), QLocale().toString(FavoritesFile::maximumCodePointsPerEntry));
    }
    return {};
}

void MacFavoritesSettingsView::importFavorites()
{
    const auto path = dialogs().openFileName(window(), documentsFolder());
    if (!path) return;
    const QString shownPath = QDir::toNativeSeparators(*path);
    auto result = FavoritesFile::read(*path);
    Model& model = *m_environment.model;
    // Only computed here, not stored: the size has to be checked first. After a failed read it is
    // an empty list that is not used.
    const QStringList merged = result.items ? FavoritesFile::merged(model.favoriteItems(), *result.items) : QStringList();
    // The favourites never grow past what one file can carry back.
    if (result.items && merged.size() > FavoritesFile::maximumEntryCount && merged.size() > model.favoriteItems().size())
        result = {std::nullopt, FavoritesFile::Problem::tooManyEntries, {}};
    if (!result.items) {
        showMessage({});
        dialogs().showAlert(window(), ostrel::localized(QStringLiteral("favorites_import_failed")), problemText(result));
        return;
    }
    // Must be worked out before the model is updated, since afterwards both sizes would match.
    // With 12 favourites and a file of 3, one of them already present, merged holds 14 and added
    // is 2.
    const qsizetype added = merged.size() - model.favoriteItems().size();
    showMessage(added ? ostrel::localized(QStringLiteral("favorites_imported")).arg(QLocale().toString(added), shownPath)
                      : ostrel::localized(QStringLiteral("favorites_import_nothing_new")).arg(shownPath));
    // With nothing new the model is left alone, and no review request is considered.
    if (!added) return;
    model.setFavoriteItems(merged);
    tamsel::Tamsel::postConsiderReviewRequest();
}

} // namespace glyphary
