/*
 * Builds a fixed-width column whose header has a set height and whose body takes the rest. The
 * constructor creates the model first, because the body's builders read the checkbox caption and
 * starting state from it, and they in turn fill in the rows and the checkbox that the constructor
 * connects afterwards. From then on model and checkbox keep each other in step. The window setup
 * comes last, on the finished content.
 */
#include "Ostrel/Onboarding/OnboardingView.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Onboarding/OnboardingHelperModel.h"
#include "Ostrel/Panels/AppIconAndNameHeader.h"
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/VisualEffectView.h"
#include "Ostrel/Windows/CenteredWindowOrigin.h"
#include "Ostrel/Windows/WindowConfig.h"

#include <QCheckBox>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace ostrel {
namespace {
// The body's background: the under-page material in light, the window background in dark.
class OnboardingBody : public QWidget {
public:
    explicit OnboardingBody(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("onboardingBody"));
        // The material is resolved anew in each paint, so a change of environment needs no more
        // than a repaint.
        new EnvironmentWatcher(this, [this] { update(); });
    }
    static VisualEffectView::Material material(const ViewEnvironment& env)
    {
        return env.isLight() ? VisualEffectView::Material::underPageBackground : VisualEffectView::Material::windowBackground;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ViewEnvironment env = resolveEnvironment(this);
        QPainter painter(this);
        QPainterPath all;
        all.addRect(QRectF(rect()));
        VisualEffectView::paint(painter, all,
            VisualEffectView::look(material(env), std::nullopt, VisualEffectView::DepthStyle::neutral, VisualEffectView::DepthLevel::neutral, env));
    }
};
} // namespace

OnboardingView::OnboardingView(std::optional<QImage> appIcon, std::optional<QImage> appIconBackside, QString appName,
    std::optional<QString> appVersion, QList<OnboardingToDoItemData> items, QWidget* bottomToggleContents, QWidget* parent,
    platform::UserDefaults* store)
    : QWidget(parent), m_model(new OnboardingHelperModel(this, store))
{
    setObjectName(QStringLiteral("onboardingView"));
    setFixedWidth(fixedWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_header = new AppIconAndNameHeader(std::move(appIcon), std::move(appIconBackside), localized(QStringLiteral("welcome_to")),
        std::move(appName), std::move(appVersion), std::nullopt, this);
    m_header->setFixedHeight(headerHeight);
    column->addWidget(m_header);

    // Under the header, the to-do rows and the show-at-launch switch.
    column->addWidget(buildBody(std::move(items), bottomToggleContents));

    // Connected only after the body is built: the checkbox must exist by now, and its initial
    // setChecked must not be written back to the model as if the user had chosen it.
    connect(m_switch, &QCheckBox::toggled, m_model, &OnboardingHelperModel::setShowOnboardingWindowOnLaunch);
    // The return path, for changes made to the model elsewhere. It doesn't loop, since setChecked
    // emits toggled only when the state really differs.
    connect(m_model, &OnboardingHelperModel::showOnboardingWindowOnLaunchChanged, m_switch,
        [this] { m_switch->setChecked(m_model->showOnboardingWindowOnLaunch()); });

    windowConfig(this, false, {WindowConfig::WindowButton::close}, {WindowConfig::WindowButton::close}, true, false, false, std::nullopt);
    centeredWindowOrigin(this, fixedWidth, std::nullopt, false);
}

QWidget* OnboardingView::buildBody(QList<OnboardingToDoItemData> items, QWidget* bottomToggleContents)
{
    auto* body = new OnboardingBody(this);
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(20, 20, 20, 23);
    bodyColumn->setSpacing(10);
    // The items are a by-value copy, so each can be moved into its row. With side margins of 20, a
    // row gets 428 - 40 = 388 pixels. An empty list leaves just the switch block.
    for (auto& item : items) {
        auto* row = new OnboardingToDoItem(std::move(item), 18, body);
        bodyColumn->addWidget(row);
        m_rows.append(row);
    }

    bodyColumn->addWidget(buildSwitchBlock(body, bottomToggleContents));
    // The stretch takes up spare height, so the rows stay packed at the top instead of spreading
    // out.
    bodyColumn->addStretch();
    return body;
}

// Needs m_model and sets m_switch, so it has to run after the first exists and before anything
// connects to the second.
QWidget* OnboardingView::buildSwitchBlock(QWidget* body, QWidget* bottomToggleContents)
{
    auto* switchBlock = new QWidget(body);
    switchBlock->setObjectName(QStringLiteral("onboardingSwitchBlock"));
    auto* switchColumn = new QVBoxLayout(switchBlock);
    switchColumn->setContentsMargins(12, 8, 12, 0);
    switchColumn->setSpacing(6);
    m_switch = new QCheckBox(m_model->showWindowOnLaunchCaption(), switchBlock);
    m_switch->setObjectName(QStringLiteral("showOnboardingWindowOnLaunch"));
    m_switch->setChecked(m_model->showOnboardingWindowOnLaunch());
    QFont caption = m_switch->font();
    caption.setPixelSize(11);
    m_switch->setFont(caption);
    switchColumn->addWidget(m_switch);
    if (bottomToggleContents) {
        // The block becomes the parent and so the owner of the host's controls, which also lets
        // them inherit its palette.
        bottomToggleContents->setParent(switchBlock);
        switchColumn->addWidget(bottomToggleContents);
    }

    // The switch and the host's controls read in the secondary reading colour.
    auto recolour = [this, switchBlock] {
        // Starts from the present palette and replaces two roles only. Child widgets without
        // colours of their own inherit these from the block.
        QPalette palette = switchBlock->palette();
        const QColor text = colors::secondaryReadingText().resolve(this);
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Text, text);
        switchBlock->setPalette(palette);
    };
    new EnvironmentWatcher(this, recolour);
    // Colours the block at once; the watcher's callback covers later changes.
    recolour();
    return switchBlock;
}

} // namespace ostrel
