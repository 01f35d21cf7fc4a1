/*
 * Asks ICU for the language of an identifier, written in that same language, then raises the first
 * letter of each word by that locale's rules. The QLocale form passes its name to the string form,
 * which falls back to the identifier and then to "Unknown".
 */
#include "Statistics/LanguageName.h"

#include <QStringList>

#include <unicode/uloc.h>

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
            // A letter whose upper case takes more than one character, as ß becomes SS, stays as
            // it is, so the replacement is always one for one.
            if (upper.size() == 1) out[i] = upper.at(0);
            startOfWord = false;
        }
    }
    return out;
}

// The language of the identifier named in that locale; empty when ICU can only echo the code.
QString languageName(const QString& identifier)
{
    const QByteArray id = identifier.toUtf8();
    UChar buffer[160];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uloc_getDisplayLanguage(id.constData(), id.constData(), buffer, 160, &status);
    // U_FAILURE does not count this warning as a failure, so it needs its own test.
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || length <= 0) return {};
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer), length);
}
} // namespace

QString localizedLanguageName(const QString& localeIdentifier)
{
    QString result = localeIdentifier;
    if (!localeIdentifier.isEmpty()) {
        const QString name = languageName(localeIdentifier);
        if (!name.isEmpty()) result = capitalized(name, QLocale(localeIdentifier));
    }
    return result.isEmpty() ? QStringLiteral("Unknown") : result;
}

QString localizedLanguageName(const QLocale& locale)
{
    return localizedLanguageName(locale.name());
}

} // namespace tamsel
