/*
 * Turns a task row's two lists into one playable problem: PickProblem draws a fact, copies its
 * numbers out and adds three shuffled choices. ChoiceButtons and PickPicture check the template
 * and the picture table, and throw rather than hand back a short list or a null. No function here
 * keeps state of its own between calls.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractPictureChoices.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"

namespace MyProject::NumberSubtractPictureChoices {

const NumberSubtractDatas::Data& PickFact(const std::vector<int>& correctCounts, const std::vector<int>& firstCounts) {
    // Pictures of up to nine in a group, and at least one taken away.
    return NumberSubtractDatas::Get(correctCounts, firstCounts, [](const NumberSubtractDatas::Data& data) {
        return 1 <= data.LeftNumber && data.LeftNumber <= 9 && 1 <= data.RightNumber && data.RightNumber <= 9;
    });
}

std::vector<int> CreateChoices(int correctCount) {
    // Wrong choices never show 0, so an answer of 0 always stands out among 1 and 2.
    std::vector<int> near;
    // Collects the neighbours of the answer: 4 gives 2, 3, 5 and 6, while 0 gives just 1 and 2.
    for (int n = 1; n <= 10; ++n)
        if (n != correctCount && correctCount - 2 <= n && n <= correctCount + 2) near.push_back(n);
    std::vector<int> choices = Sorvel::EnumerableExtensionMethods::ShuffleSafe(near);
    // Needs two neighbours, which answers from 0 to 11 have; with fewer, resize would fill the gap
    // with 0.
    choices.resize(2);
    choices.push_back(correctCount);
    // The answer was appended last, so a second shuffle is needed to hide its place.
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    return choices;
}

Problem PickProblem(const std::vector<int>& correctCounts, const std::vector<int>& firstCounts, IWorkMixScene* scene) {
    const NumberSubtractDatas::Data& fact = PickFact(correctCounts, firstCounts);
    return Problem{fact.LeftNumber, fact.RightNumber, fact.ResultNumber, CreateChoices(fact.ResultNumber), scene};
}

std::vector<NumberButton*> ChoiceButtons(const std::vector<Platform::Ref<NumberButton>>& buttons, const std::string& screen) {
    std::vector<NumberButton*> out;
    for (const auto& ref : buttons)
        if (NumberButton* b = ref.Get()) out.push_back(b);
    // Unset references were skipped above, so they count as missing here. Three is also the size
    // of CreateChoices' list, which keeps a button's index valid in it.
    if (out.size() != 3) throw Platform::InvalidOperationException(screen + " needs three number buttons, not " + std::to_string(out.size()));
    return out;
}

const CommonSpriteMaster& PickPicture() {
    const CommonSpriteMaster* picture = NumberUsedCommonSpriteIds::Get();
    if (!picture) throw Platform::InvalidOperationException("the picture table has none of the counting pictures");
    return *picture;
}

}  // namespace MyProject::NumberSubtractPictureChoices
