#pragma once
// One key of a fetch's order: an attribute of the entity and its direction.
#include <QString>

namespace platform {

struct SortDescriptor {
    QString key;
    bool ascending = true;
};

} // namespace platform
