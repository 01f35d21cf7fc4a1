#pragma once
// The application-wide objects a main window reads: the state, the usage
// recorder and the assistant; the recorder and the assistant may be absent in tests.
namespace tamsel {
class Tamsel;
}
namespace lumbra {
class Lumbra;
}

namespace glyphary {

class Model;
class DisplayedEntityValuesModel;

struct BrowserEnvironment {
    Model* model = nullptr;
    tamsel::Tamsel* tamsel = nullptr;
    lumbra::Lumbra* lumbra = nullptr;
    DisplayedEntityValuesModel* displayedEntitiyValuesModel = nullptr;
};

} // namespace glyphary
