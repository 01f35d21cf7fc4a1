#pragma once
// The name of a locale's language in that language, each word capitalised; the
// identifier itself when no language can be named, "Unknown" when that is empty.
#include <QLocale>
#include <QString>

namespace tamsel {

QString localizedLanguageName(const QString& localeIdentifier);
QString localizedLanguageName(const QLocale& locale = QLocale());

} // namespace tamsel
