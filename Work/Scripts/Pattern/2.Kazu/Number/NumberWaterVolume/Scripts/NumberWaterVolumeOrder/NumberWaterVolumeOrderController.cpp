/*
 * Runs the screen where vessels are tapped in order of their water. SetupAsync draws the amounts,
 * works out the order and lays out a vessel and a hidden circle at each position. Each tap starts
 * its own AnswerAsync, which judges it against the picks so far; the pick that completes the list
 * goes on to FinishAsync, which shows the sorted row and reports the answer to the scene. All
 * three work on one shared Task, in which the picks are what changes from tap to tap.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberWaterVolume/Scripts/NumberWaterVolumeOrder/NumberWaterVolumeOrderController.h"
#include <algorithm>
#include <numeric>
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberWaterVolume/Master/Generated/Scripts/Runtime/WorkNumberWaterVolume1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberWaterVolume/Scripts/Common/NumberWaterVolumeUtils.h"

namespace MyProject::NumberWaterVolume {

PLATFORM_REGISTER_COMPONENT(NumberWaterVolumeOrderController, NumberWaterVolumeOrderController);

// The state of one task, held by shared_ptr so that the tap handlers and the coroutines they start
// keep it alive. The vectors amounts, positions, waters and circles run in parallel, indexed by
// the vessel's first left-to-right place.
struct NumberWaterVolumeOrderController::Task {
    IWorkMixScene* scene = nullptr;
    bool isWidths = false;
    float spacing = 0.0f;
    // Water heights (one width) or widths (one water height).
    std::vector<float> amounts;
    // Vessel indexes in the order asked; entry k is one vessel that holds the amount due at pick
    // k.
    std::vector<int> order;
    // Vessel indexes in the order tapped, without duplicates; its size is also the number shown
    // last.
    std::vector<int> picks;
    std::vector<glm::vec2> positions;
    std::vector<WaterSpriteRenderer*> waters;
    std::vector<NumberCircle*> circles;
};

// Builds the task in a fixed sequence: the table is checked, the row found, the amounts drawn, and
// the order and positions are derived from those amounts. Throws when the row is not there or the
// circles have too few colours, before anything is created on the screen.
Platform::Task<> NumberWaterVolumeOrderController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& rows = tables.Get<WorkNumberWaterVolume1Master>("tasks").All();
    tables.CheckOnce([&] { NumberWaterVolumeUtils::Check(row.TablePath("tasks"), rows, NumberWaterVolumeUtils::Use::Row); });
    const WorkNumberWaterVolume1Master* taskRow = IHasTaskIdMasterExtensionMethods::FindByTaskId(rows, setupData.TaskId());
    if (!taskRow) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    const int count = taskRow->ChoiceCount();
    // AnswerAsync reads the colour at pick number - 1 without a check of its own, so each possible
    // pick must have one.
    if (static_cast<int>(m_colorTypes.size()) < count) throw Platform::InvalidOperationException("fewer circle colours than vessels");
    auto task = std::make_shared<Task>();
    task->scene = setupData.WorkMixScene();
    task->isWidths = row.Is("vessels", "widths");
    task->spacing = taskRow->LayoutSpacing();
    // The same amounts shuffled give the same order to find: not a new question.
    task->amounts = AskedInScene::DrawNew([&] { return Sorvel::EnumerableExtensionMethods::RandomElements(taskRow->Volumes(), count); },
                                          [&](std::vector<float> amounts) {
                                              // The list is a copy, so sorting it for the key
                                              // leaves the drawn left-to-right order alone. The
                                              // prefix keeps most and least apart: the same
                                              // amounts asked the other way round are another
                                              // question.
                                              std::sort(amounts.begin(), amounts.end());
                                              std::string out = taskRow->IsMany() ? "water-order-most:" : "water-order-least:";
                                              for (float a : amounts) out += std::to_string(a) + ",";
                                              return out;
                                          });
    task->order = NumberWaterVolumeUtils::Order(task->amounts, taskRow->IsMany());
    // Different widths need centres worked out from each width; vessels of one width can stand on
    // an even grid.
    task->positions = task->isWidths ? NumberWaterVolumeUtils::GetPositions(task->amounts, task->spacing)
                                     : CloneExtensionMethods::GetCenterPositions(count, CloneExtensionMethods::kNoColumnLimit, glm::vec2(task->spacing));
    task->waters = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_waterSpriteRendererSource.Get(), count, task->positions);
    task->circles = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_numberCircleSource.Get(), count, task->positions);
    for (size_t i = 0; i < task->waters.size(); ++i) {
        // Setup takes width, then height: the drawn amount goes in as whichever of the two varies,
        // and the row's Width() is the fixed other one.
        if (task->isWidths) task->waters[i]->Setup(task->amounts[i], taskRow->Width());
        else task->waters[i]->Setup(taskRow->Width(), task->amounts[i]);
        // Shown once its vessel is picked.
        task->circles[i]->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    }
    // The handler can't await, so the answer's coroutine is started and let go; the captured task
    // keeps its data valid until it ends.
    ButtonEventExtensionMethods::SetOnClick2(task->waters, std::function<void(int)>([this, task](int i) { AnswerAsync(task, i).Forget(); }));
    TweenSequenceInExtensionMethods::TweenSequenceIn(task->waters);
    setupData.SetRowTitle(taskRow->IsMany() ? "many" : "few", {});
    co_return;
}

// Handles one tap on the vessel at index. The block is a local of the coroutine, so it lasts
// through the awaited FinishAsync as well, and further taps are held off while the vessels slide
// and hop.
Platform::Task<> NumberWaterVolumeOrderController::AnswerAsync(std::shared_ptr<Task> task, int index) {
    auto block = TapBlocker::Block("NumberWaterVolumeOrder.Answer");
    IWorkMixScene& scene = *task->scene;
    WaterSpriteRenderer* water = task->waters[static_cast<size_t>(index)];
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    // A picked vessel only hops again: neither a miss nor a pick.
    if (std::find(task->picks.begin(), task->picks.end(), index) != task->picks.end()) {
        SeTypeExtensionMethods::Play(SeType::CORRECT);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(water);
        co_return;
    }
    const bool isCorrect = NumberWaterVolumeUtils::IsRightPick(task->amounts, task->order, task->picks, index);
    SeTypeExtensionMethods::Play(isCorrect);
    if (!isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(water);
        scene.Miss();
        co_return;
    }
    // Added before the number is read, so the first pick shows 1 and uses colour 0.
    task->picks.push_back(index);
    const int number = static_cast<int>(task->picks.size());
    NumberCircle* circle = task->circles[static_cast<size_t>(index)];
    circle->Setup(number);
    SetColorComponentExtensionMethods::SetColor2(circle, m_colorTypes[static_cast<size_t>(number - 1)]);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(circle);
    // The sizes become equal on one tap only, since a later tap on a picked vessel returns above;
    // the finish therefore starts once per task.
    if (task->picks.size() < task->waters.size()) co_return;
    co_await FinishAsync(task);
}

// Plays the ending: a pause, the slide into picked order if one is needed, the hops, another pause
// and then the scene's answer. The component may be destroyed during any of the waits, so alive is
// tested after each one before members are used again.
Platform::Task<> NumberWaterVolumeOrderController::FinishAsync(std::shared_ptr<Task> task) {
    const Platform::Ref<Platform::Component> alive(this);
    std::vector<Platform::Node*> waters, circles;
    std::vector<float> sortedAmounts;
    // The three lists are built in picked order, so entry k of each belongs to pick k and to slot
    // k.
    for (int i : task->picks) {
        waters.push_back(task->waters[static_cast<size_t>(i)]->transform());
        circles.push_back(task->circles[static_cast<size_t>(i)]->transform());
        sortedAmounts.push_back(task->amounts[static_cast<size_t>(i)]);
    }
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Picks 0, 1, 2 mean the row already stands in the picked order, and the slide is skipped. The
    // test is on indexes, so two equal vessels tapped right to left do change places.
    std::vector<int> leftToRight(task->picks.size());
    std::iota(leftToRight.begin(), leftToRight.end(), 0);
    if (task->picks != leftToRight) {
        // Slot k fits the k-th pick: vessels of different widths are laid out again in the picked order.
        const std::vector<glm::vec2> slots = task->isWidths ? NumberWaterVolumeUtils::GetPositions(sortedAmounts, task->spacing) : task->positions;
        Platform::Sequence sequence = Platform::Sequence::Create();
        // The circles are nodes of their own, so they are moved to the same slots alongside their
        // vessels.
        SequenceExtensionMethods::DOLayoutPositions(sequence, std::vector<std::vector<Platform::Node*>>{waters, circles}, slots);
        co_await TweenAddToExtensionMethods::AddTo(sequence, this);
        if (!alive) co_return;
    }
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    for (size_t k = 0; k < waters.size(); ++k) {
        TweenJumpOneShotExtensionMethods::PlayJumpOneShot(task->waters[static_cast<size_t>(task->picks[k])]);
        // The wait falls between hops; after the last one the closing pause follows directly.
        co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySecondsIf(this, k + 1 < waters.size(), m_interval);
        if (!alive) co_return;
    }
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await task->scene->Answer();
}

}  // namespace MyProject::NumberWaterVolume
