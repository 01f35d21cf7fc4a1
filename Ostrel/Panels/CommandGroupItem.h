#pragma once
// Ready-made menu items for an application's standard commands: about, the
// feature-request and problem-report mails to the maker, and the review item.
// Titles are looked up when a builder runs and shown verbatim (a "&" stays a
// character, not a mnemonic); no builder sets a shortcut.
#include <QString>
#include <functional>

class QAction;
class QObject;

namespace ostrel {

class CommandGroupItem {
public:
    CommandGroupItem() = delete;

    // The localised "about", a space and the name; runs the action.
    static QAction* aboutButton(const QString& appName, std::function<void()> action, QObject* parent);
    // The same title; sends the slot name (e.g. "showAbout") along the responder chain.
    static QAction* aboutButton(const QString& appName, const char* actionMessage, QObject* parent);
    // Mails to "<name>-feature@<domain>", subject "<name> – <title>".
    static QAction* featureRequestButton(const QString& appName, bool includesSystemInfo, QObject* parent);
    // Mails to "<name>-support@<domain>", subject "<file-name-formatted name> – <title>".
    static QAction* reportProblemButton(const QString& appName, bool includesSystemInfo, QObject* parent);
    // Runs the action; the name is not used.
    static QAction* writeReviewButton(const QString& appName, std::function<void()> action, QObject* parent);

    static QString supportMailDomain();
    // The lower-cased name, each space a hyphen, then the suffix ("-feature", "-support") and the domain.
    static QString recipient(const QString& appName, const QString& suffix);

    // Invokes a slot without arguments on the first object that has it: the
    // focused widget and its ancestors, the active window, the application.
    // False when none does.
    static bool sendAction(const char* actionMessage);
};

} // namespace ostrel
