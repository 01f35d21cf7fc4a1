/*
 * Builds a small dialog with a title, a question and two buttons, and runs the given action once
 * the user accepts. Both buttons only accept or reject; the action hangs on the dialog's accepted
 * signal.
 */
#include "Statistics/ReviewDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tamsel {

ReviewDialog::ReviewDialog(std::function<void()> onRate, QWidget* parent) : QDialog(parent), m_onRate(std::move(onRate))
{
    setObjectName(QStringLiteral("reviewDialog"));
    setWindowTitle(QStringLiteral("Rate Glyphary"));
    // The dialog deletes itself once closed, so whoever keeps a pointer to it must notice the
    // deletion, for example with a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* title = new QLabel(QStringLiteral("Enjoying Glyphary?"), this);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title->setFont(bold);
    auto* text = new QLabel(QStringLiteral("Would you like to rate Glyphary? It takes a moment and helps others find it."), this);
    text->setWordWrap(true);

    m_notNow = new QPushButton(QStringLiteral("Not Now"), this);
    m_rate = new QPushButton(QStringLiteral("Rate Glyphary"), this);
    m_rate->setDefault(true);
    connect(m_notNow, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_rate, &QPushButton::clicked, this, &QDialog::accept);
    // Listening to accepted instead of the button covers every way of accepting the dialog. An
    // empty action is skipped.
    connect(this, &QDialog::accepted, this, [this] {
        if (m_onRate) m_onRate();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_notNow);
    buttons->addWidget(m_rate);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(text);
    layout->addLayout(buttons);
    setMinimumWidth(340);
}

} // namespace tamsel
