#pragma once
// The diagnostic form "Context Analysis": everything the review-request
// decision looks at, with menus to change the stored values, the requirement
// state of each configured limit and the current prediction score. While shown
// it previews the decision on appearance and every 10 seconds.
#include "Statistics/PredictionImpact.h"
#include "Statistics/Tamsel.h"

#include <QTimer>
#include <QWidget>
#include <chrono>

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

    // Rebuilds the form from the recorder's values and the clock now.
    void refresh();
    // One tick of the 10-second timer.
    void tick();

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
    QGroupBox* section(const QString& title);
    MacFormLabelValueRowItem* addRow(QGroupBox* box, const QString& label, const QString& value, const QColor& colour);
    void addConfigRows(QGroupBox* box);
    QString dateText(const std::optional<Date>& date) const;
    void preview();
    void scheduleRefresh();

    Tamsel& m_tamsel;
    QTimer m_timer;
    std::chrono::milliseconds m_previewDelay{1000};
    QLabel* m_score = nullptr;
    QWidget* m_form = nullptr;
    QVBoxLayout* m_formLayout = nullptr;
    bool m_refreshPending = false;
};

} // namespace tamsel
