#pragma once
// The empty content of a bare about window. It announces, with
// "emptyAboutNSViewDidMoveToSuperviewNotification" on the default centre, each
// time it is put into or taken out of a parent.
#include <QWidget>

namespace ostrel {

class EmptyAboutNSView : public QWidget {
    Q_OBJECT
public:
    static const QString& identifier();
    static const QString& emptyAboutNSViewDidMoveToSuperviewNotification();

    explicit EmptyAboutNSView(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};

} // namespace ostrel
