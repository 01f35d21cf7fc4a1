#pragma once
// Whether this application is the frontmost one, published as appIsActive and
// updated whenever the application's state changes. On this desktop the
// frontmost application is this one while one of its windows is active, and
// some other, unnamed one otherwise; tests replace that source.
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace ostrel {

class AppStateObserver : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool appIsActive READ appIsActive NOTIFY appIsActiveChanged)
public:
    struct FrontmostApplication {
        std::optional<QString> bundleIdentifier;
    };
    // Nothing when there is no frontmost application.
    using FrontmostSource = std::function<std::optional<FrontmostApplication>()>;

    explicit AppStateObserver(QObject* parent = nullptr);

    bool appIsActive() const { return m_appIsActive; }
    // Reads the frontmost application again.
    void refresh();

    // True without a main bundle identifier or without a frontmost
    // application, false when the frontmost one has no identifier, else
    // whether the two identifiers are equal.
    static bool isFrontmost(const std::optional<QString>& mainBundleIdentifier, const std::optional<FrontmostApplication>& frontmost);
    static bool isFrontmost();

    static std::optional<FrontmostApplication> frontmostApplication();
    // An empty function restores the desktop's answer.
    static void setFrontmostSource(FrontmostSource source);

signals:
    void appIsActiveChanged(bool appIsActive);

private:
    bool m_appIsActive;
};

} // namespace ostrel
