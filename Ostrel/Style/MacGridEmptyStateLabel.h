#pragma once
// A centred pill with a short message for an empty grid, on a material the
// caller chooses. The message is shown as given; a long one wraps rather
// than being cut.
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/FontSpec.h"
#include "Ostrel/Style/VisualEffectView.h"

#include <QMarginsF>
#include <QWidget>

namespace ostrel {

class MacGridEmptyStateLabel : public QWidget {
    Q_OBJECT
public:
    struct Look {
        FontSpec font;
        Color textColor;
        QMarginsF padding;
        double cornerRadius;
        VisualEffectView::BlendingMode blendingMode;
        VisualEffectView::Material material;
    };

    MacGridEmptyStateLabel(const QString& caption, VisualEffectView::Material material, QWidget* parent = nullptr);

    static Look look(VisualEffectView::Material material, const ViewEnvironment& environment);
    // The pill for a caption in the space offered, centred in it.
    static QRectF pillRect(const QString& caption, const QRectF& bounds, const Look& look);
    QRectF pillRect() const;

    QString caption() const { return m_caption; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    VisualEffectView::Material m_material;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
