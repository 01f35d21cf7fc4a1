#pragma once
// Publishes the power sources and the battery time left, refreshed whenever
// "powerSourcesDidChange" is posted (by this process's reader or Tamsel's).
// The subscription ends with the monitor.
#include "Ostrel/Monitors/SinglePowerSourceInfo.h"

#include <QList>
#include <QObject>
#include <functional>

namespace ostrel {

class PowerSourceMonitorModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<ostrel::SinglePowerSourceInfo> powerSources READ powerSources WRITE setPowerSources NOTIFY powerSourcesChanged)
    Q_PROPERTY(double remainingTimeEstimate READ remainingTimeEstimate WRITE setRemainingTimeEstimate NOTIFY remainingTimeEstimateChanged)
public:
    explicit PowerSourceMonitorModel(QObject* parent = nullptr);

    QList<SinglePowerSourceInfo> powerSources() const { return m_powerSources; }
    void setPowerSources(const QList<SinglePowerSourceInfo>& sources);
    double remainingTimeEstimate() const { return m_remainingTimeEstimate; }
    void setRemainingTimeEstimate(double seconds);

    // A getter and a setter for a view: the first source (an info with every field
    // absent when there is none); the setter changes nothing.
    struct Binding {
        std::function<SinglePowerSourceInfo()> get;
        std::function<void(const SinglePowerSourceInfo&)> set;
    };
    Binding firstPowerSourceBinding() const;

public slots:
    void updatePowerSources();

signals:
    void powerSourcesChanged();
    void remainingTimeEstimateChanged();

private:
    QList<SinglePowerSourceInfo> m_powerSources;
    double m_remainingTimeEstimate = 0;
};

} // namespace ostrel
