#pragma once
// The framework's ready-made about panel, 342 pixels wide: the icon-and-name
// header (274 high) with an optional small button in its top trailing
// corner, an optional claim, a column of large buttons (the acknowledgements
// button first when there is a text for its sheet), and a footer line (the
// application's copyright entry, else an en dash) that turns over to show the
// framework's logo while the pointer is over it. It configures its window:
// close button only, movable by its background, not restorable, kept centred
// at its width. makeAboutWindow builds the bare window it is meant for.
#include <QImage>
#include <QUuid>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QLayout;
class QPushButton;
class QToolButton;

namespace ostrel {

class AppIconAndNameHeader;

class AboutView : public QWidget {
    Q_OBJECT
public:
    struct ButtonConfig {
        ButtonConfig(QString title, QString systemImage, std::function<void()> action);
        QUuid id;
        QString title;
        QString systemImage;
        std::function<void()> action;
        // Only the identifier counts: separately made configurations differ.
        bool operator==(const ButtonConfig& other) const { return id == other.id; }
    };
    struct AcknowledgementsConfig {
        QString title;
        QString content;
        QString dismissButtonTitle;
    };

    static constexpr int fixedWidth = 342;
    static constexpr int headerHeight = 274;

    AboutView(std::optional<QImage> appIcon, std::optional<QImage> appIconBackside, QString appName, QString appVersion, QString appBuild,
        std::optional<QString> claim, std::optional<ButtonConfig> titleBarButtonConfig, std::optional<QList<ButtonConfig>> contentButtonConfigs,
        std::optional<AcknowledgementsConfig> acknowledgementConfig, QWidget* parent = nullptr);

    // The footer's text: "NSHumanReadableCopyright" of the main bundle when it is text, else an en dash.
    static QString footerLine();

    AppIconAndNameHeader* header() const { return m_header; }
    QToolButton* titleBarButton() const { return m_titleButton; }
    QLabel* claimLabel() const { return m_claim; }
    QList<QPushButton*> contentButtons() const { return m_buttons; }
    QWidget* footer() const { return m_footer; }
    bool showsAcknowledgements() const { return m_showAcknowledgements; }
    void setShowAcknowledgements(bool shows);

    bool titleButtonHovering() const { return m_titleButtonHovering; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildLowerPart(const std::optional<QString>& claim, const std::optional<QList<ButtonConfig>>& contentButtonConfigs);
    QLabel* buildClaim(const QString& claim, QWidget* lower);
    QLayout* buildContentButtons(const std::optional<QList<ButtonConfig>>& contentButtonConfigs, QWidget* lower);
    void buildTitleBarButton(const ButtonConfig& titleBarButtonConfig);
    void restyle();
    std::optional<AcknowledgementsConfig> m_acknowledgementConfig;
    AppIconAndNameHeader* m_header;
    QToolButton* m_titleButton = nullptr;
    QLabel* m_claim = nullptr;
    QList<QPushButton*> m_buttons;
    QWidget* m_footer = nullptr;
    bool m_showAcknowledgements = false;
    bool m_titleButtonHovering = false;
    QString m_titleButtonSymbol;
    QWidget* m_sheet = nullptr;
};

size_t qHash(const AboutView::ButtonConfig& config, size_t seed = 0);

// A bare about window: identifier "aboutWindow", no title text (the name is its
// accessible title), close button only, movable by its background, kept after
// closing, not restorable; its content is an EmptyAboutNSView. Not shown.
QWidget* makeAboutWindow(const QString& appName);

} // namespace ostrel
