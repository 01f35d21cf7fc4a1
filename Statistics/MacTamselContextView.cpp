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
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString orDash(const std::optional<QString>& text)
{
    return text.value_or(QStringLiteral("-"));
}

void addText(QWidget* row, const QString& text)
{
    auto* action = new QAction(text, row);
    action->setEnabled(false);
    row->addAction(action);
}

void addDivider(QWidget* row)
{
    auto* action = new QAction(row);
    action->setSeparator(true);
    row->addAction(action);
}

QAction* addItem(QWidget* row, const QString& text, std::function<void()> effect)
{
    auto* action = new QAction(text, row);
    QObject::connect(action, &QAction::triggered, row, [effect = std::move(effect)] { effect(); });
    row->addAction(action);
    return action;
}

qint64 secondsToward0(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18) return 0;
    return qint64(std::trunc(value));
}
} // namespace

MacTamselContextView::MacTamselContextView(Tamsel& tamsel, QWidget* parent) : QWidget(parent), m_tamsel(tamsel)
{
    setWindowTitle(localizable("Context Analysis"));
    setFixedWidth(320);
    m_timer.setInterval(10000);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &MacTamselContextView::tick);
    connect(&m_tamsel, &Tamsel::changed, this, &MacTamselContextView::scheduleRefresh);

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
    refresh();
}

QColor MacTamselContextView::impactColor(PredictionImpact impact)
{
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
    const float percent = level * 100.0f;
    QString text = shortest(percent);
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
    name[0] = name.at(0).toUpper();
    return name + QStringLiteral(" (") + shortest(tamsel::rawValue(restrictiveness)) + u')';
}

void MacTamselContextView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_timer.start();
    QMetaObject::invokeMethod(this, &MacTamselContextView::preview, Qt::QueuedConnection);
}

void MacTamselContextView::hideEvent(QHideEvent* event)
{
    m_timer.stop();
    QWidget::hideEvent(event);
}

void MacTamselContextView::tick()
{
    preview();
}

void MacTamselContextView::preview()
{
    m_tamsel.previewCallToAction(m_previewDelay, [](bool) {});
}

void MacTamselContextView::scheduleRefresh()
{
    if (m_refreshPending) return;
    m_refreshPending = true;
    QMetaObject::invokeMethod(this, [this] {
        m_refreshPending = false;
        refresh();
    }, Qt::QueuedConnection);
}

QGroupBox* MacTamselContextView::section(const QString& title)
{
    auto* box = new QGroupBox(title, m_form);
    box->setObjectName(title);
    new QVBoxLayout(box);
    m_formLayout->addWidget(box);
    return box;
}

MacFormLabelValueRowItem* MacTamselContextView::addRow(QGroupBox* box, const QString& label, const QString& value, const QColor& colour)
{
    auto* row = new MacFormLabelValueRowItem(label, value, colour, box);
    row->setContextMenuPolicy(Qt::ActionsContextMenu);
    box->layout()->addWidget(row);
    return row;
}

MacFormLabelValueRowItem* MacTamselContextView::row(const QString& label) const
{
    return m_form->findChild<MacFormLabelValueRowItem*>(label);
}

QStringList MacTamselContextView::sectionTitles() const
{
    QStringList titles;
    for (auto* box : m_form->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly)) titles << box->title();
    return titles;
}

QString MacTamselContextView::dateText(const std::optional<Date>& date) const
{
    if (!date) return QStringLiteral("-");
    return QLocale().toString(date->toDateTime().toTimeZone(m_tamsel.clock().timeZone()), QLocale::ShortFormat);
}

void MacTamselContextView::refresh()
{
    for (auto* box : m_form->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly)) delete box;

    const QColor primary = palette().color(QPalette::WindowText);
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    const auto& config = m_tamsel.config();
    Tamsel& tamsel = m_tamsel;

    const float score = m_tamsel.callForActionSuccessPredictionScore();
    m_score->setText(QString::asprintf("%.2f", double(score)));
    QColor scoreColour = primary;
    if (config) scoreColour = score >= tamsel::rawValue(config->restrictiveness) ? green : pink;
    QPalette scorePalette = m_score->palette();
    scorePalette.setColor(QPalette::WindowText, scoreColour);
    m_score->setPalette(scorePalette);

    auto* device = section(localizable("Device"));
    addRow(device, QStringLiteral("Battery Level"), batteryText(m_tamsel.batteryLevel()), batteryColor(m_tamsel.batteryLevel()));

    auto* time = section(localizable("Time"));
    const int hour = m_tamsel.clock().hour();
    const int weekday = m_tamsel.clock().weekday();
    addRow(time, QStringLiteral("Hour of Day"), QString::number(hour), impactColor(hourImpact(hour)));
    addRow(time, QStringLiteral("Day of Week"), QString::number(weekday), impactColor(weekdayImpact(weekday)));

    auto* incremental = section(localizable("Incremental Values"));
    struct Counter { const char* label; Tamsel::IncrementalValueKey key; qint64 value; void (Tamsel::*setter)(qint64); };
    const Counter counters[] = {
        {"App Launches", Tamsel::IncrementalValueKey::appLaunches, m_tamsel.appLaunches(), &Tamsel::setAppLaunches},
        {"Primary Actions", Tamsel::IncrementalValueKey::appPrimaryActions, m_tamsel.appPrimaryActions(), &Tamsel::setAppPrimaryActions},
        {"Secondary Actions", Tamsel::IncrementalValueKey::appSecondaryActions, m_tamsel.appSecondaryActions(), &Tamsel::setAppSecondaryActions},
    };
    for (const Counter& counter : counters) {
        auto* item = addRow(incremental, QString::fromLatin1(counter.label), QString::number(counter.value), secondary);
        const auto key = counter.key;
        const auto setter = counter.setter;
        addItem(item, QStringLiteral("Increase"), [&tamsel, key] { tamsel.increase(key); });
        addItem(item, QStringLiteral("Reset"), [&tamsel, key, setter] {
            tamsel.defaults().remove(Tamsel::rawValue(key));
            (tamsel.*setter)(0);
        });
    }

    auto* points = section(localizable("Point-in-Time Values"));
    auto* first = addRow(points, QStringLiteral("First App Launch"), dateText(m_tamsel.appFirstLaunchDate()), secondary);
    addItem(first, QStringLiteral("Set Legacy Key"), [&tamsel] {
        tamsel.defaults().set(QStringLiteral("firstAppLaunchDate"), Date::fromComponents(2023, 1, 1).toDateTime());
    });
    addItem(first, QStringLiteral("Set First Launch Date To 10 Days Before"), [&tamsel] {
        tamsel.setAppFirstLaunchDate(tamsel.clock().now().addingTimeInterval(-864000));
    });
    addItem(first, QStringLiteral("Reset"), [&tamsel] {
        tamsel.defaults().remove(Tamsel::rawValue(Tamsel::PointInTimeValueKey::appFirstLaunchDate));
        tamsel.setAppFirstLaunchDate(std::nullopt);
    });
    auto* lastRequest = addRow(points, QStringLiteral("Last App Review Request"), dateText(m_tamsel.appLastReviewRequestDate()), secondary);
    addItem(lastRequest, QStringLiteral("Reset"), [&tamsel] {
        tamsel.defaults().remove(Tamsel::rawValue(Tamsel::PointInTimeValueKey::appLastReviewRequestDate));
        tamsel.setAppLastReviewRequestDate(std::nullopt);
    });
    auto* lastStore = addRow(points, QStringLiteral("Last Store Page Visit"), dateText(m_tamsel.appLastAppStorePresentationDate()), secondary);
    addItem(lastStore, QStringLiteral("Reset"), [&tamsel] {
        tamsel.defaults().remove(Tamsel::rawValue(Tamsel::PointInTimeValueKey::appLastAppStorePresentationDate));
        tamsel.setAppLastAppStorePresentationDate(std::nullopt);
    });
    auto* requestButton = new QPushButton(localizable("Request Review"), points);
    requestButton->setObjectName(QStringLiteral("Request Review"));
    requestButton->setFlat(true);
    connect(requestButton, &QPushButton::clicked, this, [&tamsel] { tamsel.requestReview(); });
    points->layout()->addWidget(requestButton);
    auto* storeButton = new QPushButton(localizable("Present App Store"), points);
    storeButton->setObjectName(QStringLiteral("Present App Store"));
    storeButton->setFlat(true);
    connect(storeButton, &QPushButton::clicked, this, [&tamsel] { tamsel.presentAppStore(); });
    points->layout()->addWidget(storeButton);

    auto* durations = section(localizable("Duration Values"));
    const qint64 active = m_tamsel.appActiveDuration();
    const QString activeText = DurationFormatter::string(double(active)).value_or(QString::number(active));
    auto* activeRow = addRow(durations, QStringLiteral("Active Duration"), activeText, active > 3599 ? green : gray);
    addItem(activeRow, QStringLiteral("Increase +10 min"), [&tamsel] {
        const qint64 now = tamsel.appActiveDuration();
        tamsel.setAppActiveDuration(now > std::numeric_limits<qint64>::max() - 600 ? std::numeric_limits<qint64>::max() : now + 600);
    });
    addItem(activeRow, QStringLiteral("Reset"), [&tamsel] {
        tamsel.defaults().remove(Tamsel::rawValue(Tamsel::DurationValueKey::appActiveDuration));
        tamsel.setAppActiveDuration(0);
    });

    auto* misc = section(localizable("Misc"));
    addRow(misc, QStringLiteral("Used App Builds"), m_tamsel.appUsedBuildVersions().join(QStringLiteral(", ")), primary);
    addRow(misc, QStringLiteral("Reviewed Build Version"), m_tamsel.appReviewedBuildVersion(), primary);

    addConfigRows(section(localizable("Config")));

    auto* actions = section(localizable("Actions"));
    auto* consider = new QPushButton(QStringLiteral("Consider Call To Action"), actions);
    consider->setObjectName(QStringLiteral("Consider Call To Action"));
    consider->setFlat(true);
    connect(consider, &QPushButton::clicked, this, &MacTamselContextView::preview);
    actions->layout()->addWidget(consider);
}

void MacTamselContextView::addConfigRows(QGroupBox* box)
{
    const auto& config = m_tamsel.config();
    if (!config) {
        auto* text = new QLabel(QStringLiteral("Config not set"), box);
        text->setObjectName(QStringLiteral("Config not set"));
        QPalette colours = text->palette();
        colours.setColor(QPalette::WindowText, pink);
        text->setPalette(colours);
        box->layout()->addWidget(text);
        return;
    }
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    auto state = [&](bool passed) { return passed ? secondary : pink; };
    const Date now = m_tamsel.clock().now();
    auto duration = [](double seconds) { return orDash(DurationFormatter::string(seconds)); };
    auto secondsCount = [](double interval) {
        return DurationFormatter::string(double(secondsToward0(interval))).value_or(QLocale().toString(interval));
    };

    auto* embargo = addRow(box, QStringLiteral("Embargo"), config->embargo ? dateText(config->embargo) : QStringLiteral("nil"),
                           state(m_tamsel.checkEmbargo()));
    if (!config->embargo) {
        addText(embargo, QStringLiteral("Embargo not set."));
    } else {
        addText(embargo, QStringLiteral("Embargo Date: ") + dateText(config->embargo));
        addDivider(embargo);
        const double d = now.timeIntervalSince(*config->embargo);
        if (d > 0) addText(embargo, QStringLiteral("Embargo reached."));
        else addText(embargo, QStringLiteral("Time Left: ") + duration(-d));
    }

    auto intervalMenu = [&](QWidget* row, const std::optional<Date>& date, const QString& missing, const QString& prefix, double required) {
        if (!date) {
            addText(row, missing);
            return;
        }
        addText(row, prefix + dateText(date));
        addDivider(row);
        addText(row, QStringLiteral("Elapsed: ") + duration(now.timeIntervalSince(*date)));
        addText(row, QStringLiteral("Required: ") + duration(required));
    };
    auto* firstLaunch = addRow(box, QStringLiteral("Min Time Interval First App Launch"), secondsCount(config->minTimeIntervalSinceFirstAppLaunch),
                               state(m_tamsel.checkMinTimeIntervalSinceFirstAppLaunch()));
    intervalMenu(firstLaunch, m_tamsel.appFirstLaunchDate(), QStringLiteral("Did not found Apps First Launch Date."),
                 QStringLiteral("First App Launch: "), config->minTimeIntervalSinceFirstAppLaunch);
    auto* lastRequest = addRow(box, QStringLiteral("Min Time Interval Review Request"), secondsCount(config->minTimeIntervalSinceLastReviewRequest),
                               state(m_tamsel.checkMinTimeIntervalSinceLastReviewRequest()));
    intervalMenu(lastRequest, m_tamsel.appLastReviewRequestDate(), QStringLiteral("Did not Request Review before."),
                 QStringLiteral("Last Review Request: "), config->minTimeIntervalSinceLastReviewRequest);

    auto* active = addRow(box, QStringLiteral("Min Active Duration"), duration(config->minActiveDuration), state(m_tamsel.checkMinActiveDuration()));
    addText(active, QStringLiteral("Active Duration: ") + duration(double(m_tamsel.appActiveDuration())));
    addText(active, QStringLiteral("Required: ") + duration(config->minActiveDuration));

    struct Minimum { const char* label; const char* current; qint64 value; qint64 minimum; bool passed; };
    const Minimum minimums[] = {
        {"Min App Launches", "App Launches: ", m_tamsel.appLaunches(), config->minAppLaunches, m_tamsel.checkMinAppLaunches()},
        {"Min App Primary Actions", "App Primary Actions: ", m_tamsel.appPrimaryActions(), config->minAppPrimaryActions, m_tamsel.checkMinAppPrimaryActions()},
        {"Min App Secondary Actions", "App Secondary Actions: ", m_tamsel.appSecondaryActions(), config->minAppSecondaryActions, m_tamsel.checkMinAppSecondaryActions()},
    };
    for (const Minimum& minimum : minimums) {
        auto* item = addRow(box, QString::fromLatin1(minimum.label), QString::number(minimum.minimum), state(minimum.passed));
        addText(item, QString::fromLatin1(minimum.current) + QString::number(minimum.value));
        addText(item, QStringLiteral("Required: ") + QString::number(minimum.minimum));
    }
    addRow(box, QStringLiteral("Restrictiveness"), restrictivenessText(config->restrictiveness), secondary);
}

} // namespace tamsel
