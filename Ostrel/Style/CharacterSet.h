#pragma once
// A set of code points kept as ranges, and its members listed in code-point
// order, one scalar per text (surrogate code points are never listed).
#include <QList>
#include <QString>
#include <QStringList>

namespace ostrel {

class CharacterSet {
public:
    CharacterSet() = default;
    // Adds the code points first to last (both included); values above U+10FFFF are dropped.
    void insert(char32_t first, char32_t last);
    void insert(char32_t codePoint) { insert(codePoint, codePoint); }
    static CharacterSet fromString(const QString& text);

    bool contains(char32_t codePoint) const;
    bool hasMemberInPlane(int plane) const;
    QStringList characters() const;
    QList<QList<uint>> charactersAsDecimalValues() const;

private:
    QList<std::pair<char32_t, char32_t>> m_ranges;
};

} // namespace ostrel
