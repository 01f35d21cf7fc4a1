#include "Platform/NetworkModule/NetworkPlugin.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace platform {

namespace {
constexpr qint64 readAhead = 256 * 1024;

QString seconds(std::chrono::milliseconds duration)
{
    return QString::number(double(duration.count()) / 1000.0, 'g', 3) + QStringLiteral(" s");
}

// One transfer in flight, a child of its reply: gathers the body as it arrives and ends the
// transfer, failed, at the first limit it passes.
class Transfer : public QObject {
public:
    Transfer(QNetworkReply* reply, const NetworkModule::Limits& limits, QObject* context, NetworkModule::Completion completion)
        : QObject(reply), m_reply(reply), m_limits(limits), m_context(context), m_completion(std::move(completion))
    {
        m_stall.setSingleShot(true);
        m_total.setSingleShot(true);
        connect(&m_stall, &QTimer::timeout, this, [this] { fail(QStringLiteral("no data moved for %1").arg(seconds(m_limits.stallTimeout))); });
        connect(&m_total, &QTimer::timeout, this, [this] { fail(QStringLiteral("the transfer took longer than %1").arg(seconds(m_limits.totalTimeout))); });
        m_stall.start(m_limits.stallTimeout);
        m_total.start(m_limits.totalTimeout);
        connect(reply, &QNetworkReply::uploadProgress, this, [this] { m_stall.start(m_limits.stallTimeout); });
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
            // A declared length beyond the limit ends the transfer before its body comes.
            bool known = false;
            const qint64 declared = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
            if (known && declared > m_limits.maximumBytes) tooLarge();
        });
        connect(reply, &QNetworkReply::readyRead, this, [this] {
            m_stall.start(m_limits.stallTimeout);
            take();
        });
        connect(reply, &QNetworkReply::finished, this, &Transfer::finish);
    }

private:
    // Reads what arrived, never more than one byte beyond the limit.
    void take()
    {
        if (m_done) return;
        m_body += m_reply->read(m_limits.maximumBytes + 1 - m_body.size());
        if (m_body.size() > m_limits.maximumBytes) tooLarge();
    }
    void tooLarge() { fail(QStringLiteral("the answer is larger than %1 bytes").arg(m_limits.maximumBytes)); }
    void finish()
    {
        take();
        if (m_done) return;
        NetworkModule::Outcome outcome;
        outcome.succeeded = m_reply->error() == QNetworkReply::NoError;
        if (outcome.succeeded) outcome.body = std::move(m_body);
        else outcome.errorString = m_reply->errorString();
        complete(outcome);
    }
    void fail(const QString& reason)
    {
        if (m_done) return;
        m_body.clear();
        m_reply->disconnect(this); // aborting finishes the reply
        m_reply->abort();
        complete({false, {}, reason});
    }
    // The reply is deleted later, so the completion may end the context.
    void complete(const NetworkModule::Outcome& outcome)
    {
        m_done = true;
        m_stall.stop();
        m_total.stop();
        m_reply->disconnect(this);
        m_reply->deleteLater();
        if (m_context) m_completion(outcome);
    }

    QNetworkReply* m_reply;
    NetworkModule::Limits m_limits;
    QPointer<QObject> m_context;
    NetworkModule::Completion m_completion;
    QByteArray m_body;
    QTimer m_stall;
    QTimer m_total;
    bool m_done = false;
};
} // namespace

void NetworkPlugin::post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, const Limits& limits, QObject* context,
    Completion completion)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    watch(m_network.post(request, body), limits, context, std::move(completion));
}

void NetworkPlugin::get(const QUrl& url, const Limits& limits, QObject* context, Completion completion)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    watch(m_network.get(request), limits, context, std::move(completion));
}

void NetworkPlugin::watch(QNetworkReply* reply, const Limits& limits, QObject* context, Completion completion)
{
    // The context going away cancels the transfer: the reply is cut off from the completion first,
    // since aborting it still finishes it.
    connect(context, &QObject::destroyed, reply, [reply] {
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
    });
    // The transfer's thread reads no further ahead than this: what a server sends beyond the limit
    // is never taken from the socket.
    reply->setReadBufferSize(std::min<qint64>(limits.maximumBytes + 1, readAhead));
    new Transfer(reply, limits, context, std::move(completion));
}

} // namespace platform
