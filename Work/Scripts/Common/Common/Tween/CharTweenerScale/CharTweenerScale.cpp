/*
 * Forwards a play call to the first CharTweenerScale found from the target, for one index or for a
 * list.
 */
#include "Work/Scripts/Common/Common/Tween/CharTweenerScale/CharTweenerScale.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenSearch.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharTweenerScale, CharTweenerScale);

namespace CharTweenerScaleExtensionMethods {

void PlayCharTweenerScale(const Platform::Component* target, int index) {
    TweenSearch::First<CharTweenerScale>(target, false)->Play(index);
}

// One search serves the whole list, and Play receives it in a single call rather than once per
// index.
void PlayCharTweenerScale(const Platform::Component* target, const std::vector<int>& indexes) {
    TweenSearch::First<CharTweenerScale>(target, false)->Play(indexes);
}

}  // namespace CharTweenerScaleExtensionMethods

}  // namespace MyProject
