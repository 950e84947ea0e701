/*
 * Fills a select-any screen with its wrong items, a mix of numerals and pictures that together
 * make up the total minus the characters to find. Draw first runs the same count check that
 * screens can ask for themselves and throws its text, so the subtraction that follows never goes
 * below zero. It then splits the remainder between the two pools and picks from each at random.
 */
#include "Work/Scripts/Common/Core/SelectAnyCharacterCore/SelectAnyCharacterItems.h"

#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Core/SelectAnyCharacterCore/ISelectAnyCharacterCore.h"

namespace MyProject {

const std::vector<int>& SelectAnyCharacterItems::DistractorNumbers() {
    // 1 is left out: it reads like a stroke of a kana.
    static const std::vector<int> numbers{0, 2, 3, 4, 5, 6, 7, 8, 9};
    return numbers;
}

std::vector<const CommonSpriteMaster*> SelectAnyCharacterItems::Pictures() {
    std::vector<const CommonSpriteMaster*> out;
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll())
        if (!picture->IsIndependent() && picture->IsUseWorkNumber()) out.push_back(picture);
    return out;
}

// The checks run in order and the first that fails gives the text, so 0 characters reads "0
// characters to find" even when the total is wrong too. A total equal to correctCount passes and
// simply leaves no wrong items.
std::string SelectAnyCharacterItems::CountFault(int totalCount, int correctCount) {
    if (correctCount < 1) return std::to_string(correctCount) + " characters to find";
    if (totalCount < correctCount) return std::to_string(totalCount) + " items for " + std::to_string(correctCount) + " characters";
    if (totalCount > ISelectAnyCharacterCore::MAX_ITEMS)
        return std::to_string(totalCount) + " items (" + std::to_string(ISelectAnyCharacterCore::MAX_ITEMS) + " colours at most)";
    return {};
}

SelectAnyCharacterItems SelectAnyCharacterItems::Draw(int totalCount, int correctCount, bool useNumber) {
    const std::string fault = CountFault(totalCount, correctCount);
    if (!fault.empty()) throw Platform::ArgumentOutOfRangeException("SelectAnyCharacter: " + fault);
    const int distractors = totalCount - correctCount;
    // The upper bound is exclusive, hence the + 1. With 5 items and 2 characters there are 3 wrong
    // items, so Range(0, 4) gives 0 to 3 numerals; a draw of 1 leaves 2 pictures.
    const int numberCount = useNumber ? Sorvel::EngineRandom::Range(0, distractors + 1) : 0;
    SelectAnyCharacterItems items;
    const std::vector<const CommonSpriteMaster*> pictures = Pictures();
    items.pictures = UsedCommonSpriteManager::UnusedElementsAtRandom(pictures, distractors - numberCount);
    items.numbers = Sorvel::EnumerableExtensionMethods::RandomElements(DistractorNumbers(), numberCount);
    return items;
}

}  // namespace MyProject
