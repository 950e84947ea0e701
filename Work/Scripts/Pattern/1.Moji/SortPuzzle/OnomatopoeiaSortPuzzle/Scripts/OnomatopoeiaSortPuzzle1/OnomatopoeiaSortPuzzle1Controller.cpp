/*
 * Sets a task where cards showing the characters of a sound word stand in a shuffled row and are
 * slid until they read as the word. SetupAsync picks a pattern row, clones one card per character,
 * loads the picture and wires the cards so that AnswerAsync runs from their callback. AnswerAsync
 * judges the row as it stands then, and on a match locks the cards, plays the closing and reports
 * to the scene. Card k stands for character k of m_characters throughout, while its place in the
 * row changes, so both methods keep card number and place apart. Validate is handed to the task
 * lookup, because the later steps index by word length without checks of their own.
 */
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/OnomatopoeiaSortPuzzle/Scripts/OnomatopoeiaSortPuzzle1/OnomatopoeiaSortPuzzle1Controller.h"

#include <algorithm>
#include <string>
#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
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

namespace MyProject::OnomatopoeiaSortPuzzle::OnomatopoeiaSortPuzzle1 {

PLATFORM_REGISTER_COMPONENT(OnomatopoeiaSortPuzzle1Controller, OnomatopoeiaSortPuzzle1Controller);

using SortPuzzle::NumberCard;

namespace {
// The closing hops run over the word's short voice, not the long one the row answers for.
class ShortVoice final : public IHasVoiceFileName {
public:
    // Takes the name by value and moves it in, so the object owns its string and needs nothing
    // from the pattern row afterwards.
    explicit ShortVoice(std::string voiceFileName) : m_voiceFileName(std::move(voiceFileName)) {}
    // The reference points into this object, so it is valid only as long as the ShortVoice itself.
    const std::string& VoiceFileName() const override { return m_voiceFileName; }

private:
    std::string m_voiceFileName;
};
}  // namespace

// Walks the rows in table order and throws at the first fault, so a bad row is reported even when
// the task being set up is a different one.
void OnomatopoeiaSortPuzzle1Controller::Validate(const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& tableName,
                                                 const MasterTableObject<WorkOnomatopoeia1PatternMaster>& patterns, size_t longest) {
    for (const WorkTaskPatternMaster& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        if (row.PatternIds().empty()) throw Platform::InvalidOperationException(where + "no sound words");
        for (int id : row.PatternIds()) {
            // Each id is looked up in the patterns table here, so a dangling id is named together
            // with its task instead of surfacing only when that word is drawn.
            const WorkOnomatopoeia1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), id);
            if (!pattern) throw Platform::InvalidOperationException(where + "no sound word " + std::to_string(id));
            const std::string& word = pattern->Onomatopoeia();
            const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(word);
            // A word such as one character written twice reads the same however its cards stand,
            // so no shuffle could give an unsolved start.
            if (!SortPuzzleUtils::HasAnotherOrder(characters))
                throw Platform::InvalidOperationException(where + "the sound word " + word + " has no order but its own to sort");
            // The count is in characters, the unit of one card; word.size() would count bytes and
            // reject words that fit.
            if (characters.size() > longest)
                throw Platform::InvalidOperationException(where + "the sound word " + word + " has " + std::to_string(characters.size()) +
                                                          " characters, more than the " + std::to_string(longest) + " cards of the row");
        }
    }
}

// A word of n cards reads m_scales[n - 1] and draws n colours, so the shorter list sets the limit:
// 5 scales and 4 colours allow 4 characters.
size_t OnomatopoeiaSortPuzzle1Controller::LongestWord() const { return std::min(m_scales.size(), m_colorTypes.size()); }

bool OnomatopoeiaSortPuzzle1Controller::Spells(const std::vector<std::string>& word, const std::vector<NumberCard*>& cards, const std::vector<NumberCard*>& row) {
    return SortPuzzle::Spells(word, cards, row);
}

// setupData is held by reference and read again after the picture has loaded, so the caller must
// keep it alive until the returned task ends.
Platform::Task<> OnomatopoeiaSortPuzzle1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);

    const std::string& patternsPath = setupData.Row().TablePath("patterns");
    const MasterTableObject<WorkOnomatopoeia1PatternMaster>& patterns = setupData.Tables().Get<WorkOnomatopoeia1PatternMaster>("patterns");
    // The lambda adds what Validate cannot get from the task table alone: the words behind the
    // ids, and the card limit of this template.
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name) { Validate(table, name, patterns, LongestWord()); });
    const int patternId = UsedPatternIds::GetUnusedPatternId(task);
    // Kept as a plain pointer that this class does not own; the click handler and AnswerAsync read
    // the row long after setup, so it must outlive them.
    m_patternMaster = KanaTaskTable::PatternRowIn(patterns, patternsPath, patternId);
    if (!m_patternMaster) throw Platform::InvalidOperationException(patternsPath + ": no pattern " + std::to_string(patternId));

    m_characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(m_patternMaster->Onomatopoeia());
    const int count = static_cast<int>(m_characters.size());

    // Place k shows character order[k]: card i starts at the place that shows it.
    const std::vector<int> order = SortPuzzleUtils::ShuffleAllDistinctSafe(m_characters);
    // The inverse of order, filled by CloneScrambled: with order {2, 0, 1}, card 2 stands at place
    // 0, card 0 at place 1 and card 1 at place 2, which gives {1, 2, 0}.
    std::vector<int> startPlace;
    m_numberCards = NumberCard::CloneScrambled(m_numberCardSource.Get(), order, m_layoutSpacing, m_layoutPositions, startPlace);
    // One arrow for each gap between neighbours, so 4 cards get 3 arrows.
    m_arrows = CloneExtensionMethods::Clone(m_arrowSpriteRendererSource.Get(), count - 1, m_layoutSpacing);

    // A word of 4 characters reads m_scales[3]. The index stays in range because Validate refuses
    // words longer than LongestWord().
    const float scale = m_scales[static_cast<size_t>(count - 1)];
    const std::vector<CommonSpriteColorType> colorTypes = UsedColorTypes::UnusedElementsAtRandom(m_colorTypes, count);
    const std::vector<Platform::Color> colors = CommonSpriteColorTypeExtensionMethods::GetMostLightColors(colorTypes);

    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_patternMaster, this);
    // The scale node and the picture button below are both optional: a template without them skips
    // the step.
    if (Platform::Node* scaleBase = m_scaleBase.Get()) scaleBase->SetLocalScale({scale, scale, 1.0f});
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    if (ButtonEvent* button = m_spriteButton.Get())
        button->SetOnClick([this] { m_workVoicePlayer->Play(m_patternMaster->ShortVoiceFileName(), true); });

    // Card k gets character k but starts at startPlace[k]. The last callback starts AnswerAsync
    // without waiting for it, so a row that is not yet right simply ends that call.
    SortPuzzle::SetupKanaRow(m_numberCards, m_characters, startPlace, order, m_layoutPositions, colors, m_arrows, m_workVoicePlayer.get(),
                             m_dragTutorial.Get(), setupData.IsFirstMissionAndFirstTask(), [this] { AnswerAsync().Forget(); });
    setupData.SetRowTitle({});
}

Platform::Task<> OnomatopoeiaSortPuzzle1Controller::AnswerAsync() {
    // The block is a local of the coroutine, so it is held across both awaits below and goes away
    // on the early returns too.
    auto block = TapBlocker::Block("OnomatopoeiaSortPuzzle1.Answer");
    if (std::any_of(m_numberCards.begin(), m_numberCards.end(), [](const NumberCard* card) { return card->IsDown; })) co_return;
    const std::vector<NumberCard*> row = NumberCard::InPlaceOrder(m_numberCards);
    // Characters are compared, not card numbers: for a word like A B A, the row of cards 2, 1, 0
    // is accepted as well as 0, 1, 2.
    if (!Spells(m_characters, m_numberCards, row)) co_return;
    // Locked before the first await, since control leaves this method there and the row just
    // judged must not change during the closing.
    NumberCard::Lock(m_numberCards);
    // The ShortVoice temporary lives until the whole co_await expression is done, so the closing
    // can use it by reference while it is suspended.
    co_await SortPuzzle::CloseSolvedAsync(this, row, m_arrows, m_spriteRenderer.Get(), m_tweenCheckmark.Get(), m_workVoicePlayer.get(), m_correctLayoutSpacing,
                                          ShortVoice(m_patternMaster->ShortVoiceFileName()));
    co_await m_scene->Answer();
}

}  // namespace MyProject::OnomatopoeiaSortPuzzle::OnomatopoeiaSortPuzzle1
