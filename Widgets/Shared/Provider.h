#pragma once
// The day widgets' timeline: an entry now and one at 23:59:59 of the day, then
// a new timeline (reload at the end). What an entry shows does not depend on
// its date: every rendering draws a new entity.
#include "Platform/WidgetHost/Timeline.h"
#include "Widgets/Shared/SimpleEntry.h"

#include <QDateTime>
#include <QTimeZone>
#include <functional>
#include <optional>

namespace widgets {

struct ProviderEnvironment {
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // The moment of the time on the moment's day in the user's calendar; nothing when the day has no such moment.
    std::function<std::optional<QDateTime>(const QDateTime& moment, QTime time)> settingTime = [](const QDateTime& moment, QTime time) {
        const QDateTime local = moment.toLocalTime();
        QDateTime set(local.date(), time);
        if (!set.isValid() || set.time() != time) return std::optional<QDateTime>();
        return std::optional<QDateTime>(set);
    };
};

template <typename Intent>
class Provider : public platform::TimelineProvider<SimpleEntry<Intent>> {
public:
    using Entry = SimpleEntry<Intent>;
    explicit Provider(ProviderEnvironment environment = {}) : m_environment(std::move(environment)) {}

    Entry placeholder(const platform::TimelineProviderContext&) const override { return {m_environment.now(), Intent()}; }

    void getSnapshot(const platform::TimelineProviderContext&, const std::function<void(Entry)>& completion) const override
    {
        completion({m_environment.now(), m_configuration});
    }

    void getTimeline(const platform::TimelineProviderContext&, const std::function<void(platform::Timeline<Entry>)>& completion) const override
    {
        const Entry first{m_environment.now(), m_configuration};
        const QDateTime moment = m_environment.now();
        const QDateTime end = m_environment.settingTime(moment, QTime(23, 59, 59)).value_or(m_environment.now());
        completion({{first, Entry{end, m_configuration}}, platform::TimelineReloadPolicy::atEnd()});
    }

private:
    ProviderEnvironment m_environment;
    // The configuration the host hands every request; these intents carry nothing.
    Intent m_configuration;
};

} // namespace widgets
