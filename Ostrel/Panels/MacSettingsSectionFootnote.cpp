/*
 * Wraps a footnote text, built from the constructor's footnote, bundle and arguments, in side
 * margins.
 */
#include "Ostrel/Panels/MacSettingsSectionFootnote.h"

#include "Ostrel/Panels/MacSettingsFootnoteText.h"

#include <QVBoxLayout>

namespace ostrel {

MacSettingsSectionFootnote::MacSettingsSectionFootnote(const QString& footnote, const platform::Bundle* bundle, const QStringList& arguments,
    QWidget* parent)
    : QWidget(parent), m_text(new MacSettingsFootnoteText(footnote, bundle, arguments, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 0, 32, 0);
    layout->setSpacing(0);
    layout->addWidget(m_text);
    // Maximum makes the size hint the upper limit, so the footnote does not grow into spare
    // height.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

} // namespace ostrel
