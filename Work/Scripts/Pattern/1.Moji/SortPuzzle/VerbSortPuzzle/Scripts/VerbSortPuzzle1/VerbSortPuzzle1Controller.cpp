/*
 * Checks the verb tasks, deals one verb as a shuffled row of kana cards and ends the task once the
 * row spells it. SetupAsync splits the chosen verb into m_characters and sizes cards, arrows and
 * colours by it, so index k means the same character in m_characters and m_numberCards. It hands
 * AnswerAsync to the row as a callback. AnswerAsync reads the cards' current places and either
 * returns, leaving the row in play, or locks the cards, plays the closing and answers the scene.
 */
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/VerbSortPuzzle/Scripts/VerbSortPuzzle1/VerbSortPuzzle1Controller.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/SortPuzzle/SortPuzzleClose.h"
#include "Work/Scripts/Common/Common/Component/SortPuzzle/SortPuzzleKanaRow.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/Utils/SortPuzzleUtils.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::VerbSortPuzzle::VerbSortPuzzle1 {

PLATFORM_REGISTER_COMPONENT(VerbSortPuzzle1Controller, VerbSortPuzzle1Controller);

using SortPuzzle::NumberCard;

// Stops at the first bad row, with the table's name and task id at the head of the message. The
// order of the tests matters: an id must find its verb before the text can be split. SetupAsync
// passes the number of card colours as longest, so with 5 colours a verb of 6 characters is
// refused.
void VerbSortPuzzle1Controller::Validate(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName, size_t longest) {
    for (const WorkTaskPatternMaster& task : tasks) {
        const std::string where = tasksName + " task " + std::to_string(task.TaskId()) + ": ";
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(where + "no verbs");
        for (int id : task.PatternIds()) {
            const WorkVerbPatternMaster* verb = WorkVerbPatternMasterTable::FindByVerbPatternId(id);
            if (!verb) throw Platform::InvalidOperationException(where + "no verb " + std::to_string(id));
            const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(verb->Text());
            if (!SortPuzzleUtils::HasAnotherOrder(characters))
                throw Platform::InvalidOperationException(where + "the verb " + verb->Text() + " has no order but its own to sort");
            if (characters.size() > longest)
                throw Platform::InvalidOperationException(where + "the verb " + verb->Text() + " has " + std::to_string(characters.size()) +
                                                          " characters, more than the " + std::to_string(longest) + " card colours");
        }
    }
}

Platform::Task<> VerbSortPuzzle1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);

    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name) { Validate(table, name, m_colorTypes.size()); });
    const int verbId = UsedPatternIds::GetUnusedPatternId(task);
    m_verb = WorkVerbPatternMasterTable::FindByVerbPatternId(verbId);
    if (!m_verb) throw Platform::InvalidOperationException("work_verb_pattern: no verb " + std::to_string(verbId));

    m_characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(m_verb->Text());
    const int count = static_cast<int>(m_characters.size());

    // Place k shows character order[k]: card i starts at the place that shows it.
    const std::vector<int> order = SortPuzzleUtils::ShuffleAllDistinctSafe(m_characters);
    // Filled by CloneScrambled as the inverse of order. With order {2, 0, 1}, place 0 shows
    // character 2, so card 2 starts at place 0, card 0 at place 1 and card 1 at place 2:
    // startPlace is {1, 2, 0}. SetupKanaRow needs both directions.
    std::vector<int> startPlace;
    m_numberCards = NumberCard::CloneScrambled(m_numberCardSource.Get(), order, m_layoutSpacing, m_layoutPositions, startPlace);
    // Arrows stand for the gaps between neighbours, hence one fewer than the cards: 4 cards, 3
    // arrows.
    m_arrows = CloneExtensionMethods::Clone(m_arrowSpriteRendererSource.Get(), count - 1, m_layoutSpacing);

    // Takes one colour per card, which is why Validate limits a verb's length to
    // m_colorTypes.size().
    const std::vector<CommonSpriteColorType> colorTypes = UsedColorTypes::UnusedElementsAtRandom(m_colorTypes, count);
    const std::vector<Platform::Color> colors = CommonSpriteColorTypeExtensionMethods::GetMostLightColors(colorTypes);

    // The picture is awaited before SetupKanaRow gets its callback, so no answer can be judged
    // while the picture is still loading.
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_verb, this);
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    // The button is optional; without one the picture shows but cannot be tapped to hear the verb.
    if (ButtonEvent* button = m_spriteButton.Get()) button->SetOnClick([this] { m_workVoicePlayer->Play(*m_verb, true); });

    SortPuzzle::SetupKanaRow(m_numberCards, m_characters, startPlace, order, m_layoutPositions, colors, m_arrows, m_workVoicePlayer.get(),
                             m_dragTutorial.Get(), setupData.IsFirstMissionAndFirstTask(), [this] { AnswerAsync().Forget(); });
    setupData.SetRowTitle({});
}

Platform::Task<> VerbSortPuzzle1Controller::AnswerAsync() {
    auto block = TapBlocker::Block("VerbSortPuzzle1.Answer");
    // While another card is still held the row is not settled, so nothing is judged yet. Returning
    // also ends the tap block, which lives as long as this coroutine's frame.
    if (std::any_of(m_numberCards.begin(), m_numberCards.end(), [](const NumberCard* card) { return card->IsDown; })) co_return;
    const std::vector<NumberCard*> row = NumberCard::InPlaceOrder(m_numberCards);
    // Characters are compared, not cards: a repeated character may stand in either of its places.
    if (!SortPuzzle::Spells(m_characters, m_numberCards, row)) co_return;
    // Locked before the first wait below, so that the solved row cannot be pulled apart while the
    // closing plays.
    NumberCard::Lock(m_numberCards);
    co_await SortPuzzle::CloseSolvedAsync(this, row, m_arrows, m_spriteRenderer.Get(), m_tweenCheckmark.Get(), m_workVoicePlayer.get(), m_correctLayoutSpacing,
                                          *m_verb);
    // Answered last: the scene hears of the solution only after the closing has finished.
    co_await m_scene->Answer();
}

}  // namespace MyProject::VerbSortPuzzle::VerbSortPuzzle1
