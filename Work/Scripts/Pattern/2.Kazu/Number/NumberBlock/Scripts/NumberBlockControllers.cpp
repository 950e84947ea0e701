/*
 * Sets up three tap tasks that compare shapes by how many squares they hold, and judges the taps
 * for two of them. Each SetupAsync fetches its task row through TaskRow, which has the table
 * checked first, then draws counts, works out the right answer from the draw and sets the row
 * title. The sample task hands its draw to NumberBlockShapes::Setup. The two panel tasks fill
 * their panels through SetupPanels and bind their buttons to AnswerAsync with the verdict already
 * fixed. A wrong tap only reports a miss, while a right one counts the panels, waits and then
 * reports the answer to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberBlock/Scripts/NumberBlockControllers.h"
#include <algorithm>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/VoiceMaster/VoiceType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/ShapeButton/ShapeData.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedWorkNumberBoxCount1PatternMasters.h"
#include "Work/Scripts/Common/Common/Utils/NumberBlockUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberBlockShapes/NumberBlockShapes.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberBlock/Master/Generated/WorkNumberBlockMasters.h"

namespace MyProject::NumberBlock {

PLATFORM_REGISTER_COMPONENT(NumberBlockSelectMany2Controller, NumberBlockSelectMany2Controller);
PLATFORM_REGISTER_COMPONENT(NumberBlockSelectMany1Controller, NumberBlockSelectMany1Controller);
PLATFORM_REGISTER_COMPONENT(NumberBlockSelectCount2Controller, NumberBlockSelectCount2Controller);

using NumberHalf::NumberBoxCount1::BlockPanel;
namespace Seq = Sorvel::EnumerableExtensionMethods;

namespace {

// Returns a reference into the loaded table, not a copy, so the result is usable only while the
// table lives.
template <class Row>
const Row& TaskRow(const WorkMixPatternSetupData& setupData, std::function<void(const std::string&, std::span<const Row>)> check) {
    const auto& table = setupData.Tables().Get<Row>("tasks");
    const std::string& path = setupData.Row().TablePath("tasks");
    // The check receives all rows, not just this task's, so a bad row elsewhere in the table stops
    // the set-up too. It comes before the lookup because the callers draw from the row without
    // testing it again.
    setupData.Tables().CheckOnce([&] { check(path, table.All()); });
    const Row* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(table.All(), setupData.TaskId());
    if (!row) throw Platform::InvalidOperationException(path + ": no row for task id " + std::to_string(setupData.TaskId()));
    return *row;
}

// The pointers own nothing and keep the order of the refs, so index i means the same panel here,
// in the counts and in the answer buttons.
std::vector<BlockPanel*> Panels(const std::vector<Platform::Ref<BlockPanel>>& refs) {
    std::vector<BlockPanel*> out;
    for (const auto& ref : refs) out.push_back(ref.Get());
    return out;
}

// One shape per count, each panel in a colour of its own not handed out lately.
void SetupPanels(const std::vector<BlockPanel*>& panels, const std::vector<int>& counts) {
    // Pattern i is the shape for counts[i]. The loop below pairs panels, patterns and colours by
    // index alone, so counts must hold at least one entry per panel.
    const std::vector<const WorkNumberBoxCount1PatternMaster*> patterns = UsedWorkNumberBoxCount1PatternMasters::Get(counts);
    const std::vector<CommonSpriteColorType> colors = UsedColorTypes::UnusedElementsAtRandom(NumberBlockUtils::ColorTypes, panels);
    for (size_t i = 0; i < panels.size(); ++i) panels[i]->Setup(NumberBlockShapes::ShapeOf(*patterns[i]), colors[i]);
    // Played after the loop so that the panels come in with their shape and colour already set.
    TweenSequenceInExtensionMethods::TweenSequenceIn(panels);
}

}  // namespace

std::vector<int> NumberBlockRows::Distinct(std::vector<int> numbers) {
    // The sort has to come first, since std::unique drops only equal neighbours: 5, 3, 5 becomes
    // 3, 5, 5 and then 3, 5. The list is taken by value, which leaves the row's own order and
    // repeats alone.
    std::ranges::sort(numbers);
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

void NumberBlockRows::Check(const std::string& path, std::span<const WorkNumberBlockSelectMany1Master> rows, int panels, std::span<const float> scales) {
    for (const WorkNumberBlockSelectMany1Master& row : rows) {
        const std::string where = path + " task " + std::to_string(row.TaskId());
        // Repeats do not help here but do count for the panels below: 4, 4, 7 has two different
        // counts and still fills three panels.
        if (Distinct(row.Numbers()).size() < 2) throw Platform::InvalidOperationException(where + ": fewer than two different counts");
        if (static_cast<int>(row.Numbers().size()) < panels)
            throw Platform::InvalidOperationException(where + ": fewer counts than the " + std::to_string(panels) + " panels");
        // The 1 asks for at least one shape per count. The scales matter only to the sample task;
        // the panel task passes an empty span.
        NumberBlockShapes::CheckCounts(where, Distinct(row.Numbers()), 1, scales);
    }
}

// Unlike the more-or-fewer overload, this one does not ask for two different counts, because equal
// counts are a valid task here. It needs two shapes per count instead, hence the 2 passed to
// CheckCounts.
void NumberBlockRows::Check(const std::string& path, std::span<const WorkNumberBlockSelectCount1Master> rows, int panels) {
    for (const WorkNumberBlockSelectCount1Master& row : rows) {
        const std::string where = path + " task " + std::to_string(row.TaskId());
        if (static_cast<int>(row.Numbers().size()) < panels)
            throw Platform::InvalidOperationException(where + ": fewer counts than the " + std::to_string(panels) + " panels");
        NumberBlockShapes::CheckCounts(where, Distinct(row.Numbers()), 2, {});
    }
}

Platform::Task<> NumberBlockSelectMany2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The 2 stands for the two choice cards. Two different counts are already at least two
    // entries, so for this task the panel test adds nothing to the first one.
    const WorkNumberBlockSelectMany1Master& row = TaskRow<WorkNumberBlockSelectMany1Master>(
        setupData, [this](const std::string& path, std::span<const WorkNumberBlockSelectMany1Master> rows) { NumberBlockRows::Check(path, rows, 2, m_scales); });
    const bool isLarge = row.IsLarge();
    // Sorted and without repeats, so a larger (smaller) partner always exists.
    const std::vector<int> numbers = NumberBlockRows::Distinct(row.Numbers());
    // Leaves out the one count that has no right partner. With 3, 5, 8 the samples are 3 and 5
    // when more is asked, and 5 and 8 when fewer is asked.
    const std::vector<int> samples(numbers.begin() + (isLarge ? 0 : 1), numbers.end() - (isLarge ? 1 : 0));
    struct Drawn {
        int sample = 0;
        int rightCount = 0;
        std::array<int, 2> choices{};
    };
    // A row's few counts give the same sample and cards again; the mission asks each once.
    const auto [sample, rightCount, choices] = AskedInScene::DrawNew(
        [&] {
            Drawn drawn;
            drawn.sample = Seq::ElementAtRandom(samples);
            std::vector<int> right, wrong;
            // A count equal to the sample goes to the wrong side, as both comparisons are strict.
            // For sample 5 out of 3, 5, 8 with more asked, right is 8 and wrong is 3 and 5.
            // Neither list can be empty: the sample itself is in wrong, and the trimmed samples
            // leave a partner for right.
            for (int n : numbers) (isLarge ? n > drawn.sample : n < drawn.sample) ? right.push_back(n) : wrong.push_back(n);
            drawn.rightCount = Seq::ElementAtRandom(right);
            drawn.choices = {drawn.rightCount, Seq::ElementAtRandom(wrong)};
            // Without the shuffle the right card would stand first each time. The right count is
            // kept separately in rightCount, so the order carries no meaning.
            Seq::Shuffle(drawn.choices);
            return drawn;
        },
        [](const Drawn& drawn) {
            // Ordering the pair makes the key independent of the shuffle: sample 5 with cards 8, 3
            // or 3, 8 gives "block-sample:5:3,8" both times. The right count need not be in the
            // key, because sample and cards determine it.
            const auto [low, high] = std::minmax(drawn.choices[0], drawn.choices[1]);
            return "block-sample:" + std::to_string(drawn.sample) + ":" + std::to_string(low) + "," + std::to_string(high);
        });

    const NumberBlockShapes::SampleChoice screen{this, setupData.WorkMixScene(), m_sampleBlockPanel.Get(), m_blockButtonSource.Get(),
                                                 m_tweenSpriteCorrect.Get(), m_shapeButtonLayoutSpacing, m_scales};
    NumberBlockShapes::Setup(screen, sample, choices, rightCount);
    setupData.SetRowTitle(isLarge ? "more" : "fewer", {});
    co_return;
}

Platform::Task<> NumberBlockSelectMany1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const int panelCount = static_cast<int>(m_blockPanels.size());
    // AnswerAsync uses one index for both lists, so unequal lengths are refused before a handler
    // is bound.
    if (m_answerButtons.size() != m_blockPanels.size()) throw Platform::InvalidOperationException("NumberBlockSelectMany1: one answer button per panel");
    const WorkNumberBlockSelectMany1Master& row = TaskRow<WorkNumberBlockSelectMany1Master>(
        setupData, [panelCount](const std::string& path, std::span<const WorkNumberBlockSelectMany1Master> rows) { NumberBlockRows::Check(path, rows, panelCount, {}); });
    const std::vector<int> counts = Seq::RandomElements(row.Numbers(), panelCount);
    // Taken from the drawn counts, not from the row. If the row is 2, 5, 9 and the two panels draw
    // 5 and 2, the target for more is 5.
    const int target = row.IsLarge() ? std::ranges::max(counts) : std::ranges::min(counts);
    const std::vector<BlockPanel*> panels = Panels(m_blockPanels);
    IWorkMixScene* scene = setupData.WorkMixScene();
    for (size_t i = 0; i < panels.size(); ++i) {
        // Judged by the count: two panels holding the extreme count are both right.
        const bool isCorrect = counts[i] == target;
        // Index and verdict are captured by value because the handler runs long after this loop
        // has ended. A click handler cannot await, so the task is started and let go with Forget.
        m_answerButtons[i]->SetOnClick([this, scene, i, isCorrect] { AnswerAsync(scene, i, isCorrect).Forget(); });
    }
    SetupPanels(panels, counts);
    setupData.SetRowTitle(row.IsLarge() ? "more" : "fewer", {});
    co_return;
}

Platform::Task<> NumberBlockSelectMany1Controller::AnswerAsync(IWorkMixScene* scene, size_t index, bool isCorrect) {
    // The block object lives in the coroutine's frame. After a miss it goes at co_return, and
    // after a right answer it is held through the counting, the delay and the scene's Answer.
    auto block = TapBlocker::Block("NumberBlockSelectMany1.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
    SeTypeExtensionMethods::Play(isCorrect);
    BlockPanel* panel = m_blockPanels[index].Get();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(panel, isCorrect);
    if (!isCorrect) {
        scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(m_answerButtons[index].Get());
    std::vector<BlockPanel*> counted = Panels(m_blockPanels);
    co_await NumberBlockShapes::CountPanelsAsync(this, std::move(counted));
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(panel);
    // Awaited before the scene is told, so that the mark on the panel can be seen before the task
    // is left.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await scene->Answer();
}

Platform::Task<> NumberBlockSelectCount2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const int panelCount = static_cast<int>(m_blockPanels.size());
    const WorkNumberBlockSelectCount1Master& row = TaskRow<WorkNumberBlockSelectCount1Master>(
        setupData, [panelCount](const std::string& path, std::span<const WorkNumberBlockSelectCount1Master> rows) { NumberBlockRows::Check(path, rows, panelCount); });
    std::vector<int> counts;
    // The coin decides between one count repeated on all panels and separate entries of the row.
    // ElementAtRandom is evaluated once and assign copies its result, so three panels get, say, 6,
    // 6, 6 rather than three draws.
    if (Sorvel::RandomUtils::FalseOrTrue())
        counts.assign(static_cast<size_t>(panelCount), Seq::ElementAtRandom(row.Numbers()));
    else
        counts = Seq::RandomElements(row.Numbers(), panelCount);
    // Judged by what is drawn: a row with repeats may draw one count on every panel either way.
    const bool isSame = std::ranges::all_of(counts, [&](int n) { return n == counts.front(); });
    SetupPanels(Panels(m_blockPanels), counts);

    IWorkMixScene* scene = setupData.WorkMixScene();
    SameButton* same = m_sameButton.Get();
    DifferentButton* different = m_differentButton.Get();
    same->SetOnClick([this, scene, isSame, same] { AnswerAsync(scene, isSame, VoiceType::SAME, same).Forget(); });
    // The two buttons get opposite verdicts from the same isSame, so exactly one of them is right
    // for any draw.
    different->SetOnClick([this, scene, isSame, different] { AnswerAsync(scene, !isSame, VoiceType::DIFFERENT, different).Forget(); });
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> NumberBlockSelectCount2Controller::AnswerAsync(IWorkMixScene* scene, bool isCorrect, VoiceType voice, Platform::Component* button) {
    auto block = TapBlocker::Block("NumberBlockSelectCount2.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
    SeTypeExtensionMethods::Play(isCorrect);
    // The voice names the tapped button, so it plays for a wrong answer as well as for a right
    // one.
    VoiceTypeExtensionMethods::Play(voice, this);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // The panels show the verdict along with the button, since the answer concerns all of them
    // together. After the counting only the button is marked again.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(Panels(m_blockPanels), isCorrect);
    if (!isCorrect) {
        scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    std::vector<BlockPanel*> counted = Panels(m_blockPanels);
    co_await NumberBlockShapes::CountPanelsAsync(this, std::move(counted));
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await scene->Answer();
}

}  // namespace MyProject::NumberBlock
