/*
 * Offers a list of values in a popup menu with copy, email and save entries and carries out the
 * chosen one. Setting the presented flag or new items leads to one check, which opens a menu at
 * most once per request. Choosing an entry or dismissing the menu ends in close(), which clears
 * the flag and makes the next request possible. Values are sorted by their QVariant type into
 * images, URLs and text, and each service combines these in its own way. Starting the mail program
 * and choosing a file go through a replaceable set of functions shared by all pickers.
 */
#include "Ostrel/Style/MacSharePicker.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Foundation/Images/ImageExtensions.h"
#include "Platform/AtomicFileWriter.h"
#include "Platform/Log.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <QWidget>

namespace ostrel {

namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "MacSharePicker");
    return log;
}

MacSharePicker::Services& services()
{
    // Built from the defaults at first use and then kept for the life of the process; a
    // replacement affects pickers that already exist too.
    static MacSharePicker::Services current = MacSharePicker::defaultServices();
    return current;
}

bool isImage(const QVariant& v) { return v.metaType() == QMetaType::fromType<QImage>() || v.metaType() == QMetaType::fromType<QPixmap>(); }
QImage imageOf(const QVariant& v) { return v.metaType() == QMetaType::fromType<QPixmap>() ? v.value<QPixmap>().toImage() : v.value<QImage>(); }
bool isUrl(const QVariant& v) { return v.metaType() == QMetaType::fromType<QUrl>(); }

QStringList texts(const QList<QVariant>& values)
{
    QStringList list;
    for (const QVariant& v : values) {
        // Remote URLs count as text, while local file URLs and images are left out. A string, a
        // remote URL and a local file thus give two entries.
        if (isUrl(v) && !v.toUrl().isLocalFile()) list << v.toUrl().toString();
        else if (!isUrl(v) && !isImage(v) && v.canConvert<QString>()) list << v.toString();
    }
    return list;
}

// An image shared as a file goes into the cache folder under a name of its own.
std::optional<QString> writeImage(const QImage& image)
{
    const auto png = pngRepresentation(image);
    if (!png) return std::nullopt;
    const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)).filePath(QStringLiteral("ostrel-share"));
    // A fresh UUID keeps one share from overwriting another's file. The file is left in place,
    // since a detached mail program may read it after this call has returned.
    const QString path = QDir(folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".png"));
    QString error;
    if (!QDir().mkpath(folder) || !platform::AtomicFileWriter::write(path, *png, &error)) {
        logger().error(platform::fmt("Unable to save file @ '%s'", path));
        return std::nullopt;
    }
    return path;
}
} // namespace

MacSharePicker::Services MacSharePicker::defaultServices()
{
    Services s;
    // The result says whether the process started, not whether a message was sent.
    s.runEmail = [](const QStringList& arguments) { return QProcess::startDetached(QStringLiteral("xdg-email"), arguments); };
    s.chooseSaveFile = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, QString(), QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(suggested));
    };
    return s;
}

void MacSharePicker::setServices(Services s) { services() = std::move(s); }

MacSharePicker::MacSharePicker(QWidget* anchor, QList<std::optional<QVariant>> sharingItems, Edge preferredEdge)
    : QObject(anchor), m_anchor(anchor), m_items(std::move(sharingItems)), m_edge(preferredEdge)
{
}

void MacSharePicker::setPresented(bool presented)
{
    if (presented == m_presented) return;
    m_presented = presented;
    // Reset before the signal, so a slot that asks for presentation again at once starts a new
    // request. The call after the signal then finds that request already answered and does
    // nothing.
    if (!presented) m_requestAnswered = false;
    emit isPresentedChanged(presented);
    presentIfRequested();
}

void MacSharePicker::setSharingItems(QList<std::optional<QVariant>> items)
{
    m_items = std::move(items);
    // An open menu keeps the values it was built with. New items matter here when an earlier
    // request found nothing to share and is still waiting.
    presentIfRequested();
}

QList<QVariant> MacSharePicker::sharedValues(const QList<std::optional<QVariant>>& items)
{
    QList<QVariant> values;
    for (const auto& item : items)
        if (item && item->isValid()) values << *item;
    return values;
}

void MacSharePicker::presentIfRequested()
{
    // A request is answered by one picker, however often the host updates while it is open.
    if (!m_presented || m_requestAnswered || !m_anchor) return;
    logger().debug(platform::fmt("sharingItems count: '%ld'", m_items.size()));
    const QList<QVariant> values = sharedValues(m_items);
    // The request stays unanswered and the presented flag stays set, so a later setSharingItems
    // with usable values can still open the menu.
    if (values.isEmpty()) {
        logger().fault(QStringLiteral("No items to share."));
        return;
    }
    m_requestAnswered = true;
    auto* menu = new QMenu(m_anchor);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(localized(QStringLiteral("share_action")));
    const std::pair<Service, const char*> entries[] = {
        {Service::copy, "share_copy"}, {Service::email, "share_email"}, {Service::saveAs, "share_save_as"}};
    // Shared by the action and dismissal handlers, both of which run after this function has
    // returned.
    auto chosen = std::make_shared<bool>(false);
    for (const auto& [service, key] : entries) {
        QAction* action = menu->addAction(localized(QString::fromLatin1(key)));
        // The values are captured by copy, so the action shares what was there when the menu was
        // built, whatever the items are by then.
        connect(action, &QAction::triggered, this, [this, service = service, values, chosen] {
            *chosen = true;
            // The choice is marked before anything else because saving may open a dialog with its
            // own event loop. The pending dismissal check can run inside it and would otherwise
            // close the request too early.
            emit serviceChosen(service);
            perform(service, values);
            close();
        });
    }
    // Qt hides the menu before it reports the chosen action, so a dismissal is known a turn later.
    connect(menu, &QMenu::aboutToHide, this, [this, chosen] {
        QTimer::singleShot(0, this, [this, chosen] {
            if (!*chosen) close();
        });
    });
    m_menu = menu;
    // Shown after the current update has finished.
    QTimer::singleShot(0, menu, [this, menu] {
        if (!m_anchor) return;
        const QRect anchor(m_anchor->mapToGlobal(QPoint(0, 0)), m_anchor->size());
        menu->popup(popupPosition(anchor, menu->sizeHint(), m_edge));
        emit pickerShown(menu);
    });
}

void MacSharePicker::close()
{
    logger().debug(QStringLiteral("sharingServicePicker didChoose"));
    // Cleared before the flag, because the signal sent by setPresented may lead to a new request
    // that stores its own menu here.
    m_menu = nullptr;
    setPresented(false);
}

QPoint MacSharePicker::popupPosition(const QRect& anchor, const QSize& menuSize, Edge edge)
{
    switch (edge) {
    case Edge::minX: return {anchor.left() - menuSize.width(), anchor.top()};
    // QRect's right and bottom are the last pixels inside, hence the added 1. An anchor at 100
    // with a width of 50 has its right at 149, so the menu starts at 150; on the minX side a menu
    // 80 wide starts at 20.
    case Edge::maxX: return {anchor.right() + 1, anchor.top()};
    case Edge::minY: return {anchor.left(), anchor.top() - menuSize.height()};
    case Edge::maxY: return {anchor.left(), anchor.bottom() + 1};
    }
    return anchor.topLeft();
}

QMimeData* MacSharePicker::clipboardData(const QList<QVariant>& values)
{
    auto* data = new QMimeData;
    const QStringList text = texts(values);
    // A remote URL ends up both in this text and in the URL list below, so targets that take
    // either form can paste it.
    if (!text.isEmpty()) data->setText(text.join(u'\n'));
    QList<QUrl> urls;
    for (const QVariant& v : values)
        if (isUrl(v)) urls << v.toUrl();
    if (!urls.isEmpty()) data->setUrls(urls);
    for (const QVariant& v : values)
        if (isImage(v)) {
            // MIME data holds a single image, so the loop stops at the first. It is stored as a Qt
            // image and, if encoding works, also as PNG bytes.
            data->setImageData(imageOf(v));
            if (const auto png = pngRepresentation(imageOf(v))) data->setData(QStringLiteral("image/png"), *png);
            break;
        }
    return data;
}

QStringList MacSharePicker::emailArguments(const QList<QVariant>& values)
{
    QStringList arguments;
    const QStringList text = texts(values);
    // Texts are joined into one body, as in "a" and "b" becoming two lines. Local files and images
    // follow as separate attachments, in the order of the values.
    if (!text.isEmpty()) arguments << QStringLiteral("--body") << text.join(u'\n');
    for (const QVariant& v : values) {
        if (isUrl(v) && v.toUrl().isLocalFile()) arguments << QStringLiteral("--attach") << v.toUrl().toLocalFile();
        else if (isImage(v)) {
            // Building the arguments writes image files to disk. An image that cannot be encoded
            // or written is left out and the rest of the message goes ahead.
            if (const auto path = writeImage(imageOf(v))) arguments << QStringLiteral("--attach") << *path;
        }
    }
    return arguments;
}

bool MacSharePicker::perform(Service service, const QList<QVariant>& values)
{
    switch (service) {
    case Service::copy:
        QApplication::clipboard()->setMimeData(clipboardData(values));
        return true;
    case Service::email:
        // An unset function is treated like a failed start, which avoids calling an empty
        // std::function.
        if (services().runEmail && services().runEmail(emailArguments(values))) return true;
        logger().error(QStringLiteral("Unable to start xdg-email"));
        return false;
    case Service::saveAs: {
        // The first image as PNG, else the first local file copied, else the texts.
        QByteArray bytes;
        QString suggested;
        for (const QVariant& v : values)
            if (isImage(v)) {
                bytes = pngRepresentation(imageOf(v)).value_or(QByteArray());
                suggested = QStringLiteral("Image.png");
                break;
            }
        // An empty suggested name means that nothing has been found so far, and it is what lets
        // the next source be tried.
        if (suggested.isEmpty())
            for (const QVariant& v : values)
                if (isUrl(v) && v.toUrl().isLocalFile()) {
                    QFile file(v.toUrl().toLocalFile());
                    if (file.open(QIODevice::ReadOnly)) {
                        // The contents are read before the dialog opens, so choosing the source
                        // file itself as the destination does not lose them.
                        bytes = file.readAll();
                        suggested = v.toUrl().fileName();
                    }
                    // Only the first local file is tried. If it cannot be opened, the name stays
                    // empty and the texts are saved instead.
                    break;
                }
        if (suggested.isEmpty()) {
            bytes = texts(values).join(u'\n').toUtf8();
            suggested = QStringLiteral("Text.txt");
        }
        const QString path = services().chooseSaveFile ? services().chooseSaveFile(m_anchor, suggested) : QString();
        // A cancelled dialog and a missing chooser both give an empty path and return false
        // without an error in the log.
        if (path.isEmpty()) return false;
        QString error;
        if (!platform::AtomicFileWriter::write(path, bytes, &error)) {
            logger().error(platform::fmt("Unable to save file @ '%s'", path));
            return false;
        }
        return true;
    }
    }
    return false;
}

} // namespace ostrel
