#pragma once
// Asks for a review with ReviewDialog, at most three times in any 365 days:
// the dates it was shown are kept under "app.review.prompt.dates"; beyond the
// limit a request shows nothing.
#include "Statistics/Clock.h"
#include "Statistics/ReviewDialog.h"
#include "Statistics/ReviewPrompter.h"

#include "Platform/UserDefaults.h"

#include <QPointer>
#include <functional>

namespace tamsel {



class ReviewDialogPrompter : public ReviewPrompter {
public:
    static const QString shownDatesKey;
    static constexpr int maximumPrompts = 3;

    ReviewDialogPrompter(platform::UserDefaults& defaults, const Clock& clock, std::function<void()> onRate);

    void requestReview() override;
    // Whether a request now would show the dialog.
    bool mayShow() const;
    ReviewDialog* dialog() const { return m_dialog; }

private:
    QList<Date> shownDatesWithinYear() const;

    platform::UserDefaults& m_defaults;
    const Clock& m_clock;
    std::function<void()> m_onRate;
    QPointer<ReviewDialog> m_dialog;
};

} // namespace tamsel
