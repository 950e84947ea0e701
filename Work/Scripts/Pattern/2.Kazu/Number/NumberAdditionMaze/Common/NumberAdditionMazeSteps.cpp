#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/Common/NumberAdditionMazeSteps.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberAdditionMazeSteps {

namespace {
constexpr const char* kPlus = "<size=75%><voffset=0.5>+</voffset></size>";
constexpr const char* kEquals = "<size=75%><voffset=0.5>=</voffset></size>";
}  // namespace

std::string AddendsText(const std::vector<int>& numbers) {
    std::string text;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += kPlus;
        text += std::to_string(numbers[i]);
    }
    return text;
}

std::string FormulaText(const std::vector<int>& numbers, int resultNumber) { return AddendsText(numbers) + kEquals + std::to_string(resultNumber); }

const WorkGridMaze1PatternMaster& ChooseGrid(const WorkGridMaze1PatternMasterTableObject& table, const IHasColumnRow& hasColumnRow) {
    return *UsedWorkGridMaze1PatternMaster::Get(table.GetPatternMasters(hasColumnRow));
}

void PrepareSequenceIn(const std::vector<const Platform::Component*>& cells) {
    if (!cells.empty()) TweenSequenceInExtensionMethods::TweenSequenceIn(cells);
}

}  // namespace MyProject::NumberAdditionMazeSteps

namespace MyProject {

// A short sound, the text turns the answer red and hops; on and off the road alike.
void NumberAdditionMazeCellBase::DoOnHit(Platform::Collider2D*) {
    SeTypeExtensionMethods::Play(SeType::POCO);
    SetColorComponentExtensionMethods::MarkAsRed2(m_formulaText.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_formulaText.Get());
}

}  // namespace MyProject
