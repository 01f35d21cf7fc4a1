/*
 * Lists a folder by name, then drops what doesn't fit.
 */
#include "Platform/FolderListing.h"

namespace platform {

QStringList entryNames(const QDir& dir, QStringView prefix, QStringView suffix, QDir::Filters filters)
{
    QStringList names = dir.entryList(filters, QDir::Name);
    names.removeIf([&](const QString& name) {
        // The length test stops prefix and suffix from overlapping: "ab" and "bc" don't match
        // "abc".
        return name.size() < prefix.size() + suffix.size() || !name.startsWith(prefix) || !name.endsWith(suffix);
    });
    return names;
}

} // namespace platform
