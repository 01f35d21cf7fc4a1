#pragma once
// One key of a fetch's order: an attribute of the entity, its direction and how
// two values compare.
#include <QString>

namespace platform {

struct SortDescriptor {
    enum class Comparison {
        // Byte order of the stored text (code-point order for UTF-8 text).
        binary,
        // Texts of "U+XXXX" tokens ("U+1F44D U+1F3FD") by the numbers they name, token by
        // token, so U+10000 follows U+FFFD; text that is not of that shape compares by bytes.
        codePoints,
        // ASCII letters without regard to case.
        caseInsensitive,
    };

    QString key;
    bool ascending = true;
    Comparison comparison = Comparison::binary;
};

} // namespace platform
