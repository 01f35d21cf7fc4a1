// The favourites file's import, against an oracle of its own: a JSON array of strings
// is accepted exactly when every string is a code-point text by a simple parse written
// here ("U+" and 4 to 6 upper-case hex digits, no padding beyond 4, a scalar value: no
// surrogate, nothing above U+10FFFF; at most 32 of them joined by single spaces) and the
// file holds no more entries than allowed. What is accepted exports in full and imports
// again as the same list, and merging keeps the current ones first without duplicates.
#include "FuzzSupport.h"
#include "Glyphary/Browser/Settings/FavoritesFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace {

bool isHexDigit(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'); }

bool oracleToken(const QString& token)
{
    if (token.size() < 6 || token.size() > 8 || !token.startsWith(QStringLiteral("U+"))) return false;
    const QString digits = token.mid(2);
    if (digits.size() > 4 && digits[0] == u'0') return false;
    uint value = 0;
    for (const QChar c : digits) {
        if (!isHexDigit(c)) return false;
        value = value * 16 + uint(c >= u'A' ? c.unicode() - u'A' + 10 : c.unicode() - u'0');
    }
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

bool oracleText(const QString& text)
{
    const QStringList tokens = text.split(u' ');
    if (tokens.size() > glyphary::FavoritesFile::maximumCodePointsPerEntry) return false;
    for (const QString& token : tokens)
        if (!oracleToken(token)) return false;
    return true;
}

// The strings of a JSON array of strings only, by Qt's own parser.
std::optional<QStringList> jsonStrings(const QByteArray& data)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) return std::nullopt;
    QStringList strings;
    for (const QJsonValue& value : document.array()) {
        if (!value.isString()) return std::nullopt;
        strings << value.toString();
    }
    return strings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::prepare();
    using glyphary::FavoritesFile;
    const QByteArray bytes = fuzzsupport::bytes(data, size);
    const FavoritesFile::ReadResult result = FavoritesFile::parse(bytes);
    FUZZ_CHECK(result.items.has_value() == (result.problem == FavoritesFile::Problem::none));

    const bool validUtf8 = QString::fromUtf8(bytes).toUtf8() == bytes;
    // Qt's JSON parser drops a byte-order mark inside a string, raw or escaped: no verdict there.
    const bool holdsByteOrderMark = bytes.contains("\xEF\xBB\xBF") || bytes.toLower().contains("\\ufeff");
    const auto strings = jsonStrings(bytes);
    const bool oracleAccepts = validUtf8 && !holdsByteOrderMark && strings && strings->size() <= FavoritesFile::maximumEntryCount
        && std::all_of(strings->cbegin(), strings->cend(), oracleText);
    if (oracleAccepts) {
        FUZZ_CHECK(result.items.has_value());
        FUZZ_CHECK(*result.items == *strings);
    }
    if (!result.items) return 0;
    FUZZ_CHECK(result.items->size() <= FavoritesFile::maximumEntryCount);
    for (const QString& favourite : *result.items) {
        FUZZ_CHECK(oracleText(favourite));
        FUZZ_CHECK(FavoritesFile::isCodePointText(favourite));
    }

    const QStringList current{QStringLiteral("U+0041"), QStringLiteral("U+1F600")};
    const QStringList merged = FavoritesFile::merged(current, *result.items);
    FUZZ_CHECK(merged.mid(0, current.size()) == current);
    FUZZ_CHECK(QSet<QString>(merged.cbegin(), merged.cend()).size() == merged.size());

    // Exported, the list imports again whole (sorted, as the export writes it).
    const QString path = fuzzsupport::scratchFolder() + QStringLiteral("/favourites.json");
    const FavoritesFile::WriteResult written = FavoritesFile::write(*result.items, path);
    FUZZ_CHECK(written.problem == FavoritesFile::Problem::none);
    FUZZ_CHECK(written.leftOut == 0);
    FUZZ_CHECK(written.written == result.items->size());
    QStringList sorted = *result.items;
    sorted.sort(Qt::CaseSensitive);
    const FavoritesFile::ReadResult reread = FavoritesFile::read(path);
    FUZZ_CHECK(reread.items == sorted);
    return 0;
}
