#pragma once
// The frame both consent pages share: a titled page whose column (the icon,
// then the page's texts) sits on the step background between the title bar
// and the bottom bar, with an accept button (and its halo) that is enabled
// only while acceptButtonAvailable. The icon is animated image sequences in
// the accent, or with reduced motion a still image; a change of appearance
// rebuilds it in the new accent and keeps every other state.
#include "Lumbra/MacAssistantStep.h"

#include <QUuid>

class QHBoxLayout;
class QVBoxLayout;

namespace lumbra {

class MacAssistantNavigationWrapper;

class MacAssistantConsentStep : public MacAssistantStep {
    Q_OBJECT
public:
    bool acceptButtonAvailable() const { return m_acceptButtonAvailable; }
    void setAcceptButtonAvailable(bool available);
    QUuid iconId() const { return m_iconId; }
    QWidget* icon() const { return m_icon; }

protected:
    MacAssistantConsentStep(Lumbra& lumbra, bool acceptButtonAvailable, QWidget* parent);

    // Builds the page: the column receives the page's texts below the icon;
    // leading and the optional trailing button go into the bottom bar.
    void build(const QString& titleKey, QWidget* leading, QWidget* optionalTrailing);
    QVBoxLayout* column() const { return m_column; }
    QWidget* columnWidget() const { return m_columnWidget; }

    virtual QWidget* makeAnimatedIcon(QWidget* parent) = 0;
    virtual QString staticIconName() const = 0;
    virtual int iconBottomPadding() const = 0;

    void resizeEvent(QResizeEvent* event) override;
    void appearanceChanged() override;

private:
    void rebuildIcon();

    bool m_acceptButtonAvailable;
    QUuid m_iconId = QUuid::createUuid();
    QWidget* m_columnWidget = nullptr;
    QVBoxLayout* m_column = nullptr;
    QWidget* m_iconSlot = nullptr;
    QWidget* m_icon = nullptr;
    MacAssistantNavigationWrapper* m_wrapper = nullptr;
};

} // namespace lumbra
