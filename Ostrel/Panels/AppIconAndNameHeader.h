#pragma once
// The icon-and-name block of the framework's about view and onboarding
// screens: window material with a perspective dot pattern (tiled dots with
// reduced motion, nothing with reduced motion and increased contrast), and
// over it the flippable icon at 128, an optional small-caps caption, the name
// (with the version beside it in some cases) and a line with version and
// build, closed by a divider. Which lines show follows from the texts given:
// with a build, the version line shows and neither caption nor version beside
// the name; without one, the caption shows when given and the version beside
// the name unless it is exactly "1".
#include <QImage>
#include <QWidget>
#include <optional>

class QLabel;
class QLayout;

namespace ostrel {

class FlippableAppIcon;

class AppIconAndNameHeader : public QWidget {
    Q_OBJECT
public:
    AppIconAndNameHeader(std::optional<QImage> appIcon, std::optional<QImage> appIconBackside, std::optional<QString> caption,
        QString appName, std::optional<QString> appVersion, std::optional<QString> appBuild, QWidget* parent = nullptr);

    QLabel* captionLabel() const { return m_caption; }
    QLabel* nameLabel() const { return m_name; }
    QLabel* versionBesideName() const { return m_versionBeside; }
    QLabel* versionLine() const { return m_versionLine; }
    FlippableAppIcon* icon() const { return m_icon; }

    // The build number's opacity against the rest of the version line.
    static constexpr double buildOpacity = 0.76;

    enum class Pattern { perspective, tiledDots, none };
    Pattern pattern() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QLabel* buildCaption(const QString& caption);
    QLayout* buildNameRow(const QString& appName, const std::optional<QString>& versionBeside);
    QLabel* buildVersionLine(const std::optional<QString>& appVersion, const QString& appBuild);
    void restyle();
    FlippableAppIcon* m_icon;
    QLabel* m_caption = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_versionBeside = nullptr;
    QLabel* m_versionLine = nullptr;
    QString m_versionHtml; // the version part of the line, before the build
    QString m_build;
};

} // namespace ostrel
