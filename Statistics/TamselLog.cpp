/*
 * Creates one logger on the first call and returns that same object afterwards.
 */
#include "Statistics/TamselLog.h"

namespace tamsel {

const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::statistics, "Tamsel");
    return log;
}

QString fixed(double value)
{
    return QString::asprintf("%f", value);
}

} // namespace tamsel
