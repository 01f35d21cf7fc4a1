#pragma once
// The copy action of the inspector's rows and the copy menus: the text goes to
// the clipboard as plain text, one primary action is counted, and the entity's
// use is recorded through the model's queuer, so of several copies within its
// delay only the last entity is recorded, once.
#include <QString>

namespace tamsel {
class Tamsel;
}

namespace glyphary {

class EntityItem;
class Model;

void copyInspectorValue(const QString& value, Model& model, tamsel::Tamsel* tamsel, const EntityItem& item);

} // namespace glyphary
