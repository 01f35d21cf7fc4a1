#pragma once
// Shared by the browser tests: a Model on the fixture catalogue with a chosen set of visible groups.
#include "Glyphary/Core/Model.h"
#include "tests/Glyphary/Core/CoreTestSupport.h"

#include <memory>

namespace browsertest {

inline std::unique_ptr<glyphary::Model> fixtureModel(const QList<glyphary::EntityGroup>& visible = {glyphary::EntityGroup::basicLatin,
                                                         glyphary::EntityGroup::emoticons, glyphary::EntityGroup::glypharyEmojis})
{
    coretest::resetStores();
    auto model = std::make_unique<glyphary::Model>(coretest::fixtureStorage());
    QList<glyphary::EntityGroupVisibility> list;
    for (auto group : visible) list << glyphary::EntityGroupVisibility{glyphary::rawValue(group), true};
    model->setDisplayedEntityGroups(list);
    // Written now: a write landing half a second later counts a secondary action in the middle of a test.
    model->displayedEntityGroupsWriter().flush();
    return model;
}

} // namespace browsertest
