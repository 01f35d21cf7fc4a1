#pragma once
// A small sheet over its host window for renaming one thing: the title, the
// current name, a field prefilled with it, and Cancel (Escape) and Rename
// (Return). Rename with an empty field does nothing and the sheet stays; any
// other text, exactly as typed (spaces and the unchanged name included), goes
// to the callback once and the sheet closes. Cancel closes it without a call.
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QLayout;
class QPushButton;
class QVBoxLayout;

namespace ostrel {

class MacRenameSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 340;

    MacRenameSheet(const QString& localizedTitle, const QString& currentName, const QString& localizedTextFieldPlaceholder,
        std::function<void(const QString&)> renameAction, QWidget* host = nullptr);

    // Opens a sheet over the host's window, deleted when it closes.
    static MacRenameSheet* present(QWidget* host, const QString& localizedTitle, const QString& currentName,
        const QString& localizedTextFieldPlaceholder, std::function<void(const QString&)> renameAction);

    QString textFieldValue() const;
    QLineEdit* textField() const { return m_field; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* renameButton() const { return m_rename; }

public slots:
    void rename();
    void cancel();
    // Every close (Cancel, Escape, the host's own) ends the sheet: nothing calls back afterwards.
    void done(int result) override;

private:
    void addTitleAndCurrentName(QVBoxLayout* column, const QString& localizedTitle, const QString& currentName);
    void addField(QVBoxLayout* column, const QString& currentName, const QString& localizedTextFieldPlaceholder);
    QLayout* buildButtons();

    std::function<void(const QString&)> m_renameAction;
    QLabel* m_title;
    QLabel* m_currentName;
    QLineEdit* m_field;
    QPushButton* m_cancel;
    QPushButton* m_rename;
    bool m_finished = false;
};

} // namespace ostrel
