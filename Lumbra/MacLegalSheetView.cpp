/*
 * Turns a kind into a page of legal text with a heading and a done button. titleKey() and text()
 * supply the two parts, and the constructor places them in a navigation wrapper. The view closes
 * nothing itself: it emits dismiss(), which present() connects to the dialog it creates, so a view
 * placed anywhere else needs its own handler.
 */
#include "Lumbra/MacLegalSheetView.h"

#include "Lumbra/LegalTextBrowser.h"
#include "Lumbra/Lumbra.h"
#include "Lumbra/MacAssistantBottomBarView.h"
#include "Lumbra/MacAssistantNavigationWrapper.h"
#include "Lumbra/Module.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace lumbra {

QString MacLegalSheetView::titleKey(Kind kind)
{
    switch (kind) {
    case Kind::termsOfUse: return QStringLiteral("terms_of_use");
    case Kind::privacyPolicy: return QStringLiteral("privacy");
    case Kind::acknowledgements: return QStringLiteral("acknowledgements");
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new kind is not handled above.
    return {};
}

std::optional<QString> MacLegalSheetView::text(Kind kind)
{
    switch (kind) {
    case Kind::termsOfUse: return Lumbra::defaultTermsOfUse();
    case Kind::privacyPolicy: return Lumbra::defaultPrivacyPolicy();
    case Kind::acknowledgements: return Lumbra::defaultAcknowledgements();
    }
    return std::nullopt;
}

MacLegalSheetView::MacLegalSheetView(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    setObjectName(QStringLiteral("legalSheetView"));
    setFixedSize(fixedWidth, fixedHeight);
    const std::optional<QString> body = text(kind);
    // Stays null when there is no text, and so does m_text; the wrapper then gets no content and
    // textView() returns null.
    QWidget* content = nullptr;
    if (body) {
        m_text = new LegalTextBrowser(body, LegalTextBrowser::Frame::sheet);
        m_text->setObjectName(QStringLiteral("legalText"));
        content = m_text;
    }
    m_done = MacAssistantBottomBarView::prominentButton(localized(QStringLiteral("done")), this);
    m_done->setObjectName(QStringLiteral("done"));
    connect(m_done, &QPushButton::clicked, this, &MacLegalSheetView::dismiss);
    m_wrapper = new MacAssistantNavigationWrapper(titleKey(kind), nullptr, m_done, nullptr, content, this);
    m_wrapper->setGeometry(rect());
}

void MacLegalSheetView::resizeEvent(QResizeEvent*) { m_wrapper->setGeometry(rect()); }

QDialog* MacLegalSheetView::present(Kind kind, QWidget* parent)
{
    QWidget* window = parent ? parent->window() : nullptr;
    auto* sheet = new QDialog(window, Qt::Sheet);
    sheet->setObjectName(QStringLiteral("legalSheet"));
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // Without a window there is nothing for the sheet to be modal to, so it blocks the whole
    // application instead.
    sheet->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    sheet->setWindowTitle(localized(titleKey(kind)));
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new MacLegalSheetView(kind, sheet);
    layout->addWidget(view);
    sheet->setFixedSize(fixedWidth, fixedHeight);
    connect(view, &MacLegalSheetView::dismiss, sheet, &QDialog::accept);
    // open() returns at once, so the dialog lives on the heap and the caller learns of its closing
    // by signal.
    sheet->open();
    return sheet;
}

} // namespace lumbra
