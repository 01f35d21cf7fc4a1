// The single-instance channel end to end: a running instance (the real InstanceChannel
// listening on a socket in the scratch folder) and a later launch on a thread of its own.
// Input starting with byte 0x02 is a list of URLs separated by NUL bytes, which the launch
// sends as a later glyphary does: they must arrive as they were sent. Any other input is
// written as one raw message line: it must be answered "ok" and arrive as the receiver reads
// it, or be refused with "error" and arrive not at all. The URLs that arrive are handed to
// the deep-link handler as the running instance does.
#include "FuzzSupport.h"
#include "Glyphary/Core/AppDelegate.h"
#include "Glyphary/Core/InstanceChannel.h"
#include "Ostrel/Foundation/StringCoding.h"
#include "Platform/LocalSocketClient.h"
#include "Platform/Utf8.h"

#include <QCoreApplication>
#include <atomic>
#include <optional>
#include <thread>

namespace {
constexpr int timeoutMs = 5000;

QString socketPath() { return fuzzsupport::scratchFolder() + QStringLiteral("/instance"); }

void startInstance(std::optional<QStringList>& received)
{
    static glyphary::InstanceChannel* channel = [&received] {
        auto* instance = new glyphary::InstanceChannel(socketPath());
        if (!instance->listen()) fuzzsupport::broken("the instance listens");
        QObject::connect(instance, &glyphary::InstanceChannel::urlsReceived, [&received](const QStringList& urls) {
            if (received) fuzzsupport::broken("one message per launch");
            received = urls;
        });
        return instance;
    }();
    (void)channel;
}

// Runs the launch on its own thread while the instance answers on this one.
void whileLaunching(const std::function<void()>& launch)
{
    std::atomic<bool> done = false;
    std::thread launcher([&] {
        launch();
        done = true;
    });
    while (!done) QCoreApplication::processEvents();
    launcher.join();
    QCoreApplication::processEvents();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::prepare();
    static std::optional<QStringList> received;
    startInstance(received);
    received.reset();
    const QByteArray input = fuzzsupport::bytes(data, size);

    if (!input.isEmpty() && input.at(0) == '\x02') {
        QStringList urls;
        for (const QByteArray& part : input.mid(1).split('\0')) urls << platform::decodedUtf8(part);
        const auto message = ostrel::data(urls);
        FUZZ_CHECK(message.has_value()); // every text has a message
        const bool fits = message->size() + 1 <= glyphary::InstanceChannel::maximumMessageSize;
        bool delivered = false;
        whileLaunching([&] { delivered = glyphary::InstanceChannel(socketPath()).sendToRunningInstance(urls, timeoutMs); });
        FUZZ_CHECK(delivered == fits);
        FUZZ_CHECK(received.has_value() == fits);
        if (received) FUZZ_CHECK(*received == urls);
    } else {
        if (input.size() + 1 > glyphary::InstanceChannel::maximumMessageSize) return 0;
        const qsizetype end = input.indexOf('\n');
        const QByteArray line = end < 0 ? input + '\n' : input.left(end + 1);
        const auto urls = glyphary::InstanceChannel::urlsFromMessage(line);
        std::optional<QByteArray> answer;
        whileLaunching([&] {
            platform::LocalSocketClient socket;
            if (socket.connectToServer(socketPath(), timeoutMs)
                && socket.write(end < 0 ? input + '\n' : input, timeoutMs))
                answer = socket.readLine(timeoutMs);
        });
        FUZZ_CHECK(answer.has_value());
        FUZZ_CHECK(*answer == (urls ? "ok\n" : "error\n"));
        FUZZ_CHECK(received == urls);
        if (urls) FUZZ_CHECK(ostrel::data(*urls).has_value()); // what the receiver accepts, a sender can send
    }
    if (received) glyphary::AppDelegate().application(*received);
    return 0;
}
