#pragma once
// Lets a view present a picker of sharing services anchored at one of its
// edges, driven by the host's flag: setting isPresented shows the picker for
// the items (texts, URLs, images; empty entries are dropped), and the flag
// returns to false once the user has chosen a service or dismissed the
// picker. The desktop has no system share sheet for Qt, so the picker is a
// menu of real services: Copy (the clipboard), Email… (xdg-email, texts as
// the body, files and images as attachments) and Save As… (a file dialog).
// One picker is shown per request, however often the host updates meanwhile.
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>


class QMimeData;
class QWidget;

namespace ostrel {

class MacSharePicker : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isPresented READ isPresented WRITE setPresented NOTIFY isPresentedChanged)
public:
    // The edges of the anchor in its own coordinates, y down: maxY is the bottom edge.
    enum class Edge { minX, minY, maxX, maxY };
    enum class Service { copy, email, saveAs };

    // The outside programs and dialogs the services use; tests replace them.
    struct Services {
        std::function<bool(const QStringList& arguments)> runEmail;             // xdg-email with the arguments
        std::function<QString(QWidget* parent, const QString& suggestedName)> chooseSaveFile; // empty: cancelled
    };

    // The picker is a child of the anchor and lives as long as it does.
    MacSharePicker(QWidget* anchor, QList<std::optional<QVariant>> sharingItems, Edge preferredEdge);

    bool isPresented() const { return m_presented; }
    // False to true asks for a picker; the next turn of the event loop shows it.
    void setPresented(bool presented);
    void setSharingItems(QList<std::optional<QVariant>> items);
    QList<std::optional<QVariant>> sharingItems() const { return m_items; }
    Edge preferredEdge() const { return m_edge; }
    // The open picker, if any.
    QMenu* picker() const { return m_menu; }

    // The items that hold a value, in their order.
    static QList<QVariant> sharedValues(const QList<std::optional<QVariant>>& items);
    // Where a menu of the size opens beside the anchor's rectangle (global coordinates) at the edge.
    static QPoint popupPosition(const QRect& anchor, const QSize& menuSize, Edge edge);
    // The clipboard contents for the values: texts (and web addresses) as text, URLs, the first image.
    static QMimeData* clipboardData(const QList<QVariant>& values);
    // The xdg-email arguments: texts and web addresses as the body, files and images as attachments.
    static QStringList emailArguments(const QList<QVariant>& values);
    // Performs a service on the values; false when it could not.
    bool perform(Service service, const QList<QVariant>& values);

    static void setServices(Services services);
    static Services defaultServices();

signals:
    void isPresentedChanged(bool presented);
    void pickerShown(QMenu* picker);
    void serviceChosen(Service service);

private:
    void presentIfRequested();
    void close();
    QPointer<QWidget> m_anchor;
    QList<std::optional<QVariant>> m_items;
    Edge m_edge;
    bool m_presented = false;
    bool m_requestAnswered = false; // a picker was made for the current request
    QPointer<QMenu> m_menu;
};

} // namespace ostrel
