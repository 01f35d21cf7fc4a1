#pragma once
// A legal text as the package shows it: read-only, its inline Markdown
// rendered (links in the accent colour, opened in the desktop's browser
// through the platform's URL opener), body font with a little extra line
// spacing. As a box it sits on the content background inside a faint rounded
// outline; in a sheet it is transparent, padded so its first and last lines
// clear the title bar and the bottom bar while the text scrolls beneath them.
// With the focus, the box and the link Tab moved to show an accent outline.
#include <QTextBrowser>
#include <optional>

namespace lumbra {

class LegalTextBrowser : public QTextBrowser {
    Q_OBJECT
public:
    enum class Frame { box, sheet };

    LegalTextBrowser(const std::optional<QString>& text, Frame frame, QWidget* parent = nullptr);

    Frame frame() const { return m_frame; }
    // The rendered document's rich text.
    QString renderedHtml() const { return m_html; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void render();
    void paintFocus();
    std::optional<QString> m_text;
    Frame m_frame;
    QString m_html;
};

} // namespace lumbra
