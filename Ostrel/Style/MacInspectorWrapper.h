#pragma once
// A column at the trailing side of a window (the browser's inspector): a
// fixed width that its owner keeps, an optional hairline along the leading
// edge and an invisible 8-point drag handle there that resizes the column
// between 192 and 368 points. A drag is measured from the width at the press,
// rounded to a tenth of a point and handed to a 5 ms queuer, so a burst of
// moves writes once; the width is published only when it differs.
#include "Platform/Queuer.h"
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/EnvironmentWatcher.h"

#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace ostrel {

class InvisibleHitArea;

class MacInspectorWrapper : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double columnWidth READ columnWidth WRITE setColumnWidth NOTIFY columnWidthChanged)
public:
    static constexpr double minimumColumnWidth = 192;
    static constexpr double maximumColumnWidth = 368;
    static constexpr double defaultColumnWidth = 242;
    static constexpr double dragMinimumDistance = 10;

    struct Look {
        bool showsDivider;
        double dividerWidth;
        Color dividerColor;
        double handleWidth;
    };

    // Takes ownership of the contents.
    MacInspectorWrapper(QWidget* contents, bool showsDivider, double columnWidth, QWidget* parent = nullptr);
    // A width update still queued is written before the column goes.
    ~MacInspectorWrapper() override;

    // The width of a drag: the width at the press less the horizontal
    // translation, clamped to 192...368 and rounded to one decimal (halves away from zero).
    static double resizedColumnWidth(double widthAtPress, double translation);
    static Look look(bool showsDivider, const ViewEnvironment& environment);
    Look look() const;

    double columnWidth() const { return m_columnWidth; }
    // Its owner's width, drawn as given (also outside the drag range).
    void setColumnWidth(double width);
    QWidget* contents() const { return m_contents; }
    bool showsDivider() const { return m_showsDivider; }
    InvisibleHitArea* dragHandle() const { return m_handle; }
    platform::Queuer& columnWidthUpdateQueuer() { return m_columnWidthUpdateQueuer; }

signals:
    void columnWidthChanged(double width);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void layoutChildren();
    void onPressed(QPointF globalPosition);
    void onMoved(QPointF globalPosition);
    void onReleased();

    platform::Queuer m_columnWidthUpdateQueuer;
    QWidget* m_contents;
    bool m_showsDivider;
    double m_columnWidth;
    QWidget* m_divider;
    InvisibleHitArea* m_handle;
    EnvironmentWatcher* m_watcher;
    std::optional<QPointF> m_pressPosition;
    double m_widthAtPress = 0;
    bool m_dragging = false;
};

} // namespace ostrel
