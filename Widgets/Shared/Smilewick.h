#pragma once
// A day widget: its kind, its own door to the store (opened when the widget is
// made), the desktop configuration, the timeline provider and the entry view
// the host shows. The three widget programs differ only in their values and
// configuration intent.
#include "Platform/WidgetHost/WidgetHost.h"
#include "Widgets/Shared/DayWidgetValues.h"
#include "Widgets/Shared/Provider.h"
#include "Widgets/Shared/SmilewickEntryView.h"
#include "Widgets/Shared/WidgetStorage.h"

#include <QStringList>

namespace widgets {

template <typename Intent>
class Smilewick {
public:
    using Entry = SimpleEntry<Intent>;

    explicit Smilewick(const DayWidgetValues& values, const WidgetStorage::Environment& storageEnvironment = WidgetStorage::defaultEnvironment(),
                       ProviderEnvironment providerEnvironment = {})
        : kind(values.configuration.kind), storage(storageEnvironment), m_values(values), m_provider(std::move(providerEnvironment))
    {
    }

    const QString kind;
    WidgetStorage storage;

    const DayWidgetValues& values() const { return m_values; }
    const platform::WidgetConfiguration& configuration() const { return m_values.configuration; }
    const Provider<Intent>& provider() const { return m_provider; }

    // A view on the store's view context; every entry shown renders it again.
    SmilewickEntryView* makeEntryView(QRandomGenerator* random = nullptr)
    {
        return new SmilewickEntryView(m_values, storage.container().viewContext(), random);
    }

    // Runs the widget with the host's options; the view takes the given look when one is asked for.
    int run(const platform::WidgetHostOptions& options, const QString& removeText, SmilewickEntryView* view = nullptr)
    {
        if (!view) view = makeEntryView();
        return platform::runWidget<Entry>(configuration(), m_provider, view, [view](const Entry&) { view->render(); }, options, removeText);
    }

private:
    const DayWidgetValues& m_values;
    Provider<Intent> m_provider;
};

} // namespace widgets
