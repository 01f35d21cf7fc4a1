#pragma once
// Explanatory text under a settings-list panel: it takes the space offered and
// keeps its text at the top-leading corner, inset 9 at the top, 8 leading and 32 trailing.
#include "Platform/Bundle.h"

#include <QStringList>
#include <QWidget>

namespace ostrel {

class MacSettingsFootnoteText;

class MacSettingsListBottomFootnote : public QWidget {
    Q_OBJECT
public:
    MacSettingsListBottomFootnote(const QString& footnote, const platform::Bundle* bundle, const QStringList& arguments = {},
        QWidget* parent = nullptr);
    MacSettingsFootnoteText* text() const { return m_text; }

private:
    MacSettingsFootnoteText* m_text;
};

} // namespace ostrel
