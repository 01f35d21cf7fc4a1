/*
 * Puts the modal bars and the rename sheet into plain host widgets and checks how they look,
 * measure and react to input. The look checks need just an environment set on the host, while the
 * geometry and click checks first show the host and wait until it is exposed, so that the layouts
 * have run. The rename tests share a fixture that opens the sheet over a window and records the
 * names passed to its callback. A test then types or clicks, and reads that list together with the
 * sheet's visibility.
 */
#include "Ostrel/Panels/MacModalBottomBar.h"
#include "Ostrel/Panels/MacModalContentBackground.h"
#include "Ostrel/Panels/MacModalContentItemBackground.h"
#include "Ostrel/Panels/MacModalTitleBar.h"
#include "Ostrel/Panels/MacRenameSheet.h"

#include "../LookSupport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace ostrel;

TEST(ModalChrome, BarsFollowTheSchemeAndTheTitleBarItsBlendingMode)
{
    for (const auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        QWidget host;
        looksupport::setEnvironment(&host, scheme);
        auto* title = new MacModalTitleBar(QStringLiteral("Export"), VisualEffectView::BlendingMode::withinWindow, &host);
        auto* bottom = new MacModalBottomBar(new QPushButton(QStringLiteral("Done")), &host);
        const bool light = scheme == ColorScheme::light;
        // One loop covers both bars because they must agree: the header material in either scheme,
        // a neutral tint in light, and a lighten tint at primary1 in dark.
        for (const VisualEffectView::Look& look : {title->look(), bottom->look()}) {
            EXPECT_EQ(look.material.description(), Color::asset(VisualEffectView::assetName(VisualEffectView::Material::headerView)).description());
            EXPECT_EQ(looksupport::text(look.tint),
                looksupport::text(light ? VisualEffectView::tint(VisualEffectView::DepthStyle::neutral, VisualEffectView::DepthLevel::neutral)
                                        : VisualEffectView::tint(VisualEffectView::DepthStyle::lighten, VisualEffectView::DepthLevel::primary1)));
        }
        EXPECT_EQ(title->blendingMode(), VisualEffectView::BlendingMode::withinWindow);
        // No blending mode is passed to the bottom bar, so behindWindow is its own default; the
        // title bar hands back the mode it was given.
        EXPECT_EQ(bottom->blendingMode(), VisualEffectView::BlendingMode::behindWindow);
        // The item background has a lift in the light scheme and no value in the dark one, so
        // callers have to test the optional before using it.
        EXPECT_EQ(MacModalContentItemBackground::lift(resolveEnvironment(&host)).has_value(), light);
        EXPECT_EQ(MacModalContentBackground::contentLook(resolveEnvironment(&host)).tint.description(),
            VisualEffectView::tint(VisualEffectView::DepthStyle::darken, VisualEffectView::DepthLevel::primary1).description());
    }
}

TEST(ModalChrome, TitleBarCentresItsTitleOrShowsOnlyTheMaterial)
{
    QWidget host;
    auto* column = new QVBoxLayout(&host);
    auto* titled = new MacModalTitleBar(QStringLiteral("Rename Collection"), VisualEffectView::BlendingMode::behindWindow);
    auto* empty = new MacModalTitleBar(QString(), VisualEffectView::BlendingMode::behindWindow);
    column->addWidget(titled);
    column->addWidget(empty);
    host.resize(400, 200);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // Both bars are one unit taller than barHeight, and the missing title must not make the second
    // one collapse.
    EXPECT_EQ(titled->height(), MacModalTitleBar::barHeight + 1);
    EXPECT_EQ(empty->height(), MacModalTitleBar::barHeight + 1);
    // An empty title creates no label at all, so titleLabel() can be null and has to be checked
    // before use.
    EXPECT_EQ(empty->titleLabel(), nullptr);
    ASSERT_NE(titled->titleLabel(), nullptr);
    EXPECT_EQ(titled->titleLabel()->text(), QStringLiteral("Rename Collection"));
    EXPECT_TRUE(titled->titleLabel()->font().bold());
    // QRect::center() works in whole pixels with an inclusive right edge, so it can land one off
    // half the width; the tolerance of 1 absorbs that.
    EXPECT_NEAR(titled->titleLabel()->geometry().center().x(), titled->width() / 2, 1);
    // The divider is drawn along the lower edge.
    const QImage image = titled->grab().toImage();
    // Column 5 lies far left of the centred text, so both samples read bare bar: the last row for
    // the divider and a row two above it for the material.
    const QColor bottomRow = image.pixelColor(5, image.height() - 1);
    const QColor barRow = image.pixelColor(5, image.height() - 3);
    EXPECT_NE(bottomRow, barRow);
}

TEST(ModalChrome, BottomBarDrawsItsButtonsLargeAndClickable)
{
    QWidget host;
    auto* column = new QVBoxLayout(&host);
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->addStretch(1);
    auto* done = new QPushButton(QStringLiteral("Done"));
    row->addWidget(done);
    auto* bar = new MacModalBottomBar(buttons);
    column->addWidget(bar);
    host.resize(400, 120);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // The test sets no control size itself. The button resolves to large because it sits inside
    // the bar, which supplies that value to its contents.
    EXPECT_EQ(resolveEnvironment(done).controlSize, ControlSize::large);
    EXPECT_GE(done->height(), MacModalBottomBar::largeButtonHeight);
    EXPECT_GT(done->mapTo(bar, QPoint(0, 0)).x(), bar->width() / 2) << "the host's spacer puts the button at the trailing end";
    // Mapping the point at the button's full width gives its trailing edge in bar coordinates,
    // which must leave at least 12 free at the end of the bar.
    EXPECT_LE(done->mapTo(bar, QPoint(done->width(), 0)).x(), bar->width() - 12);
    QSignalSpy clicked(done, &QPushButton::clicked);
    QTest::mouseClick(done, Qt::LeftButton, {}, done->rect().center());
    EXPECT_EQ(clicked.count(), 1);
}

namespace {
// Holds a shown window, the sheet opened over it and the list of names received. The callback
// captures this, so a Sheet must stay where it was built and not be copied.
struct Sheet {
    QWidget window;
    QStringList calls;
    MacRenameSheet* sheet = nullptr;
    explicit Sheet(const QString& current)
    {
        window.resize(500, 400);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        // The callback reads the sheet member, which is assigned once the constructor has
        // returned. It therefore relies on not being called during construction.
        sheet = new MacRenameSheet(QStringLiteral("Rename Collection"), current, QStringLiteral("Collection Name"),
            [this](const QString& name) {
                calls << name;
                EXPECT_TRUE(sheet->isVisible()) << "the callback runs before the sheet closes";
            },
            &window);
        // open() shows the dialog without running a nested event loop, so control comes back here
        // and the test can drive the sheet itself.
        sheet->open();
        (void)QTest::qWaitForWindowExposed(sheet);
        // A widget gains keyboard focus only in the active window, and the tests call setFocus()
        // on the text field.
        QApplication::setActiveWindow(sheet);
    }
    // The destructor body runs before the members are destroyed, so the sheet goes while its
    // parent window and the list still exist. Deleting it also removes it from the window's
    // children, which prevents a second delete.
    ~Sheet() { delete sheet; }
};
} // namespace

TEST(MacRenameSheet, ShowsTheNamePrefilledOverItsWindow)
{
    Sheet s(QStringLiteral("Arrows"));
    EXPECT_EQ(s.sheet->parentWidget(), &s.window);
    EXPECT_EQ(s.sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(s.sheet->width(), MacRenameSheet::sheetWidth);
    EXPECT_EQ(s.sheet->textField()->text(), QStringLiteral("Arrows"));
    EXPECT_EQ(s.sheet->textField()->placeholderText(), QStringLiteral("Collection Name"));
    EXPECT_EQ(s.sheet->cancelButton()->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(s.sheet->renameButton()->text(), QStringLiteral("Rename"));
    EXPECT_EQ(s.sheet->findChild<QLabel*>(QStringLiteral("renameCurrentName"))->text(), QStringLiteral("Arrows"));
}

TEST(MacRenameSheet, ReturnRenamesOnceWithTheTextAsTyped)
{
    struct Case { const char* typed; const char* expected; };
    // Three spaces count as a name and are passed on untrimmed. A null entry types nothing, so
    // Return hands back the prefilled name.
    const Case cases[] = {{"Pointers", "Pointers"}, {"   ", "   "}, {nullptr, "Arrows"}};
    for (const auto& c : cases) {
        Sheet s(QStringLiteral("Arrows"));
        QLineEdit* field = s.sheet->textField();
        field->setFocus();
        if (c.typed) {
            // With the old name selected, the typed text replaces it instead of being inserted
            // into it.
            field->selectAll();
            QTest::keyClicks(field, QString::fromUtf8(c.typed));
        }
        QTest::keyClick(field, Qt::Key_Return);
        // Return can reach a dialog through the line edit's signal and through the default button.
        // Comparing the whole list catches a second call as well as a wrong name.
        EXPECT_EQ(s.calls, QStringList{QString::fromUtf8(c.expected)}) << "one call, never two";
        EXPECT_FALSE(s.sheet->isVisible());
        QTest::mouseClick(s.sheet->renameButton(), Qt::LeftButton, {}, s.sheet->renameButton()->rect().center());
        EXPECT_EQ(s.calls.size(), 1) << "a closed sheet does not call back again";
    }
}

TEST(MacRenameSheet, AnEmptyFieldDoesNothingAndCancelNeverCallsBack)
{
    Sheet s(QStringLiteral("Arrows"));
    QLineEdit* field = s.sheet->textField();
    field->setFocus();
    // Selecting everything and pressing Backspace empties the field, after which both ways of
    // confirming are tried: the Return key and the Rename button.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Return);
    QTest::mouseClick(s.sheet->renameButton(), Qt::LeftButton, {}, s.sheet->renameButton()->rect().center());
    EXPECT_TRUE(s.calls.isEmpty());
    EXPECT_TRUE(s.sheet->isVisible()) << "the sheet stays open";
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(s.sheet->isVisible());
    EXPECT_TRUE(s.calls.isEmpty());

    // The first sheet is closed by now, so the Cancel button needs a fixture of its own. Rename is
    // clicked afterwards to show that a cancelled sheet stays silent.
    Sheet clicked(QStringLiteral("Arrows"));
    QTest::mouseClick(clicked.sheet->cancelButton(), Qt::LeftButton, {}, clicked.sheet->cancelButton()->rect().center());
    EXPECT_FALSE(clicked.sheet->isVisible());
    QTest::mouseClick(clicked.sheet->renameButton(), Qt::LeftButton, {}, clicked.sheet->renameButton()->rect().center());
    EXPECT_TRUE(clicked.calls.isEmpty());
}
