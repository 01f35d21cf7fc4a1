#pragma once
// Views on the offscreen platform: the first-launch fixture, a dark palette,
// an alert presenter that answers at once, and screenshots saved to
// GLYPHARY_SCREENSHOT_DIR when it is set.
#include "LumbraFixture.h"

#include "Lumbra/AlertPresenter.h"
#include "Lumbra/DeclineAlert.h"
#include "Lumbra/MacAssistantMainView.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QStyle>
#include <QWidget>

namespace lumbratest {

inline QPalette darkPalette()
{
    QPalette p = QApplication::style()->standardPalette();
    const QColor text(0xec, 0xec, 0xee);
    p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2e));
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x20));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3d));
    p.setColor(QPalette::ButtonText, text);
    return p;
}

class AnsweringPresenter : public lumbra::AlertPresenter {
public:
    void present(const lumbra::DeclineAlert& alert, QWidget* window, std::function<void(int)> completion) override
    {
        shown.append(alert.messageText());
        windows.append(window);
        if (completion) completion(answer);
    }
    QStringList shown;
    QList<QWidget*> windows;
    int answer = 0;
};

// The assistant on one of its steps, shown in a window that is active.
struct ShownAssistant {
    ShownAssistant(lumbra::Lumbra& state, int stepIndex) : view((state.setCurrentStepIndex(stepIndex), state), &host)
    {
        host.resize(view.size());
        host.show();
        QApplication::setActiveWindow(&host);
    }
    template <class Step>
    Step* step() const
    {
        return qobject_cast<Step*>(view.currentStep());
    }
    QWidget host;
    lumbra::MacAssistantMainView view;
};

inline void saveScreenshot(QWidget& widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("GLYPHARY_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    widget.grab().save(dir + "/" + name + ".png");
}

} // namespace lumbratest
