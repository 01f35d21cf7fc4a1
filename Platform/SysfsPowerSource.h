#pragma once
// Power sources from <root>/sys/class/power_supply: each present battery that
// supplies the machine, with its capacity percentage (or energy/charge now and
// full), charging state, voltage and the times to empty and to full (from the
// kernel's estimate or the present rate of energy or charge). A supply of scope "Device" (a wireless mouse, a headset) is not the
// machine's. The kernel announces nothing through sysfs, so the readings are
// compared once a minute and a difference posts the change.
#include "Platform/PowerSource.h"

#include <QTimer>

namespace platform {

class SysfsPowerSource : public PowerSource {
    Q_OBJECT
public:
    explicit SysfsPowerSource(const QString& root, QObject* parent = nullptr);
    QList<QVariantMap> descriptions() const override;
    // Unlimited while a mains or USB supply is online or no battery discharges;
    // else the sum of the discharging batteries' times (unknown when one has none).
    double remainingTimeEstimate() const override;
    // Reads again and posts the change when the readings differ from the last ones.
    void poll();

    // Whether a supply with these "scope" and "type" texts powers the machine:
    // scope "System", or no scope (absent or "Unknown") and type Battery or Mains.
    static bool suppliesMachine(const QString& scope, const QString& type);

private:
    QString m_root;
    QList<QVariantMap> m_last;
    QTimer m_timer;
};

} // namespace platform
