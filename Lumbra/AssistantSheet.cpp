#include "Lumbra/AssistantSheet.h"

#include "Lumbra/Lumbra.h"
#include "Lumbra/MacAssistantMainView.h"
#include "Lumbra/MacAssistantStep.h"
#include "Lumbra/Module.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace lumbra {

AssistantSheet::AssistantSheet(Lumbra& lumbra, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_lumbra(lumbra), m_view(new MacAssistantMainView(lumbra, this))
{
    setObjectName(QStringLiteral("assistantSheet"));
    // "Welcome to Glyphary": the window list and screen readers name it so.
    setWindowTitle(localized(QStringLiteral("welcome_to")) + u' ' + applicationName(platform::Bundle::main()));
    setAccessibleName(windowTitle());
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(mainWindow ? Qt::WindowModal : Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFixedSize(MacAssistantMainView::fixedWidth, MacAssistantMainView::fixedHeight);
    connect(&lumbra, &Lumbra::presentAssistantChanged, this, [this](bool present) {
        if (!present) accept();
    });
    // The application's quit closes every window first; a refusing sheet would cancel it.
    QCoreApplication::instance()->installEventFilter(this);
}

bool AssistantSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
        m_quitting = true;
        // A quit another window refused leaves the sheet as it was.
        QTimer::singleShot(0, this, [this] { m_quitting = false; });
    }
    return QDialog::eventFilter(watched, event);
}

void AssistantSheet::reject()
{
    // Only finishing the assistant closes it, or the application's quit (a dialog's close rejects it).
    if (!m_lumbra.presentAssistant() || m_quitting) QDialog::reject();
}

void AssistantSheet::closeEvent(QCloseEvent* event)
{
    if (m_lumbra.presentAssistant() && !m_quitting) event->ignore();
    else QDialog::closeEvent(event);
}

void AssistantSheet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

AssistantSheet* AssistantSheet::shownOver(const QWidget* mainWindow)
{
    if (!mainWindow) return nullptr;
    for (auto* sheet : mainWindow->findChildren<AssistantSheet*>(Qt::FindDirectChildrenOnly))
        if (sheet->isVisible()) return sheet;
    return nullptr;
}

void AssistantSheet::bind(Lumbra& lumbra, QWidget* mainWindow, std::function<void(AssistantSheet&)> prepare)
{
    QPointer<QWidget> window(mainWindow);
    auto present = [&lumbra, window, prepare](bool shown) {
        if (!shown || !window || shownOver(window)) return;
        auto* sheet = new AssistantSheet(lumbra, window);
        if (prepare) prepare(*sheet);
        sheet->open();
    };
    QObject::connect(&lumbra, &Lumbra::presentAssistantChanged, mainWindow, present);
    // Once the window is up: a sheet needs a shown window to sit on.
    QTimer::singleShot(0, mainWindow, [&lumbra, present] { present(lumbra.presentAssistant()); });
}

} // namespace lumbra
