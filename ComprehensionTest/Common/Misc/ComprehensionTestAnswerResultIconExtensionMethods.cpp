/*
 * Plays the result on an answered item: the bool overload turns its flag into a result type and
 * hands it to the other overload, which finds the mark below the item, starts the item's checkmark
 * tween and then gives the mark the result.
 */
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestAnswerResultIcon.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject::ComprehensionTestAnswerResultIconExtensionMethods {

void PlayAnswerResultIcon(const Platform::Component* component, ComprehensionTestAnswerResultType answerResultType) {
    if (!component) throw Platform::NullReferenceException();
    // Looked up before the tween starts, so an item without a mark throws with nothing played yet.
    auto* icon = component->GetNode()->GetComponentInChildren<ComprehensionTestAnswerResultIcon>(true);
    if (!icon) throw Platform::NullReferenceException("no answer mark under " + component->GetNode()->Name());
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(component);
    icon->Setup(answerResultType);
}

void PlayAnswerResultIcon(const Platform::Component* component, bool isCorrect) {
    PlayAnswerResultIcon(component, ComprehensionTestAnswerResultTypeExtensionMethods::ToAnswerResultType(isCorrect));
}

}  // namespace MyProject::ComprehensionTestAnswerResultIconExtensionMethods
