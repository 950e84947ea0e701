/*
 * Holds the steps shared by the three-term subtraction screens: the terms as an array, the formula
 * read-out and the take-away on the pictures. The read-out reuses the reader of the three-term
 * addition with the minus voice, and the take-away runs two removals and a count strictly one
 * after another.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/Common/NumberSubtractThreeNewScreen.h"
#include <utility>
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberSubtractRemainTakeAway.h"

namespace MyProject::NumberSubtractThreeNew::Screen {

std::array<int, 3> Terms(const Problem& problem) { return {problem.FirstNumber(), problem.SecondNumber(), problem.ThirdNumber()}; }

Platform::Task<> ReadFormulaAsync(FormulaTexts texts, std::array<int, 3> terms) {
    // One voice serves both minus signs.
    const NumberAdditionThree::Screen::FormulaVoices voices{WorkTexts::Shipped("formula.minus").voice, WorkTexts::Shipped("formula.equal").voice};
    co_await NumberAdditionThree::Screen::ReadFormulaAsync(texts, terms, voices);
}

// Takes its argument by value so that the pictures and silhouettes stay in the coroutine frame
// during the waits.
Platform::Task<> TakeAwayAndCountAsync(const Platform::Component* owner, TakeAway takeAway) {
    const Pictures& all = takeAway.pictures;
    // With 9 − 3 − 2 = 4 this removes the last 3 of 9 pictures; the next removal gets the first 2
    // + 4 = 6 and takes its last 2. The list must therefore hold at least third + result pictures.
    co_await NumberSubtractRemainTakeAway::TakeAwayAsync(owner, all, takeAway.secondSilhouettes, takeAway.second);
    co_await WorkMixConst::DelayCorrectSecondsShort(owner);
    // The third group is taken from the end of those still shown.
    const Pictures stillShown(all.begin(), all.begin() + (takeAway.third + takeAway.result));
    co_await NumberSubtractRemainTakeAway::TakeAwayAsync(owner, stillShown, takeAway.thirdSilhouettes, takeAway.third);
    co_await WorkMixConst::DelayCorrectSecondsShort(owner);
    // Gets the full list again, because the pictures left are its first ones, 4 in that example.
    co_await NumberSubtractRemainTakeAway::CountRemainAsync(owner, all, takeAway.result);
}

}  // namespace MyProject::NumberSubtractThreeNew::Screen
