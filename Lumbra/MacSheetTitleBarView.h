#pragma once
// The bar that heads a sheet: a centred bold title (title-3 size alone, body
// size above a secondary subtitle), 52 pixels tall on a translucent material
// with a divider along its bottom edge. The keys are looked up in the given
// bundle, else in Lumbra's. Without a title the bar is hidden and takes no space.
#include "Platform/Bundle.h"

#include <QWidget>
#include <optional>

class QLabel;

namespace lumbra {

class MacSheetTitleBarView : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 52;

    MacSheetTitleBarView(std::optional<QString> title, std::optional<QString> subtitle = std::nullopt,
        std::optional<platform::Bundle> bundle = std::nullopt, QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_title; }
    QLabel* subtitleLabel() const { return m_subtitle; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_title = nullptr;
    QLabel* m_subtitle = nullptr;
};

} // namespace lumbra
