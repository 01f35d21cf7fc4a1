/*
 * Builds the inspector column once and refills it in place when the selection or the preview mode
 * changes. The constructor runs the build methods, then connects the controls, then calls refresh;
 * the order matters because the last two use the widgets made before. setItemSelected stores the
 * entity, and refresh hands it to the previews and the values view, picks the page and the
 * preview, and fills in group, name and comment. A click on a mode button only writes to the
 * model, whose glyphPreviewModeChanged signal leads back to refresh. The button overlay lies
 * outside the layouts and is positioned by placeOverlay.
 */
#include "Glyphary/Inspector/MacInspectorView.h"

#include "Glyphary/Core/DisplayedEntityValuesModel.h"
#include "Glyphary/Core/EntityGroup.h"
#include "Glyphary/Core/Model.h"
#include "Glyphary/Core/RawMetaDataComment.h"
#include "Glyphary/Inspector/InspectorValuesView.h"
#include "Glyphary/Inspector/MacInspectorSymbol3DPreview.h"
#include "Glyphary/Inspector/MacInspectorSymbolPreview.h"
#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Foundation/SharedContainer.h"
#include "Ostrel/Style/ElidingLabel.h"
#include "Ostrel/Style/FontSpec.h"
#include "Ostrel/Style/SymbolIcons.h"
#include "Ostrel/Style/TextColorBinding.h"
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/ViewEnvironment.h"
#include "Statistics/Tamsel.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace glyphary {
namespace {

// The colour follows every appearance switch (resolved again for the new scheme).
void setTextColor(QLabel* label, ostrel::SystemColor color, double opacity)
{
    ostrel::TextColorBinding::bind(label, ostrel::Color::system(color).opacity(opacity));
}

// Plain text is set because QLabel otherwise guesses the format and could take text with angle
// brackets for rich text.
QLabel* plainLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QToolButton* symbolButton(QWidget* parent, const QString& name, const QString& symbol)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(ostrel::SymbolIcons::icon(symbol));
    button->setIconSize(QSize(18, 18));
    button->setAutoRaise(true);
    return button;
}

} // namespace

// The environment's model must be set, as it is dereferenced here without a check.
MacInspectorView::MacInspectorView(BrowserEnvironment environment, QWidget* parent)
    : QWidget(parent), m_environment(environment)
{
    if (!m_environment.displayedEntitiyValuesModel) {
        // The values view takes the switches by reference, so they must exist before it is built.
        // m_ownSwitches owns this fallback; the environment only points to it.
        m_ownSwitches = std::make_unique<DisplayedEntityValuesModel>();
        m_environment.displayedEntitiyValuesModel = m_ownSwitches.get();
    }
    setObjectName(QStringLiteral("MacInspectorView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(this);
    outer->addWidget(m_pages);
    // refresh picks the pages by index, so the placeholder has to be added first (0) and the
    // scrolling column second (1).
    m_pages->addWidget(buildPlaceholder());

    // The column: preview, title, values and comment, one under the other.
    QVBoxLayout* column = buildColumnPage();
    // The layout was installed on the content widget, so its parentWidget is that widget, the
    // parent for the blocks below.
    QWidget* content = column->parentWidget();
    column->addWidget(buildPreviewBlock(content));
    column->addWidget(buildTitleBlock(content));
    m_values = new InspectorValuesView(*m_environment.model, m_environment.tamsel, *m_environment.displayedEntitiyValuesModel, content);
    column->addWidget(m_values);
    column->addWidget(buildCommentBlock(content));
    // The stretch takes up spare height, which keeps the blocks together at the top of a tall
    // window.
    column->addStretch();

    connectControls();
    refresh();
}

// The page shown while nothing is selected.
QWidget* MacInspectorView::buildPlaceholder()
{
    auto* placeholder = plainLabel(m_pages, QStringLiteral("placeholder"));
    placeholder->setText(ostrel::localized(QStringLiteral("no_selection")));
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setFont(ostrel::FontSpec::textStyle(ostrel::TextStyle::title2).font());
    setTextColor(placeholder, ostrel::SystemColor::primary, 0.36);
    return placeholder;
}

// The scrolling page of the column; returns the column's layout.
QVBoxLayout* MacInspectorView::buildColumnPage()
{
    auto* scroll = new QScrollArea(m_pages);
    scroll->setObjectName(QStringLiteral("column"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The column's controls take the focus (it follows them in view); the column itself is no stop.
    scroll->setFocusPolicy(Qt::NoFocus);
    // The content is resized with the viewport, so long lines wrap or are elided instead of being
    // scrolled sideways.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    scroll->setWidget(content);
    m_pages->addWidget(scroll);
    return column;
}

// The chosen preview with the mode picker and the editor button over it.
QWidget* MacInspectorView::buildPreviewBlock(QWidget* content)
{
    m_previewBlock = new QWidget(content);
    // Unlike NoContextMenu, this policy does not pass the request on to the parent widget.
    m_previewBlock->setContextMenuPolicy(Qt::PreventContextMenu);
    auto* previewLayout = new QVBoxLayout(m_previewBlock);
    previewLayout->setContentsMargins(0, 0, 0, 16);
    m_previews = new QStackedWidget(m_previewBlock);
    m_flat = new MacInspectorSymbolPreview(m_previews);
    m_threeD = new MacInspectorSymbol3DPreview(m_previews);
    m_previews->addWidget(m_flat);
    m_previews->addWidget(m_threeD);
    QSizePolicy previewPolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    previewPolicy.setHeightForWidth(true);
    m_previews->setSizePolicy(previewPolicy);
    previewLayout->addWidget(m_previews);
    buildPreviewOverlay();
    return m_previewBlock;
}

// The two preview modes and the editor button, laid over the preview.
void MacInspectorView::buildPreviewOverlay()
{
    // A child of the block but in none of its layouts, so that it can lie over the preview;
    // placeOverlay gives it its geometry.
    m_overlay = new QWidget(m_previewBlock);
    auto* overlayLayout = new QHBoxLayout(m_overlay);
    overlayLayout->setContentsMargins(8, 8, 8, 8);
    m_flatSegment = symbolButton(m_overlay, QStringLiteral("previewModeFlat"), QStringLiteral("view.2d"));
    m_threeDSegment = symbolButton(m_overlay, QStringLiteral("previewMode3D"), QStringLiteral("view.3d"));
    m_flatSegment->setAccessibleName(ostrel::localized(QStringLiteral("preview_mode_flat")));
    m_threeDSegment->setAccessibleName(ostrel::localized(QStringLiteral("preview_mode_3d")));
    // One Tab stop, the chosen mode; the arrow keys move to the other mode and choose it.
    for (auto* segment : {m_flatSegment, m_threeDSegment}) {
        segment->setCheckable(true);
        segment->setAutoExclusive(true);
        segment->setAccessibleDescription(ostrel::localized(QStringLiteral("preview_mode")));
    }
    // The group keeps one mode checked at a time: when refresh checks one button, the other is
    // released.
    auto* segments = new QButtonGroup(m_overlay);
    segments->setExclusive(true);
    segments->addButton(m_flatSegment);
    segments->addButton(m_threeDSegment);
    m_editorButton = symbolButton(m_overlay, QStringLiteral("arkit"), QStringLiteral("arkit"));
    m_editorButton->setAccessibleName(ostrel::localized(QStringLiteral("show_3d_editor")));
    overlayLayout->addWidget(m_flatSegment);
    overlayLayout->addWidget(m_threeDSegment);
    overlayLayout->addStretch();
    overlayLayout->addWidget(m_editorButton);
    overlayLayout->setAlignment(Qt::AlignTop);
}

// Group and name lines.
QWidget* MacInspectorView::buildTitleBlock(QWidget* content)
{
    auto* title = new QWidget(content);
    auto* titleLayout = new QVBoxLayout(title);
    titleLayout->setContentsMargins(4, 0, 4, 30);
    titleLayout->setSpacing(2);
    // Both lines hold one line: a long group title or name ends in "…".
    m_group = new ostrel::ElidingLabel(title);
    m_group->setObjectName(QStringLiteral("groupLine"));
    QFont groupFont = ostrel::FontSpec::textStyle(ostrel::TextStyle::caption).withWeight(QFont::Medium).withSmallCaps().font();
    groupFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.2);
    m_group->setFont(groupFont);
    m_name = new ostrel::ElidingLabel(title);
    m_name->setObjectName(QStringLiteral("nameLine"));
    // The name is set a tenth larger than 13 points, at 14.3.
    QFont nameFont = ostrel::FontSpec::system(13 * 1.1, QFont::DemiBold).font();
    nameFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.2);
    m_name->setFont(nameFont);
    // The label emits customContextMenuRequested only under this policy, and connectControls hangs
    // the copy menu on that signal.
    m_name->setContextMenuPolicy(Qt::CustomContextMenu);
    for (QLabel* line : {m_group, m_name}) {
        // Ignored takes the text's width out of the layout, so a long name cannot widen the column
        // and is elided to the width it gets.
        line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        titleLayout->addWidget(line);
    }
    return title;
}

// The divider and the character's comment.
QWidget* MacInspectorView::buildCommentBlock(QWidget* content)
{
    // The divider and the text share this block, so hiding it for an entity without a comment
    // removes both.
    m_commentBlock = new QWidget(content);
    auto* commentLayout = new QVBoxLayout(m_commentBlock);
    commentLayout->setContentsMargins(4, 16, 4, 36);
    commentLayout->setSpacing(16);
    auto* divider = new QFrame(m_commentBlock);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    m_comment = plainLabel(m_commentBlock, QStringLiteral("comment"));
    m_comment->setWordWrap(true);
    m_comment->setFont(ostrel::FontSpec::textStyle(ostrel::TextStyle::caption).font());
    commentLayout->addWidget(divider);
    commentLayout->addWidget(m_comment);
    return m_commentBlock;
}

void MacInspectorView::connectControls()
{
    // clicked is not emitted by setChecked, so refresh can check a segment without writing the
    // mode back to the model.
    connect(m_flatSegment, &QToolButton::clicked, this, [this] { m_environment.model->setGlyphPreviewMode(Model::GlyphPreviewMode::flat); });
    connect(m_threeDSegment, &QToolButton::clicked, this, [this] { m_environment.model->setGlyphPreviewMode(Model::GlyphPreviewMode::threeDimensional); });
    connect(m_editorButton, &QToolButton::clicked, this, &MacInspectorView::presents3DItemEditorToggled);
    connect(m_name, &QLabel::customContextMenuRequested, this, [this](const QPoint& at) {
        // The selection is read when the menu is requested, not when the connection is made.
        // Without a name there is nothing to copy, and no menu opens.
        if (!m_itemSelected || !m_itemSelected->name()) return;
        QMenu menu(this);
        menu.addAction(ostrel::localized(QStringLiteral("copy_name")), this, &MacInspectorView::copyName);
        // The position arrives in the label's coordinates and has to be mapped to the screen. exec
        // returns only after the menu has closed, so the menu can live on the stack.
        menu.exec(m_name->mapToGlobal(at));
    });
    // The filter may be installed only once the overlay exists, since eventFilter moves it.
    m_previews->installEventFilter(this);
    connect(m_environment.model, &Model::glyphPreviewModeChanged, this, &MacInspectorView::refresh);
}

// Defined here, where DisplayedEntityValuesModel is included, because m_ownSwitches needs the
// complete type to delete it.
MacInspectorView::~MacInspectorView() = default;

void MacInspectorView::copyName()
{
    const auto& item = m_itemSelected;
    if (item && item->name()) ostrel::writeToPasteboard(*item->name());
    // Counting is optional: an environment may come without a tamsel.
    if (m_environment.tamsel) m_environment.tamsel->increase(tamsel::IncrementalValueKey::appPrimaryActions);
}

void MacInspectorView::setItemSelected(const std::optional<EntityItem>& item)
{
    m_itemSelected = item;
    refresh();
}

// Derives the whole display from m_itemSelected and the model's preview mode and creates no
// widgets, so it can be called repeatedly.
void MacInspectorView::refresh()
{
    const auto& item = m_itemSelected;
    m_pages->setCurrentIndex(item ? 1 : 0);
    m_flat->setItem(item);
    m_values->setItem(item);
    // The old group, name and comment texts stay in their labels here, out of sight behind the
    // placeholder page.
    if (!item) {
        m_threeD->setItem(std::nullopt);
        return;
    }
    const bool canShowIn3D = item->canShowIn3D();
    const bool threeD = m_environment.model->glyphPreviewMode() == Model::GlyphPreviewMode::threeDimensional;
    // The chosen mode and the visible preview can differ. If 3D is chosen and the entity cannot be
    // shown in 3D, the flat preview appears and the mode buttons are hidden, but the model keeps
    // its mode, so the next suitable entity is shown in 3D again.
    const bool shows3D = threeD && canShowIn3D;
    // The 3D preview holds an entity only while it is the preview on show.
    m_threeD->setItem(shows3D ? item : std::nullopt);
    // The cast gives both branches one type; the compiler finds no common type for pointers to the
    // two preview classes.
    m_previews->setCurrentWidget(shows3D ? static_cast<QWidget*>(m_threeD) : m_flat);
    m_overlay->setVisible(canShowIn3D);
    (threeD ? m_threeDSegment : m_flatSegment)->setChecked(true);

    const auto group = entityGroupFromRawValue(item->groupRawValue());
    // A raw value without a known group hides the line, so the previous entity's group does not
    // remain visible.
    m_group->setVisible(group.has_value());
    if (group) {
        m_group->setText(title(*group));
        m_group->setToolTip(title(*group));
        setTextColor(m_group, ostrel::SystemColor::secondary, 0.82);
    }
    m_name->setVisible(item->name().has_value());
    m_name->setText(item->name().value_or(QString()));
    // The tooltip carries the full name, which the line itself may show shortened.
    m_name->setToolTip(item->name().value_or(QString()));

    // The comment data is parsed only if the entity lists comment languages. The first comment
    // that matches the default locale's language is taken; if none does, the optional stays empty
    // and the whole block is hidden.
    std::optional<QString> comment;
    if (!item->commentLanguages().isEmpty()) {
        const auto comments = item->commentsData() ? RawMetaDataComment::comments(*item->commentsData()) : std::nullopt;
        const QLocale::Language language = QLocale().language();
        if (comments)
            for (const auto& c : *comments)
                if (c.matches(language)) {
                    comment = c.text;
                    break;
                }
    }
    m_commentBlock->setVisible(comment.has_value());
    m_comment->setText(comment.value_or(QString()));
    setTextColor(m_comment, ostrel::SystemColor::secondary, 0.64);
    placeOverlay();
}

void MacInspectorView::placeOverlay()
{
    // The previews and the overlay have the same parent, m_previewBlock, so the geometry can be
    // taken over without mapping. The height comes from the buttons, which leaves the lower part
    // of the preview open to the mouse.
    m_overlay->setGeometry(m_previews->geometry().left(), m_previews->geometry().top(), m_previews->width(), m_overlay->sizeHint().height());
    m_overlay->raise();
}

// Keeps the overlay on the preview when the layout moves or resizes the stack. The event goes on
// to the base class and is not consumed, so the stack still handles it.
bool MacInspectorView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_previews && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) placeOverlay();
    return QWidget::eventFilter(watched, event);
}

} // namespace glyphary
