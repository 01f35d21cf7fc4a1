#pragma once
// Where a container finds its store file and how it opens it.
#include <QString>

namespace platform {

struct PersistentStoreDescription {
    QString path;
    // A read-only store never creates, changes or checkpoints the file.
    bool readOnly = false;
};

} // namespace platform
