/*
 * Builds a window-modal sheet in which a character or SF Symbol is previewed as a 3D model, given
 * a typeface, colour and depth, and exported. The scene manager holds the model and its look,
 * while the font coordinator holds the family and typeface choice. The controls write to one of
 * these two and the sheet follows their signals, so a typeface choice goes from the combo box to
 * the coordinator and from there to the scene, the pickers and the missing-glyph badge. Widgets
 * are built first, then connected, then filled with the initial state.
 */
#include "Glyphary/Inspector/Mac3DItemEditor.h"

#include "Glyphary/Inspector/EntityItem3DSceneManager.h"
#include "Glyphary/Inspector/MacFontPickerCoordinator.h"
#include "Lumbra/MacSheetTitleBarView.h"
#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/FontSpec.h"
#include "Ostrel/Style/ImagePattern.h"
#include "Ostrel/Style/SymbolIcons.h"
#include "Ostrel/Style/TextColorBinding.h"
#include "Ostrel/Style/ViewEnvironment.h"
#include "Platform/Scene3D/SceneView.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace glyphary {
namespace {

QString text(const char* key) { return ostrel::localized(QString::fromLatin1(key)); }

// The preview's backdrop: a grey wash, the dot pattern fading down, and the
// scene colour multiplied over both.
class EditorBackdrop : public QWidget {
public:
    EditorBackdrop(EntityItem3DSceneManager& scene, QWidget* parent) : QWidget(parent), m_scene(scene) {}

protected:
    // Paints in three layers whose order matters: the wash, the dots over it, and last the tint,
    // which multiplies whatever is already there.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRectF r = rect();
        const bool light = ostrel::resolveEnvironment(this).isLight();
        // Takes the colours by value because it replaces their alpha. The gradient runs straight
        // down, from the top colour at position 0 to the bottom one at 1.
        auto gradient = [&](QColor top, double topOpacity, QColor bottom, double bottomOpacity) {
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            top.setAlphaF(float(topOpacity));
            bottom.setAlphaF(float(bottomOpacity));
            g.setColorAt(0, top);
            g.setColorAt(1, bottom);
            return g;
        };
        p.fillRect(r, light ? gradient(Qt::black, 0.05, Qt::black, 0) : gradient(Qt::black, 0.16, Qt::black, 0.28));
        // The dots get an image of their own because the fade below works on everything in its
        // target; painted straight onto the widget it would thin out the wash too.
        QImage dots(size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents, so it must be cleared before the pattern is drawn.
        dots.fill(Qt::transparent);
        {
            // The enclosing block ends this painter before the image is drawn below.
            QPainter d(&dots);
            ostrel::ImagePattern::paint(d, r, ostrel::images::Pattern::dots3Opaque, 0.06);
            // DestinationIn keeps the dots' colour and scales their alpha by the gradient's, so
            // the black here is not seen. At the bottom edge a dot keeps 24% of its alpha in the
            // light scheme and 20% in the dark one.
            d.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            d.fillRect(r, light ? gradient(Qt::black, 1.0, Qt::black, 0.24) : gradient(Qt::black, 1.0, Qt::black, 0.2));
        }
        p.drawImage(0, 0, dots);
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        // Read on each paint, so after a colour change an update() of this widget is enough.
        const QColor tint = m_scene.color();
        p.fillRect(r, light ? gradient(tint, 0.14, tint, 0.02) : gradient(tint, 0.68, tint, 0.16));
    }

private:
    // Not owned. The scene manager has to exist before the preview is built.
    EntityItem3DSceneManager& m_scene;
};

// A capsule of the window colour, painted from the palette of the moment (a style
// sheet would keep the badge and its text in the appearance it was made in).
class ErrorBadgeCapsule : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(palette().window());
        // The fixed radius of 14 gives half-round ends at a height of 28; a taller badge with a
        // wrapped message keeps straight sides between its corners.
        p.drawRoundedRect(QRectF(rect()), 14, 14);
    }
};

// The badge does not hide itself: the close button just calls onClose, and the caller decides what
// closing means. The callback is copied into the connection and lives as long as the badge.
QWidget* errorBadge(const QString& message, QWidget* parent, std::function<void()> onClose)
{
    auto* badge = new ErrorBadgeCapsule(parent);
    badge->setObjectName(QStringLiteral("errorBadge"));
    auto* h = new QHBoxLayout(badge);
    h->setContentsMargins(13, 7, 7, 7);
    h->setSpacing(0);
    auto* label = new QLabel(message, badge);
    label->setObjectName(QStringLiteral("message"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(ostrel::FontSpec::textStyle(ostrel::TextStyle::caption).withWeight(QFont::DemiBold).font());
    h->addWidget(label);
    h->addSpacing(5);
    auto* close = new QToolButton(badge);
    close->setObjectName(QStringLiteral("close"));
    close->setAutoRaise(true);
    close->setIcon(ostrel::SymbolIcons::icon(QStringLiteral("xmark.circle.fill")));
    close->setAccessibleName(text("close"));
    QObject::connect(close, &QToolButton::clicked, badge, [onClose] { onClose(); });
    h->addWidget(close);
    return badge;
}

} // namespace

Mac3DItemEditor::Mac3DItemEditor(const EntityItem& item, QWidget* parent)
    : Mac3DItemEditor(item, std::make_unique<MacFontPickerCoordinator>(), parent)
{
}

// Takes over the coordinator, which must not be null: its selected typeface is read at once to
// create the scene.
Mac3DItemEditor::Mac3DItemEditor(const EntityItem& item, std::unique_ptr<MacFontPickerCoordinator> coordinator, QWidget* parent)
    : QDialog(parent), m_item(item), m_coordinator(std::move(coordinator))
{
    // Uses the member, because the parameter was moved from above. The scene must be ready before
    // build(), whose preview and controls read from it.
    m_sceneManager = std::make_unique<EntityItem3DSceneManager>(item, m_coordinator->selectedFontFamilyMember());
    setObjectName(QStringLiteral("Mac3DItemEditor"));
    setWindowModality(Qt::WindowModal);
    setWindowTitle(item.name().value_or(QStringLiteral("Unknown")));
    build();
}

// Defined here, where the classes held by the unique_ptrs are complete, as destroying them
// requires.
Mac3DItemEditor::~Mac3DItemEditor() = default;

void Mac3DItemEditor::build()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // Ties the dialog to its size hint. The user cannot resize it, and it grows by itself when the
    // export message appears.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->addWidget(buildPreview());
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    outer->addWidget(divider);
    outer->addWidget(buildControls());
    // Needs the widgets of both the preview and the controls, so it follows them. The two calls
    // after it set the starting state, since the coordinator's signals report later changes.
    connectControls();
    syncFontPickers();
    checkGlyph();
}

// An empty name counts as no symbol. For a symbol the sheet has neither font pickers nor a
// missing-glyph badge, as the typeface choice is meant for characters.
bool Mac3DItemEditor::isSymbol() const { return m_item.sfSymbolName().has_value() && !m_item.sfSymbolName()->isEmpty(); }

QWidget* Mac3DItemEditor::buildPreview()
{
    // The scene (or why there is none) on the tinted backdrop, the sheet's title bar over its top.
    m_preview = new EditorBackdrop(*m_sceneManager, this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setFixedSize(previewWidth, previewHeight);
    auto* previewLayout = new QGridLayout(m_preview);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    // The view, the title bar and the badge share grid cell (0, 0), so they overlap. Later
    // children lie on top, which makes the order in which they are added the stacking order.
    if (platform::SceneView* view = m_sceneManager->sceneView()) {
        view->setParent(m_preview);
        previewLayout->addWidget(view, 0, 0);
    } else {
        previewLayout->addWidget(errorBadge(text("could_not_create_3d_model"), m_preview, [] {}), 0, 0, Qt::AlignCenter);
    }
    auto* titleBar = new lumbra::MacSheetTitleBarView(m_item.name().value_or(QStringLiteral("Unknown")), std::nullopt, std::nullopt, m_preview);
    previewLayout->addWidget(titleBar, 0, 0, Qt::AlignTop);
    // m_preview must already be set here, since the badge and its holder take it as their parent.
    if (!isSymbol() && m_item.symbol()) previewLayout->addWidget(buildMissingGlyphBadge(), 0, 0, Qt::AlignTop | Qt::AlignHCenter);
    return m_preview;
}

QWidget* Mac3DItemEditor::buildMissingGlyphBadge()
{
    // Closing hides the badge for the current typeface; choosing another runs checkGlyph, which
    // may bring it back.
    m_badge = errorBadge(text("selected_font_does_not_contain_glyph"), m_preview, [this] {
        m_badgeHidden = true;
        updateBadge();
    });
    // Replaces the general name given by errorBadge, so this badge can be told from the one that
    // reports a missing scene.
    m_badge->setObjectName(QStringLiteral("missingGlyphBadge"));
    // Below the title bar's allowance.
    auto* holder = new QWidget(m_preview);
    auto* v = new QVBoxLayout(holder);
    v->setContentsMargins(0, titleBarAllowance, 0, 0);
    v->addWidget(m_badge, 0, Qt::AlignHCenter | Qt::AlignTop);
    v->addStretch();
    return holder;
}

QWidget* Mac3DItemEditor::buildControls()
{
    // The labelled pickers, colour and depth, then Cancel and Export under a divider.
    auto* controls = new QWidget(this);
    controls->setObjectName(QStringLiteral("controls"));
    auto* controlsLayout = new QVBoxLayout(controls);
    controlsLayout->setContentsMargins(20, 18, 20, 15);
    controlsLayout->setSpacing(0);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(12);
    // Passed on by reference and advanced by each helper, so for a symbol, which skips the
    // pickers, the colour row moves up to row 0.
    int row = 0;
    if (!isSymbol()) addFontPickers(controls, grid, row);
    addColorAndDepth(controls, grid, row);
    controlsLayout->addLayout(grid);
    auto* buttonsDivider = new QFrame(controls);
    buttonsDivider->setFrameShape(QFrame::HLine);
    controlsLayout->addSpacing(18);
    controlsLayout->addWidget(buttonsDivider);
    controlsLayout->addSpacing(14);
    controlsLayout->addLayout(buildButtons(controls));
    controlsLayout->addLayout(buildExportMessage(controls));
    return controls;
}

QLayout* Mac3DItemEditor::buildExportMessage(QWidget* controls)
{
    // Where the last export went, with a way to show it; hidden until an export succeeds.
    auto* exported = new QHBoxLayout;
    m_exportMessage = new QLabel(controls);
    m_exportMessage->setObjectName(QStringLiteral("exportMessage"));
    // A path may contain characters that look like markup; plain text shows them as they are.
    m_exportMessage->setTextFormat(Qt::PlainText);
    m_exportMessage->setWordWrap(true);
    m_exportMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_showExport = new QPushButton(text("show_in_folder"), controls);
    m_showExport->setObjectName(QStringLiteral("showExport"));
    // An auto-default button takes over Return when it has the focus. With this off, Return stays
    // with the Export button.
    m_showExport->setAutoDefault(false);
    exported->addWidget(m_exportMessage, 1);
    exported->addWidget(m_showExport);
    m_exportMessage->hide();
    m_showExport->hide();
    return exported;
}

QLabel* Mac3DItemEditor::secondaryLabel(const char* key, QWidget* parent)
{
    // Grey by its colour, not by being disabled: a screen reader reads a disabled label as unavailable.
    auto* label = new QLabel(text(key), parent);
    // The key doubles as the object name: "color" gives "colorLabel".
    label->setObjectName(QString::fromLatin1(key) + QStringLiteral("Label"));
    label->setTextFormat(Qt::PlainText);
    ostrel::TextColorBinding::bind(label, ostrel::Color::system(ostrel::SystemColor::secondary));
    return label;
}

void Mac3DItemEditor::addGridLabel(const char* key, QWidget* parent, QGridLayout* grid, int row)
{
    QLabel* label = secondaryLabel(key, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, row, 0);
}

// Fills two grid rows and leaves row at the next free one. The typeface box stays empty here,
// because syncFontPickers fills it for the selected family.
void Mac3DItemEditor::addFontPickers(QWidget* controls, QGridLayout* grid, int& row)
{
    addGridLabel("font_family", controls, grid, row);
    m_family = new QComboBox(controls);
    m_family->setObjectName(QStringLiteral("fontFamily"));
    m_family->setAccessibleName(text("font_family"));
    m_family->setMaxVisibleItems(20);
    // Each family is shown in its own font.
    for (const QString& family : m_coordinator->fontFamilies()) {
        // The name is stored as item data as well, and the selection is looked up and read through
        // that data instead of the visible text.
        m_family->addItem(family, family);
        QFont f(family);
        // Sets the size in points explicitly, so that entries differ in typeface but not in
        // nominal size.
        f.setPointSizeF(ostrel::FontSpec::system(13).font().pointSizeF());
        m_family->setItemData(m_family->count() - 1, f, Qt::FontRole);
    }
    grid->addWidget(m_family, row++, 1);
    addGridLabel("typeface", controls, grid, row);
    m_typeface = new QComboBox(controls);
    m_typeface->setObjectName(QStringLiteral("typeface"));
    m_typeface->setAccessibleName(text("typeface"));
    grid->addWidget(m_typeface, row++, 1);
}

void Mac3DItemEditor::addColorAndDepth(QWidget* controls, QGridLayout* grid, int& row)
{
    addGridLabel("color", controls, grid, row);
    auto* colorAndDepth = new QHBoxLayout;
    colorAndDepth->setSpacing(28);
    m_colorWell = new QToolButton(controls);
    m_colorWell->setObjectName(QStringLiteral("colorWell"));
    m_colorWell->setAccessibleName(text("color"));
    m_colorWell->setFixedSize(44, 24);
    colorAndDepth->addWidget(m_colorWell);
    colorAndDepth->addWidget(secondaryLabel("depth", controls));
    m_depth = new QSlider(Qt::Horizontal, controls);
    m_depth->setObjectName(QStringLiteral("depth"));
    m_depth->setAccessibleName(text("depth"));
    // Half steps from 1 to 8.
    m_depth->setRange(int(EntityItem3DSceneManager::minimumDepth * 2), int(EntityItem3DSceneManager::maximumDepth * 2));
    m_depth->setMinimumWidth(160);
    colorAndDepth->addWidget(m_depth, 1);
    grid->addLayout(colorAndDepth, row++, 1);
}

// The stretches on both sides centre the pair. Export is the default button, so Return in the
// dialog triggers it.
QLayout* Mac3DItemEditor::buildButtons(QWidget* controls)
{
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    m_cancel = new QPushButton(text("cancel"), controls);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_cancel->setAutoDefault(false);
    m_export = new QPushButton(text("export"), controls);
    m_export->setObjectName(QStringLiteral("export"));
    QFont exportFont = m_export->font();
    exportFont.setWeight(QFont::Medium);
    m_export->setFont(exportFont);
    m_export->setDefault(true);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_export);
    buttons->addStretch();
    return buttons;
}

void Mac3DItemEditor::connectControls()
{
    connectButtons();
    connectColorAndDepth();
    connectFontPickers();
}

void Mac3DItemEditor::connectButtons()
{
    // A typeface without an outline for the glyph (a colour-bitmap emoji font) leaves nothing to export.
    auto updateExport = [this] { m_export->setEnabled(m_sceneManager->hasScene() && !m_sceneManager->geometry().mesh().isEmpty()); };
    // Sets the state for the initial typeface, which no fontChanged signal announces to this
    // connection. The lambda tests hasScene() first, so the geometry is not asked for without a
    // scene.
    updateExport();
    connect(m_sceneManager.get(), &EntityItem3DSceneManager::fontChanged, this, updateExport);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_export, &QPushButton::clicked, this, [this] {
        if (m_sceneManager->hasScene()) m_sceneManager->presentExportPanel(this);
    });
    auto* exportShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this);
    // Goes through the button's click(), which does nothing while the button is disabled, so the
    // shortcut obeys the same condition as the button.
    connect(exportShortcut, &QShortcut::activated, m_export, &QPushButton::click);
    connect(m_sceneManager.get(), &EntityItem3DSceneManager::exportFinished, this, [this](bool ok, const QString& path, const QString& error) {
        // A failure also hides the message of an earlier successful export, so that the sheet does
        // not show an old path next to a new error.
        m_exportMessage->setVisible(ok);
        m_showExport->setVisible(ok);
        // Giving arg() both values at once fills the two places in a single pass, so a "%2" inside
        // the path is not taken for a placeholder.
        if (!ok) {
            // Window-modal and returning at once, like the export panel before it.
            auto* alert = new QMessageBox(QMessageBox::Warning, text("export_failed"), text("export_failed_message").arg(path, error), QMessageBox::Ok, this);
            alert->setObjectName(QStringLiteral("exportFailedAlert"));
            // open() returns at once and the box outlives this handler, so it has to delete itself
            // when closed.
            alert->setAttribute(Qt::WA_DeleteOnClose);
            alert->setWindowModality(Qt::WindowModal);
            alert->open();
            return;
        }
        // Kept in the form the signal delivered, for reveal(); the native separators below are for
        // display.
        m_exportedPath = path;
        m_exportMessage->setText(text("export_saved_to").arg(QDir::toNativeSeparators(path)));
        m_exportMessage->setAccessibleName(m_exportMessage->text());
    });
    connect(m_showExport, &QPushButton::clicked, this, [this] { m_sceneManager->reveal(m_exportedPath); });
}

void Mac3DItemEditor::connectColorAndDepth()
{
    connect(m_colorWell, &QToolButton::clicked, this, &Mac3DItemEditor::chooseColor);
    auto paintWell = [this] {
        // name() gives the colour as #rrggbb, for example #ff0000 for pure red, which the style
        // sheet and the tooltip both use. The backdrop is tinted with the same colour, so it is
        // repainted along with the well.
        const QColor c = m_sceneManager->color();
        m_colorWell->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid palette(mid); border-radius: 4px; }").arg(c.name()));
        m_colorWell->setToolTip(c.name());
        m_preview->update();
    };
    connect(m_sceneManager.get(), &EntityItem3DSceneManager::colorChanged, this, paintWell);
    paintWell();
    // The slider counts half steps, so a depth of 2.5 is position 5; rounding guards against a
    // product just below a whole number. It is set before valueChanged is connected, so this does
    // not write back to the scene.
    m_depth->setValue(int(std::lround(m_sceneManager->extrusionDepth() * 2)));
    auto depthTip = [this] { m_depth->setToolTip(text("depth_value").arg(QString::asprintf("%lf", m_sceneManager->extrusionDepth()))); };
    depthTip();
    connect(m_depth, &QSlider::valueChanged, this, [this, depthTip](int value) {
        // Dividing by 2.0 and not 2 keeps the halves: position 5 gives 2.5, where integer division
        // would give 2.
        m_sceneManager->setExtrusionDepth(value / 2.0);
        depthTip();
    });
}

void Mac3DItemEditor::connectFontPickers()
{
    // Null for a symbol, which has no pickers. The coordinator's signals are connected either way,
    // because the functions they reach test for the missing widgets themselves.
    if (m_family) {
        // activated is sent for a choice by the user and not for setCurrentIndex(), so
        // syncFontPickers can set the boxes without starting another round of changes.
        connect(m_family, &QComboBox::activated, this, [this](int index) {
            m_coordinator->setSelectedFontFamily(m_family->itemData(index).toString());
        });
        connect(m_typeface, &QComboBox::activated, this, [this](int index) {
            const auto members = m_coordinator->fontFamilyMembers();
            // The typeface box is filled in the order of this list, so its index can be used
            // directly once it is known to be in range.
            if (index >= 0 && index < members.size()) m_coordinator->setSelectedFontFamilyMember(members[index]);
        });
    }
    connect(m_coordinator.get(), &MacFontPickerCoordinator::fontFamilyMembersChanged, this, &Mac3DItemEditor::syncFontPickers);
    connect(m_coordinator.get(), &MacFontPickerCoordinator::selectedFontFamilyMemberChanged, this, [this] {
        // The single place where a new typeface reaches the scene. Changes made in the
        // coordinator, whether by the pickers or otherwise, pass through here.
        m_sceneManager->setFont(m_coordinator->selectedFontFamilyMember());
        syncFontPickers();
        m_badgeHidden = false;
        checkGlyph();
    });
}

// Makes both boxes match the coordinator, which holds the actual choice. It runs after a change of
// family members as well as of the selected typeface, so it rebuilds the typeface list each time
// instead of assuming that it still fits.
void Mac3DItemEditor::syncFontPickers()
{
    if (!m_family) return;
    const int familyIndex = m_family->findData(m_coordinator->selectedFontFamily());
    m_family->setCurrentIndex(familyIndex); // -1 for a family the list does not hold (the system pseudo-families)
    m_family->setToolTip(m_coordinator->selectedFontFamily());
    m_typeface->clear();
    const auto members = m_coordinator->fontFamilyMembers();
    // Stays -1 when the selected typeface is not among the members, which leaves the box without a
    // current entry.
    int selected = -1;
    for (int i = 0; i < members.size(); ++i) {
        m_typeface->addItem(members[i].shortName);
        if (members[i] == m_coordinator->selectedFontFamilyMember()) selected = i;
    }
    m_typeface->setCurrentIndex(selected);
    // With fewer than two typefaces there is nothing to choose.
    m_typeface->setEnabled(members.size() >= 2);
    m_typeface->setToolTip(m_coordinator->selectedFontFamilyMember().postScriptName);
}

// Asks whether the selected font has the item's character and hides the badge if so. The answer
// overwrites an earlier closing by the user, so the warning returns with the next font that lacks
// the glyph. There is no badge for symbols or for items without a character.
void Mac3DItemEditor::checkGlyph()
{
    if (!m_badge) return;
    m_badgeHidden = m_coordinator->selectedFontContainsGlyph(m_item.symbol().value_or(QString()));
    updateBadge();
}

// The flag has two sources, a font that has the glyph and the user closing the badge; both mean
// hidden.
void Mac3DItemEditor::updateBadge()
{
    if (m_badge) m_badge->setVisible(!m_badgeHidden);
}

void Mac3DItemEditor::chooseColor()
{
    // Made on the heap because open() returns at once; the dialog deletes itself when closed.
    auto* dialog = new QColorDialog(m_sceneManager->color(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Alpha would have no effect in the sheet's own display: the well shows the colour as #rrggbb
    // and the backdrop sets its own opacities.
    dialog->setOption(QColorDialog::ShowAlphaChannel, false);
    dialog->setWindowTitle(text("color"));
    // Applies each colour while the user is still browsing, so the preview follows live; the next
    // connection applies the one that is accepted.
    connect(dialog, &QColorDialog::currentColorChanged, this, [this](const QColor& c) { m_sceneManager->setColor(c); });
    connect(dialog, &QColorDialog::colorSelected, this, [this](const QColor& c) { m_sceneManager->setColor(c); });
    dialog->open();
}

} // namespace glyphary
