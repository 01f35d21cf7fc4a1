/*
 * Assembles a consent page and keeps its accept button, halo and icon in step with its state. A
 * subclass calls build() once from its own constructor, then adds its texts through column(). The
 * icon lives in a slot of its own, so rebuildIcon() can replace it later without disturbing the
 * texts below.
 */
#include "Lumbra/MacAssistantConsentStep.h"

#include "Lumbra/LumbraStyle.h"
#include "Lumbra/MacAssistantBottomBarView.h"
#include "Lumbra/MacAssistantNavigationWrapper.h"
#include "Lumbra/MacAssistantStepBackground.h"
#include "Lumbra/MacButtonNudgingBackgroundView.h"
#include "Lumbra/Module.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumbra {

// Only stores the flag. build() can't be called here, because it reaches the pure virtual icon
// functions, which exist only once the subclass's constructor body runs.
MacAssistantConsentStep::MacAssistantConsentStep(Lumbra& lumbra, bool acceptButtonAvailable, QWidget* parent)
    : MacAssistantStep(lumbra, parent), m_acceptButtonAvailable(acceptButtonAvailable)
{
}

void MacAssistantConsentStep::build(const QString& titleKey, QWidget* leading, QWidget* optionalTrailing)
{
    auto* page = new QWidget;
    auto* stack = new QGridLayout(page);
    // The content runs beneath both bars, so these margins keep the column clear of them; the
    // lower 52 equals the bottom bar's height and must change with it.
    stack->setContentsMargins(0, 52, 0, 52);
    // Background and column share one grid cell, and the column, created later, lies on top.
    stack->addWidget(new MacAssistantStepBackground(page), 0, 0);
    m_columnWidget = new QWidget(page);
    m_column = new QVBoxLayout(m_columnWidget);
    m_column->setContentsMargins(18, 18, 18, 18);
    m_column->setSpacing(0);
    m_iconSlot = new QWidget(m_columnWidget);
    auto* slotLayout = new QVBoxLayout(m_iconSlot);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    m_column->addWidget(m_iconSlot, 0, Qt::AlignHCenter);
    stack->addWidget(m_columnWidget, 0, 0);
    rebuildIcon();

    auto* trailing = new QWidget;
    auto* buttons = new QHBoxLayout(trailing);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    if (optionalTrailing) {
        optionalTrailing->setParent(trailing);
        buttons->addWidget(optionalTrailing);
    }
    QPushButton* accept = makePrimaryButton(QStringLiteral("accept"), trailing);
    buttons->addWidget(accept);
    // Applied again now that the button and halo exist; until then the setter could only store the
    // value.
    setAcceptButtonAvailable(m_acceptButtonAvailable);

    m_wrapper = new MacAssistantNavigationWrapper(titleKey, leading, nullptr, trailing, page, this);
}

void MacAssistantConsentStep::setAcceptButtonAvailable(bool available)
{
    m_acceptButtonAvailable = available;
    if (primaryButton()) primaryButton()->setEnabled(available);
    if (halo()) halo()->setDisabled(!available);
}

void MacAssistantConsentStep::rebuildIcon()
{
    // Deleted at once, which also takes it out of the layout, so the old and new icons never share
    // the slot. The fresh id marks the replacement.
    delete m_icon;
    m_iconId = QUuid::createUuid();
    if (LumbraStyle::reduceMotion()) {
        auto* still = new QLabel(m_iconSlot);
        const QImage image = LumbraStyle::image(staticIconName(), QSize(82, 82), devicePixelRatioF());
        still->setPixmap(QPixmap::fromImage(LumbraStyle::tinted(image, LumbraStyle::accentColor(this))));
        still->setFixedHeight(82);
        still->setAlignment(Qt::AlignCenter);
        still->setContentsMargins(0, 0, 0, 0);
        m_icon = still;
        m_iconSlot->layout()->setContentsMargins(0, 0, 0, 26);
    } else {
        m_icon = makeAnimatedIcon(m_iconSlot);
        m_iconSlot->layout()->setContentsMargins(0, 0, 0, iconBottomPadding());
    }
    m_icon->setObjectName(QStringLiteral("stepIcon"));
    m_iconSlot->layout()->addWidget(m_icon);
    // A child added to a parent that is already visible stays hidden until it is shown.
    m_icon->show();
}

void MacAssistantConsentStep::resizeEvent(QResizeEvent*)
{
    if (m_wrapper) m_wrapper->setGeometry(rect());
}

void MacAssistantConsentStep::appearanceChanged()
{
    // A palette change can arrive before build(), when there is no slot to fill.
    if (m_iconSlot) rebuildIcon();
}

} // namespace lumbra
