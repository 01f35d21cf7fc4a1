/*
 * Keeps ranges in the order they were inserted, without merging them. Overlaps and duplicates
 * change no answer, because a query only asks whether some range matches and characters() walks
 * the code space instead of the ranges.
 */
#include "Ostrel/Style/CharacterSet.h"

#include <algorithm>

namespace ostrel {

void CharacterSet::insert(char32_t first, char32_t last)
{
    if (first > last) std::swap(first, last);
    if (first > 0x10FFFF) return;
    m_ranges.append({first, std::min<char32_t>(last, 0x10FFFF)});
}

CharacterSet CharacterSet::fromString(const QString& text)
{
    CharacterSet set;
    for (char32_t c : text.toUcs4()) set.insert(c);
    return set;
}

bool CharacterSet::contains(char32_t c) const
{
    return std::any_of(m_ranges.begin(), m_ranges.end(), [c](const auto& r) { return c >= r.first && c <= r.second; });
}

bool CharacterSet::hasMemberInPlane(int plane) const
{
    // Plane 1 spans 0x10000 to 0x1FFFF. A partial overlap is enough, so a range from 0xFFF0 to
    // 0x10010 counts for planes 0 and 1.
    const char32_t low = char32_t(plane) << 16, high = low + 0xFFFF;
    return std::any_of(m_ranges.begin(), m_ranges.end(), [=](const auto& r) { return r.first <= high && r.second >= low; });
}

QStringList CharacterSet::characters() const
{
    QStringList out;
    for (int plane = 0; plane <= 16; ++plane) {
        // Skipping an empty plane saves testing its 65536 code points against every range.
        if (!hasMemberInPlane(plane)) continue;
        for (char32_t c = char32_t(plane) << 16; c <= (char32_t(plane) << 16) + 0xFFFF; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF) continue;
            if (contains(c)) out << QString::fromUcs4(&c, 1);
        }
    }
    return out;
}

QList<QList<uint>> CharacterSet::charactersAsDecimalValues() const
{
    QList<QList<uint>> out;
    for (const QString& c : characters()) {
        QList<uint> values;
        for (char32_t u : c.toUcs4()) values << uint(u);
        out << values;
    }
    return out;
}

} // namespace ostrel
