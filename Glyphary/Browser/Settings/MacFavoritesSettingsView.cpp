#include "Glyphary/Browser/Settings/MacFavoritesSettingsView.h"

#include "Glyphary/Browser/Settings/SettingsDialogs.h"
#include "Glyphary/Core/Model.h"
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

QString documentsFolder() { return ostrel::sandboxedURL(QStandardPaths::DocumentsLocation).value_or(QDir::homePath()); }

} // namespace

MacFavoritesSettingsView::MacFavoritesSettingsView(SettingsEnvironment environment, QWidget* parent)
    : QWidget(parent), m_environment(std::move(environment))
{
    setObjectName(QStringLiteral("favoritesSettings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("favoritesCount"));
    layout->addWidget(m_count);

    auto* buttons = new QHBoxLayout;
    auto* exportButton = new QPushButton(ostrel::localized(QStringLiteral("export_favorites")) + QStringLiteral("\u2026"), this);
    exportButton->setObjectName(QStringLiteral("exportFavorites"));
    exportButton->setAccessibleName(ostrel::localized(QStringLiteral("export_favorites")));
    auto* importButton = new QPushButton(ostrel::localized(QStringLiteral("import_favorites")) + QStringLiteral("\u2026"), this);
    importButton->setObjectName(QStringLiteral("importFavorites"));
    importButton->setAccessibleName(ostrel::localized(QStringLiteral("import_favorites")));
    connect(exportButton, &QPushButton::clicked, this, &MacFavoritesSettingsView::exportFavorites);
    connect(importButton, &QPushButton::clicked, this, &MacFavoritesSettingsView::importFavorites);
    buttons->addWidget(exportButton);
    buttons->addWidget(importButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addWidget(new ostrel::MacSettingsSectionFootnote(QStringLiteral("favorites_settings_footnote"), &ostrel::frameworkBundle(), {}, this));
    layout->addStretch(1);

    connect(m_environment.model, &Model::favoriteItemsChanged, this, &MacFavoritesSettingsView::showCount);
    showCount();
}

SettingsDialogs& MacFavoritesSettingsView::dialogs() const
{
    return m_environment.dialogs ? *m_environment.dialogs : *SettingsDialogs::system();
}

void MacFavoritesSettingsView::showCount()
{
    const qsizetype count = m_environment.model->favoriteItems().size();
    m_count->setText(ostrel::localized(QStringLiteral("favorites_count")).arg(QLocale().toString(count)));
    m_count->setAccessibleName(m_count->text());
}

void MacFavoritesSettingsView::exportFavorites()
{
    const QString suggested = QDir(documentsFolder()).filePath(FavoritesFile::defaultFileName(ostrel::isoString(m_now())));
    const auto path = dialogs().saveFileName(window(), suggested);
    if (!path) return;
    if (FavoritesFile::write(m_environment.model->favoriteItems(), *path) != FavoritesFile::Problem::none)
        dialogs().showAlert(window(), ostrel::localized(QStringLiteral("favorites_export_failed")),
            ostrel::localized(QStringLiteral("favorites_export_failed_explanation")).arg(QDir::toNativeSeparators(*path)));
}

QString MacFavoritesSettingsView::problemText(const FavoritesFile::ReadResult& result)
{
    using Problem = FavoritesFile::Problem;
    switch (result.problem) {
    case Problem::none: return {};
    case Problem::unreadable: return ostrel::localized(QStringLiteral("favorites_file_unreadable"));
    case Problem::tooLarge: return ostrel::localized(QStringLiteral("favorites_file_too_large")).arg(FavoritesFile::maximumFileSize / (1024 * 1024));
    case Problem::notUtf8: return ostrel::localized(QStringLiteral("favorites_file_not_utf8"));
    case Problem::notAnArray: return ostrel::localized(QStringLiteral("favorites_file_not_array"));
    case Problem::notAllStrings: return ostrel::localized(QStringLiteral("favorites_file_not_strings"));
    case Problem::notCodePoints:
        return ostrel::localized(QStringLiteral("favorites_file_not_code_points")).arg(ostrel::truncated(result.offendingEntry, 40));
    case Problem::notWritable: return ostrel::localized(QStringLiteral("favorites_export_failed"));
    }
    return {};
}

void MacFavoritesSettingsView::importFavorites()
{
    const auto path = dialogs().openFileName(window(), documentsFolder());
    if (!path) return;
    const auto result = FavoritesFile::read(*path);
    if (!result.items) {
        dialogs().showAlert(window(), ostrel::localized(QStringLiteral("favorites_import_failed")), problemText(result));
        return;
    }
    Model& model = *m_environment.model;
    const QStringList merged = FavoritesFile::merged(model.favoriteItems(), *result.items);
    if (merged.size() == model.favoriteItems().size()) return;
    model.setFavoriteItems(merged);
    tamsel::Tamsel::postConsiderReviewRequest();
}

} // namespace glyphary
