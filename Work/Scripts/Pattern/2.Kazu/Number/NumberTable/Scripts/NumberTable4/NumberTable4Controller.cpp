/*
 * Gives a count and asks which of two colour-and-shape labels belongs to it. SetupAsync looks for
 * a count that occurs once, so that it points to a single cell, and stores that cell and the two
 * offered cells. The labels, their colours and the buttons share the order of m_choiceCells,
 * through which AnswerAsync turns a button index back into a cell.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/NumberTable4/NumberTable4Controller.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Master/Generated/Scripts/Runtime/WorkNumberTable1Master.h"

namespace MyProject::NumberTable::NumberTable4 {

PLATFORM_REGISTER_COMPONENT(NumberTable4Controller, NumberTable4Controller);

namespace {
namespace Colors = CommonSpriteColorTypeExtensionMethods;
}  // namespace

Platform::Task<> NumberTable4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkMixPatternSetupData data = setupData;
    Open(data, {.distinctCount = true});
    // Collects the counts that have no twin. Counts of 3, 5, 3 and 2 leave 5 and 2; asking for 3
    // would fit two cells. At least one such count is needed for the random pick below, hence the
    // distinctCount option given to Open.
    std::vector<int> once;
    for (int count : m_counts)
        if (std::ranges::count(m_counts, count) == 1) once.push_back(count);
    const int correctCount = Sorvel::EnumerableExtensionMethods::ElementAtRandom(once);
    // The count occurs once, so the first match is the only one: with 3, 5, 3 and 2, a count of 5
    // gives cell 1.
    m_correctCell = static_cast<int>(std::ranges::find(m_counts, correctCount) - m_counts.begin());
    // The correct cell is passed in because it has to be one of the two choices; otherwise neither
    // button could be judged right.
    m_choiceCells = Sorvel::EnumerableExtensionMethods::RandomElements2(std::vector<int>{0, 1, 2, 3}, m_correctCell, 2);
    BuildTable();
    CloneButtons(2, 2);
    std::vector<std::string> names;
    std::vector<Platform::Color> colors;
    for (int cell : m_choiceCells) {
        const std::vector<WorkTitleValue> values{{"color", Colors::GetShortName(ColorOf(cell)), ""}, {"shape", ShapeTypeExtensionMethods::GetName(ShapeOf(cell)), ""}};
        // The row's "choice" template is filled for each cell, and just the text of the result is
        // kept for the button.
        names.push_back(WorkRowTitleFormat::Format({data.Row().String("choice"), {}}, values).text);
        colors.push_back(Colors::GetStrongColor2(ColorOf(cell)));
    }
    co_await LoadAsync();
    ShowTable();
    SetupButtons(names);
    // names and colors were filled in the same loop, so entry i of each describes the same cell as
    // button i.
    for (size_t i = 0; i < m_buttons.size(); ++i) SetColorComponentExtensionMethods::SetColor2(m_buttons[i], colors[i]);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    MoveScaleParentChildren();
    data.SetRowTitle({{"count", std::to_string(correctCount), VoiceUtils::GetVoiceFileName(correctCount)}});
}

Platform::Task<> NumberTable4Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    auto block = TapBlocker::Block();
    // The button index is a position among the choices, not a table cell: with choice cells 3 and
    // 1, button 0 stands for cell 3.
    const bool isCorrect = m_choiceCells[static_cast<size_t>(index)] == m_correctCell;
    SetTextComponent* target = m_countCells[static_cast<size_t>(m_correctCell)];
    m_workVoicePlayer->Stop();
    PlayFeedback(isCorrect, {button, target});
    if (!isCorrect) co_return;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::MarkAsRed2(target);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await ReadCellAsync(m_correctCell);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(target);
    // The number is read from m_counts through the correct cell, as the count picked in SetupAsync
    // was local to it. Awaiting the voice keeps the closing delay from starting before it ends.
    auto number = m_workVoicePlayer->PlayAsync(VoiceUtils::GetVoiceFileName(m_counts[static_cast<size_t>(m_correctCell)]), false);
    co_await std::move(number);
    co_await AnswerAfterDelayAsync();
}

}  // namespace MyProject::NumberTable::NumberTable4
