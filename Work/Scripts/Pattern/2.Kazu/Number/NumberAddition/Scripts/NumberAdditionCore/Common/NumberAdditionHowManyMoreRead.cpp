/*
 * Reads the opening of a how-many-more sentence aloud, making each text jump as it is voiced.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionHowManyMoreRead.h"
#include <string>
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"

namespace MyProject::NumberAdditionCore::HowManyMore {

// The right number is not a parameter, so the missing part is not voiced here. The text pointers
// must be non-null and stay alive until the task ends.
Platform::Task<> ReadSentenceAsync(Platform::TextBase* totalText, int totalNumber, Platform::TextBase* haText, Platform::TextBase* leftText, int leftNumber,
                                   Platform::TextBase* yoriText) {
    // Each await finishes before the next begins, which keeps the words in order: for 12 and 9,
    // that is 12, the equal voice, 9, then the than voice.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(totalText->AsComponent(), totalNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(haText->AsComponent(), WorkTexts::Shipped("formula.equal").voice);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(leftText->AsComponent(), leftNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(yoriText->AsComponent(), WorkTexts::Shipped("how_many_more.than").voice);
}

}  // namespace MyProject::NumberAdditionCore::HowManyMore
