/*
 * Shows a mail as plain text, with one button to copy it and one to close. The static text()
 * builds the string, the constructor puts it in the field, and the copy button reads it back from
 * there, so the copy matches what is shown. present() opens a dialog that cleans up after itself;
 * one built directly is left to its parent or creator to delete.
 */
#include "Ostrel/Panels/MailFallbackDialog.h"

#include "Ostrel/Foundation/Corvale.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ostrel {

QString MailFallbackDialog::text(const MailComposer::Mail& mail)
{
    // The trailer's lone carriage return would not show as a line break.
    QString body = mail.body;
    // The pairs go first: replacing lone carriage returns before them would turn each pair into
    // two line breaks. Recipient and subject are passed on as they are.
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return QStringLiteral("To: ") + mail.recipient + QStringLiteral("\nSubject: ") + mail.subject + QStringLiteral("\n\n") + body;
}

MailFallbackDialog::MailFallbackDialog(const MailComposer::Mail& mail, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("mailFallbackDialog"));
    const QString title = localized(QStringLiteral("mail_not_opened"));
    setWindowTitle(title);
    setAccessibleName(title);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(title, this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setWordWrap(true);
    layout->addWidget(heading);
    auto* info = new QLabel(localized(QStringLiteral("mail_not_opened_info")), this);
    info->setWordWrap(true);
    layout->addWidget(info);

    m_text = new QPlainTextEdit(text(mail), this);
    m_text->setObjectName(QStringLiteral("mailText"));
    m_text->setReadOnly(true);
    // Comes after setReadOnly(), which sets interaction flags of its own and would overwrite
    // these.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setAccessibleName(title);
    m_text->setMinimumSize(420, 160);
    layout->addWidget(m_text, 1);

    auto* buttons = new QDialogButtonBox(this);
    // ActionRole leaves the dialog open after copying, while the close button's RejectRole makes
    // the box emit rejected(), which leads to reject().
    m_copy = buttons->addButton(localized(QStringLiteral("copy")), QDialogButtonBox::ActionRole);
    m_copy->setObjectName(QStringLiteral("copyMail"));
    m_copy->setAccessibleName(m_copy->text());
    QPushButton* close = buttons->addButton(localized(QStringLiteral("close")), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("closeMail"));
    close->setAccessibleName(close->text());
    close->setDefault(true);
    connect(m_copy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(m_text->toPlainText()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

MailFallbackDialog* MailFallbackDialog::present(const MailComposer::Mail& mail)
{
    auto* dialog = new MailFallbackDialog(mail, QApplication::activeWindow());
    // The dialog is shown without blocking and deleted on closing, so a caller that keeps the
    // returned pointer needs a guarded one such as QPointer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

} // namespace ostrel
