#include "Statistics/DefaultsDomain.h"

namespace tamsel {

bool removeDomain(platform::UserDefaults& defaults, const platform::Bundle& bundle)
{
    const QString identifier = bundle.identifier();
    if (identifier.isEmpty()) return false;
    platform::UserDefaults* domain = identifier == platform::Bundle::main().identifier()
        ? &platform::UserDefaults::standard()
        : platform::UserDefaults::suite(identifier);
    if (!domain) return false;
    if (domain == &defaults || domain->path() == defaults.path()) defaults.clear();
    else domain->clear();
    defaults.synchronize();
    return true;
}

} // namespace tamsel
