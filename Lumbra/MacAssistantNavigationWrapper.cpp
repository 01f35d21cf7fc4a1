/*
 * Stacks a content widget and two bars by hand, without a layout, because they must overlap. The
 * constructor fixes the stacking order once, and place() sets the geometry then and on each
 * resize.
 */
#include "Lumbra/MacAssistantNavigationWrapper.h"

#include "Lumbra/MacAssistantBottomBarView.h"
#include "Lumbra/MacSheetTitleBarView.h"

namespace lumbra {

MacAssistantNavigationWrapper::MacAssistantNavigationWrapper(std::optional<QString> title, QWidget* leading, QWidget* centred,
    QWidget* trailing, QWidget* content, QWidget* parent)
    : QWidget(parent),
      m_content(content ? content : new QWidget),
      m_titleBar(new MacSheetTitleBarView(std::move(title), std::nullopt, std::nullopt, this)),
      m_bottomBar(new MacAssistantBottomBarView(leading, centred, trailing, this))
{
    // A reparented widget lands on top of its siblings, so it is lowered beneath the bars.
    m_content->setParent(this);
    m_content->lower();
    m_titleBar->raise();
    m_bottomBar->raise();
    place();
}

void MacAssistantNavigationWrapper::resizeEvent(QResizeEvent*) { place(); }

void MacAssistantNavigationWrapper::place()
{
    m_content->setGeometry(rect());
    // isHidden() rather than isVisible(), which is false for children of a window not yet shown
    // and would skip the first placement.
    if (!m_titleBar->isHidden()) m_titleBar->setGeometry(0, 0, width(), m_titleBar->height());
    m_bottomBar->setGeometry(0, height() - MacAssistantBottomBarView::barHeight, width(), MacAssistantBottomBarView::barHeight);
}

} // namespace lumbra
