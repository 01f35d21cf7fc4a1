#include "Platform/NetworkModule/NetworkPlugin.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <algorithm>

namespace platform {

void NetworkPlugin::post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, std::chrono::milliseconds timeout,
    QObject* context, Completion completion)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setTransferTimeout(int(timeout.count()));
    finish(m_network.post(request, body), -1, context, std::move(completion));
}

void NetworkPlugin::get(const QUrl& url, qint64 maximumBytes, QObject* context, Completion completion)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    finish(m_network.get(request), maximumBytes, context, std::move(completion));
}

void NetworkPlugin::finish(QNetworkReply* reply, qint64 maximumBytes, QObject* context, Completion completion)
{
    // The context going away cancels the transfer: the reply is cut off from the completion first,
    // since aborting it still finishes it.
    connect(context, &QObject::destroyed, reply, [reply] {
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
    });
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    connect(reply, &QNetworkReply::finished, context, [reply, maximumBytes, completion = std::move(completion)] {
        Outcome outcome;
        outcome.succeeded = reply->error() == QNetworkReply::NoError;
        // A finished reply holds its whole body; reading no more than it holds allocates no more.
        const qint64 available = reply->bytesAvailable();
        if (outcome.succeeded) outcome.body = reply->read(maximumBytes < 0 ? available : std::min(maximumBytes, available));
        else outcome.errorString = reply->errorString();
        completion(outcome);
    });
}

} // namespace platform
