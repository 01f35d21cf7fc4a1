#pragma once
// The diagnostic form "Context Analysis": everything the review-request
// decision looks at, with menus to change the stored values, the requirement
// state of each configured limit and the current prediction score. The form is
// built once; each row is updated in place when the recorder publishes a change,
// so a row's open menu survives every update. While shown it previews the
// decision on appearance and every 10 seconds.
#include "Statistics/PredictionImpact.h"
#include "Statistics/Tamsel.h"

#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QVBoxLayout;

namespace tamsel {

class MacFormLabelValueRowItem;

class MacTamselContextView : public QWidget {
    Q_OBJECT
public:
    explicit MacTamselContextView(Tamsel& tamsel, QWidget* parent = nullptr);

    const QTimer& timer() const { return m_timer; }
    // The delay of the previews it starts (1000 ms).
    void setPreviewDelay(std::chrono::milliseconds delay) { m_previewDelay = delay; }

    QLabel* scoreLabel() const { return m_score; }
    MacFormLabelValueRowItem* row(const QString& label) const;
    QStringList sectionTitles() const;

    static QColor impactColor(PredictionImpact impact);
    static QString batteryText(float level);
    static QColor batteryColor(float level);
    static QString restrictivenessText(TamselConfig::ConsiderationRestrictiveness restrictiveness);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // A line of a text-only menu; none is a divider.
    using MenuLine = std::optional<QString>;

    void build();
    void bindToTamsel();
    void buildDeviceAndTimeSections();
    void buildIncrementalSection();
    void buildPointInTimeSection();
    void buildDurationSection();
    void buildMiscSection();
    void buildConfigSection();
    void buildActionsSection();
    QGroupBox* section(const QString& title);
    // A flat button at the end of the section, running the effect when clicked.
    void addButton(QGroupBox* box, const QString& name, const QString& title, std::function<void()> effect);
    MacFormLabelValueRowItem* addRow(QWidget* container, const QString& label);
    QString dateText(const std::optional<Date>& date) const;
    static void setMenuLines(QWidget* row, const QList<MenuLine>& lines);

    // One tick of the 10-second timer: a preview and the clock read again.
    void tick();
    void preview();
    void updateScore();
    void updateBattery();
    void updateTime();
    void updateCounters();
    void updateDates();
    void updateDuration();
    void updateMisc();
    void updateConfig();

    Tamsel& m_tamsel;
    QTimer m_timer;
    std::chrono::milliseconds m_previewDelay{1000};
    QLabel* m_score = nullptr;
    QWidget* m_form = nullptr;
    QVBoxLayout* m_formLayout = nullptr;

    MacFormLabelValueRowItem* m_battery = nullptr;
    MacFormLabelValueRowItem* m_hour = nullptr;
    MacFormLabelValueRowItem* m_weekday = nullptr;
    MacFormLabelValueRowItem* m_launches = nullptr;
    MacFormLabelValueRowItem* m_primaryActions = nullptr;
    MacFormLabelValueRowItem* m_secondaryActions = nullptr;
    MacFormLabelValueRowItem* m_firstLaunch = nullptr;
    MacFormLabelValueRowItem* m_lastReviewRequest = nullptr;
    MacFormLabelValueRowItem* m_lastStoreVisit = nullptr;
    MacFormLabelValueRowItem* m_activeDuration = nullptr;
    MacFormLabelValueRowItem* m_usedBuilds = nullptr;
    MacFormLabelValueRowItem* m_reviewedBuild = nullptr;
    QLabel* m_configNotSet = nullptr;
    QWidget* m_configRows = nullptr;
    MacFormLabelValueRowItem* m_embargo = nullptr;
    MacFormLabelValueRowItem* m_minFirstLaunch = nullptr;
    MacFormLabelValueRowItem* m_minLastRequest = nullptr;
    MacFormLabelValueRowItem* m_minActiveDuration = nullptr;
    MacFormLabelValueRowItem* m_minLaunches = nullptr;
    MacFormLabelValueRowItem* m_minPrimaryActions = nullptr;
    MacFormLabelValueRowItem* m_minSecondaryActions = nullptr;
    MacFormLabelValueRowItem* m_restrictiveness = nullptr;
};

} // namespace tamsel
