#pragma once
// The small capsule of text that labels a grid item. Its text, backing and
// accent fill follow selection, hover, the window's active state and the
// colour scheme; the backing always shows the unselected material.
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/FontSpec.h"
#include "Ostrel/Style/MacGridItemBackgroundMaterial.h"

#include <QMarginsF>
#include <QWidget>
#include <optional>

namespace ostrel {

class MacGridItemCaption : public QWidget {
    Q_OBJECT
public:
    struct Look {
        QString text;
        FontSpec font;
        double kerning;
        Color textColor; // with the text's opacity
        Color textShadowColor;
        double textShadowRadius;
        QMarginsF textPadding;
        MacGridItemBackgroundMaterial::Look backing;
        bool showsFill;
        Color fillColor;
        Color fillShadowColor;
        double fillShadowRadius;
        double outerHorizontalPadding;
        double cornerRadius;
    };

    // A missing caption shows "unkown".
    MacGridItemCaption(const std::optional<QString>& caption, double cornerRadius, bool isSelected, bool isHovering,
        QWidget* parent = nullptr);

    static QString captionText(const std::optional<QString>& caption);
    // The selected fill: the accent in an active window, translucent black or white in an inactive one.
    static Color fillColor(const ViewEnvironment& environment);
    static Look look(const QString& caption, double cornerRadius, bool isSelected, bool isHovering, const ViewEnvironment& environment);
    Look look() const;
    // The capsule (backing and fill) of a look centred in the bounds; the text stays on one line. A text
    // wider than the capsule is set smaller to fit (down to half size) rather than cut.
    static QRectF capsuleRect(const Look& look, const QRectF& bounds);
    static QSizeF sizeFor(const Look& look);
    static void paint(QPainter& painter, const QRectF& bounds, const Look& look, const ViewEnvironment& environment);

    QString caption() const { return m_caption; }
    void setCaption(const std::optional<QString>& caption);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isHovering() const { return m_hovering; }
    void setHovering(bool hovering);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    double m_cornerRadius;
    bool m_selected;
    bool m_hovering;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
