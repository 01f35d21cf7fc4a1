/*
 * Shows a sequence of pictures with one numbered button per step, and keeps a single selected
 * index that the rest of the display is derived from. Segment clicks, picture clicks and arrow
 * keys all end in setSelectedStep, which clamps the index, redraws through refresh and then
 * notifies observers. The constructor builds the header, then the picture button if there are
 * steps, and refreshes last. Without steps there is no picture button, so code that touches it
 * checks for null. Showing the panel as a popup is a separate call that sizes it before placing
 * it.
 */
#include "Ostrel/Onboarding/SettingsTutorialPopover.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/VisualEffectView.h"
#include "Platform/Bundle.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>

namespace ostrel {
namespace {
// The number in a filled circle, for the step picker's segments.
QIcon numberedCircle(int number, const QColor& fill, const QColor& digit)
{
    QIcon icon;
    // One pixmap for each scale, 18 and 36 pixels square, lets the icon stay sharp on standard and
    // double-density screens. Drawing uses the same 18-unit coordinates in both, because the
    // device pixel ratio is set before the painter opens.
    for (const qreal dpr : {1.0, 2.0}) {
        QPixmap pixmap(QSize(18, 18) * dpr);
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(QRectF(1, 1, 16, 16));
        QFont font;
        // Two digits need the smaller font to fit inside the 16-unit circle.
        font.setPixelSize(number > 9 ? 8 : 11);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(digit);
        painter.drawText(QRectF(0, 0, 18, 18), Qt::AlignCenter, QString::number(number));
        // The painter must let go of the pixmap before it is copied into the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The upper panel's window-background material.
class TutorialHeader : public QWidget {
public:
    explicit TutorialHeader(QWidget* parent) : QWidget(parent) { new EnvironmentWatcher(this, [this] { update(); }); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ViewEnvironment env = resolveEnvironment(this);
        QPainter painter(this);
        QPainterPath all;
        all.addRect(QRectF(rect()));
        VisualEffectView::paint(painter, all,
            VisualEffectView::look(VisualEffectView::Material::windowBackground, std::nullopt, VisualEffectView::DepthStyle::neutral,
                VisualEffectView::DepthLevel::neutral, env));
    }
};
} // namespace

size_t qHash(const SettingsTutorialPopover::TutorialStep& step, size_t seed)
{
    // Hashes the same two fields that equality compares, so equal steps get equal hashes. A field
    // added to the step should be added here too if it is to help tell steps apart.
    return qHashMulti(seed, step.title, step.imageName);
}

int SettingsTutorialPopover::nextStep(int current, int count)
{
    if (count <= 0) return 0;
    const int next = current + 1;
    // With three steps, 0 gives 1 and 2 gives 3, which is out of range and wraps to 0. A current
    // index below -1 also lands on 0.
    return next < count && next >= 0 ? next : 0;
}

int SettingsTutorialPopover::clampedStep(int index, int count)
{
    // Handled apart because std::clamp needs its lower bound not to exceed the upper, and a count
    // of 0 would make the upper bound -1.
    if (count <= 0) return 0;
    return std::clamp(index, 0, count - 1);
}

QImage SettingsTutorialPopover::image(const QString& name)
{
    if (name.isEmpty()) return {};
    // Tried in order, and the first that loads wins: the name as given, then the bundle's Images
    // folder with .png, with .svg, and with nothing added. The last serves names that already
    // carry an extension.
    QStringList candidates{name};
    const QString images = platform::Bundle::main().resourcePath() + QStringLiteral("/Images/") + name;
    candidates << images + QStringLiteral(".png") << images + QStringLiteral(".svg") << images;
    for (const QString& path : candidates) {
        // Names starting with a colon are Qt resources and skip the existence test. If such a
        // resource is absent, loading yields a null image and the loop moves on.
        if (!QFileInfo::exists(path) && !path.startsWith(u':')) continue;
        if (path.endsWith(QStringLiteral(".svg"))) {
            QSvgRenderer svg(path);
            if (!svg.isValid()) continue;
            // Vector pictures are rasterised at twice their default size and marked with ratio 2,
            // so a 300 x 200 drawing becomes 600 x 400 pixels but still lays out as 300 x 200.
            QImage picture(svg.defaultSize() * 2, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            svg.render(&painter);
            painter.end();
            picture.setDevicePixelRatio(2);
            return picture;
        }
        QImage picture(path);
        if (!picture.isNull()) return picture;
    }
    return {};
}

// The starting index is clamped against m_steps, not the moved-from parameter. This relies on
// m_steps being declared before m_selected, since members are initialised in declaration order.
SettingsTutorialPopover::SettingsTutorialPopover(QString localizedHeadline, QList<TutorialStep> steps, int selectedIndex, QWidget* parent)
    : QWidget(parent), m_headline(std::move(localizedHeadline)), m_steps(std::move(steps)),
      m_selected(clampedStep(selectedIndex, int(m_steps.size()))), m_group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("settingsTutorialPopover"));
    setAccessibleName(m_headline);
    setFixedWidth(fixedWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The headline, the step titles and the step picker over a divider, then the step's picture.
    column->addWidget(buildHeader());
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setFixedHeight(1);
    column->addWidget(divider);

    if (!m_steps.isEmpty()) column->addLayout(buildPicture());
    // idClicked reports user clicks only, so refresh can check a segment from code without coming
    // back through this connection.
    connect(m_group, &QButtonGroup::idClicked, this, &SettingsTutorialPopover::setSelectedStep);
    new EnvironmentWatcher(this, [this] { paintSegments(); });
    // Runs after the segments and picture button exist, filling them for the starting step without
    // emitting selectedStepChanged.
    refresh();
}

QWidget* SettingsTutorialPopover::buildHeader()
{
    auto* header = new TutorialHeader(this);
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(18, 16, 18, 0);
    headerColumn->setSpacing(0);
    auto* headline = new QLabel(m_headline, header);
    headline->setObjectName(QStringLiteral("tutorialHeadline"));
    // Plain text keeps a headline with markup-like characters from being read as rich text.
    headline->setTextFormat(Qt::PlainText);
    headline->setAlignment(Qt::AlignCenter);
    QFont bold = headline->font();
    bold.setBold(true);
    headline->setFont(bold);
    headline->setContentsMargins(0, 0, 0, 3);
    headerColumn->addWidget(headline);

    auto* strip = new QLabel(stepStripText(), header);
    strip->setObjectName(QStringLiteral("tutorialStepStrip"));
    strip->setTextFormat(Qt::PlainText);
    strip->setAlignment(Qt::AlignCenter);
    strip->setWordWrap(true);
    QFont small = strip->font();
    small.setPixelSize(10);
    small.setWeight(QFont::DemiBold);
    strip->setFont(small);
    headerColumn->addWidget(strip);

    headerColumn->addWidget(buildStepPicker(header));
    return header;
}

QWidget* SettingsTutorialPopover::buildStepPicker(QWidget* header)
{
    // One segment per step; the group keeps exactly one checked.
    auto* picker = new QWidget(header);
    picker->setObjectName(QStringLiteral("tutorialStepPicker"));
    picker->setAccessibleName(localized(QStringLiteral("tutorial_steps")));
    auto* segments = new QHBoxLayout(picker);
    segments->setContentsMargins(0, 14, 0, 14);
    segments->setSpacing(0);
    segments->addStretch();
    m_group->setExclusive(true);
    for (int i = 0; i < m_steps.size(); ++i) {
        auto* segment = new QToolButton(picker);
        segment->setCheckable(true);
        segment->setAutoRaise(false);
        segment->setIconSize(QSize(18, 18));
        segment->setMinimumSize(44, 28);
        segment->setToolTip(m_steps.at(i).title);
        // The title is appended after the numbers are filled in, so a percent sign followed by a
        // digit in it is not taken for a placeholder.
        segment->setAccessibleName(localized(QStringLiteral("tutorial_step")).arg(i + 1).arg(m_steps.size()) + QStringLiteral(": ")
            + m_steps.at(i).title);
        // The button's id is its step index, which lets idClicked feed setSelectedStep directly
        // and refresh find the button again.
        m_group->addButton(segment, i);
        m_segments.append(segment);
        segments->addWidget(segment);
    }
    segments->addStretch();
    return picker;
}

QLayout* SettingsTutorialPopover::buildPicture()
{
    // A click on the picture shows the next step.
    m_picture = new QToolButton(this);
    m_picture->setObjectName(QStringLiteral("tutorialPicture"));
    m_picture->setAutoRaise(true);
    m_picture->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_picture->setFocusPolicy(Qt::StrongFocus);
    m_picture->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    auto* pictureBox = new QHBoxLayout;
    pictureBox->setContentsMargins(18, 18, 18, 18);
    pictureBox->addWidget(m_picture);
    connect(m_picture, &QToolButton::clicked, this, &SettingsTutorialPopover::advance);
    return pictureBox;
}

QString SettingsTutorialPopover::stepStripText() const
{
    QStringList titles;
    for (const auto& step : m_steps) titles << step.title;
    return titles.join(QStringLiteral(" → "));
}

void SettingsTutorialPopover::setSelectedStep(int index)
{
    const int step = clampedStep(index, int(m_steps.size()));
    // Choosing the current step again does nothing and emits nothing; a picture click in a
    // one-step tutorial ends here.
    if (step == m_selected) return;
    m_selected = step;
    // The display is brought up to date before the signal, so observers see the panel already on
    // the new step.
    refresh();
    emit selectedStepChanged();
}

void SettingsTutorialPopover::advance() { setSelectedStep(nextStep(m_selected, int(m_steps.size()))); }

// The numbers follow the appearance the panel is shown in; the chosen one is in the accent colour.
void SettingsTutorialPopover::paintSegments()
{
    const ViewEnvironment env = resolveEnvironment(this);
    for (int i = 0; i < m_segments.size(); ++i) {
        const QColor fill = i == m_selected ? colors::accentColorExcludingGraphite().resolve(env) : colors::labelTextPrimary().resolve(env);
        const QColor digit = i == m_selected ? QColor(Qt::white) : colorView(BackgroundLevelColor::primary).resolve(env);
        m_segments.at(i)->setIcon(numberedCircle(i + 1, fill, digit));
    }
}

void SettingsTutorialPopover::refresh()
{
    paintSegments();
    // Past this point m_selected is a valid index, because every assignment to it is clamped to
    // the list.
    if (m_steps.isEmpty() || !m_picture) return;
    if (auto* segment = m_group->button(m_selected)) segment->setChecked(true);
    const TutorialStep& step = m_steps.at(m_selected);
    const QImage picture = image(step.imageName);
    // The panel width less the picture's side margins of 18 each: 540 - 36 = 504.
    const int available = fixedWidth - 36;
    // A picture that can't be loaded still leaves a clickable area of 504 x 252, so the tutorial
    // can go on.
    QSize shown = picture.isNull() ? QSize(available, available / 2) : picture.deviceIndependentSize().toSize();
    // The height of 10000 is just a generous bound that lets the width decide: 1008 x 600 becomes
    // 504 x 300. Smaller pictures are not enlarged.
    if (shown.width() > available) shown = shown.scaled(available, 10000, Qt::KeepAspectRatio);
    m_picture->setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
    m_picture->setIconSize(shown);
    m_picture->setFixedSize(shown);
    m_picture->setToolTip(step.title);
    m_picture->setAccessibleName(step.title);
    m_picture->setAccessibleDescription(localized(QStringLiteral("tutorial_step")).arg(m_selected + 1).arg(m_steps.size()));
}

void SettingsTutorialPopover::keyPressEvent(QKeyEvent* event)
{
    const int count = int(m_steps.size());
    if (count > 0 && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        const int delta = event->key() == Qt::Key_Left ? -1 : 1;
        // Adding count keeps the dividend from going negative, as % in C++ keeps the sign. With
        // three steps, Left from 0 gives (0 - 1 + 3) % 3 = 2, and Right from 2 gives 6 % 3 = 0.
        setSelectedStep((m_selected + delta + count) % count);
        return;
    }
    // Qt::Popup consists of several bits, one of them shared with ordinary windows, so the whole
    // mask has to match. When embedded in another widget, the panel passes Escape on.
    if (event->key() == Qt::Key_Escape && (windowFlags() & Qt::Popup) == Qt::Popup) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SettingsTutorialPopover::showAnchored(QWidget* anchor)
{
    // Changing the window flags hides the widget, so show has to follow.
    setWindowFlags(Qt::Popup);
    // The placement below uses width and height, which must be settled first. Without an anchor
    // the position stays at 0, 0.
    adjustSize();
    QPoint position;
    if (anchor) {
        const QPoint below = anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height()));
        // Centred with a gap of 4: an anchor whose bottom centre is at 800, 300 puts the panel at
        // 530, 304.
        position = QPoint(below.x() - width() / 2, below.y() + 4);
        const QScreen* screen = anchor->screen();
        if (screen) {
            const QRect area = screen->availableGeometry();
            if (position.y() + height() > area.bottom()) position.setY(anchor->mapToGlobal(QPoint(0, 0)).y() - height() - 4);
            // The inner max keeps the clamp's bounds in order when the screen is narrower than the
            // panel, which then sits at the left edge.
            position.setX(std::clamp(position.x(), area.left(), std::max(area.left(), area.right() - width())));
            // Comes after the flip above the anchor, so a panel that fits on neither side keeps
            // its top on the screen.
            position.setY(std::max(position.y(), area.top()));
        }
    }
    move(position);
    show();
    if (m_picture) m_picture->setFocus(Qt::PopupFocusReason);
}

} // namespace ostrel
