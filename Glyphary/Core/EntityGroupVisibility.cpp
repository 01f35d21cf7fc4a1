/*
 * Converts the sidebar's list of shown groups to and from its stored JSON, and works out a default
 * list from the locale. For the default, currentLocaleIdentifier reads the environment, region
 * extracts the territory, and defaultList adds that territory's groups to a common base. Decoding
 * is all or nothing: one bad element rejects the whole list.
 */
#include "Glyphary/Core/EntityGroupVisibility.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace glyphary {

// Writes compact JSON by hand with a fixed key order. No escaping is needed, as only integers and
// Booleans go in. An entry for group 74 gives [{"groupRawValue":74,"isDisplayed":true}], and an
// empty list gives [], which decode reads back as an empty list and not as nothing.
QByteArray EntityGroupVisibility::encode(const QList<EntityGroupVisibility>& list)
{
    QByteArray out("[");
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0) out += ',';
        out += "{\"groupRawValue\":" + QByteArray::number(list[i].groupRawValue) + ",\"isDisplayed\":"
            + (list[i].isDisplayed ? "true" : "false") + "}";
    }
    out += ']';
    return out;
}

std::optional<QList<EntityGroupVisibility>> EntityGroupVisibility::decode(const QByteArray& data, QString* error)
{
    // Writes the reason only if the caller passed a pointer. On success *error is left untouched,
    // so the returned optional is what tells the outcome.
    auto fail = [error](const QString& why) -> std::optional<QList<EntityGroupVisibility>> {
        if (error) *error = why;
        return std::nullopt;
    };
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError) return fail(QStringLiteral("The data couldn't be read because it isn't in the correct format: %1").arg(parseError.errorString()));
    if (!document.isArray()) return fail(QStringLiteral("Expected to decode an array but found a dictionary instead."));
    QList<EntityGroupVisibility> list;
    const QJsonArray array = document.array();
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonValue element = array.at(i);
        if (!element.isObject()) return fail(QStringLiteral("Index %1: expected a dictionary.").arg(i));
        const QJsonObject object = element.toObject();
        const QJsonValue raw = object.value("groupRawValue");
        const QJsonValue displayed = object.value("isDisplayed");
        // A missing key is undefined, while a JSON null is not; null therefore gets past these two
        // tests and is reported as a wrong type below.
        if (raw.isUndefined()) return fail(QStringLiteral("Index %1: no value associated with key \"groupRawValue\".").arg(i));
        if (displayed.isUndefined()) return fail(QStringLiteral("Index %1: no value associated with key \"isDisplayed\".").arg(i));
        // JSON numbers arrive as doubles, so 74.0 passes and 74.5 does not. The range test must
        // precede the cast below, because converting an out-of-range double to an integer is
        // undefined behaviour. Whether the number names a known group is not checked here.
        const double number = raw.toDouble(NAN);
        if (!raw.isDouble() || number != std::floor(number) || number < INT32_MIN || number > INT32_MAX)
            return fail(QStringLiteral("Index %1: \"groupRawValue\" is not a 32-bit integer.").arg(i));
        if (!displayed.isBool()) return fail(QStringLiteral("Index %1: \"isDisplayed\" is not a Boolean.").arg(i));
        list.append({static_cast<qint32>(number), displayed.toBool()});
    }
    return list;
}

std::optional<QString> EntityGroupVisibility::region(const QString& localeIdentifier)
{
    // language[_TERRITORY][.codeset][@modifier]: two or three letters, "_" or "-", then two
    // letters or three digits, then the end or a codeset or modifier.
    const auto isLetter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    qsizetype language = 0;
    while (language < localeIdentifier.size() && isLetter(localeIdentifier.at(language))) ++language;
    // Ruling out a string that ends after its letters also keeps the read of the separator within
    // bounds.
    if (language < 2 || language > 3 || language == localeIdentifier.size()) return std::nullopt;
    const QChar separator = localeIdentifier.at(language);
    if (separator != u'_' && separator != u'-') return std::nullopt;
    const QStringView rest = QStringView(localeIdentifier).mid(language + 1);
    qsizetype length = 0;
    if (rest.size() >= 2 && isLetter(rest.at(0)) && isLetter(rest.at(1))) length = 2;
    else if (rest.size() >= 3 && isDigit(rest.at(0)) && isDigit(rest.at(1)) && isDigit(rest.at(2))) length = 3;
    else return std::nullopt;
    // Whatever follows the territory must start a codeset or modifier. In "zh_Hant_TW" the letters
    // "Ha" are taken first, the next character is "n", and the result is nothing.
    if (rest.size() > length && rest.at(length) != u'.' && rest.at(length) != u'@') return std::nullopt;
    return rest.left(length).toString().toUpper();
}

QString EntityGroupVisibility::currentLocaleIdentifier()
{
    // The first non-empty variable wins, even if it names no region: LC_ALL=C hides a LANG of
    // "de_DE.UTF-8". A variable set to an empty text counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty()) return value;
    }
    return {};
}

QList<EntityGroupVisibility> EntityGroupVisibility::defaultList(const QString& localeIdentifier)
{
    const auto code = region(localeIdentifier);
    // Without a region the list is empty; the base groups are not used on their own.
    if (!code) return {};
    // The base groups come first and the region's row follows, in the order written. "DE" has no
    // row of its own and takes the last one, giving 18 + 6 = 24 entries, while "JP" gets 18 + 11 =
    // 29. No number occurs both in the base and in a row, so the list has no duplicates.
    QList<qint32> raw{74, 86, 88, 81, 80, 259, 82, 72, 258, 70, 84, 234, 75, 231, 83, 91, 76, 73};
    if (*code == u"CN" || *code == u"JP" || *code == u"KR") raw << QList<qint32>{115, 143, 255, 113, 109, 112, 252, 254, 253, 111, 240};
    else if (*code == u"IL") raw << 11;
    else if (*code == u"GR" || *code == u"CY") raw << QList<qint32>{67, 7};
    else if (*code == u"IT") raw << 162;
    else if (*code == u"TR") raw << QList<qint32>{191, 169};
    else if (*code == u"CA") raw << QList<qint32>{39, 48, 213};
    else raw << QList<qint32>{0, 1, 66, 2, 3, 93};
    QList<EntityGroupVisibility> list;
    for (qint32 value : raw) list.append({value, true});
    return list;
}

} // namespace glyphary
