#pragma once
// What a widget's timeline provider hands the host: entries (each with the
// moment it is due) and when to ask for the next timeline.
#include "Platform/WidgetHost/WidgetFamily.h"

#include <QDateTime>
#include <QList>
#include <QSize>
#include <functional>

namespace platform {

struct TimelineReloadPolicy {
    enum class Kind { atEnd, after, never };
    Kind kind = Kind::atEnd;
    QDateTime date; // for after

    static TimelineReloadPolicy atEnd() { return {Kind::atEnd, {}}; }
    static TimelineReloadPolicy after(const QDateTime& date) { return {Kind::after, date}; }
    static TimelineReloadPolicy never() { return {Kind::never, {}}; }
    bool operator==(const TimelineReloadPolicy& other) const = default;
};

// Entry is a value with a QDateTime field "date".
template <typename Entry>
struct Timeline {
    QList<Entry> entries;
    TimelineReloadPolicy policy;
};

struct TimelineProviderContext {
    WidgetFamily family = WidgetFamily::systemSmall;
    QSize displaySize;
    bool isPreview = false;
};

template <typename Entry>
class TimelineProvider {
public:
    virtual ~TimelineProvider() = default;
    // What the host shows before it has anything else.
    virtual Entry placeholder(const TimelineProviderContext& context) const = 0;
    // One entry for a quick look (a preview).
    virtual void getSnapshot(const TimelineProviderContext& context, const std::function<void(Entry)>& completion) const = 0;
    virtual void getTimeline(const TimelineProviderContext& context, const std::function<void(Timeline<Entry>)>& completion) const = 0;
};

} // namespace platform
