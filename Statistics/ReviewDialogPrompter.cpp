/*
 * Limits how often the review dialog appears by storing the date of each showing and counting
 * those of the last 365 days. A request first passes mayShow(), then records the current time, and
 * only then opens the dialog.
 */
#include "Statistics/ReviewDialogPrompter.h"

#include "Statistics/ReviewDialog.h"
#include "Statistics/TamselLog.h"
#include "Statistics/TimeInterval.h"

#include "Platform/Setting.h"
#include "Platform/TypedValue.h"

#include <QApplication>

namespace tamsel {

namespace {
// The dates the prompt was shown, each as its eight bytes; entries that are no date are left out.
std::optional<QList<Date>> decodedDates(const QVariant& stored)
{
    const auto array = platform::asArray(stored);
    // Anything but an array counts as no stored value, whereas an array with some unreadable
    // entries still yields the others.
    if (!array) return std::nullopt;
    QList<Date> dates;
    for (const QVariant& value : *array) {
        const auto bytes = platform::asData(value);
        if (!bytes) continue;
        const Date date = Date::fromData(*bytes);
        if (date.isValid()) dates << date;
    }
    return dates;
}

QVariant encodedDates(const QList<Date>& dates)
{
    QVariantList stored;
    for (const Date& date : dates) stored << date.data();
    return stored;
}

// Written at once when the prompt shows.
const platform::SettingDeclaration<QList<Date>> shownDatesSetting{"app.review.prompt.dates", {}, std::chrono::milliseconds::zero(), &decodedDates, &encodedDates};
} // namespace

const QString ReviewDialogPrompter::shownDatesKey = shownDatesSetting.keyText();

ReviewDialogPrompter::ReviewDialogPrompter(platform::UserDefaults& defaults, const Clock& clock, std::function<void()> onRate)
    : m_defaults(defaults), m_clock(clock), m_onRate(std::move(onRate))
{
}

QList<Date> ReviewDialogPrompter::shownDatesWithinYear() const
{
    const Date now = m_clock.now();
    QList<Date> dates;
    // A date exactly 365 days old no longer counts, but one in the future does, because its
    // difference is negative.
    for (const Date& date : shownDatesSetting.read(m_defaults))
        if (now.timeIntervalSince(date) < TimeInterval::days(365)) dates << date;
    return dates;
}

bool ReviewDialogPrompter::mayShow() const
{
    // The pointer clears itself when the dialog is deleted, so one open dialog blocks another only
    // while it exists. Widgets also need a QApplication; a plain QCoreApplication is not enough.
    return !m_dialog && shownDatesWithinYear().size() < maximumPrompts && qobject_cast<QApplication*>(QCoreApplication::instance());
}

void ReviewDialogPrompter::requestReview()
{
    if (!mayShow()) {
        logger().debug(QStringLiteral("Review prompt declined"));
        return;
    }
    // Starting from the filtered list drops expired dates from the store: with showings 400, 200
    // and 10 days ago, two count, and the new list holds those two and now.
    QList<Date> dates = shownDatesWithinYear();
    dates << m_clock.now();
    platform::writeSetting(shownDatesSetting, dates, m_defaults);

    m_dialog = new ReviewDialog(m_onRate);
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

} // namespace tamsel
