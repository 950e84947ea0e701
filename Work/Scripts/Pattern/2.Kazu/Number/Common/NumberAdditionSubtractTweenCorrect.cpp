/*
 * Plays a solved formula part by part, awaiting each hop before the next begins. The list overload
 * only unpacks its vectors and passes them to the one with separate arguments, which does the
 * work. The last number's voice is started without waiting, so the task completes while it may
 * still be sounding.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberAdditionSubtractTweenCorrect.h"
#include <string>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/NumberReading/NumberVoiceConst.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Platform/Core/Component.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberAdditionSubtractTweenCorrect {

namespace {
// Lets short lists through: an index past the end gives the fallback instead of reading out of
// bounds.
template <class T>
T ItemOr(const std::vector<T>& items, size_t index, T fallback) {
    return index < items.size() ? items[index] : fallback;
}
}  // namespace

Platform::Task<> PlayCorrectAsync(const Platform::Component* component, bool isSubtract, IWorkMixScene* workMixScene,
                                  const std::vector<int>& numbers, const std::vector<const Platform::Component*>& formulaComponents) {
    // Typed as a component pointer because a bare nullptr would give ItemOr a second, conflicting
    // type for T.
    const Platform::Component* none = nullptr;
    co_await PlayCorrectAsync(component, isSubtract, workMixScene, ItemOr(numbers, 0, 0), ItemOr(numbers, 1, 0), ItemOr(numbers, 2, 0),
                              ItemOr(formulaComponents, 0, none), ItemOr(formulaComponents, 1, none), ItemOr(formulaComponents, 2, none),
                              ItemOr(formulaComponents, 3, none), ItemOr(formulaComponents, 4, none));
}

Platform::Task<> PlayCorrectAsync(const Platform::Component* component, bool isSubtract, IWorkMixScene* workMixScene, int leftNumber,
                                  int rightNumber, int resultNumber, const Platform::Component* leftNumberText,
                                  const Platform::Component* symbolText, const Platform::Component* rightNumberText,
                                  const Platform::Component* equalText, const Platform::Component* resultNumberText) {
    using namespace TweenJumpOneShotExtensionMethods;
    co_await PlayJumpOneShotAsync(leftNumberText, leftNumber);
    co_await PlayJumpOneShotAsync(symbolText, std::string(isSubtract ? NumberVoiceConst::HIKU : NumberVoiceConst::TASU));
    // Either one missing is enough to stop at the right number. Its voice then becomes the last
    // one, so it goes through VoiceUtils with the scene and is not awaited, and the text hops
    // without a voice of its own.
    if (!equalText || !resultNumberText) {
        VoiceUtils::Play(component, rightNumber, workMixScene);
        PlayJumpOneShot(rightNumberText);
        co_return;
    }
    // For 3, 4 and 7 in an addition the order is 3, TASU, 4, HA, 7, and only the 7 is left
    // unawaited.
    co_await PlayJumpOneShotAsync(rightNumberText, rightNumber);
    co_await PlayJumpOneShotAsync(equalText, std::string(NumberVoiceConst::HA));
    VoiceUtils::Play(component, resultNumber, workMixScene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(resultNumberText);
}

}  // namespace MyProject::NumberAdditionSubtractTweenCorrect
