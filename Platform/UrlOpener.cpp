/*
 * Passes a link to a process-wide handler when one is set, and otherwise starts xdg-open. The two
 * open() forms differ in what they report: the first only whether the hand-over began, the second
 * the opener's exit, through a callback that runs later from the event loop.
 */
#include "Platform/UrlOpener.h"

#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {
UrlOpener::Handler& handler()
{
    static UrlOpener::Handler current;
    return current;
}
} // namespace

bool UrlOpener::open(const QString& link)
{
    if (handler()) return handler()(link);
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // True here means that the opener was started; its exit status is not seen.
    return !opener.isEmpty() && QProcess::startDetached(opener, {link});
}

void UrlOpener::open(const QString& link, std::function<void(bool opened)> finished)
{
    if (handler()) {
        const bool opened = handler()(link);
        if (finished) finished(opened);
        return;
    }
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (finished) finished(false);
        return;
    }
    // The opener runs until the program it found has taken the link; it is left running
    // when the application quits first.
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({link});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [process, finished](int exitCode, QProcess::ExitStatus status) {
        process->deleteLater();
        if (finished) finished(status == QProcess::NormalExit && exitCode == 0);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, finished](QProcess::ProcessError error) {
        // A process that failed to start never emits finished, so this branch must clean up and
        // answer. After a crash finished does follow, and answering here too would call the
        // callback twice.
        if (error != QProcess::FailedToStart) return;
        process->deleteLater();
        if (finished) finished(false);
    });
    process->start();
}

void UrlOpener::setHandler(Handler replacement)
{
    handler() = std::move(replacement);
}

void UrlOpener::resetHandler()
{
    handler() = nullptr;
}

} // namespace platform
