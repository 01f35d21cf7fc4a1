#pragma once
// One logger per type: a subsystem (reverse-DNS name of ours) and a category
// (the type's name), on QLoggingCategory "<subsystem>.<category>" so that
// QT_LOGGING_RULES filters it. Levels: debug, default (Qt info), error (Qt
// warning) and fault (Qt critical). Messages are passed through untouched.
#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <memory>

namespace platform {

namespace subsystem {
inline constexpr const char* framework = "io.glyphary.ostrel";
inline constexpr const char* application = "io.glyphary.app";
inline constexpr const char* statistics = "io.glyphary.tamsel";
inline constexpr const char* assistant = "io.glyphary.lumbra";
inline constexpr const char* sound = "io.glyphary.virelo";
inline constexpr const char* widgets = "io.glyphary.widgets";
inline constexpr const char* platformLayer = "io.glyphary.platform";
} // namespace subsystem

class Logger {
public:
    Logger(const char* subsystem, const char* category);
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    void debug(const QString& message) const;
    void notice(const QString& message) const; // the "default" level
    void error(const QString& message) const;
    void fault(const QString& message) const;

    const QLoggingCategory& category() const { return *m_category; }
    QString categoryName() const { return QString::fromUtf8(m_name); }

private:
    QByteArray m_name;
    std::unique_ptr<QLoggingCategory> m_category;
};

// printf-like substitution for the specifiers the log lines use (%s %@ %d %i
// %ld %lu %u %f %lld %llu): each is replaced, in order, by the next argument's
// text; "%%" is a percent sign. Missing arguments leave the specifier as is.
QString format(const char* pattern, const QStringList& arguments);

template <typename... Args>
QString fmt(const char* pattern, const Args&... args)
{
    auto text = [](const auto& value) -> QString {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, QString>) return value;
        else if constexpr (std::is_same_v<T, bool>) return value ? QStringLiteral("true") : QStringLiteral("false");
        else if constexpr (std::is_arithmetic_v<T>) return QString::number(value);
        else if constexpr (std::is_same_v<T, QByteArray>) return QString::fromUtf8(value);
        else return QString::fromUtf8(value);
    };
    return format(pattern, QStringList{text(args)...});
}

} // namespace platform
