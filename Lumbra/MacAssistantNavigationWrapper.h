#pragma once
// The frame of an assistant page or legal sheet: its content fills the whole
// area, and over it lie the sheet title bar along the top edge and the bottom
// bar along the foot, so that content can scroll beneath both.
#include <QWidget>
#include <optional>

namespace lumbra {

class MacAssistantBottomBarView;
class MacSheetTitleBarView;

class MacAssistantNavigationWrapper : public QWidget {
    Q_OBJECT
public:
    // A slot given nullptr stays empty; a wrapper without a title shows no title bar.
    MacAssistantNavigationWrapper(std::optional<QString> title, QWidget* leading, QWidget* centred, QWidget* trailing,
        QWidget* content, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }
    MacSheetTitleBarView* titleBar() const { return m_titleBar; }
    MacAssistantBottomBarView* bottomBar() const { return m_bottomBar; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    QWidget* m_content;
    MacSheetTitleBarView* m_titleBar;
    MacAssistantBottomBarView* m_bottomBar;
};

} // namespace lumbra
