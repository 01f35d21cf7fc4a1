#pragma once
// The launch assistant as a sheet over a main window: a window-modal dialog of
// fixed size 580 x 460 that neither Escape nor the window's close button
// dismisses; it closes only when the assistant is finished (Lumbra's
// presentAssistant turns false) or the application quits.
#include <QDialog>
#include <QPointer>
#include <functional>

namespace lumbra {

class Lumbra;
class MacAssistantMainView;

class AssistantSheet : public QDialog {
    Q_OBJECT
public:
    AssistantSheet(Lumbra& lumbra, QWidget* mainWindow);

    MacAssistantMainView* mainView() const { return m_view; }

    // Shows the sheet over the window now when the assistant is to be shown,
    // and each time it is asked for later; one sheet at a time. The binding
    // lasts as long as the window. Each new sheet is handed to prepare before it
    // shows (the application gives it its quit key there).
    static void bind(Lumbra& lumbra, QWidget* mainWindow, std::function<void(AssistantSheet&)> prepare = {});
    // The sheet shown over a window, if any.
    static AssistantSheet* shownOver(const QWidget* mainWindow);

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Lumbra& m_lumbra;
    MacAssistantMainView* m_view;
    // The application is quitting: the sheet closes with the other windows.
    bool m_quitting = false;
};

} // namespace lumbra
