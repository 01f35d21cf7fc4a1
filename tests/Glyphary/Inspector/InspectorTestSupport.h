/*
 * Builds the inspector tests' sample entities in memory, so no test needs a real store. The
 * builders hand a map of column names to values to entity(), which splits it into the parallel
 * name and value lists of a store row and wraps that row in an EntityItem. Columns a builder
 * leaves out are simply absent from the row, and the tests use that to reach the "no name" and "no
 * symbol" cases.
 */
#pragma once
// Fixture entities for the inspector tests, as rows the store would give.
#include "Glyphary/Core/EntityItem.h"

#include <QVariantMap>
#include <memory>

namespace inspectortest {

// Fixes the variant's type as a 64-bit integer; a bare literal such as 0 in the map would be
// stored as an int.
inline QVariant n(qint64 value) { return QVariant::fromValue<qint64>(value); }

// The default id 7 stays clear of the ids 1 to 6 that the named fixtures below use.
inline glyphary::EntityItem entity(const QVariantMap& values, qint64 id = 7)
{
    QStringList attributes;
    QList<QVariant> list;
    // One pass fills both lists, so the name at index i belongs to the value at index i.
    // QVariantMap iterates in key order, not in the order a caller wrote the pairs.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        attributes << it.key();
        list << it.value();
    }
    return glyphary::EntityItem(platform::StoreRow(id, std::make_shared<const QStringList>(attributes), list));
}

// "A" with every text form.
inline glyphary::EntityItem letterA()
{
    // The list columns hold JSON text, so escapes pass through two readers: the four backslashes
    // of swiftsData become two in the string and one after JSON parsing. The English and German
    // comments serve the language test.
    return entity({{"name", "LATIN CAPITAL LETTER A"}, {"symbol", "A"}, {"joinedUnicodes", "U+0041"}, {"groupRawValue", n(0)},
                   {"unicodesData", "[\"U+0041\"]"}, {"decimalsData", "[\"65\"]"}, {"htmlHexsData", "[\"&#x41;\"]"},
                   {"htmlDecimalsData", "[\"&#65;\"]"}, {"htmlEntitiesData", "[\"&amp;A\"]"}, {"swiftsData", "[\"\\\\u{0041}\"]"},
                   {"utf8ValuesData", "[\"0x41\"]"}, {"utf16ValuesData", "[\"0x0041\"]"}, {"utf32ValuesData", "[\"0x00000041\"]"},
                   {"commentsData", "[{\"lang\":\"en\",\"text\":\"The first letter.\"},{\"lang\":\"de\",\"text\":\"Der erste Buchstabe.\"}]"}},
                  1);
}

inline glyphary::EntityItem ampersand()
{
    return entity({{"name", "AMPERSAND"}, {"symbol", "&"}, {"joinedUnicodes", "U+0026"}, {"groupRawValue", n(0)},
                   {"htmlHexsData", "[\"&#x26;\"]"}, {"htmlEntitiesData", "[\"&amp;\",\"&AMP;\",\"&#38;\"]"}, {"decimalsData", "[\"38\"]"}},
                  2);
}

// An SF Symbol, "arkit".
inline glyphary::EntityItem arkit()
{
    return entity({{"name", "arkit"}, {"symbol", QString(QChar(0xF0001 >> 10 | 0xD800)) + QChar((0xF0001 & 0x3FF) | 0xDC00)},
                   {"sfSymbolName", "arkit"}, {"groupRawValue", n(258)}, {"swiftsData", "[\"x\"]"}, {"joinedUnicodes", "U+F0001"}},
                  3);
}

inline glyphary::EntityItem grinningFace()
{
    // The decimal and the hexadecimal form name the same code point: 128512 is 0x1F600.
    return entity({{"name", "GRINNING FACE"}, {"symbol", QString::fromUtf8("\xF0\x9F\x98\x80")}, {"joinedUnicodes", "U+1F600"},
                   {"groupRawValue", n(246)}, {"unicodesData", "[\"U+1F600\"]"}, {"decimalsData", "[\"128512\"]"}},
                  4);
}

inline glyphary::EntityItem family()
{
    // One visible emoji made of five code points: three people with U+200D between them, which is
    // 8205 in the decimal list. The two lists match entry by entry.
    return entity({{"name", "family: man, woman, girl"}, {"symbol", QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7")},
                   {"joinedUnicodes", "U+1F468 U+200D U+1F469 U+200D U+1F467"}, {"groupRawValue", n(259)},
                   {"unicodesData", "[\"U+1F468\",\"U+200D\",\"U+1F469\",\"U+200D\",\"U+1F467\"]"},
                   {"decimalsData", "[\"128104\",\"8205\",\"128105\",\"8205\",\"128103\"]"}},
                  5);
}

inline glyphary::EntityItem controlCharacter()
{
    // The symbol is a string of length one holding a NUL, not an empty string, so the entity does
    // have a symbol and isInvisible is what marks it.
    return entity({{"name", "<control> NULL"}, {"symbol", QString(QChar(0))}, {"joinedUnicodes", "U+0000"}, {"groupRawValue", n(0)},
                   {"isInvisible", n(1)}, {"decimalsData", "[\"0\"]"}},
                  6);
}

} // namespace inspectortest
