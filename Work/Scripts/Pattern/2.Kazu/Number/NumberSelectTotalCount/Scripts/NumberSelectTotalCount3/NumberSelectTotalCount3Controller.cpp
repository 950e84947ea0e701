/*
 * Runs a "how many more" task from its table row to the finished answer. SetupAsync draws a pair
 * of numbers, loads the picture and its voice, fills the top panel and the answer panels, and
 * gives each answer panel its drag callbacks. A drop leads to AnswerAsync, which either reports a
 * miss and leaves the task open, or plays the right-answer effects, gathers the pictures and
 * finally tells the scene. Both steps share a Context, held by shared pointer so that callbacks
 * and running coroutines keep it alive.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount3/NumberSelectTotalCount3Controller.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Master/Generated/Scripts/Runtime/WorkNumberSelectTotalCountTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/Common/NumberSelectTotalCountRows.h"

namespace MyProject::NumberSelectTotalCount3 {

PLATFORM_REGISTER_COMPONENT(NumberSelectTotalCount3Controller, NumberSelectTotalCount3Controller);

using namespace NumberSelectTotalCount;

// The numbers of one task. A given group of 5 and a target of 8 make the answer 3. The scene is a
// plain pointer and is not owned here.
struct NumberSelectTotalCount3Controller::Context {
    IWorkMixScene* scene = nullptr;
    int target = 0;
    int given = 0;
    int answer = 0;
};

namespace {
constexpr int kDistance = 1;
constexpr int kAnswerColumns = 5;
// Sorting order handed to SetSortingOrders together with the panel being dragged.
constexpr int kDragOrder = -40;
// Seconds between the start of the right-answer effects and the gathering of the pictures.
constexpr double kBeforeGather = 0.75;

// Brings the table rows into the shared row shape. The column order is the same as in the row
// given to DrawPair, so the check and the draw look at the same values.
std::vector<PairRow> PairRows(std::span<const WorkNumberSelectTotalCount3Master> rows) {
    std::vector<PairRow> out;
    for (const auto& row : rows) out.push_back({row.TaskId(), row.TotalCounts(), row.InvisibleCounts()});
    return out;
}

// Replaces each occurrence of name. The search goes on behind the inserted value, so a value that
// contains the name is not replaced again. In "a{target}b" with "12" the match is at 1 and the
// next search starts at 3. The name must not be empty, because an empty one matches at every
// position.
std::string Replace(std::string text, const std::string& name, const std::string& value) {
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size())) text.replace(at, name.size(), value);
    return text;
}
}  // namespace

Platform::Task<> NumberSelectTotalCount3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The parameter is a reference, while the title and the tutorial need the data after the loads
    // have suspended this coroutine. The local copy lives as long as the coroutine does.
    const WorkMixPatternSetupData setup = setupData;
    auto context = std::make_shared<Context>();
    context->scene = setup.WorkMixScene();
    // Has to come before DrawPair, which works with the data kept by this same class.
    NumberAdditional1Datas::ClearIf(setup.IsFirst());
    // The check covers the rows the load hands over, not only the row of this task.
    const auto& table = TaskTable::Load<WorkNumberSelectTotalCount3Master>(
        setup, [](const std::string& path, std::span<const WorkNumberSelectTotalCount3Master> rows) { CheckPairRows(path, PairRows(rows), kLargestAddend); });
    const auto& row = TaskTable::TaskRow(table.All(), setup);
    const NumberAdditional1Datas::Data& pair = DrawPair({row.TaskId(), row.TotalCounts(), row.InvisibleCounts()}, kLargestAddend);
    // The three numbers are copied out of the referenced pair before the first await, so nothing
    // later depends on that reference.
    context->target = pair.TotalCount;
    context->given = pair.LeftCount;
    context->answer = pair.RightCount;
    const std::vector<int> counts = Choices(pair.RightCount, 1, kLargestAddend, kDistance, 1);
    // The lists are walked by one index below, panel i taking count i, so their sizes must agree.
    // A mismatch throws before anything is loaded or shown.
    if (m_answerPanels.size() != counts.size())
        throw Platform::InvalidOperationException("how many more: the template has " + std::to_string(m_answerPanels.size()) + " answer panels for " +
                                                  std::to_string(counts.size()) + " counts");

    const CommonSpriteMaster* picture = NumberUsedCommonSpriteIds::Get();
    if (!picture) throw Platform::InvalidOperationException("how many more: no counting picture");
    // Both load tasks are created before either is awaited. The panels are filled only after both
    // are done, because they need the sprite.
    auto loadSprite = CommonSpriteLoader::LoadAsyncFromMaster(this, picture);
    auto loadVoice = VoicePlayer::LoadAsync(this, *static_cast<const IHasVoiceFileName*>(picture));
    const std::shared_ptr<Platform::Sprite> sprite = co_await loadSprite;
    co_await loadVoice;

    Sorvel::TextExtensionMethods::SetText(m_countText.Get(), context->given);
    // The label on the screen is filled in here by hand, while the title below receives its names
    // and values together with their voice files.
    Sorvel::TextExtensionMethods::SetText(m_targetText.Get(), Replace(setup.Row().String("target_label"), "{target}", std::to_string(context->target)));
    setup.SetRowTitle({{"picture", picture->Name(), picture->VoiceFileName()},
                       {"target", std::to_string(context->target), VoiceNumberTypeExtensionMethods::GetPieceVoiceFileName(context->target)}});
    m_topPanel->Setup(context->given, sprite);

    std::vector<AnswerPanel*> panels;
    for (const auto& panel : m_answerPanels) panels.push_back(panel.Get());
    // The callbacks outlive this method, so they hold a reference they can test instead of a bare
    // this.
    const Platform::Ref<NumberSelectTotalCount3Controller> self(this);
    for (size_t i = 0; i < panels.size(); ++i) {
        AnswerPanel* panel = panels[i];
        const int count = counts[i];
        // Captures the panel list by value, since the local vector is gone by the time the child
        // starts to drag.
        const auto onBegin = [self, context, panels, panel, count] {
            auto* c = self.Get();
            if (!c) return;
            // The whole list goes along with the dragged panel, so the order can be set for the
            // others too.
            IHasSortingOrderExtensionMethods::SetSortingOrders(panels, panel, kDragOrder);
            c->m_dragTutorial->Stop();
            IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
            VoiceNumberTypeExtensionMethods::Play(c, count);
        };
        // The drop callback cannot wait, so the answer is started and left to run. The shared
        // context stays alive through the captured pointer.
        const auto onDrop = [self, context, panel, count](DropComponent*) {
            if (auto* c = self.Get()) c->AnswerAsync(context, count, panel).Forget();
        };
        // Right and wrong drops get the same callback, because AnswerAsync compares the count with
        // the answer itself.
        panel->Setup(count, sprite, m_layoutSpacing, count == context->answer, onBegin, onDrop, onDrop, kAnswerColumns);
    }
    // Only the panel holding the answer is given to the tutorial, and the flag is true only for
    // the task with id 1.
    for (size_t i = 0; i < panels.size(); ++i)
        if (counts[i] == context->answer) m_dragTutorial->Setup(setup.TaskId() == 1, panels[i]->GetNode(), m_bottomPanel.Get());
}

// Takes the context by value, so the coroutine holds its own share across the awaits.
Platform::Task<> NumberSelectTotalCount3Controller::AnswerAsync(std::shared_ptr<Context> context, int count, AnswerPanel* panel) {
    // A local of the coroutine, so it is held through the waits below and released on whichever
    // return ends the answer.
    auto block = TapBlocker::Block("NumberSelectTotalCount3.Answer");
    const Platform::Ref<NumberSelectTotalCount3Controller> self(this);
    IWorkMixScene& scene = *context->scene;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    const bool isCorrect = count == context->answer;
    SeTypeExtensionMethods::Play(isCorrect);
    // Stops what an earlier drop may still be playing on these panels before a new effect starts
    // on them.
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrectAll(m_topPanel.Get());
    for (const auto& answer : m_answerPanels) TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrectAll(answer.Get());
    // A wrong drop plays the incorrect effect on the top panel and on all answer panels, not just
    // the dropped one. It returns without calling Answer, so the child can try again.
    if (!isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(m_topPanel.Get(), false);
        for (const auto& answer : m_answerPanels) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(answer.Get(), false);
        scene.Miss();
        co_return;
    }
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(panel);
    std::vector<CorrectPlayerBase*> players;
    // Empty slots in the list are skipped, so Play receives only players that exist.
    for (const auto& player : m_correctPlayers)
        if (player) players.push_back(player.Get());
    CorrectPlayerBaseExtensionMethods::Play(players);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kBeforeGather);
    // The controller may have been destroyed during a wait. Each await that is followed by more
    // work is therefore followed by this test before members are used.
    if (!self.Get()) co_return;
    // A copy, so the top panel's own list stays as it is. The given pictures come first and the
    // dropped ones follow: with 5 and 3, the dropped group takes places 6 to 8 in the count.
    std::vector<SpriteButtonWithNumberSimple*> pictures = m_topPanel->SpriteButtons();
    const auto& dropped = panel->SpriteButtons();
    pictures.insert(pictures.end(), dropped.begin(), dropped.end());
    co_await m_tweenCorrect->PlayAsync(pictures);
    if (!self.Get()) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!self.Get()) co_return;
    // Comes last, so the scene hears of the answer only after the gathering, the count and the
    // closing delay.
    co_await scene.Answer();
}

}  // namespace MyProject::NumberSelectTotalCount3
