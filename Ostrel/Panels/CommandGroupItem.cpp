/*
 * Builds menu actions whose handlers are connected at creation, with the action itself as context,
 * so a handler goes when its item does. The about and review items run a callback or send a slot
 * name to sendAction(), which looks for a receiver at the moment of the click. The two mail items
 * hand a recipient and subject to MailComposer, with a callback that presents the fallback dialog
 * if the mail was not opened. Handlers capture their texts by value, so the caller's strings need
 * not outlive the call.
 */
#include "Ostrel/Panels/CommandGroupItem.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Foundation/StringCoding.h"
#include "Ostrel/Foundation/MailComposer.h"
#include "Ostrel/Panels/MailFallbackDialog.h"
#include "Ostrel/Style/SymbolIcons.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMetaMethod>
#include <QWidget>

namespace ostrel {
namespace {
// The item's symbol and the desktop icon that stands in for it.
struct Symbol {
    // The symbol name is stored on the action as a property and also picks the fallback drawing.
    const char* name;
    const char* themeIcon;
};
constexpr Symbol featureRequestSymbol{"paperplane.fill", "mail-send"};
constexpr Symbol reportProblemSymbol{"ladybug.fill", "tools-report-bug"};
constexpr Symbol reviewSymbol{"star.fill", "starred"};

// Qt menus take a single "&" as a mnemonic mark, so "Q&A" is passed as "Q&&A" and shows as "Q&A".
QString verbatim(QString text) { return text.replace(u'&', QStringLiteral("&&")); }

QAction* makeItem(const QString& title, const Symbol* symbol, QObject* parent)
{
    auto* item = new QAction(verbatim(title), parent);
    if (symbol) {
        item->setProperty("symbolName", QString::fromLatin1(symbol->name));
        // The framework's own drawing where the icon theme has none.
        item->setIcon(QIcon::fromTheme(QString::fromLatin1(symbol->themeIcon), SymbolIcons::icon(QString::fromLatin1(symbol->name))));
        // Overrides the application-wide setting that can hide icons in menus.
        item->setIconVisibleInMenu(true);
    }
    return item;
}

// Without a mail program the user copies the mail from a dialog instead.
void showMailWhenNotOpened(bool opened, const MailComposer::Mail& mail)
{
    if (!opened) MailFallbackDialog::present(mail);
}

// Returns true once a method with that name and no arguments is found, which ends the search in
// sendAction(). The lookup goes through the meta-object, so inherited slots count, and plain C++
// methods unknown to moc do not. A null responder counts as not handling it.
bool invokeIfHandled(QObject* responder, const QByteArray& slot)
{
    if (!responder) return false;
    const int index = responder->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(slot + "()"));
    if (index < 0) return false;
    responder->metaObject()->method(index).invoke(responder, Qt::DirectConnection);
    return true;
}
} // namespace

QAction* CommandGroupItem::aboutButton(const QString& appName, std::function<void()> action, QObject* parent)
{
    QAction* item = makeItem(localized(QStringLiteral("about")) + u' ' + appName, nullptr, parent);
    QObject::connect(item, &QAction::triggered, item, [action = std::move(action)] {
        // Calling an empty std::function throws, so an item without an action does nothing.
        if (action) action();
    });
    return item;
}

QAction* CommandGroupItem::aboutButton(const QString& appName, const char* actionMessage, QObject* parent)
{
    QAction* item = makeItem(localized(QStringLiteral("about")) + u' ' + appName, nullptr, parent);
    // The bytes are copied because the caller's pointer may be gone by the time of the click; null
    // becomes an empty name, which sendAction() turns down.
    const QByteArray message(actionMessage ? actionMessage : "");
    QObject::connect(item, &QAction::triggered, item, [message] { sendAction(message.constData()); });
    return item;
}

QAction* CommandGroupItem::featureRequestButton(const QString& appName, bool includesSystemInfo, QObject* parent)
{
    const QString title = localized(QStringLiteral("request_feature"));
    QAction* item = makeItem(title, &featureRequestSymbol, parent);
    // The title is captured as it was when the item was built, so the mail's subject matches the
    // menu text even if a later lookup would give another.
    QObject::connect(item, &QAction::triggered, item, [appName, title, includesSystemInfo] {
        MailComposer::composeMail(recipient(appName, QStringLiteral("-feature")), appName + QStringLiteral(" \u2013 ") + title, std::nullopt, includesSystemInfo,
            showMailWhenNotOpened);
    });
    return item;
}

QAction* CommandGroupItem::reportProblemButton(const QString& appName, bool includesSystemInfo, QObject* parent)
{
    const QString title = localized(QStringLiteral("report_problem"));
    QAction* item = makeItem(title, &reportProblemSymbol, parent);
    QObject::connect(item, &QAction::triggered, item, [appName, title, includesSystemInfo] {
        // Unlike the feature request, the name goes through fileNameFormatted() for the subject;
        // the recipient is still built from the raw name.
        MailComposer::composeMail(recipient(appName, QStringLiteral("-support")), fileNameFormatted(appName) + QStringLiteral(" \u2013 ") + title,
            std::nullopt, includesSystemInfo, showMailWhenNotOpened);
    });
    return item;
}

QAction* CommandGroupItem::writeReviewButton(const QString&, std::function<void()> action, QObject* parent)
{
    QAction* item = makeItem(localized(QStringLiteral("write_review")), &reviewSymbol, parent);
    QObject::connect(item, &QAction::triggered, item, [action = std::move(action)] {
        if (action) action();
    });
    return item;
}

QString CommandGroupItem::supportMailDomain() { return QStringLiteral("glyphary.io"); }

QString CommandGroupItem::recipient(const QString& appName, const QString& suffix)
{
    // "My App" with "-support" gives "my-app-support" before the @; two spaces in a row give two
    // hyphens.
    return appName.toLower().replace(u' ', u'-') + suffix + u'@' + supportMailDomain();
}

bool CommandGroupItem::sendAction(const char* actionMessage)
{
    const QByteArray slot(actionMessage ? actionMessage : "");
    if (slot.isEmpty()) return false;
    QWidget* activeWindow = QApplication::activeWindow();
    // parentWidget() also leads from a dialog to the window that owns it, so the walk can go
    // beyond the focused window.
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
        if (invokeIfHandled(widget, slot)) return true;
    // Matters above all when no widget has the focus, as the walk above then visits nothing; with
    // no active window either, this gives false and the application is asked.
    if (invokeIfHandled(activeWindow, slot)) return true;
    return invokeIfHandled(QCoreApplication::instance(), slot);
}

} // namespace ostrel
