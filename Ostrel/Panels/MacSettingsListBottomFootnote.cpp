/*
 * Holds a MacSettingsFootnoteText in a column layout that supplies the insets; resolving and
 * rendering the text are left to that label.
 */
#include "Ostrel/Panels/MacSettingsListBottomFootnote.h"

#include "Ostrel/Panels/MacSettingsFootnoteText.h"

#include <QVBoxLayout>

namespace ostrel {

MacSettingsListBottomFootnote::MacSettingsListBottomFootnote(const QString& footnote, const platform::Bundle* bundle,
    const QStringList& arguments, QWidget* parent)
    : QWidget(parent), m_text(new MacSettingsFootnoteText(footnote, bundle, arguments, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 9, 32, 0);
    layout->setSpacing(0);
    layout->addWidget(m_text, 0, Qt::AlignTop);
    // Takes up the spare height, so the text stays at the top however tall the widget grows.
    layout->addStretch(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

} // namespace ostrel
