#include "Statistics/ReviewDialogPrompter.h"

#include "Statistics/ReviewDialog.h"
#include "Statistics/TamselLog.h"
#include "Statistics/TimeInterval.h"

#include "Platform/TypedValue.h"

#include <QApplication>

namespace tamsel {

const QString ReviewDialogPrompter::shownDatesKey = QStringLiteral("app.review.prompt.dates");

ReviewDialogPrompter::ReviewDialogPrompter(platform::UserDefaults& defaults, const Clock& clock, std::function<void()> onRate)
    : m_defaults(defaults), m_clock(clock), m_onRate(std::move(onRate))
{
}

QList<Date> ReviewDialogPrompter::shownDatesWithinYear() const
{
    const Date now = m_clock.now();
    QList<Date> dates;
    for (const QVariant& value : m_defaults.arrayValue(shownDatesKey).value_or(QVariantList())) {
        const auto bytes = platform::asData(value);
        if (!bytes) continue;
        const Date date = Date::fromData(*bytes);
        if (date.isValid() && now.timeIntervalSince(date) < TimeInterval::days(365)) dates << date;
    }
    return dates;
}

bool ReviewDialogPrompter::mayShow() const
{
    return !m_dialog && shownDatesWithinYear().size() < maximumPrompts && qobject_cast<QApplication*>(QCoreApplication::instance());
}

void ReviewDialogPrompter::requestReview()
{
    if (!mayShow()) {
        logger().debug(QStringLiteral("Review prompt declined"));
        return;
    }
    QList<Date> dates = shownDatesWithinYear();
    dates << m_clock.now();
    QVariantList stored;
    for (const Date& date : dates) stored << date.data();
    m_defaults.set(shownDatesKey, stored);

    m_dialog = new ReviewDialog(m_onRate);
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

} // namespace tamsel
