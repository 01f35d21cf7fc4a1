#pragma once
// Runs one command line through /bin/bash and hands back everything it printed,
// and reads a preference domain of our own defaults store.
#include <QByteArray>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace ostrel {

class ShellCommand {
public:
    ShellCommand() = delete;

    // "/bin/bash -c <argument>", standard input from /dev/null, standard output
    // and error interleaved on one pipe read until every writer has closed it.
    // The exit status is not looked at. Nothing when bash cannot be started.
    // Blocks the calling thread; safe on any thread.
    static std::optional<QByteArray> run(const QString& argument);

    // The contents of a defaults domain: the program's own identifier reads the
    // standard store, any other name the suite of that name. The name is never
    // handed to a shell. Nothing when the domain has no file or no valid name.
    static std::optional<QVariantMap> userDefaults(const QString& domain);
};

} // namespace ostrel
