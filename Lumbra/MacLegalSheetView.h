#pragma once
// The terms-of-use, privacy and acknowledgements sheets, 460 x 480: the text
// (inline Markdown rendered, links opening in the desktop's browser) scrolls
// beneath the titled bar at the top and the bottom bar with "done", which
// closes the sheet. A text that failed to load leaves the area empty.
#include <QDialog>
#include <optional>

namespace lumbra {

class LegalTextBrowser;
class MacAssistantNavigationWrapper;

class MacLegalSheetView : public QWidget {
    Q_OBJECT
public:
    // The three sheets: title keys "terms_of_use", "privacy", "acknowledgements"
    // over Lumbra's default terms, privacy policy and acknowledgements.
    enum class Kind { termsOfUse, privacyPolicy, acknowledgements };
    static constexpr int fixedWidth = 460;
    static constexpr int fixedHeight = 480;

    explicit MacLegalSheetView(Kind kind, QWidget* parent = nullptr);

    static QString titleKey(Kind kind);
    static std::optional<QString> text(Kind kind);
    Kind kind() const { return m_kind; }
    LegalTextBrowser* textView() const { return m_text; }
    QPushButton* doneButton() const { return m_done; }

    // Shows the sheet window-modally over the parent's window; finished() of the
    // returned dialog reports its closing (it deletes itself then).
    static QDialog* present(Kind kind, QWidget* parent);

signals:
    void dismiss();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Kind m_kind;
    LegalTextBrowser* m_text = nullptr;
    QPushButton* m_done = nullptr;
    MacAssistantNavigationWrapper* m_wrapper = nullptr;
};

} // namespace lumbra
