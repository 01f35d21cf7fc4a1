/*
 * Keeps the observers in one list under a mutex and delivers each post from a snapshot of it. The
 * mutex is not recursive, so handlers run with it released and may add, remove or post themselves.
 */
#include "Platform/NotificationCenter.h"

namespace platform {

NotificationCenter& NotificationCenter::defaultCenter()
{
    // Created on first use; the two centres share no observers.
    static NotificationCenter center;
    return center;
}

NotificationCenter& NotificationCenter::distributedCenter()
{
    static NotificationCenter center;
    return center;
}

NotificationCenter::Token NotificationCenter::addObserver(const QString& name, QObject* context, Handler handler)
{
    QMutexLocker lock(&m_mutex);
    const Token token = m_next++;
    // Whether a context was given is stored apart, since a QPointer to a destroyed object looks
    // the same as none.
    m_entries.push_back({token, name, QPointer<QObject>(context), context != nullptr, std::move(handler)});
    if (context) {
        lock.unlock();
        // Removal goes by token because the QPointer is already null when destroyed is emitted. If
        // the observer was removed earlier, the token matches nothing.
        connect(context, &QObject::destroyed, this, [this, token] { removeObserver(token); }, Qt::DirectConnection);
    }
    return token;
}

void NotificationCenter::removeObserver(Token token)
{
    QMutexLocker lock(&m_mutex);
    std::erase_if(m_entries, [token](const Entry& e) { return e.token == token; });
}

void NotificationCenter::removeObservers(QObject* context)
{
    QMutexLocker lock(&m_mutex);
    std::erase_if(m_entries, [context](const Entry& e) { return e.hasContext && e.context == context; });
}

void NotificationCenter::post(const QString& name, const QVariant& object, const QVariantMap& userInfo)
{
    std::vector<std::pair<Token, Handler>> targets;
    {
        QMutexLocker lock(&m_mutex);
        for (const auto& e : m_entries) {
            // Skips an observer whose context has died but whose entry is still listed.
            if (e.hasContext && !e.context) continue;
            if (e.name.isEmpty() || e.name == name) targets.emplace_back(e.token, e.handler);
        }
    }
    const Notification notification{name, object, userInfo};
    for (const auto& [token, handler] : targets) {
        // An observer removed by an earlier handler of this post is not called.
        bool stillThere = false;
        {
            QMutexLocker lock(&m_mutex);
            for (const auto& e : m_entries)
                if (e.token == token && (!e.hasContext || e.context)) { stillThere = true; break; }
        }
        if (stillThere) handler(notification);
    }
}

} // namespace platform
