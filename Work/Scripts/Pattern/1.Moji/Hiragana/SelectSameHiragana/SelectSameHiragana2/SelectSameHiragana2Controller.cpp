/*
 * Builds a task of matching one hiragana across two columns and judges each line drawn. SetupAsync
 * picks a row, draws a sample and two other hiragana, fills the four panels and hands two
 * callbacks to the drag component. From then on the callbacks drive the task: one speaks the panel
 * where a line begins, the other runs AnswerAsync. A wrong line counts a miss and leaves the task
 * open, while a right one ends it through the scene. Both callbacks use m_scene, so it is set
 * before they are registered.
 */
#include "Work/Scripts/Pattern/1.Moji/Hiragana/SelectSameHiragana/SelectSameHiragana2/SelectSameHiragana2Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/KanaSmallMaster/Master/Generated/Scripts/Runtime/KanaSmallMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponentLine.h"
#include "Work/Scripts/Common/Common/Data/UsedDatas/UsedDatas.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::SelectSameHiragana2 {

PLATFORM_REGISTER_COMPONENT(SelectSameHiragana2Controller, SelectSameHiragana2Controller);

namespace {
constexpr size_t kPanels = 4;
}  // namespace

// The table must not be null, as it is dereferenced at once. Validating before the move means that
// a table which throws leaves the earlier m_table in place.
void SelectSameHiragana2Controller::SetMasterTable(std::shared_ptr<const Table> table) {
    Validate(*table, KanaTaskTable::kGivenTable);
    m_table = std::move(table);
}

void SelectSameHiragana2Controller::Validate(const Table& table, const std::string& tableName) {
    const auto& all = HiraganaUtils::Hiraganas();
    for (const WorkCharacterSelectSameHiragana1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        // Checked first, since SetupAsync draws one element at random from each of the two and
        // needs something to draw from.
        if (row.TotalCounts().empty() || row.Hiraganas().empty()) throw Platform::InvalidOperationException(where + "no left counts or no hiragana");
        // The count says how many left panels show, and there are two of those, so 0 and 3 are
        // both refused.
        for (int count : row.TotalCounts())
            if (count < 1 || count > 2) throw Platform::InvalidOperationException(where + "a left count of " + std::to_string(count) + ", not 1 or 2");
        for (const std::string& kana : Sorvel::StringExtensionMethods::SplitByOneCharacter(row.Hiraganas()))
            if (std::find(all.begin(), all.end(), kana) == all.end()) throw Platform::InvalidOperationException(where + kana + " is none of the 46 hiragana");
    }
}

// Not a coroutine: a throw in here reaches the caller at the call itself, not when the returned
// task is awaited.
Platform::Task<> SelectSameHiragana2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Panels 0 and 1 are the left column, 2 and 3 the right; the i and i + 2 indexing below relies
    // on that order and on there being four.
    if (m_characterPanels.size() != kPanels) throw Platform::InvalidOperationException("SelectSameHiragana2 needs two left and two right panels");
    const WorkCharacterSelectSameHiragana1Master& row = KanaTaskTable::FindTaskRow(m_table, setupData, &Validate);
    m_scene = setupData.WorkMixScene();
    const int leftCount = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.TotalCounts());
    const std::string sample = UsedCharacters::UnusedElementAtRandom(row.Hiraganas());
    const auto& all = HiraganaUtils::Hiraganas();
    const std::string leftOther = Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(all, sample);
    // Leaves out both earlier picks, so the sample alone stands on both sides. With sample あ,
    // leftOther い and rightOther う, a line from い finds no partner on the right.
    const std::string rightOther = Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(all, sample, leftOther);
    const std::vector<Platform::Color> colors = SelectAnyHiragana::CharacterColors::Get(static_cast<int>(kPanels));

    // The sample takes colour entry 0 here and entry 2 on the right, so the pair is to be found by
    // its character and not by a shared colour entry.
    std::vector<std::pair<std::string, Platform::Color>> left{{sample, colors[0]}, {leftOther, colors[1]}};
    // With one left panel it is the sample's.
    if (leftCount > 1) Sorvel::EnumerableExtensionMethods::Shuffle(left);
    std::vector<std::pair<std::string, Platform::Color>> right{{sample, colors[2]}, {rightOther, colors[3]}};
    Sorvel::EnumerableExtensionMethods::Shuffle(right);
    for (size_t i = 0; i < 2; ++i) {
        // With leftCount 1, i = 0 gives 0 < 1 and shows the sample, while i = 1 gives 1 < 1 and
        // hides the panel; with leftCount 2 both show.
        m_characterPanels[i]->Setup(CharacterPanelData(static_cast<int>(i) < leftCount, left[i].first, left[i].second, m_scene));
        m_characterPanels[i + 2]->Setup(CharacterPanelData(true, right[i].first, right[i].second, m_scene));
    }

    std::function<void(CharacterPanel*)> onBegin = [this](CharacterPanel* start) {
        if (start) VoiceUtils::Play(this, start->Data().Character(), m_scene);
    };
    std::function<Platform::Task<>(CharacterPanel*, CharacterPanel*, DragConnectComponentLine*, bool)> onHit =
        [this](CharacterPanel* start, CharacterPanel* end, DragConnectComponentLine* line, bool isCorrect) { return AnswerAsync(start, end, line, isCorrect); };
    m_dragConnectComponent->Setup<CharacterPanel>(m_scene, onBegin, onHit);
    setupData.SetRowTitle({});

    if (setupData.TaskId() == 2)
        for (size_t i = 2; i < kPanels; ++i)
            if (m_characterPanels[0]->CanConnect(m_characterPanels[i].Get())) {
                m_dragTutorial->Setup(m_characterPanels[0]->GetDragConnectDot(), m_characterPanels[i]->GetDragConnectDot());
                break;
            }
    return Platform::Tasks::CompletedTask();
}

// Runs once per finished line. The end panel must not be null, as its character is read; the line
// may be.
Platform::Task<> SelectSameHiragana2Controller::AnswerAsync(CharacterPanel* start, CharacterPanel* end, DragConnectComponentLine* line, bool isCorrect) {
    // A local of the coroutine, so it is held across both waits below until the scene has taken
    // the answer; after a miss it goes at the co_return.
    auto block = TapBlocker::Block("SelectSameHiragana2.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    // A miss returns without waiting for its animation, so one may still be running from the last
    // line; the panels are all stopped before the two of this line start.
    for (const Platform::Ref<CharacterPanel>& panel : m_characterPanels) TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(panel.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(start, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(end, isCorrect);
    VoiceUtils::Play(this, end->Data().Character(), m_scene);
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(start);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(end);
    if (line) line->PlayCorrect();
    // Taken before the wait, because the controller may be destroyed during it. m_scene is a
    // member, so it is read only after alive has been tested.
    const Platform::Ref<Platform::Component> alive(this);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectSameHiragana2
