#pragma once
// The view of a day widget's entry: on every rendering it fetches the entities
// the widget may show, picks one uniformly at random and draws its glyph large
// and white with a soft shadow over a new gradient background; a click opens
// "glyphary-widget://" and the entity's percent-encoded code points. With
// nothing to show it draws the widget's failure text instead, without a link.
// The name of the entity is only its tooltip.
#include "Platform/Store/FetchRequest.h"
#include "Platform/Store/FetchedResults.h"
#include "Platform/Store/ManagedObjectContext.h"
#include "Platform/Store/StoreRow.h"
#include "Platform/WidgetHost/WidgetEntryView.h"
#include "Widgets/Shared/DayWidgetValues.h"
#include "Widgets/Shared/SharedWidgetGradientBackgroundViewModifier.h"

#include <QLabel>
#include <QPixmap>
#include <QRandomGenerator>
#include <optional>

namespace widgets {

// "glyphary-widget://" followed by the code points, percent-encoded with the URL-query-allowed set;
// without code points (or when they cannot be encoded) the scheme and "://" alone.
QString dayWidgetURL(const std::optional<QString>& joinedUnicodes);

class SmilewickEntryView : public platform::WidgetEntryView {
    Q_OBJECT
public:
    // The random source is the system's unless one is given (tests seed their own).
    SmilewickEntryView(const DayWidgetValues& values, platform::ManagedObjectContext& context, QRandomGenerator* random = nullptr,
                       QWidget* parent = nullptr);

    // The fetch request the widget runs on every rendering.
    platform::FetchRequest items() const;

    // Fetches, picks and draws again.
    void render();

    // What the last rendering shows: the picked entity, or nothing (the failure text).
    const std::optional<platform::StoreRow>& picked() const { return m_picked; }
    QString glyph() const { return m_glyph; }
    QString failureText() const { return m_picked ? QString() : m_failure->text(); }
    SharedWidgetGradientBackgroundViewModifier::Choice background() const { return m_background; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool canShow(const platform::StoreRow& row) const;
    // A row drawn uniformly among those the widget can show; nothing when none can be read or shown.
    std::optional<platform::StoreRow> pick(const platform::FetchedResults& results) const;

    const DayWidgetValues& m_values;
    platform::ManagedObjectContext& m_context;
    QRandomGenerator* m_random;
    QLabel* m_failure;
    std::optional<platform::StoreRow> m_picked;
    QString m_glyph;
    QPixmap m_symbol;
    SharedWidgetGradientBackgroundViewModifier::Choice m_background;
};

} // namespace widgets
