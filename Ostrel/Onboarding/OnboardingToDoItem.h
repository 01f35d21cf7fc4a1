#pragma once
// One suggestion of the onboarding window: a symbol (with an optional warning
// badge over its bottom-right corner), a bold claim followed by its
// explanation (at most three lines), a tooltip, and an action that a click,
// Space or Return runs. The icon brightens while the pointer is over the row
// (not with reduced motion); with increased contrast it is always opaque.
#include <QUuid>
#include <QWidget>
#include <functional>

class QLabel;

namespace ostrel {

struct OnboardingToDoItemData {
    OnboardingToDoItemData(QString systemImageName, QString claim, QString text, QString helpText, bool showsBadge, std::function<void()> action);
    QUuid id;
    QString systemImageName;
    QString claim;
    QString text;
    QString helpText;
    bool showsBadge;
    std::function<void()> action;
};

class OnboardingToDoItem : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool isHovering READ isHovering NOTIFY isHoveringChanged)
public:
    static constexpr int iconSide = 42;

    OnboardingToDoItem(OnboardingToDoItemData data, double edgePadding, QWidget* parent = nullptr);

    const OnboardingToDoItemData& data() const { return m_data; }
    bool isHovering() const { return m_hovering; }
    double iconOpacity() const;
    QLabel* label() const { return m_label; }
    // The icon's frame and, with a badge, the badge's, in the row's coordinates.
    QRectF iconFrame() const;
    QRectF badgeFrame() const;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    void isHoveringChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void hover(bool on);
    void restyle();

    OnboardingToDoItemData m_data;
    double m_edgePadding;
    QLabel* m_label;
    bool m_hovering = false;
    bool m_pointerInside = false;
    double m_highlight = 0;
};

} // namespace ostrel
