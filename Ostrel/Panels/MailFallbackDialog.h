#pragma once
// Shown when no mail program took a prepared mail: the address, the subject
// and the text in a read-only field the user can select from, a button that
// copies all of it to the clipboard, and Close.
#include "Ostrel/Foundation/MailComposer.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace ostrel {

class MailFallbackDialog : public QDialog {
    Q_OBJECT
public:
    explicit MailFallbackDialog(const MailComposer::Mail& mail, QWidget* parent = nullptr);

    // "To: <recipient>", "Subject: <subject>", an empty line and the body.
    static QString text(const MailComposer::Mail& mail);
    // Opens one over the active window (or alone); it deletes itself when closed.
    static MailFallbackDialog* present(const MailComposer::Mail& mail);

    QPlainTextEdit* textField() const { return m_text; }
    QPushButton* copyButton() const { return m_copy; }

private:
    QPlainTextEdit* m_text;
    QPushButton* m_copy;
};

} // namespace ostrel
