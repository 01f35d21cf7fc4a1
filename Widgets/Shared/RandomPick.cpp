#include "Widgets/Shared/RandomPick.h"

#include <limits>

namespace widgets {

std::optional<qsizetype> randomIndex(QRandomGenerator& generator, qsizetype count)
{
    if (count <= 0) return std::nullopt;
    if (count > qsizetype(std::numeric_limits<quint32>::max())) return qsizetype(generator.generate64() % quint64(count));
    const quint32 bound = quint32(count);
    // 2^32 mod bound, computed in 32 bits: the draws below it would make the low indexes likelier.
    const quint32 threshold = quint32(-bound) % bound;
    quint32 draw = generator.generate();
    while (draw < threshold) draw = generator.generate();
    return qsizetype(draw % bound);
}

} // namespace widgets
