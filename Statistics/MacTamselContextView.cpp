/*
 * Shows the state of a Tamsel object as rows of values, coloured by impact or by whether a
 * requirement is met, with menus and buttons that change that state. The constructor builds the
 * rows, connects the signals and then fills everything once. After that, data flows one way: a
 * menu item or button acts on the Tamsel object, and its signals run the update methods that
 * rewrite the rows. While the view is visible, a timer also refreshes the time rows and asks for a
 * new preview.
 */
#include "Statistics/MacTamselContextView.h"

#include "Statistics/DurationFormatter.h"
#include "Statistics/MacFormLabelValueRowItem.h"
#include "Statistics/PredictionImpact.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <charconv>
#include <cmath>

namespace tamsel {

namespace {
// Pink marks a disqualifying impact and also a failed requirement, a score below the threshold and
// a missing configuration.
const QColor pink(255, 45, 85);
const QColor orange(255, 149, 0);
const QColor yellow(255, 204, 0);
const QColor gray(142, 142, 147);
const QColor green(52, 199, 89);
const QColor tealGreen = QColor::fromRgbF(0.24f, 0.87f, 0.65f, 1.0f);

QString localizable(const char* key)
{
    return QCoreApplication::translate("Localizable", key);
}

// The shortest text that reads back as the same 32-bit value.
QString shortest(float value)
{
    // 64 characters are more than the shortest form of a float can need, so the error code is not
    // examined. to_chars writes no terminator; result.ptr marks the end.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString orDash(const std::optional<QString>& text)
{
    return text.value_or(QStringLiteral("-"));
}

QAction* addItem(QWidget* row, const QString& text, std::function<void()> effect)
{
    auto* action = new QAction(text, row);
    // The row is both the parent of the action and the context of the connection, so the effect
    // cannot run once the row is gone. The effect must not be empty, since it is called without a
    // test.
    QObject::connect(action, &QAction::triggered, row, [effect = std::move(effect)] { effect(); });
    row->addAction(action);
    return action;
}

qint64 secondsToward0(double value)
{
    // The limit lies just below the largest qint64, about 9.22e18, because converting a double
    // outside the range is undefined. NaN, infinities and larger values give 0; 59.9 gives 59 and
    // -59.9 gives -59.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18) return 0;
    return qint64(std::trunc(value));
}
} // namespace

// Keeps a reference to tamsel, which must therefore outlive the view and the effects of its menu
// items.
MacTamselContextView::MacTamselContextView(Tamsel& tamsel, QWidget* parent) : QWidget(parent), m_tamsel(tamsel)
{
    setWindowTitle(localizable("Context Analysis"));
    setFixedWidth(320);
    // Ten seconds between ticks. The timer is only configured here; showEvent starts it.
    m_timer.setInterval(10000);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &MacTamselContextView::tick);

    auto* layout = new QVBoxLayout(this);
    m_score = new QLabel(this);
    m_score->setObjectName(QStringLiteral("predictionScore"));
    QFont font = m_score->font();
    font.setWeight(QFont::DemiBold);
    m_score->setFont(font);
    layout->addWidget(m_score, 0, Qt::AlignRight);
    m_form = new QWidget(this);
    m_formLayout = new QVBoxLayout(m_form);
    m_formLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_form);
    layout->addStretch(1);
    // The rows must exist before any signal is connected or any update method runs, because those
    // methods use the row pointers without testing them.
    build();

    bindToTamsel();

    // The signals announce later changes only, so the values already held are put into the rows
    // here.
    updateScore();
    updateBattery();
    updateTime();
    updateCounters();
    updateDates();
    updateDuration();
    updateMisc();
    updateConfig();
}

void MacTamselContextView::bindToTamsel()
{
    // Each published value updates its own rows; every publication also reads
    // the clock again and re-evaluates the requirement rows.
    const struct {
        // Pairs a signal with the method for its own rows. A null method means that the value has
        // no row of its own, as with the review request count, but its publication still refreshes
        // the time and requirement rows.
        void (Tamsel::*signal)();
        void (MacTamselContextView::*update)();
    } bindings[] = {
        {&Tamsel::batteryLevelChanged, &MacTamselContextView::updateBattery},
        {&Tamsel::callForActionSuccessPredictionScoreChanged, &MacTamselContextView::updateScore},
        {&Tamsel::appLaunchesChanged, &MacTamselContextView::updateCounters},
        {&Tamsel::appPrimaryActionsChanged, &MacTamselContextView::updateCounters},
        {&Tamsel::appSecondaryActionsChanged, &MacTamselContextView::updateCounters},
        {&Tamsel::appReviewRequestCountChanged, nullptr},
        {&Tamsel::appFirstLaunchDateChanged, &MacTamselContextView::updateDates},
        {&Tamsel::appLastReviewRequestDateChanged, &MacTamselContextView::updateDates},
        {&Tamsel::appLastAppStorePresentationDateChanged, &MacTamselContextView::updateDates},
        {&Tamsel::appActiveDurationChanged, &MacTamselContextView::updateDuration},
        {&Tamsel::appUsedBuildVersionsChanged, &MacTamselContextView::updateMisc},
        {&Tamsel::appReviewedBuildVersionChanged, &MacTamselContextView::updateMisc},
    };
    for (const auto& binding : bindings) {
        // Slots of one signal run in the order they were connected, so a value's own row is
        // rewritten before the time and requirement rows.
        if (binding.update) connect(&m_tamsel, binding.signal, this, binding.update);
        connect(&m_tamsel, binding.signal, this, &MacTamselContextView::updateTime);
        connect(&m_tamsel, binding.signal, this, &MacTamselContextView::updateConfig);
    }
}

QColor MacTamselContextView::impactColor(PredictionImpact impact)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a new impact. The return after the switch covers a value outside the enumeration.
    switch (impact) {
    case PredictionImpact::disqualified: return pink;
    case PredictionImpact::veryNegative: return orange;
    case PredictionImpact::negative: return yellow;
    case PredictionImpact::none: return gray;
    case PredictionImpact::positive: return green;
    case PredictionImpact::veryPositive: return tealGreen;
    }
    return gray;
}

QString MacTamselContextView::batteryText(float level)
{
    // The product stays a float so that shortest works on 32 bits: 0.625 gives "62.5%".
    const float percent = level * 100.0f;
    QString text = shortest(percent);
    // Whole numbers get a decimal place, so 0.5 becomes 50 and then "50.0%". Text with an
    // exponent, and a NaN or infinity, stays without the suffix.
    if (std::isfinite(percent) && !text.contains(u'.') && !text.contains(u'e')) text += QStringLiteral(".0");
    return text + u'%';
}

QColor MacTamselContextView::batteryColor(float level)
{
    return impactColor(batteryImpact(level));
}

QString MacTamselContextView::restrictivenessText(TamselConfig::ConsiderationRestrictiveness restrictiveness)
{
    QString name = caseName(restrictiveness);
    // Only the first letter changes. The case name must not be empty, as its first character is
    // read directly.
    name[0] = name.at(0).toUpper();
    return name + QStringLiteral(" (") + shortest(tamsel::rawValue(restrictiveness)) + u')';
}

void MacTamselContextView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Runs on every show, so the ten seconds count from the moment the view appears.
    m_timer.start();
    // Queued, so the preview starts from the event loop after the show event has been handled, not
    // in the middle of it.
    QMetaObject::invokeMethod(this, &MacTamselContextView::preview, Qt::QueuedConnection);
}

void MacTamselContextView::hideEvent(QHideEvent* event)
{
    // A hidden view asks for no periodic previews; the next showEvent starts the timer again.
    m_timer.stop();
    QWidget::hideEvent(event);
}

void MacTamselContextView::tick()
{
    // The hour and weekday change without any signal from the Tamsel object, so they are read
    // again here. The requirement rows are not part of a tick; they follow the signals.
    updateTime();
    preview();
}

void MacTamselContextView::preview()
{
    // The result passed to the callback is ignored. A changed score reaches the label through
    // callForActionSuccessPredictionScoreChanged and updateScore.
    m_tamsel.previewCallToAction(m_previewDelay, [](bool) {});
}

QGroupBox* MacTamselContextView::section(const QString& title)
{
    auto* box = new QGroupBox(title, m_form);
    box->setObjectName(title);
    // The layout installs itself on the box. addRow and addButton rely on it, since they append to
    // the container's layout without checking that there is one.
    new QVBoxLayout(box);
    m_formLayout->addWidget(box);
    return box;
}

MacFormLabelValueRowItem* MacTamselContextView::addRow(QWidget* container, const QString& label)
{
    // The value starts empty in the normal text colour; the update methods fill it in. The label
    // also becomes the object name, so it has to be unique in the form for row to find the right
    // item.
    auto* row = new MacFormLabelValueRowItem(label, QString(), palette().color(QPalette::WindowText), container);
    // With this policy a right click opens a menu of the row's own actions, which is how the items
    // from addItem and setMenuLines are shown.
    row->setContextMenuPolicy(Qt::ActionsContextMenu);
    container->layout()->addWidget(row);
    return row;
}

MacFormLabelValueRowItem* MacTamselContextView::row(const QString& label) const
{
    // The search is recursive, so it also reaches rows inside the group boxes and the nested
    // configuration widget. It gives null for an unknown label.
    return m_form->findChild<MacFormLabelValueRowItem*>(label);
}

QStringList MacTamselContextView::sectionTitles() const
{
    QStringList titles;
    // Only direct children of the form count, and they come in the order they were created, which
    // is also the order on screen.
    for (auto* box : m_form->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly)) titles << box->title();
    return titles;
}

QString MacTamselContextView::dateText(const std::optional<Date>& date) const
{
    if (!date) return QStringLiteral("-");
    // Uses the zone of the Tamsel object's clock, so dates agree with the hour and weekday rows,
    // while the format follows the default locale.
    return QLocale().toString(date->toDateTime().toTimeZone(m_tamsel.clock().timeZone()), QLocale::ShortFormat);
}

// Reuses the row's actions, so an open menu keeps its items; only a change in
// the number of lines adds or removes one.
void MacTamselContextView::setMenuLines(QWidget* row, const QList<MenuLine>& lines)
{
    // The list is a snapshot, so its indexes still hold while actions are added to or removed from
    // the row. Lines overwrite existing actions from the first one on, so a row with items from
    // addItem must not be passed here.
    QList<QAction*> actions = row->actions();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QAction* action = i < actions.size() ? actions[i] : nullptr;
        if (!action) {
            action = new QAction(row);
            // The lines only inform, so their actions are disabled and have no effect attached.
            action->setEnabled(false);
            row->addAction(action);
        }
        // A line without a value stands for a separator. The flag is set on each pass because a
        // reused action may have been text before: the embargo menu goes from one line to three
        // when a date is set.
        action->setSeparator(!lines[i]);
        action->setText(lines[i].value_or(QString()));
    }
    for (qsizetype i = lines.size(); i < actions.size(); ++i) {
        row->removeAction(actions[i]);
        // Deletion waits for the event loop, as the action may still be in use by the code that
        // led here.
        actions[i]->deleteLater();
    }
}

void MacTamselContextView::build()
{
    // Each section is appended to the form, so the order of these calls is the order on screen.
    buildDeviceAndTimeSections();
    buildIncrementalSection();
    buildPointInTimeSection();
    buildDurationSection();
    buildMiscSection();
    buildConfigSection();
    buildActionsSection();
}

// The battery, the hour and the weekday.
void MacTamselContextView::buildDeviceAndTimeSections()
{
    m_battery = addRow(section(localizable("Device")), QStringLiteral("Battery Level"));

    auto* time = section(localizable("Time"));
    m_hour = addRow(time, QStringLiteral("Hour of Day"));
    m_weekday = addRow(time, QStringLiteral("Day of Week"));
}

// The counters, each with its Increase and Reset items.
void MacTamselContextView::buildIncrementalSection()
{
    // The effects below capture this reference, which stands for the Tamsel object itself and not
    // for the local name, so they stay usable after the method returns.
    Tamsel& tamsel = m_tamsel;
    auto* incremental = section(localizable("Incremental Values"));
    // The row is a pointer to the member pointer, so the loop can store each new row in the right
    // member.
    struct Counter { MacFormLabelValueRowItem** row; const char* label; Tamsel::IncrementalValueKey key; void (Tamsel::*setter)(qint64); };
    const Counter counters[] = {
        {&m_launches, "App Launches", Tamsel::IncrementalValueKey::appLaunches, &Tamsel::setAppLaunches},
        {&m_primaryActions, "Primary Actions", Tamsel::IncrementalValueKey::appPrimaryActions, &Tamsel::setAppPrimaryActions},
        {&m_secondaryActions, "Secondary Actions", Tamsel::IncrementalValueKey::appSecondaryActions, &Tamsel::setAppSecondaryActions},
    };
    for (const Counter& counter : counters) {
        auto* item = *counter.row = addRow(incremental, QString::fromLatin1(counter.label));
        // Key and setter are copied for the effects, because the table they come from is gone when
        // the method returns.
        const auto key = counter.key;
        const auto setter = counter.setter;
        addItem(item, QStringLiteral("Increase"), [&tamsel, key] { tamsel.increase(key); });
        addItem(item, QStringLiteral("Reset"), [&tamsel, key, setter] {
            // The stored entry goes first; removing it after the setter call would also erase
            // anything the setter had stored.
            tamsel.defaults().remove(Tamsel::rawValue(key));
            (tamsel.*setter)(0);
        });
    }
}

// The dates with their items, and the review and store buttons.
void MacTamselContextView::buildPointInTimeSection()
{
    Tamsel& tamsel = m_tamsel;
    auto* points = section(localizable("Point-in-Time Values"));
    m_firstLaunch = addRow(points, QStringLiteral("First App Launch"));
    addItem(m_firstLaunch, QStringLiteral("Set Legacy Key"), [&tamsel] {
        // Writes only the defaults entry, as a QDateTime for 1 January 2023 at midnight UTC, and
        // does not call the setter of the first launch date.
        tamsel.defaults().set(QStringLiteral("firstAppLaunchDate"), Date::fromComponents(2023, 1, 1).toDateTime());
    });
    addItem(m_firstLaunch, QStringLiteral("Set First Launch Date To 10 Days Before"), [&tamsel] {
        // 864000 seconds are 10 times 86400. The start is the clock's own now, so an injected
        // clock moves this date too.
        tamsel.setAppFirstLaunchDate(tamsel.clock().now().addingTimeInterval(-864000));
    });
    addItem(m_firstLaunch, QStringLiteral("Reset"), [&tamsel] {
        tamsel.defaults().remove(Tamsel::rawValue(Tamsel::PointInTimeValueKey::appFirstLaunchDate));
        // Without a value the row shows a dash.
        tamsel.setAppFirstLaunchDate(std::nullopt);
    });
    m_lastReviewRequest = addRow(points, QStringLiteral("Last App Review Request"));
    addItem(m_lastReviewRequest, QStringLiteral("Reset"), [&tamsel] {
        tamsel.defaults().remove(Tamsel::rawValue(Tamsel::PointInTimeValueKey::appLastReviewRequestDate));
        tamsel.setAppLastReviewRequestDate(std::nullopt);
    });
    m_lastStoreVisit = addRow(points, QStringLiteral("Last Store Page Visit"));
    addItem(m_lastStoreVisit, QStringLiteral("Reset"), [&tamsel] {
        tamsel.defaults().remove(Tamsel::rawValue(Tamsel::PointInTimeValueKey::appLastAppStorePresentationDate));
        tamsel.setAppLastAppStorePresentationDate(std::nullopt);
    });
    addButton(points, QStringLiteral("Request Review"), localizable("Request Review"), [&tamsel] { tamsel.requestReview(); });
    addButton(points, QStringLiteral("Present App Store"), localizable("Present App Store"), [&tamsel] { tamsel.presentAppStore(); });
}

// The active duration with its items.
void MacTamselContextView::buildDurationSection()
{
    Tamsel& tamsel = m_tamsel;
    auto* durations = section(localizable("Duration Values"));
    m_activeDuration = addRow(durations, QStringLiteral("Active Duration"));
    addItem(m_activeDuration, QStringLiteral("Increase +10 min"), [&tamsel] {
        const qint64 now = tamsel.appActiveDuration();
        // Adds 600 seconds but stops at the largest qint64. The comparison comes before the
        // addition because signed overflow is undefined.
        tamsel.setAppActiveDuration(now > std::numeric_limits<qint64>::max() - 600 ? std::numeric_limits<qint64>::max() : now + 600);
    });
    addItem(m_activeDuration, QStringLiteral("Reset"), [&tamsel] {
        tamsel.defaults().remove(Tamsel::rawValue(Tamsel::DurationValueKey::appActiveDuration));
        tamsel.setAppActiveDuration(0);
    });
}

// The used and the reviewed builds.
void MacTamselContextView::buildMiscSection()
{
    auto* misc = section(localizable("Misc"));
    m_usedBuilds = addRow(misc, QStringLiteral("Used App Builds"));
    m_reviewedBuild = addRow(misc, QStringLiteral("Reviewed Build Version"));
}

// The configuration rows, or the line saying there is none.
void MacTamselContextView::buildConfigSection()
{
    auto* config = section(localizable("Config"));
    // This line and the configuration rows are both created whether or not a configuration exists.
    // updateConfig then shows one and hides the other, and can fill the rows without creating
    // them.
    m_configNotSet = new QLabel(QStringLiteral("Config not set"), config);
    m_configNotSet->setObjectName(QStringLiteral("Config not set"));
    QPalette colours = m_configNotSet->palette();
    colours.setColor(QPalette::WindowText, pink);
    m_configNotSet->setPalette(colours);
    config->layout()->addWidget(m_configNotSet);
    // A widget of their own lets the configuration rows be shown or hidden with a single call.
    m_configRows = new QWidget(config);
    auto* rowsLayout = new QVBoxLayout(m_configRows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    config->layout()->addWidget(m_configRows);
    m_embargo = addRow(m_configRows, QStringLiteral("Embargo"));
    m_minFirstLaunch = addRow(m_configRows, QStringLiteral("Min Time Interval First App Launch"));
    m_minLastRequest = addRow(m_configRows, QStringLiteral("Min Time Interval Review Request"));
    m_minActiveDuration = addRow(m_configRows, QStringLiteral("Min Active Duration"));
    m_minLaunches = addRow(m_configRows, QStringLiteral("Min App Launches"));
    m_minPrimaryActions = addRow(m_configRows, QStringLiteral("Min App Primary Actions"));
    m_minSecondaryActions = addRow(m_configRows, QStringLiteral("Min App Secondary Actions"));
    m_restrictiveness = addRow(m_configRows, QStringLiteral("Restrictiveness"));
}

// The button that previews the call to action.
void MacTamselContextView::buildActionsSection()
{
    auto* actions = section(localizable("Actions"));
    // Takes the same path as the timer and the first show.
    addButton(actions, QStringLiteral("Consider Call To Action"), QStringLiteral("Consider Call To Action"), [this] { preview(); });
}

void MacTamselContextView::addButton(QGroupBox* box, const QString& name, const QString& title, std::function<void()> effect)
{
    auto* pushButton = new QPushButton(title, box);
    // The name is separate from the title, so a button can be found by the same name whatever
    // language its title is translated into.
    pushButton->setObjectName(name);
    pushButton->setFlat(true);
    connect(pushButton, &QPushButton::clicked, this, [effect = std::move(effect)] { effect(); });
    box->layout()->addWidget(pushButton);
}

void MacTamselContextView::updateScore()
{
    const auto& config = m_tamsel.config();
    const float score = m_tamsel.callForActionSuccessPredictionScore();
    m_score->setText(QString::asprintf("%.2f", double(score)));
    QColor scoreColour = palette().color(QPalette::WindowText);
    // The comparison uses the unrounded score: with a threshold of 0.75, a score of 0.746 reads
    // "0.75" but is pink. Without a configuration there is no threshold, and the normal text
    // colour stays.
    if (config) scoreColour = score >= tamsel::rawValue(config->restrictiveness) ? green : pink;
    QPalette scorePalette = m_score->palette();
    scorePalette.setColor(QPalette::WindowText, scoreColour);
    m_score->setPalette(scorePalette);
}

void MacTamselContextView::updateBattery()
{
    m_battery->setValue(batteryText(m_tamsel.batteryLevel()));
    m_battery->setValueColor(batteryColor(m_tamsel.batteryLevel()));
}

void MacTamselContextView::updateTime()
{
    // Both values are read once, so the text and the colour of a row describe the same reading.
    const int hour = m_tamsel.clock().hour();
    const int weekday = m_tamsel.clock().weekday();
    m_hour->setValue(QString::number(hour));
    m_hour->setValueColor(impactColor(hourImpact(hour)));
    m_weekday->setValue(QString::number(weekday));
    m_weekday->setValueColor(impactColor(weekdayImpact(weekday)));
}

void MacTamselContextView::updateCounters()
{
    // The palette is read on each update, so the colour follows a palette change at the next
    // publication.
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    // All three counters are rewritten whichever one changed, which lets their signals share this
    // method.
    const std::pair<MacFormLabelValueRowItem*, qint64> counters[] = {
        {m_launches, m_tamsel.appLaunches()},
        {m_primaryActions, m_tamsel.appPrimaryActions()},
        {m_secondaryActions, m_tamsel.appSecondaryActions()},
    };
    for (const auto& [item, value] : counters) {
        item->setValue(QString::number(value));
        item->setValueColor(secondary);
    }
}

void MacTamselContextView::updateDates()
{
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    const std::pair<MacFormLabelValueRowItem*, std::optional<Date>> dates[] = {
        {m_firstLaunch, m_tamsel.appFirstLaunchDate()},
        {m_lastReviewRequest, m_tamsel.appLastReviewRequestDate()},
        {m_lastStoreVisit, m_tamsel.appLastAppStorePresentationDate()},
    };
    for (const auto& [item, date] : dates) {
        item->setValue(dateText(date));
        item->setValueColor(secondary);
    }
}

void MacTamselContextView::updateDuration()
{
    const qint64 active = m_tamsel.appActiveDuration();
    // The formatter gives nothing above 9.0e15 seconds; the plain number is shown then.
    m_activeDuration->setValue(DurationFormatter::string(double(active)).value_or(QString::number(active)));
    // Green starts at one full hour: 3599 seconds, "59 min, 59 sec", are still gray.
    m_activeDuration->setValueColor(active > 3599 ? green : gray);
}

void MacTamselContextView::updateMisc()
{
    const QColor primary = palette().color(QPalette::WindowText);
    m_usedBuilds->setValue(m_tamsel.appUsedBuildVersions().join(QStringLiteral(", ")));
    m_usedBuilds->setValueColor(primary);
    m_reviewedBuild->setValue(m_tamsel.appReviewedBuildVersion());
    m_reviewedBuild->setValueColor(primary);
}

// Each of the seven checks runs on its own, without short-circuit, with its log lines.
void MacTamselContextView::updateConfig()
{
    const auto& config = m_tamsel.config();
    // Set before the early return, so the line and the rows swap even when the configuration is
    // missing.
    m_configNotSet->setVisible(!config);
    m_configRows->setVisible(config.has_value());
    if (!config) return;

    const QColor secondary = palette().color(QPalette::PlaceholderText);
    auto state = [&](bool passed) { return passed ? secondary : pink; };
    // Read once, so the remaining and elapsed times in the menus are measured against the same
    // moment.
    const Date now = m_tamsel.clock().now();
    auto duration = [](double seconds) { return orDash(DurationFormatter::string(seconds)); };
    auto secondsCount = [](double interval) {
        // Fractions are cut off first, so 90.7 gives "1 min, 30 sec". When the whole seconds are
        // too many for the formatter, the interval itself is shown as a number.
        return DurationFormatter::string(double(secondsToward0(interval))).value_or(QLocale().toString(interval));
    };

    m_embargo->setValue(config->embargo ? dateText(config->embargo) : QStringLiteral("nil"));
    // The colour comes from the Tamsel object's own check, while the menu only explains the values
    // behind it.
    m_embargo->setValueColor(state(m_tamsel.checkEmbargo()));
    if (!config->embargo) {
        setMenuLines(m_embargo, {QStringLiteral("Embargo not set.")});
    } else {
        // Negative while the embargo lies ahead: 90 seconds before it, d is -90 and the menu says
        // "Time Left: 1 min, 30 sec". At exactly the embargo date d is 0, which still counts as
        // time left.
        const double d = now.timeIntervalSince(*config->embargo);
        setMenuLines(m_embargo, {QStringLiteral("Embargo Date: ") + dateText(config->embargo), std::nullopt,
                                 d > 0 ? QStringLiteral("Embargo reached.") : QStringLiteral("Time Left: ") + duration(-d)});
    }

    // Fills the menu of a requirement that measures time since a date. Without the date there is
    // nothing to measure, so a single line says that it is missing. A date later than now gives an
    // elapsed time with a minus sign.
    auto intervalMenu = [&](QWidget* row, const std::optional<Date>& date, const QString& missing, const QString& prefix, double required) {
        if (!date) {
            setMenuLines(row, {missing});
            return;
        }
        setMenuLines(row, {prefix + dateText(date), std::nullopt, QStringLiteral("Elapsed: ") + duration(now.timeIntervalSince(*date)),
                           QStringLiteral("Required: ") + duration(required)});
    };
    m_minFirstLaunch->setValue(secondsCount(config->minTimeIntervalSinceFirstAppLaunch));
    m_minFirstLaunch->setValueColor(state(m_tamsel.checkMinTimeIntervalSinceFirstAppLaunch()));
    intervalMenu(m_minFirstLaunch, m_tamsel.appFirstLaunchDate(), QStringLiteral("Did not found Apps First Launch Date."),
                 QStringLiteral("First App Launch: "), config->minTimeIntervalSinceFirstAppLaunch);
    m_minLastRequest->setValue(secondsCount(config->minTimeIntervalSinceLastReviewRequest));
    m_minLastRequest->setValueColor(state(m_tamsel.checkMinTimeIntervalSinceLastReviewRequest()));
    intervalMenu(m_minLastRequest, m_tamsel.appLastReviewRequestDate(), QStringLiteral("Did not Request Review before."),
                 QStringLiteral("Last Review Request: "), config->minTimeIntervalSinceLastReviewRequest);

    m_minActiveDuration->setValue(duration(config->minActiveDuration));
    m_minActiveDuration->setValueColor(state(m_tamsel.checkMinActiveDuration()));
    setMenuLines(m_minActiveDuration, {QStringLiteral("Active Duration: ") + duration(double(m_tamsel.appActiveDuration())),
                                       QStringLiteral("Required: ") + duration(config->minActiveDuration)});

    struct Minimum { MacFormLabelValueRowItem* row; const char* current; qint64 value; qint64 minimum; bool passed; };
    // The table is complete before the loop starts, so the three checks run in the order listed,
    // each beside the current value and the minimum it concerns.
    const Minimum minimums[] = {
        {m_minLaunches, "App Launches: ", m_tamsel.appLaunches(), config->minAppLaunches, m_tamsel.checkMinAppLaunches()},
        {m_minPrimaryActions, "App Primary Actions: ", m_tamsel.appPrimaryActions(), config->minAppPrimaryActions, m_tamsel.checkMinAppPrimaryActions()},
        {m_minSecondaryActions, "App Secondary Actions: ", m_tamsel.appSecondaryActions(), config->minAppSecondaryActions, m_tamsel.checkMinAppSecondaryActions()},
    };
    for (const Minimum& minimum : minimums) {
        minimum.row->setValue(QString::number(minimum.minimum));
        minimum.row->setValueColor(state(minimum.passed));
        setMenuLines(minimum.row, {QString::fromLatin1(minimum.current) + QString::number(minimum.value),
                                   QStringLiteral("Required: ") + QString::number(minimum.minimum)});
    }
    m_restrictiveness->setValue(restrictivenessText(config->restrictiveness));
    // This row states a setting and has no check of its own; the threshold is applied to the score
    // in updateScore.
    m_restrictiveness->setValueColor(secondary);
}

} // namespace tamsel
