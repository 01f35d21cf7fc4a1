#pragma once
// The about view's copyright line, which flips over to the studio icon while
// the pointer rests on it: the text turns away about the horizontal axis,
// blurred and dimmed, as the icon turns up (ease-in-out, 0.14 s). With reduced
// motion nothing turns or blurs: hovering only dims the text to half.
#include <QDate>
#include <QImage>
#include <QWidget>
#include <optional>

class QVariantAnimation;

namespace lumbra {

class MacAboutCopyrightView : public QWidget {
    Q_OBJECT
public:
    // The application's copyright text, else the fallback line.
    explicit MacAboutCopyrightView(std::optional<QString> appCopyright, QWidget* parent = nullptr);

    // "©<year>. " and the localised "all_rights_reserved"; without a year, "©. ...".
    static QString fallbackCopyright(std::optional<int> year);
    QString text() const { return m_text; }
    bool isHovering() const { return m_hovering; }

    struct Layer {
        double blur;
        double opacity;
        double angle; // about the horizontal axis, degrees
    };
    // How each layer is drawn at a hover level (0 at rest, 1 hovering).
    static Layer iconLayer(double hover, bool reduceMotion);
    static Layer textLayer(double hover, bool reduceMotion);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHovering(bool hovering);
    QString m_text;
    bool m_hovering = false;
    double m_level = 0;
    QVariantAnimation* m_animation;
};

} // namespace lumbra
