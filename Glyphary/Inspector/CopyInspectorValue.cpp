/*
 * Writes the clipboard at once, but leaves recording the use to the model's queuer.
 */
#include "Glyphary/Inspector/CopyInspectorValue.h"

#include "Glyphary/Core/EntityItem.h"
#include "Glyphary/Core/Model.h"
#include "Ostrel/Foundation/SharedContainer.h"
#include "Statistics/Tamsel.h"

#include <QPointer>

namespace glyphary {

void copyInspectorValue(const QString& value, Model& model, tamsel::Tamsel* tamsel, const EntityItem& item)
{
    ostrel::writeToPasteboard(value);
    // The job may run after this call returns, so it holds its own item and a pointer that turns
    // null with the model.
    model.frequentlyUsedItemsQueuer().queue([model = QPointer<Model>(&model), item] {
        if (model) model->recordUse(item);
    });
    if (tamsel) tamsel->increase(tamsel::IncrementalValueKey::appPrimaryActions);
}

} // namespace glyphary
