#pragma once
// A day widget's timeline entry: when it is due and the configuration it was made for.
#include <QDateTime>

namespace widgets {

template <typename Intent>
struct SimpleEntry {
    QDateTime date;
    Intent configuration;
};

} // namespace widgets
