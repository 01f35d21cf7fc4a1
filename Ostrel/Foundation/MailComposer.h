#pragma once
// Hands a prepared mail to the desktop's mail client as a mailto: URL (one
// recipient, subject and body, every value fully percent-encoded) through
// platform::UrlOpener, with an
// optional trailer that names the application, its version and build, the
// operating system and the machine. Nothing is sent from here; a desktop
// without a mail client makes the call do nothing.
#include <QString>
#include <QVariant>
#include <optional>

namespace ostrel {

class MailComposer {
public:
    MailComposer() = delete;

    static void composeMail(const QString& recipient, const QString& subject, const std::optional<QString>& messageBody, bool includesSystemInfo);

    // "mailto:<recipient>?subject=<subject>&body=<body>".
    static QString mailtoUrl(const QString& recipient, const QString& subject, const QString& body);

    // What the trailer is made of; invalid or non-text bundle values read as "?".
    struct SystemInfo {
        QVariant bundleName;
        QVariant shortVersion;
        QVariant bundleVersion;
        QString operatingSystem;
        std::optional<QString> modelIdentifier;
        QString machine;
    };
    // This process's values: the main bundle, os-release and MacDevice.
    static SystemInfo currentSystemInfo();
    // "\r—\nI am using <name> <version> (Build <n>) on <system> [running on a <model> ](<machine>)".
    static QString systemInformationTrailer(const SystemInfo& info);
    // os-release's PRETTY_NAME (below MacDevice's root folder), "Linux" when it has none.
    static QString operatingSystemName();
    // CFBundleVersion as a whole decimal number, else -1.
    static qint64 buildNumber(const QVariant& bundleVersion);
};

} // namespace ostrel
