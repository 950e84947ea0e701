#pragma once
#include <string>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Work/Scripts/Common/Common/UsedValues/NumberSubtractDatas.h"

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class NumberButton;
}  // namespace MyProject

// What the picture subtraction and difference screens share: which facts they ask and the three
// numbers they offer.
namespace MyProject::NumberSubtractPictureChoices {

// A fact with a result from correctCounts and a first number from firstCounts, both numbers from 1 to
// 9, not handed out lately by the run-wide fact picker; when only one fact qualifies it comes every
// time. InvalidOperationException when none qualifies.
const NumberSubtractDatas::Data& PickFact(const std::vector<int>& correctCounts, const std::vector<int>& firstCounts);

// The correct count and two distinct numbers from 1 to 10 within two of it, shuffled.
std::vector<int> CreateChoices(int correctCount);

// One task of either screen: the fact picked by the row's lists, its choices and the scene.
struct Problem {
    int firstNumber = 0;
    int secondNumber = 0;
    int correctCount = 0;
    std::vector<int> choices;
    IWorkMixScene* scene = nullptr;
};
Problem PickProblem(const std::vector<int>& correctCounts, const std::vector<int>& firstCounts, IWorkMixScene* scene);

// The template's answer buttons, one per choice; InvalidOperationException naming the screen otherwise.
std::vector<NumberButton*> ChoiceButtons(const std::vector<Platform::Ref<NumberButton>>& buttons, const std::string& screen);
// A counting picture not used lately in the run; InvalidOperationException when the table has none.
const CommonSpriteMaster& PickPicture();

}  // namespace MyProject::NumberSubtractPictureChoices
