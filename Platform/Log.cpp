/*
 * Sends messages to Qt's logging under a named category and fills in message patterns. Each level
 * method first asks its category whether the level is enabled, then writes through a
 * QMessageLogger that carries only the category name, with no source position. format is
 * independent of the loggers and works on text alone.
 */
#include "Platform/Log.h"

namespace platform {

// QLoggingCategory keeps the pointer to its name without copying it, so m_name must be declared
// before m_category and stay unchanged while it lives.
Logger::Logger(const char* subsystem, const char* category)
    : m_name(QByteArray(subsystem) + '.' + QByteArray(category))
    , m_category(std::make_unique<QLoggingCategory>(m_name.constData(), QtDebugMsg))
{
}

void Logger::debug(const QString& message) const
{
    // The check is needed here: a QMessageLogger given just a name does not apply the filter rules
    // itself.
    if (m_category->isDebugEnabled())
        QMessageLogger(nullptr, 0, nullptr, m_category->categoryName()).debug().noquote() << message;
}

void Logger::notice(const QString& message) const
{
    if (m_category->isInfoEnabled())
        QMessageLogger(nullptr, 0, nullptr, m_category->categoryName()).info().noquote() << message;
}

void Logger::error(const QString& message) const
{
    if (m_category->isWarningEnabled())
        QMessageLogger(nullptr, 0, nullptr, m_category->categoryName()).warning().noquote() << message;
}

void Logger::fault(const QString& message) const
{
    if (m_category->isCriticalEnabled())
        QMessageLogger(nullptr, 0, nullptr, m_category->categoryName()).critical().noquote() << message;
}

QString format(const char* pattern, const QStringList& arguments)
{
    const QString source = QString::fromUtf8(pattern);
    QString out;
    out.reserve(source.size() + 16);
    int next = 0;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        if (c != u'%' || i + 1 >= source.size()) {
            out += c;
            continue;
        }
        if (source.at(i + 1) == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        static const char* specifiers[] = {"llu", "lld", "ld", "lu", "s", "@", "d", "i", "u", "f"};
        qsizetype length = 0;
        for (const char* candidate : specifiers) {
            const QString s = QString::fromLatin1(candidate);
            if (source.mid(i + 1, s.size()) == s) {
                length = s.size();
                break;
            }
        }
        // An unknown specifier, or one without an argument, keeps its percent sign and the
        // following characters are copied as plain text: "%d of %s" with only "3" gives "3 of %s".
        if (length == 0 || next >= arguments.size()) {
            out += c;
            continue;
        }
        // Inserted text is not scanned again, so a percent sign within an argument stays as it is.
        out += arguments.at(next++);
        i += length;
    }
    return out;
}

} // namespace platform
