#pragma once
// The text both settings footnotes show: a key resolved in a bundle's default
// string table (the key itself when the table lacks it), in the caption style
// and the secondary colour, wrapping onto as many lines as it needs, with
// inline Markdown (links in the accent colour, emphasis, code) rendered.
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/FontSpec.h"
#include "Platform/Bundle.h"

#include <QLabel>
#include <QStringList>

namespace ostrel {

class MacSettingsFootnoteText : public QLabel {
    Q_OBJECT
public:
    // Without a bundle the application's main bundle resolves the key; the
    // arguments replace %1, %2 ... of the resolved text.
    MacSettingsFootnoteText(const QString& footnote, const platform::Bundle* bundle, const QStringList& arguments = {}, QWidget* parent = nullptr);

    static QString resolvedText(const QString& footnote, const platform::Bundle* bundle, const QStringList& arguments = {});
    // Inline Markdown to rich text; everything else is escaped. Links take the
    // given colour (rich text would otherwise fix its own link colour when parsed).
    static QString inlineMarkdownToHtml(const QString& markdown, const QColor& linkColor = {});
    static FontSpec footnoteFont() { return FontSpec::textStyle(TextStyle::caption); }
    static constexpr double kerning = 0.1;

    QString resolvedText() const { return m_text; }

private:
    void applyEnvironment();
    QString m_text;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
