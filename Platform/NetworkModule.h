#pragma once
// Sending and fetching over the network (HTTP, HTTPS, and files by URL), the
// interface of the network module ("glyphary_network", Platform/NetworkModule/,
// reached through networkModule()): the only code that links Qt Network, loaded
// the first time something is sent or fetched.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>

namespace platform {

inline constexpr const char* networkModuleName = "glyphary_network";

class NetworkModule {
public:
    struct Outcome {
        bool succeeded = false;
        QByteArray body;     // what the server answered, when it succeeded
        QString errorString; // why it failed
    };
    using Completion = std::function<void(const Outcome&)>;
    // What a transfer may take. Passing any of them ends the transfer at once and it fails
    // with the reason: the body is counted while it arrives, never only once it is whole.
    struct Limits {
        qint64 maximumBytes;                     // of the answer's body
        std::chrono::milliseconds stallTimeout;  // with no byte sent or received
        std::chrono::milliseconds totalTimeout;  // for the whole transfer
    };

    virtual ~NetworkModule() = default;

    // Each transfer runs its completion once, on the main thread, unless `context` is
    // destroyed first: that cancels the transfer and the completion never runs.
    virtual void post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, const Limits& limits, QObject* context,
        Completion completion) = 0;
    // Fetches url; a redirect may not lead to a less safe scheme.
    virtual void get(const QUrl& url, const Limits& limits, QObject* context, Completion completion) = 0;
};

// The network module, loaded on the first call; nullptr, with an error line, when it is missing.
NetworkModule* networkModule();

} // namespace platform

#define GLYPHARY_NETWORK_MODULE_IID "io.glyphary.platform.NetworkModule/2"
Q_DECLARE_INTERFACE(platform::NetworkModule, GLYPHARY_NETWORK_MODULE_IID)
