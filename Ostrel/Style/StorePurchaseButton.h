#pragma once
// A buy button drawn by StorePurchaseButtonStyle. While it is shown and the
// style asks for the attention effect (motion not reduced), the light sweep
// recurs: every 2.7 s the sweep's progress waits 1.6 s at -1, then runs to 0
// over 1.1 s, eased in and out. Its accessible name is the label, or the
// localised "purchased" once bought.
#include "Ostrel/Style/StorePurchaseButtonStyle.h"
#include "Ostrel/Style/StyledButton.h"

class QVariantAnimation;

namespace ostrel {

class StorePurchaseButton : public StyledButton {
    Q_OBJECT
    Q_PROPERTY(double startEffectPercentage READ startEffectPercentage NOTIFY startEffectPercentageChanged)
public:
    StorePurchaseButton(std::shared_ptr<const StorePurchaseButtonStyle> style, const QString& text, QWidget* parent = nullptr);

    double startEffectPercentage() const { return m_startEffectPercentage; }
    // The sweep's progress a time into a repetition.
    static double sweepProgress(double secondsIntoRepetition);
    static constexpr double repetitionSeconds = 2.7;
    bool isSweeping() const;

signals:
    void startEffectPercentageChanged(double value);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    void updateSweep();
    const StorePurchaseButtonStyle& purchaseStyle() const;
    std::shared_ptr<const StorePurchaseButtonStyle> m_purchaseStyle;
    double m_startEffectPercentage = -1;
    QVariantAnimation* m_sweep;
};

} // namespace ostrel
