#include "Statistics/LanguageName.h"

#include <QStringList>

namespace tamsel {

namespace {
QString capitalized(const QString& text, const QLocale& locale)
{
    QString out = text;
    bool startOfWord = true;
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out.at(i).isSpace()) {
            startOfWord = true;
            continue;
        }
        if (startOfWord) {
            const QString upper = locale.toUpper(QString(out.at(i)));
            if (upper.size() == 1) out[i] = upper.at(0);
            startOfWord = false;
        }
    }
    return out;
}
} // namespace

QString localizedLanguageName(const QString& localeIdentifier)
{
    QString result = localeIdentifier;
    if (!localeIdentifier.isEmpty()) {
        const QLocale locale(localeIdentifier);
        const QString code = QLocale::languageToCode(locale.language());
        const QString given = localeIdentifier.section(u'_', 0, 0).section(u'-', 0, 0);
        if (locale.language() != QLocale::C && locale.language() != QLocale::AnyLanguage && code == given) {
            const QString name = locale.nativeLanguageName();
            if (!name.isEmpty()) result = capitalized(name, locale);
        }
    }
    return result.isEmpty() ? QStringLiteral("Unknown") : result;
}

QString localizedLanguageName(const QLocale& locale)
{
    return localizedLanguageName(locale.name());
}

} // namespace tamsel
