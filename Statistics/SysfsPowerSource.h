#pragma once
// Power sources from <root>/sys/class/power_supply: each present "Battery"
// with its capacity percentage (or energy/charge now and full). The kernel
// announces nothing through sysfs, so the readings are compared once a minute
// and a difference posts the change.
#include "Statistics/PowerSource.h"

#include <QTimer>

namespace tamsel {

class SysfsPowerSource : public PowerSource {
    Q_OBJECT
public:
    explicit SysfsPowerSource(const QString& root, QObject* parent = nullptr);
    QList<QVariantMap> descriptions() const override;
    // Reads again and posts the change when the readings differ from the last ones.
    void poll();

private:
    QString m_root;
    QList<QVariantMap> m_last;
    QTimer m_timer;
};

} // namespace tamsel
