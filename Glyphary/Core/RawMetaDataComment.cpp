/*
 * Turns the catalogue's JSON comment arrays into lang/text pairs, matches a pair to a Qt language
 * and writes a single pair back as JSON. Parsing is all or nothing: the first problem becomes a
 * failure text, which stops the work, is logged once and discards the pairs gathered so far.
 * Matching goes from the stored code to a Qt language and on to Qt's own code, so both sides are
 * compared in the same form.
 */
#include "Glyphary/Core/RawMetaDataComment.h"

#include "Platform/Log.h"
#include "Platform/Utf8.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace glyphary {
namespace {
const platform::Logger& log()
{
    static const platform::Logger logger(platform::subsystem::application, "RawMetaDataComment");
    return logger;
}

// Language codes of the catalogue's comment languages; AnyLanguage and C have none.
std::optional<QString> languageCode(QLocale::Language language)
{
    // C is tested by name because Qt gives it the code "C", which would otherwise pass the empty
    // check below.
    if (language == QLocale::AnyLanguage || language == QLocale::C) return std::nullopt;
    const QString code = QLocale::languageToCode(language);
    if (code.isEmpty()) return std::nullopt;
    return code;
}
} // namespace

std::optional<QList<RawMetaDataComment>> RawMetaDataComment::comments(const QByteArray& data)
{
    QJsonParseError parseError;
    const QJsonDocument document = platform::parsedJson(data, &parseError);
    QString failure;
    if (parseError.error != QJsonParseError::NoError) {
        failure = QStringLiteral("The data couldn't be read because it isn't in the correct format (%1 at offset %2).")
                      .arg(parseError.errorString())
                      .arg(parseError.offset);
    } else if (!document.isArray()) {
        failure = QStringLiteral("The data couldn't be read because it isn't in the correct format (expected an array).");
    }
    // Stays empty for the input [], which is a success and differs from the nullopt of a failure.
    QList<RawMetaDataComment> list;
    if (failure.isEmpty()) {
        const QJsonArray array = document.array();
        for (qsizetype i = 0; i < array.size() && failure.isEmpty(); ++i) {
            const QJsonObject object = array.at(i).toObject();
            // toObject() gives an empty object for any other value, so without this test a number
            // would be reported as a missing "lang".
            if (!array.at(i).isObject()) {
                failure = QStringLiteral("The data couldn't be read because it isn't in the correct format (element %1 is no object).").arg(i);
                break;
            }
            for (const char* key : {"lang", "text"}) {
                const QJsonValue value = object.value(QLatin1String(key));
                // An absent key is undefined, while a JSON null is present and falls to the "no
                // text" branch.
                if (value.isUndefined())
                    failure = QStringLiteral("The data couldn't be read because it is missing (key \"%1\" of element %2).").arg(QLatin1String(key)).arg(i);
                else if (!value.isString())
                    failure = QStringLiteral("The data couldn't be read because it isn't in the correct format (key \"%1\" of element %2 is no text).")
                                  .arg(QLatin1String(key))
                                  .arg(i);
                // Leaves only the key loop; the outer loop then ends through its own condition on
                // failure.
                if (!failure.isEmpty()) break;
            }
            if (failure.isEmpty()) list.append({object.value(QStringLiteral("lang")).toString(), object.value(QStringLiteral("text")).toString()});
        }
    }
    if (!failure.isEmpty()) {
        log().error(platform::fmt("%s", failure));
        return std::nullopt;
    }
    return list;
}

std::optional<QLocale::Language> RawMetaDataComment::language() const
{
    // The catalogue writes the codes in lower case; "EN" is no code of the five.
    if (lang == u"en") return QLocale::English;
    if (lang == u"de") return QLocale::German;
    if (lang == u"fr") return QLocale::French;
    if (lang == u"it") return QLocale::Italian;
    if (lang == u"es") return QLocale::Spanish;
    return std::nullopt;
}

bool RawMetaDataComment::matches(QLocale::Language other) const
{
    const std::optional<QLocale::Language> own = language();
    const std::optional<QString> ownCode = own ? languageCode(*own) : std::nullopt;
    // Two empty optionals are equal: a lang of "EN" matches AnyLanguage but not English.
    return ownCode == languageCode(other);
}

QByteArray RawMetaDataComment::encoded() const
{
    // Written by hand to keep the key order "lang" then "text".
    const auto quoted = [](const QString& s) {
        // QJsonDocument takes no bare string, so the text is wrapped in an array to get Qt's
        // quoting and escaping. For en this gives the six bytes ["en"], and dropping the brackets
        // leaves the four of "en".
        const QByteArray json = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
        return json.mid(1, json.size() - 2);
    };
    return "{\"lang\":" + quoted(lang) + ",\"text\":" + quoted(text) + "}";
}

} // namespace glyphary
