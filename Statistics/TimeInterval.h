#pragma once
// Seconds from larger units, multiplied in the order the names say.
namespace tamsel::TimeInterval {

constexpr double minutes(double value) { return value * 60; }
constexpr double hours(double value) { return value * 60 * 60; }
constexpr double days(double value) { return value * 60 * 60 * 24; }
constexpr double years(double value) { return value * 60 * 60 * 24 * 365; }

} // namespace tamsel::TimeInterval
