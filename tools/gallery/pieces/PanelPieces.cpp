// Gallery pieces of the settings lists and their controls, the count badge,
// the help button and the shapes.
#include "GalleryRegistry.h"
#include "PaintedPiece.h"

#include "Ostrel/Panels/MacListItemBadgeView.h"
#include "Ostrel/Panels/MacSettingsListBackground.h"
#include "Ostrel/Panels/MacSettingsListBottomBarWrapper.h"
#include "Ostrel/Panels/MacSettingsListBottomFootnote.h"
#include "Ostrel/Panels/MacSettingsListItemBackground.h"
#include "Ostrel/Panels/MacSettingsListStroke.h"
#include "Ostrel/Panels/MacSettingsListTopBarWrapper.h"
#include "Ostrel/Panels/MacSettingsSectionFootnote.h"
#include "Ostrel/Style/DifferentlyRoundedRectangle.h"
#include "Ostrel/Style/HelpButton.h"
#include "Ostrel/Style/ObtuseTriangle.h"
#include "Ostrel/Style/SmartBadge.h"
#include "Ostrel/Style/Squircle.h"
#include "Ostrel/Style/Triangle.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace ostrel;
using gallery::PaintedPiece;

namespace {
// A settings list stacked back to front: panel, rows, bar, outline.
QWidget* settingsList(QWidget* bar, bool rowsUnderTopBar)
{
    // The caller builds the bar and passes it in; adding it to the layout makes the list its
    // parent. The flag has to fit the bar: true goes with a bar at the top, false with one at the
    // bottom.
    auto* list = new QWidget;
    auto* stack = new QStackedLayout(list);
    stack->setStackingMode(QStackedLayout::StackAll);
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    // The rows lie beneath the bar in the same rectangle, so 34 pixels are kept free on the bar's
    // side. With true the margins are 0, 34, 0, 0; with false they are 0, 0, 0, 34. A mismatched
    // flag would leave the gap at the wrong end and put rows under the bar.
    column->setContentsMargins(0, rowsUnderTopBar ? 34 : 0, 0, rowsUnderTopBar ? 0 : 34);
    column->setSpacing(0);
    const char* titles[] = {"Code Points", "HTML Entity", "UTF-8", "UTF-16", "Swift"};
    for (int i = 0; i < 5; ++i) {
        // The third row is singled out by i == 2. Its badge below repeats the same test, so change
        // both together or row and badge will disagree.
        auto* row = new MacSettingsListItemBackground(i, i == 2);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(10, 4, 10, 4);
        auto* check = new QCheckBox(QString::fromLatin1(titles[i]));
        // Only the fourth box is left unchecked, so both states can be seen.
        check->setChecked(i != 3);
        line->addWidget(check);
        line->addStretch(1);
        // The first badge reads "default"; the others count from one, so i = 1 gives "2 forms" and
        // i = 4 gives "5 forms".
        line->addWidget(new MacListItemBadgeView(i == 0 ? QStringLiteral("default") : QStringLiteral("%1 forms").arg(i + 1), i == 2));
        column->addWidget(row);
    }
    // Takes up the spare height, so the rows keep their natural height and stay together at the
    // top.
    column->addStretch(1);
    stack->addWidget(new MacSettingsListBackground(5));
    stack->addWidget(rows);
    stack->addWidget(bar);
    stack->addWidget(new MacSettingsListStroke(5));
    for (int i = 0; i < stack->count(); ++i) stack->widget(i)->show();
    // A stacked layout keeps its current widget on top, and that is the first one added, here the
    // panel. Raising the rows, then the bar, then the outline puts them in the intended order;
    // without these calls the panel would cover the rest.
    rows->raise();
    bar->raise();
    // Index 3 is the outline, the fourth widget added. A layer inserted before it would shift this
    // number.
    stack->widget(3)->raise();
    return list;
}
} // namespace

GALLERY_PIECE(settingsListTopBar, "settings-list-top-bar", 380, 240)
{
    auto* trailing = new QPushButton(QStringLiteral("Reset"));
    // The true reserves the space at the upper edge, where this bar sits.
    return settingsList(new MacSettingsListTopBarWrapper(QStringLiteral("Text Forms"), trailing), true);
}

GALLERY_PIECE(settingsListBottomBar, "settings-list-bottom-bar", 380, 300)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(new QPushButton(QStringLiteral("Select All")));
    row->addWidget(new QPushButton(QStringLiteral("Select None")));
    row->addStretch(1);
    auto* list = settingsList(new MacSettingsListBottomBarWrapper(buttons), false);
    // The fixed height keeps the list from claiming the room the footnote needs. Of the 220
    // pixels, 34 go to the bar's margin, which leaves 186 for the five rows.
    list->setFixedHeight(220);
    layout->addWidget(list);
    layout->addWidget(new MacSettingsListBottomFootnote(
        QStringLiteral("Hidden text forms are left out of the inspector. Read more in [the guide](https://example.org)."), nullptr));
    return box;
}

GALLERY_PIECE(settingsFootnotes, "settings-footnotes", 380, 110)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* check = new QCheckBox(QStringLiteral("Show item counts"));
    layout->addWidget(check);
    layout->addWidget(new MacSettingsSectionFootnote(
        QStringLiteral("The sidebar shows how many characters each group holds. Counting **large** groups takes a moment."), nullptr));
    // Holds the check box and its footnote together at the top when the box is taller than both.
    layout->addStretch(1);
    return box;
}

GALLERY_PIECE(countBadges, "count-badges", 260, 130)
{
    // The rows are drawn by hand rather than built from widgets, so each pass has to set its own
    // pen, font and fill.
    return new PaintedPiece([](QPainter& p, const ViewEnvironment& env, const QRectF& area) {
        // The counts run from zero to five digits, to show the badge at quite different widths.
        // The loop below repeats the length as 4 and has to grow with this table.
        const std::pair<const char*, qint64> rows[] = {{"Emoticons", 80}, {"Favourites", 0}, {"Arrows", 112}, {"CJK Ideographs", 20992}};
        for (int i = 0; i < 4; ++i) {
            // Rows start 30 pixels apart and are 26 high, so a gap of 4 stays between them. The
            // third runs from y = 62 to 88.
            const QRectF row(0, i * 30 + 2, area.width(), 26);
            const bool selected = i == 2;
            // addRoundedRect returns nothing and cannot be chained, so a lambda called on the spot
            // builds the path for fillPath.
            if (selected) p.fillPath(QPainterPath([&] { QPainterPath s; s.addRoundedRect(row, 5, 5); return s; }()),
                Color::system(SystemColor::selectedContentBackground).resolve(env));
            p.setPen(selected ? QColor(Qt::white) : Color::system(SystemColor::primary).resolve(env));
            p.setFont(fontOfSize(13));
            p.drawText(row.adjusted(10, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromLatin1(rows[i].first));
            // The badge gets the whole row rectangle, not a place within it, and the same selected
            // flag as the text, so its look goes with the row's fill.
            SmartBadge(rows[i].second).paint(p, row, SmartBadge::look(selected, env), env);
        }
    });
}

GALLERY_PIECE(helpButtons, "help-buttons", 260, 50)
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(4, 4, 4, 4);
    for (ControlSize size : {ControlSize::mini, ControlSize::small, ControlSize::regular, ControlSize::large}) {
        auto* button = new HelpButton([] {});
        // The braces fill the overrides by position: five empty values come first because the
        // control size is the sixth member. Reordering that struct would break this line.
        setEnvironmentOverrides(button, {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, size});
        row->addWidget(button);
    }
    auto* pressed = new HelpButton([] {});
    // Holds the button in its pressed state without a mouse, so that look can be seen at rest.
    pressed->setDown(true);
    row->addWidget(pressed);
    auto* disabled = new HelpButton([] {});
    disabled->setEnabled(false);
    row->addWidget(disabled);
    row->addStretch(1);
    return box;
}

GALLERY_PIECE(shapes, "shapes", 620, 170)
{
    return new PaintedPiece([](QPainter& p, const ViewEnvironment& env, const QRectF&) {
        const QColor fill = Color::asset(QStringLiteral("buttonSurface")).resolve(env);
        const QColor stroke = Color::asset(QStringLiteral("buttonStroke")).resolve(env);
        // Paths are built at the origin and moved into place by the painter. The save and restore
        // around each one keep the offsets from adding up from shape to shape.
        auto draw = [&](const QPainterPath& path, QPointF at) {
            p.save();
            p.translate(at);
            p.fillPath(path, fill);
            p.setPen(QPen(stroke, 1));
            p.drawPath(path);
            p.restore();
        };
        const QRectF box(0, 0, 64, 64);
        draw(DifferentlyRoundedRectangle(0, 16, 4, 32).path(box), {4, 4});
        // The radii are too large on purpose: two of 80 make 160, more than either side of the 100
        // by 60 box, so this shows how the shape copes with them.
        draw(DifferentlyRoundedRectangle(80, 80, 80, 80).path(QRectF(0, 0, 100, 60)), {76, 6});
        // The top row keeps gaps of 8: the first shape ends at 68 and the second starts at 76,
        // ends at 176, and this one starts at 184.
        draw(Squircle().path(box), {184, 4});
        using D = Triangle::PointingDirection;
        const D directions[] = {D::topCenter, D::bottomCenter, D::leftCenter, D::rightCenter, D::topLeft, D::topRight, D::bottomLeft, D::bottomRight};
        for (int i = 0; i < 8; ++i) {
            // Each direction gets a column 48 wide holding a 40 pixel shape, the last one spanning
            // 340 to 380. The obtuse triangle of the same direction goes right below, for
            // comparison.
            draw(Triangle(directions[i]).path(QRectF(0, 0, 40, 40)), {4.0 + i * 48, 80});
            draw(ObtuseTriangle(directions[i], 0.4).path(QRectF(0, 0, 40, 40)), {4.0 + i * 48, 126});
        }
    });
}
