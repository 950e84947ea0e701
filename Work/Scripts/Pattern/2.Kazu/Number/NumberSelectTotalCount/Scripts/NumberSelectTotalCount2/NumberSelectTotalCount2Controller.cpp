/*
 * Runs a task in which the child draws a line between the two groups that make a target number.
 * SetupAsync draws a pair, ChooseCounts surrounds it with wrong counts, and the resulting list is
 * matched to the panels by index. The drag component is given a test for a right connection and
 * passes its verdict to AnswerAsync. A wrong line reports a miss and returns; a right one gathers
 * both groups, counts them through and ends with scene.Answer(). The callbacks share one Context
 * and reach the controller through a Ref that they check before use.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount2/NumberSelectTotalCount2Controller.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponentLine.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectDot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Master/Generated/Scripts/Runtime/WorkNumberSelectTotalCountTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/Common/NumberSelectTotalCountRows.h"

namespace MyProject::NumberSelectTotalCount2 {

PLATFORM_REGISTER_COMPONENT(NumberSelectTotalCount2Controller, NumberSelectTotalCount2Controller);

using namespace NumberSelectTotalCount;

// State of one task, shared by the drag callbacks after SetupAsync has returned. counts runs
// parallel to m_panels, and a 0 stands for a hidden panel.
struct NumberSelectTotalCount2Controller::Context {
    IWorkMixScene* scene = nullptr;
    int total = 0;
    std::vector<int> counts;
};

namespace {
constexpr int kPanelCount = 4;
constexpr int kDistance = 2;
constexpr double kBeforeCount = 0.25;

std::vector<PairRow> PairRows(std::span<const WorkNumberSelectTotalCount2Master> rows) {
    std::vector<PairRow> out;
    for (const auto& row : rows) out.push_back({row.TaskId(), row.TotalCounts(), row.CorrectCounts()});
    return out;
}
}  // namespace

std::vector<int> NumberSelectTotalCount2Controller::ChooseCounts(int left, int correct, int total, bool isVisibleLeftBottom) {
    // Beside the right pair, no count joins either shown partner to the total.
    std::vector<int> candidates;
    // Dropping correct keeps any candidate from making the total with left; dropping x + correct
    // == total keeps it from doing so with correct, which also removes left itself. For 2 + 3 = 5
    // the range 1 to 4 leaves 1 and 4.
    for (int x = std::max(1, left - kDistance); x <= std::min(kLargestAddend, left + kDistance); ++x)
        if (x != correct && x + correct != total) candidates.push_back(x);
    // A left from 1 to 6 gives a range of at least three numbers, of which at most two are
    // dropped, so a candidate remains; the throw guards against arguments outside that range.
    if (candidates.empty()) throw Platform::InvalidOperationException("connect to the total: no wrong count beside " + std::to_string(left));
    const int wrong = Sorvel::EnumerableExtensionMethods::ElementAtRandom(candidates);
    int second = 0;
    if (isVisibleLeftBottom) {
        std::vector<int> seconds;
        for (int x : candidates)
            if (x + wrong != total) seconds.push_back(x);
        // The second left count must not make the total with wrong either. For 1 + 3 = 4 the only
        // candidate is 2, and 2 + 2 = 4 rules it out, so the value stays 0 and that panel is
        // hidden although it was asked for.
        second = seconds.empty() ? 0 : Sorvel::EnumerableExtensionMethods::ElementAtRandom(seconds);
    }
    std::vector<int> leftColumn{left, second};
    // Without a second left group the order stays left, 0, so the hidden panel is the one at index
    // 1. The columns are shuffled separately, which keeps left among the first two entries and
    // correct among the last two.
    Sorvel::EnumerableExtensionMethods::ShuffleIf(leftColumn, isVisibleLeftBottom);
    std::vector<int> rightColumn{correct, wrong};
    Sorvel::EnumerableExtensionMethods::Shuffle(rightColumn);
    leftColumn.insert(leftColumn.end(), rightColumn.begin(), rightColumn.end());
    return leftColumn;
}

// Counts 2, 0, 4, 3 with total 5 give the indices 0 and 3. Zeros are skipped because a hidden
// panel beside a group as large as the total would otherwise pass as a pair.
std::optional<std::pair<size_t, size_t>> NumberSelectTotalCount2Controller::HintPair(const std::vector<int>& counts, int total) {
    for (size_t i = 0; i < counts.size(); ++i)
        for (size_t j = i + 1; j < counts.size(); ++j)
            if (counts[i] > 0 && counts[j] > 0 && counts[i] + counts[j] == total) return std::pair{i, j};
    return std::nullopt;
}

Platform::Task<> NumberSelectTotalCount2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkMixPatternSetupData setup = setupData;
    auto context = std::make_shared<Context>();
    context->scene = setup.WorkMixScene();
    NumberAdditional1Datas::ClearIf(setup.IsFirst());
    const auto& table = TaskTable::Load<WorkNumberSelectTotalCount2Master>(
        setup, [](const std::string& path, std::span<const WorkNumberSelectTotalCount2Master> rows) { CheckPairRows(path, PairRows(rows), kLargestAddend); });
    const auto& row = TaskTable::TaskRow(table.All(), setup);
    // The loops below index counts, which has four entries, by panel position, so a different
    // number of panels has to stop the setup here.
    if (m_panels.size() != kPanelCount) throw Platform::InvalidOperationException("connect to the total: the template needs four panels");
    const NumberAdditional1Datas::Data& pair = DrawPair({row.TaskId(), row.TotalCounts(), row.CorrectCounts()}, kLargestAddend);
    context->total = pair.TotalCount;
    context->counts = ChooseCounts(pair.LeftCount, pair.RightCount, pair.TotalCount, row.IsVisibleLeftBottom());

    std::vector<const CommonSpriteMaster*> pictures;
    for (const CommonSpriteMaster& master : CommonSpriteMasterTable::All())
        if (master.IsUseWorkNumber()) pictures.push_back(&master);
    if (pictures.empty()) throw Platform::InvalidOperationException("connect to the total: no picture for number works");
    const CommonSpriteMaster* picture = Sorvel::EnumerableExtensionMethods::ElementAtRandom(pictures);
    auto loadSprite = CommonSpriteLoader::LoadAsyncFromMaster(this, picture);
    auto loadVoice = VoicePlayer::LoadAsync(this, *static_cast<const IHasVoiceFileName*>(picture));
    const std::shared_ptr<Platform::Sprite> sprite = co_await loadSprite;
    co_await loadVoice;

    // ChooseCounts returns four entries, so the iterator can be dereferenced.
    const int largest = *std::max_element(context->counts.begin(), context->counts.end());
    bool isSounded = false;
    for (size_t i = 0; i < m_panels.size(); ++i) {
        const int count = context->counts[i];
        Panel* panel = m_panels[i].Get();
        // A panel with count 0 is switched off and skipped, so it gets neither pictures nor an
        // entry animation.
        panel->GetNode()->SetActive(count > 0);
        if (count < 1) continue;
        panel->Setup(count, sprite, m_layoutSpacing, context->scene);
        // Only the first of the largest groups sounds as it pops in.
        const bool isSound = !isSounded && count == largest;
        isSounded = isSounded || isSound;
        TweenSequenceInExtensionMethods::TweenSequenceIn(TweenSequenceInExtensionMethods::AsComponents(panel->SpriteButtons()), isSound);
    }

    const Platform::Ref<NumberSelectTotalCount2Controller> self(this);
    // Finds the panel a dot belongs to by walking up from the dot and comparing with m_panels. The
    // result is empty when the controller is gone, the dot is null or its panel isn't in the list.
    const auto indexOf = [self](DragConnectDot* dot) -> std::optional<size_t> {
        auto* c = self.Get();
        Panel* panel = c && dot ? dot->GetNode()->GetComponentInParent<Panel>(true) : nullptr;
        for (size_t i = 0; c && panel && i < c->m_panels.size(); ++i)
            if (c->m_panels[i].Get() == panel) return i;
        return std::nullopt;
    };
    // The callbacks capture the Ref and the shared context instead of this, so a call that comes
    // after the controller is gone does nothing.
    m_dragConnectComponent->Setup(
        context->scene,
        [self](DragConnectDot*) {
            if (auto* c = self.Get()) c->m_dragTutorial->Stop();
        },
        [self, context](DragConnectDot* start, DragConnectDot* end, DragConnectComponentLine* line, bool isCorrect) {
            if (auto* c = self.Get()) c->AnswerAsync(context, start, end, line, isCorrect).Forget();
        },
        [indexOf, context](DragConnectDot* start, DragConnectDot* end) {
            const std::optional<size_t> a = indexOf(start), b = indexOf(end);
            // The direction of the line doesn't matter, since only the sum counts. The two panels
            // must differ: with total 4, a line from a group of 2 back to itself would otherwise
            // add up to 4.
            return a && b && *a != *b && context->counts[*a] + context->counts[*b] == context->total;
        });
    setup.SetRowTitle({{"picture", picture->Name(), picture->VoiceFileName()}, {"total", std::to_string(context->total), VoiceUtils::GetVoiceFileName(context->total)}});

    // Only the first task id shows the drag tutorial. It runs after the panels are filled, and
    // since HintPair skips zeros, both dots belong to visible panels.
    if (setup.TaskId() == 1) {
        const auto hint = HintPair(context->counts, context->total);
        if (!hint) throw Platform::InvalidOperationException("connect to the total: no two panels make " + std::to_string(context->total));
        auto* from = m_panels[hint->first]->GetNode()->GetComponentInChildren<DragConnectDot>();
        auto* to = m_panels[hint->second]->GetNode()->GetComponentInChildren<DragConnectDot>();
        m_dragTutorial->Setup(true, from, to);
    }
}

// isCorrect is taken as given and not worked out again here. The context comes by value, so it
// lives as long as the coroutine.
Platform::Task<> NumberSelectTotalCount2Controller::AnswerAsync(std::shared_ptr<Context> context, DragConnectDot* start, DragConnectDot* end,
                                                                DragConnectComponentLine* line, bool isCorrect) {
    auto block = TapBlocker::Block("NumberSelectTotalCount2.Answer");
    const Platform::Ref<NumberSelectTotalCount2Controller> self(this);
    IWorkMixScene& scene = *context->scene;
    Panel* startPanel = start ? start->GetNode()->GetComponentInParent<Panel>(true) : nullptr;
    Panel* endPanel = end ? end->GetNode()->GetComponentInParent<Panel>(true) : nullptr;
    // A line without a panel at both ends is dropped without sound or miss.
    if (!startPanel || !endPanel) co_return;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    SeTypeExtensionMethods::Play(isCorrect);
    // Feedback from an earlier line may still be running, so it is stopped on all panels before
    // the two joined ones start theirs.
    for (const auto& panel : m_panels) TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrectAll(panel.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(startPanel, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(endPanel, isCorrect);
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }
    if (line) line->PlayCorrect();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!self.Get()) co_return;
    // Left and right follow the positions on screen and not the direction of the drag, so the
    // count starts with the left group whichever way the line was drawn.
    const bool isStartLeft = startPanel->GetNode()->Position().x < endPanel->GetNode()->Position().x;
    Panel* left = isStartLeft ? startPanel : endPanel;
    Panel* right = isStartLeft ? endPanel : startPanel;
    // Read before Ready and the gathering, so the start of the second count doesn't depend on what
    // they do to the panel.
    const int leftCount = left->Count();
    left->Ready();
    right->Ready();
    co_await m_tweenCorrect->PlayAsync(left->Base(), left->SpriteButtons(), right->Base(), right->SpriteButtons());
    if (!self.Get()) co_return;
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kBeforeCount);
    if (!self.Get()) co_return;
    // The two counts run one after the other, and the right group is given the left count as its
    // start: for 2 + 3 it goes on from 2 instead of starting over.
    co_await left->PlayCorrectAsync(0);
    if (!self.Get()) co_return;
    co_await right->PlayCorrectAsync(leftCount);
    if (!self.Get()) co_return;
    VoiceNumberTypeExtensionMethods::Play(this, context->total);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!self.Get()) co_return;
    // Comes last, after the total has been spoken and the delay has passed, so the scene moves on
    // only when the whole sequence is done.
    co_await scene.Answer();
}

}  // namespace MyProject::NumberSelectTotalCount2
