#pragma once
// Named notifications with an object and a user-info map. Observers register by
// name (an empty name hears every notification) and are called synchronously on
// the posting thread, in registration order. An observer tied to a context
// object is removed when that object is destroyed.
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <vector>

namespace platform {

struct Notification {
    QString name;
    QVariant object;
    QVariantMap userInfo;
};

class NotificationCenter : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const Notification&)>;
    using Token = quint64;

    // The process's default centre.
    static NotificationCenter& defaultCenter();
    // Notifications that come from outside the process (the desktop's theme change).
    static NotificationCenter& distributedCenter();

    Token addObserver(const QString& name, QObject* context, Handler handler);
    void removeObserver(Token token);
    void removeObservers(QObject* context);
    void post(const QString& name, const QVariant& object = {}, const QVariantMap& userInfo = {});

private:
    struct Entry {
        Token token;
        QString name;
        QPointer<QObject> context;
        bool hasContext;
        Handler handler;
    };
    QMutex m_mutex;
    std::vector<Entry> m_entries;
    Token m_next = 1;
};

} // namespace platform
