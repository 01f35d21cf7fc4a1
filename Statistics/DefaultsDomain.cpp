/*
 * Clears the store named by the bundle's identifier: the standard one for the main bundle, a suite
 * for others.
 */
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
    // When both objects share a path, the one the caller holds is emptied.
    const bool saved = domain == &defaults || domain->path() == defaults.path() ? defaults.clear() : domain->clear();
    defaults.synchronize();
    return saved;
}

} // namespace tamsel
