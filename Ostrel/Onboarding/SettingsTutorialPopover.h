#pragma once
// A step-by-step tutorial panel, 540 pixels wide, that a host shows as a popup
// anchored to one of its controls: the headline, the step titles joined by
// arrows, one numbered segment per step, and the selected step's picture; a
// click on the picture (or Space/Return on it) goes to the next step, back to
// the first after the last; Left and Right move between the segments. No
// steps give the headline alone; an index outside the steps starts at the
// nearest step.
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class QButtonGroup;
class QLabel;
class QLayout;
class QToolButton;

namespace ostrel {

class SettingsTutorialPopover : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int selectedStep READ selectedStep WRITE setSelectedStep NOTIFY selectedStepChanged)
public:
    static constexpr int fixedWidth = 540;

    struct TutorialStep {
        TutorialStep(QString localizedTitle, QString imageName) : title(std::move(localizedTitle)), imageName(std::move(imageName)) {}
        QString title;
        // A picture of the host: a path, a Qt resource, or a name in its bundle's "Images" folder (.png or .svg).
        QString imageName;
        bool operator==(const TutorialStep& other) const = default;
    };

    SettingsTutorialPopover(QString localizedHeadline, QList<TutorialStep> steps, int selectedIndex, QWidget* parent = nullptr);

    // The step after the current one, the first after the last; 0 without steps.
    static int nextStep(int current, int count);
    // The index clamped into the steps (0 without steps).
    static int clampedStep(int index, int count);
    // The picture of a step's image name (null when none is found).
    static QImage image(const QString& imageName);

    int selectedStep() const { return m_selected; }
    void setSelectedStep(int index);
    void advance();
    const QList<TutorialStep>& steps() const { return m_steps; }
    QString stepStripText() const;
    QList<QToolButton*> segments() const { return m_segments; }
    QToolButton* pictureButton() const { return m_picture; }

    // Shows the panel as a popup below the control's centre (above it when the screen has no room below).
    void showAnchored(QWidget* anchor);

signals:
    void selectedStepChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildStepPicker(QWidget* header);
    QLayout* buildPicture();
    void refresh();
    void paintSegments();

    QString m_headline;
    QList<TutorialStep> m_steps;
    int m_selected = 0;
    QList<QToolButton*> m_segments;
    QButtonGroup* m_group;
    QToolButton* m_picture = nullptr;
};

size_t qHash(const SettingsTutorialPopover::TutorialStep& step, size_t seed = 0);

} // namespace ostrel
