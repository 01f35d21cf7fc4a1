/*
 * Builds a window-modal sheet from labels, a prefilled field and two buttons, then routes their
 * signals to rename and cancel. A successful rename passes the field's text to the callback and
 * accepts; cancel rejects; both end in done. m_finished is shared by rename and done and is not
 * reset, so a sheet serves for one use. The build helpers must run before the signals are
 * connected, because they create the widgets.
 */
#include "Ostrel/Panels/MacRenameSheet.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/FontSpec.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ostrel {

MacRenameSheet::MacRenameSheet(const QString& localizedTitle, const QString& currentName, const QString& localizedTextFieldPlaceholder,
    std::function<void(const QString&)> renameAction, QWidget* host)
    : QDialog(host ? host->window() : nullptr, Qt::Sheet), m_renameAction(std::move(renameAction))
{
    setObjectName(QStringLiteral("renameSheet"));
    setWindowModality(Qt::WindowModal);
    setWindowTitle(localizedTitle);
    setAccessibleName(localizedTitle);
    setFixedWidth(sheetWidth);
    // Starts from the overrides already set on the sheet and changes the control size alone, so
    // the others survive the write back.
    EnvironmentOverrides overrides = environmentOverrides(this);
    overrides.controlSize = ControlSize::large;
    setEnvironmentOverrides(this, overrides);

    // The title, the current name and the field over Cancel and Rename.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(3);
    // Ties the dialog to the layout's size hint, so the user cannot resize it and it follows its
    // contents.
    column->setSizeConstraint(QLayout::SetFixedSize);
    addTitleAndCurrentName(column, localizedTitle, currentName);
    addField(column, currentName, localizedTextFieldPlaceholder);
    column->addLayout(buildButtons());

    connect(m_cancel, &QPushButton::clicked, this, &MacRenameSheet::cancel);
    connect(m_rename, &QPushButton::clicked, this, &MacRenameSheet::rename);
    // Return in the field reaches the dialog's default button; the field itself
    // submits only when that does not happen, and the finished flag keeps one activation from calling twice.
    connect(m_field, &QLineEdit::returnPressed, this, &MacRenameSheet::rename);
    // With the whole name selected and the field focused, typing replaces the old name at once.
    m_field->selectAll();
    m_field->setFocus();
}

void MacRenameSheet::addTitleAndCurrentName(QVBoxLayout* column, const QString& localizedTitle, const QString& currentName)
{
    m_title = new QLabel(localizedTitle, this);
    m_title->setObjectName(QStringLiteral("renameTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(FontSpec::textStyle(TextStyle::title3).withWeight(QFont::DemiBold).font());
    column->addWidget(m_title);

    m_currentName = new QLabel(currentName, this);
    m_currentName->setObjectName(QStringLiteral("renameCurrentName"));
    m_currentName->setTextFormat(Qt::PlainText);
    m_currentName->setAlignment(Qt::AlignCenter);
    // Reads m_currentName when it runs, so the label must exist first. It is called once directly
    // for the initial colour and also given to the watcher as its callback, so the colour can be
    // resolved again for a new environment.
    auto secondary = [this] {
        QPalette palette = m_currentName->palette();
        palette.setColor(QPalette::WindowText, Color::system(SystemColor::secondary).resolve(m_currentName));
        m_currentName->setPalette(palette);
    };
    secondary();
    new EnvironmentWatcher(m_currentName, secondary);
    column->addWidget(m_currentName);
}

void MacRenameSheet::addField(QVBoxLayout* column, const QString& currentName, const QString& localizedTextFieldPlaceholder)
{
    m_field = new QLineEdit(currentName, this);
    m_field->setObjectName(QStringLiteral("renameField"));
    m_field->setPlaceholderText(localizedTextFieldPlaceholder);
    m_field->setAccessibleName(localizedTextFieldPlaceholder);
    m_field->setFont(FontSpec::textStyle(TextStyle::body).withWeight(QFont::DemiBold).font());
    m_field->setMinimumHeight(28);
    // 340 less the column's margins of 18 on both sides leaves 304 for the field.
    m_field->setFixedWidth(sheetWidth - 36);
    column->addSpacing(14);
    column->addWidget(m_field);
    column->addSpacing(18);
}

// Creates both buttons as children of the sheet. The returned layout has no parent until the
// constructor adds it to the column, which then owns it.
QLayout* MacRenameSheet::buildButtons()
{
    auto* buttons = new QHBoxLayout;
    const QFont buttonFont = FontSpec::textStyle(TextStyle::body).withWeight(QFont::Medium).font();
    m_cancel = new QPushButton(localized(QStringLiteral("cancel_action")), this);
    m_cancel->setObjectName(QStringLiteral("renameCancel"));
    m_rename = new QPushButton(localized(QStringLiteral("rename_action")), this);
    m_rename->setObjectName(QStringLiteral("renameConfirm"));
    for (QPushButton* button : {m_cancel, m_rename}) {
        button->setFont(buttonFont);
        button->setMinimumHeight(28);
        // Dialog buttons are auto-default unless told otherwise, and a focused one would take over
        // Return. Turning that off for both keeps Return on Rename, the explicit default.
        button->setAutoDefault(false);
    }
    m_rename->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_rename);
    buttons->addStretch(1);
    return buttons;
}

MacRenameSheet* MacRenameSheet::present(QWidget* host, const QString& localizedTitle, const QString& currentName,
    const QString& localizedTextFieldPlaceholder, std::function<void(const QString&)> renameAction)
{
    auto* sheet = new MacRenameSheet(localizedTitle, currentName, localizedTextFieldPlaceholder, std::move(renameAction), host);
    // The sheet deletes itself after closing, so the pointer returned below must not be used past
    // that point. open() does not wait for the user; the result arrives through renameAction.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return sheet;
}

QString MacRenameSheet::textFieldValue() const { return m_field->text(); }

// Return may arrive both from the field and from the default button. The first call sets the flag
// and runs the callback; the second stops at the first test.
void MacRenameSheet::rename()
{
    if (m_finished) return;
    const QString name = m_field->text();
    // Tested before the flag is set, so an attempt with an empty field leaves the sheet usable.
    if (name.isEmpty()) return;
    // Set before the callback runs, so a call to rename from inside it returns at once.
    m_finished = true;
    // A null callback is allowed: the sheet then just closes.
    if (m_renameAction) m_renameAction(name);
    accept();
}

void MacRenameSheet::cancel() { reject(); }

// accept and reject both pass through here. The flag goes up before the base class hides the
// dialog and emits its signals, so a slot that calls rename in response has no effect.
void MacRenameSheet::done(int result)
{
    m_finished = true;
    QDialog::done(result);
}

} // namespace ostrel
