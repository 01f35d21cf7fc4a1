#pragma once
// The delays and the clock a Lumbra works with: the start-up check 0.5 s after
// construction, each consent write 500 ms after the last assignment, dates from
// the system clock. Tests pass short delays and a fixed clock.
#include <QDateTime>
#include <chrono>
#include <functional>

namespace lumbra {

struct LumbraTiming {
    std::chrono::milliseconds validateDelay{500};
    std::chrono::milliseconds storeDelay{500};
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
};

} // namespace lumbra
