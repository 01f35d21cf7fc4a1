// Gallery pieces of the modal chrome, the rename sheet and the grid items
// that are moved and resized on a grid canvas.
#include "GalleryRegistry.h"

#include "Ostrel/Panels/GridItemUserDragAndResizable.h"
#include "Ostrel/Panels/MacModalBottomBar.h"
#include "Ostrel/Panels/MacModalContentBackground.h"
#include "Ostrel/Panels/MacModalContentItemBackground.h"
#include "Ostrel/Panels/MacModalTitleBar.h"
#include "Ostrel/Panels/MacRenameSheet.h"
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/EnvironmentWatcher.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ostrel;

namespace {
// Assembles a dialog from separate title, content and button parts, shows a rename sheet both laid
// into a page and opened on demand, and sets movable tiles on a ruled canvas. The canvas and the
// tiles resolve their system colours while painting, not when they are built. In the drag piece
// each tile is wrapped in a view tied to its own coordinator, an event filter keeps that view as
// large as the canvas, and one check box switches editing for all three views. Widgets are handed
// to Qt parents, which delete them.
QWidget* buttonRow(std::initializer_list<const char*> titles)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // The stretch comes before the buttons, so they are pushed to the right end of the row.
    layout->addStretch(1);
    for (const char* title : titles) layout->addWidget(new QPushButton(QString::fromUtf8(title)));
    return row;
}

// A canvas with grid lines at the step, centred like the items on it.
class GridCanvas : public QWidget {
public:
    // The step must be above zero: the paint loops advance by it, and with a negative one they
    // would not end. The watcher is a child of the canvas and is deleted with it, so no pointer is
    // kept.
    explicit GridCanvas(double step) : m_step(step) { new EnvironmentWatcher(this); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Color::system(SystemColor::controlBackground).resolve(this));
        painter.setPen(QPen(Color::system(SystemColor::primary).opacity(0.12).resolve(this), 1));
        const QPointF centre(width() * 0.5, height() * 0.5);
        // Starting at the remainder of centre and step makes one line pass exactly through the
        // centre. At a width of 470 the centre is 235 and the remainder by 16 is 11, so lines fall
        // at 11, 27 and so on up to 235 and beyond. The horizontal lines work the same way.
        for (double x = std::fmod(centre.x(), m_step); x < width(); x += m_step) painter.drawLine(QPointF(x, 0), QPointF(x, height()));
        for (double y = std::fmod(centre.y(), m_step); y < height(); y += m_step) painter.drawLine(QPointF(0, y), QPointF(width(), y));
    }

private:
    double m_step;
};

class Tile : public QLabel {
public:
    Tile(const QString& text, SystemColor colour) : QLabel(text), m_colour(colour)
    {
        setAlignment(Qt::AlignCenter);
        new EnvironmentWatcher(this);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Color::system(m_colour).opacity(0.8).resolve(this));
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
        QLabel::paintEvent(event);
    }

private:
    SystemColor m_colour;
};
} // namespace

GALLERY_PIECE(modalChrome, "modal-chrome", 420, 300)
{
    auto* sheet = new QWidget;
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 0, 0, 0);
    // With no spacing the title bar, content and bottom bar touch and read as one sheet.
    column->setSpacing(0);
    column->addWidget(new MacModalTitleBar(QStringLiteral("Export Collection"), VisualEffectView::BlendingMode::withinWindow));
    auto* content = new MacModalContentBackground;
    auto* inside = new QVBoxLayout(content);
    inside->setContentsMargins(20, 20, 20, 20);
    auto* item = new MacModalContentItemBackground;
    auto* itemLayout = new QVBoxLayout(item);
    itemLayout->addWidget(new QLabel(QStringLiteral("Arrows — 112 characters")));
    itemLayout->addWidget(new QCheckBox(QStringLiteral("Include the names")));
    inside->addWidget(item);
    inside->addStretch(1);
    // The content alone has a stretch factor, so extra height goes to it and the two bars keep
    // their own.
    column->addWidget(content, 1);
    column->addWidget(new MacModalBottomBar(buttonRow({"Cancel", "Export"})));
    return sheet;
}

GALLERY_PIECE(renameSheet, "rename-sheet", 360, 250)
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    auto* name = new QLabel(QStringLiteral("Arrows"));
    // Gives the label a name by which findChild can reach it.
    name->setObjectName(QStringLiteral("galleryRenamedName"));
    auto* open = new QPushButton(QStringLiteral("Rename…"));
    row->addWidget(name, 1);
    row->addWidget(open);
    column->addLayout(row);
    // The sheet as it looks, laid into the page; the button opens a real one over the window.
    auto* preview = new MacRenameSheet(QStringLiteral("Rename Collection"), QStringLiteral("Arrows"), QStringLiteral("Collection Name"),
        [](const QString&) {});
    // Qt::Widget makes the sheet a plain child of the page instead of a window of its own, so the
    // column can place it. A child does not fill its background by itself, which is why the next
    // line turns that on.
    preview->setParent(page, Qt::Widget);
    preview->setAutoFillBackground(true);
    column->addWidget(preview, 0, Qt::AlignHCenter);
    column->addStretch(1);
    // The name is read from the label at the click, not when the page is built. After a rename
    // from "Arrows" to "Signs" the next sheet therefore opens with "Signs". Passing page as the
    // context ends the connection with the page.
    QObject::connect(open, &QPushButton::clicked, page, [page, name] {
        MacRenameSheet::present(page, QStringLiteral("Rename Collection"), name->text(), QStringLiteral("Collection Name"),
            [name](const QString& renamed) { name->setText(renamed); });
    });
    return page;
}

GALLERY_PIECE(gridItemDragAndResize, "grid-item-drag-and-resize", 480, 340)
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* editing = new QCheckBox(QStringLiteral("Editing: drag to move, red edges resize"));
    // Checked before any view is connected, so no signal goes out; the views start in the state
    // given to them at construction.
    editing->setChecked(true);
    column->addWidget(editing);
    auto* canvas = new GridCanvas(16);
    column->addWidget(canvas, 1);
    struct Item { QPointF at; double w, h; double minW, maxW, minH, maxH; const char* text; SystemColor colour; bool canResize; };
    // Positions, sizes and limits are all multiples of the 16 pixel step. An equal minimum and
    // maximum leaves no play on that axis: "Height only" has 64 to 64 for its width but 32 to 160
    // for its height, and "Fixed" has no play on either.
    const Item items[] = {
        {{-128, -32}, 96, 64, 32, 192, 32, 128, "Resizable", SystemColor::blue, true},
        {{96, 16}, 64, 64, 64, 64, 32, 160, "Height only", SystemColor::green, true},
        {{-16, 96}, 80, 32, 80, 80, 32, 32, "Fixed", SystemColor::orange, false},
    };
    for (const Item& item : items) {
        auto* coordinator = new GridItemUserDragAndResizeCoordinator(
            GridItemFrameConstraints(GridResolution::x16, item.minW, item.maxW, item.minH, item.maxH), GridItemFrame(item.w, item.h, item.at), canvas);
        auto* view = userDragAndResizable(new Tile(QString::fromUtf8(item.text), item.colour), coordinator, item.canResize, true);
        // The view is a child of the canvas but in no layout, so nothing sizes it except the
        // filter below.
        view->setParent(canvas);
        QObject::connect(editing, &QCheckBox::toggled, view, &GridItemUserDragAndResizable::setEditing);
        // The item area follows the canvas.
        struct Follower : QObject {
            QWidget* view;
            // The view is also the filter's parent, so the filter goes away together with the
            // widget it points to.
            explicit Follower(QWidget* v, QObject* parent) : QObject(parent), view(v) {}
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                // The canvas already has its new size when the event arrives. The first resize
                // comes when the canvas is shown, which gives the view its starting geometry too.
                if (event->type() == QEvent::Resize) view->setGeometry(static_cast<QWidget*>(watched)->rect());
                // False passes the event on; true would keep it from the canvas and from the
                // filters of the other tiles.
                return false;
            }
        };
        canvas->installEventFilter(new Follower(view, view));
    }
    return page;
}
