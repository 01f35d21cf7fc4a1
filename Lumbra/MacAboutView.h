#pragma once
// The package's about view, 340 pixels wide and as tall as its content: a
// header on the step shading and the moving dots with the flippable icon, the
// application's name and its version with the build number in a small
// capsule; a divider; a footer with a button for each legal text that loaded
// (terms of use, privacy policy, acknowledgements, each opening its sheet) and
// the flipping copyright line; a star button in the top trailing corner that
// runs the host's action. Dragging its background moves its window.
#include "Platform/Bundle.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QLayout;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace lumbra {

class MacAboutCopyrightView;
class MovingImageEffect;

class MacAboutView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool presentsTermsOfUse READ presentsTermsOfUse WRITE setPresentsTermsOfUse NOTIFY presentsTermsOfUseChanged)
    Q_PROPERTY(bool presentsPrivacyPolicy READ presentsPrivacyPolicy WRITE setPresentsPrivacyPolicy NOTIFY presentsPrivacyPolicyChanged)
    Q_PROPERTY(bool presentsAcknowledgements READ presentsAcknowledgements WRITE setPresentsAcknowledgements NOTIFY presentsAcknowledgementsChanged)
public:
    static constexpr int fixedWidth = 340;
    static constexpr int headerHeight = 280;

    explicit MacAboutView(std::function<void()> reviewButtonAction, const platform::Bundle& bundle = platform::Bundle::main(),
        QWidget* parent = nullptr);

    // The texts the version line shows: the short version ("–" when missing) and the build ("" when missing).
    static QString versionText(const platform::Bundle& bundle);
    static QString buildText(const platform::Bundle& bundle);
    static std::optional<QString> copyrightText(const platform::Bundle& bundle);

    bool presentsTermsOfUse() const { return m_presentsTermsOfUse; }
    void setPresentsTermsOfUse(bool presents);
    bool presentsPrivacyPolicy() const { return m_presentsPrivacyPolicy; }
    void setPresentsPrivacyPolicy(bool presents);
    bool presentsAcknowledgements() const { return m_presentsAcknowledgements; }
    void setPresentsAcknowledgements(bool presents);

    QLabel* nameLabel() const { return m_name; }
    QLabel* buildLabel() const { return m_build; }
    QWidget* header() const { return m_header; }
    QWidget* footer() const { return m_footer; }
    QToolButton* reviewButton() const { return m_review; }
    QList<QPushButton*> legalButtons() const;
    MacAboutCopyrightView* copyrightView() const { return m_copyright; }

    // The about window's configuration: only a close button, movable by its
    // background, never restored at the next launch.
    static void configureWindow(QWidget* window);
    // A configured about window holding the view, sized to it; the caller shows it.
    static QWidget* makeAboutWindow(std::function<void()> reviewButtonAction);

signals:
    void presentsTermsOfUseChanged(bool presents);
    void presentsPrivacyPolicyChanged(bool presents);
    void presentsAcknowledgementsChanged(bool presents);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* makeHeader(const platform::Bundle& bundle, bool dark);
    QLayout* makeVersionLine(const platform::Bundle& bundle);
    QWidget* makeFooter(const platform::Bundle& bundle);
    QPushButton* makeLegalButton(QVBoxLayout* buttons, const QString& key, bool present, void (MacAboutView::*setter)(bool),
        bool (MacAboutView::*getter)() const);
    void makeReviewButton();
    void presentSheet(int kind, bool presents);
    void restyle();

    std::function<void()> m_reviewButtonAction;
    bool m_presentsTermsOfUse = false;
    bool m_presentsPrivacyPolicy = false;
    bool m_presentsAcknowledgements = false;
    QWidget* m_header = nullptr;
    QWidget* m_headerBackground = nullptr;
    MovingImageEffect* m_moving = nullptr;
    QWidget* m_footer = nullptr;
    QLabel* m_name = nullptr;
    QList<QLabel*> m_versionLabels;
    QLabel* m_build = nullptr;
    QToolButton* m_review = nullptr;
    QPushButton* m_terms = nullptr;
    QPushButton* m_privacy = nullptr;
    QPushButton* m_acknowledgements = nullptr;
    MacAboutCopyrightView* m_copyright = nullptr;
    QPointer<QWidget> m_sheets[3];
};

} // namespace lumbra
