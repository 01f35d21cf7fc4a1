/*
 * Runs a command line in a child bash and collects its output, and separately reads a preference
 * domain as a map. The two entry points share only the logger. A command passes through a pipe, a
 * spawn, a read loop and a wait, in that order, because the reader sees the end only once the
 * write ends are closed. Failures are logged and come back as nullopt, so an empty byte array
 * means that the command ran and printed nothing.
 */
#include "Ostrel/Monitors/ShellCommand.h"

#include "Platform/Bundle.h"
#include "Platform/Log.h"
#include "Platform/UserDefaults.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ostrel {

namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "ShellCommand");
    return log;
}
} // namespace

std::optional<QByteArray> ShellCommand::run(const QString& argument)
{
    // Close-on-exec keeps the raw pipe ends out of bash; the copies that dup2 makes on descriptors
    // 1 and 2 lack that flag and survive the exec.
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        logger().error(platform::fmt("%s", QString::fromLocal8Bit(std::strerror(errno))));
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);

    // argv points into these bytes, so the array has to outlive the spawn call.
    const QByteArray command = argument.toLocal8Bit();
    char bash[] = "/bin/bash";
    char dashC[] = "-c";
    char* const argv[] = {bash, dashC, const_cast<char*>(command.constData()), nullptr};
    pid_t child = 0;
    const int status = ::posix_spawn(&child, bash, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (status != 0) {
        ::close(pipeEnds[0]);
        // posix_spawn returns its error number, so status is read here instead of errno.
        logger().error(platform::fmt("%s", QString::fromLocal8Bit(std::strerror(status))));
        return std::nullopt;
    }

    QByteArray output;
    char buffer[65536];
    while (true) {
        const ssize_t count = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (count > 0) output.append(buffer, count);
        else if (count == 0 || errno != EINTR) break;
    }
    ::close(pipeEnds[0]);
    // Reaps the child so that no zombie stays behind. Waiting before the pipe is drained could
    // hang, with the child blocked on a full pipe.
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {}
    return output;
}

std::optional<QVariantMap> ShellCommand::userDefaults(const QString& domain)
{
    platform::UserDefaults* defaults = nullptr;
    if (domain == platform::Bundle::main().identifier()) defaults = &platform::UserDefaults::standard();
    else defaults = platform::UserDefaults::suite(domain);
    if (!defaults || !QFileInfo::exists(defaults->path())) {
        logger().error(platform::fmt("Domain '%s' does not exist", domain));
        return std::nullopt;
    }
    defaults->synchronize();
    const QVariantMap contents = defaults->dictionaryRepresentation();
    logger().debug(platform::fmt("%s", QString::fromUtf8(QJsonDocument::fromVariant(contents).toJson(QJsonDocument::Compact))));
    return contents;
}

} // namespace ostrel
