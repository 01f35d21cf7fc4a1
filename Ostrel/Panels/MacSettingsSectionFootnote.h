#pragma once
// Explanatory text as the footer of a form section: the full width, as tall as
// its text and never taller, inset 8 leading and 32 trailing.
#include "Platform/Bundle.h"

#include <QStringList>
#include <QWidget>

namespace ostrel {

class MacSettingsFootnoteText;

class MacSettingsSectionFootnote : public QWidget {
    Q_OBJECT
public:
    MacSettingsSectionFootnote(const QString& footnote, const platform::Bundle* bundle, const QStringList& arguments = {},
        QWidget* parent = nullptr);
    MacSettingsFootnoteText* text() const { return m_text; }

private:
    MacSettingsFootnoteText* m_text;
};

} // namespace ostrel
