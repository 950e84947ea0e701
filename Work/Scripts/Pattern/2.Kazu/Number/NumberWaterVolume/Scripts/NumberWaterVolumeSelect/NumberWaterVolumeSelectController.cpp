/*
 * Runs the screen where one tap picks the vessel, or the side of two vessels, with the most or the
 * least water. SetupAsync reads the kind of vessels from the row, draws amounts and reduces each
 * kind to the same two lists: an amount per tap target and whether it is right. AnswerAsync then
 * needs just the target's index. A right tap shows the checkmark and the level marks and reports
 * the answer after a pause; a wrong one counts a miss and leaves the task open.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberWaterVolume/Scripts/NumberWaterVolumeSelect/NumberWaterVolumeSelectController.h"
#include <algorithm>
#include <array>
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberWaterVolume/Master/Generated/Scripts/Runtime/WorkNumberWaterVolume1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberWaterVolume/Scripts/Common/NumberWaterVolumeUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberWaterVolume/Scripts/Common/WaterSpriteRenderer.h"

namespace MyProject::NumberWaterVolume {

PLATFORM_REGISTER_COMPONENT(NumberWaterVolumeSelectController, NumberWaterVolumeSelectController);

namespace {
// The water's bottom stands this far below the level marks' parent origin.
constexpr float kWaterBottom = 2.0f;

// Turns the row's text into the enum. An unknown word throws here, so the switch in SetupAsync
// meets just these three kinds.
NumberWaterVolumeSelectController::Vessels VesselsOf(const WorkRow& row) {
    const std::string& vessels = row.String("vessels");
    if (vessels == "heights") return NumberWaterVolumeSelectController::Vessels::Heights;
    if (vessels == "widths") return NumberWaterVolumeSelectController::Vessels::Widths;
    if (vessels == "sides") return NumberWaterVolumeSelectController::Vessels::Sides;
    throw Platform::ArgumentException("no water vessels \"" + vessels + "\"");
}

// A level mark fades in by the one-shot under it.
void FadeIn(Platform::Node* mark) {
    // A mark without such a component is left as it is.
    if (auto* fade = mark->GetComponentInChildren<TweenFadeInOneShot>(false)) TweenFadeInOneShotExtensionMethods::PlayFadeIn(fade);
}

// Moves a mark up or down only; its x and z stay as placed in the scene.
void SetLocalY(Platform::Node* node, float y) {
    const glm::vec3 at = node->LocalPosition();
    node->SetLocalPosition({at.x, y, at.z});
}

// The same amounts in any order ask the same.
std::string Question(bool isMany, std::vector<float> amounts) {
    // Sorts its own copy, as the caller's order decides which vessel stands where.
    std::sort(amounts.begin(), amounts.end());
    std::string out = isMany ? "water-most:" : "water-least:";
    for (float a : amounts) out += std::to_string(a) + ",";
    return out;
}
}  // namespace

// The state of one task, shared by the tap handlers and the coroutines they start. Nothing in it
// changes after SetupAsync, so a wrong tap leaves no trace here.
struct NumberWaterVolumeSelectController::Task {
    IWorkMixScene* scene = nullptr;
    Vessels vessels = Vessels::Heights;
    // The amount each tap target stands for: a vessel's, or a side's two put together.
    std::vector<float> amounts;
    // Runs parallel to amounts; more than one entry can be true when amounts are equal.
    std::vector<bool> rights;
    // Each side's two amounts (two-sides screen).
    std::array<std::vector<float>, 2> sides;
    // One per tap target for a row of vessels, but four for the sides, two after two; there a tap
    // index must not be used on it.
    std::vector<WaterSpriteRenderer*> waters;
};

// Sets up the screen in dependent steps: the kind of vessels decides how the table is checked and
// how many amounts are drawn, the switch fills amounts and creates the vessels, and only then can
// the right targets be worked out and the taps connected.
Platform::Task<> NumberWaterVolumeSelectController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& rows = tables.Get<WorkNumberWaterVolume1Master>("tasks").All();
    auto task = std::make_shared<Task>();
    task->scene = setupData.WorkMixScene();
    task->vessels = VesselsOf(row);
    const bool isSides = task->vessels == Vessels::Sides;
    tables.CheckOnce([&] {
        NumberWaterVolumeUtils::Check(row.TablePath("tasks"), rows, isSides ? NumberWaterVolumeUtils::Use::Sides : NumberWaterVolumeUtils::Use::Row);
    });
    const WorkNumberWaterVolume1Master* taskRow = IHasTaskIdMasterExtensionMethods::FindByTaskId(rows, setupData.TaskId());
    if (!taskRow) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    // Two sides of two vessels need three amounts, because one is shared; ChoiceCount is 2 there
    // and counts the vessels of a side.
    const int count = isSides ? 3 : taskRow->ChoiceCount();
    const std::vector<float> drawn = AskedInScene::DrawNew(
        [&] { return Sorvel::EnumerableExtensionMethods::RandomElements(taskRow->Volumes(), count); },
        [&](const std::vector<float>& amounts) { return Question(taskRow->IsMany(), amounts); });
    const float spacing = taskRow->LayoutSpacing();

    switch (task->vessels) {
        case Vessels::Heights:
            task->amounts = drawn;
            // One width for all, so an even spacing will do; the drawn amount is the water's
            // height.
            task->waters = CloneExtensionMethods::Clone(m_waterSpriteRendererSource.Get(), count, spacing);
            for (size_t i = 0; i < task->waters.size(); ++i) task->waters[i]->Setup(taskRow->Width(), drawn[i]);
            break;
        case Vessels::Widths:
            task->amounts = drawn;
            // The drawn amount is the width here, so the centres are computed from the widths to
            // keep the gaps between edges equal.
            task->waters = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_waterSpriteRendererSource.Get(), count,
                                                                                     NumberWaterVolumeUtils::GetPositions(drawn, spacing));
            for (size_t i = 0; i < task->waters.size(); ++i) task->waters[i]->Setup(drawn[i], taskRow->Width());
            break;
        case Vessels::Sides:
            // Checked before the lists are indexed with 0 and 1 below and in AnswerAsync.
            if (m_buttons.size() != 2 || m_parents.size() != 2 || m_scaleTransforms.size() != 2)
                throw Platform::InvalidOperationException("the two-sides water screen needs two buttons, parents and level marks");
            // The sides share the middle amount, so they differ by the other two.
            task->sides = {std::vector<float>{drawn[0], drawn[1]}, std::vector<float>{drawn[1], drawn[2]}};
            for (size_t k = 0; k < 2; ++k) {
                // Changes which vessel of the side stands first, not the side's sum.
                Sorvel::EnumerableExtensionMethods::Shuffle(task->sides[k]);
                task->amounts.push_back(task->sides[k][0] + task->sides[k][1]);
                const std::vector<WaterSpriteRenderer*> side =
                    CloneExtensionMethods::Clone(m_waterSpriteRendererSource.Get(), 2, m_parents[k].Get(), spacing);
                for (size_t j = 0; j < side.size(); ++j) side[j]->Setup(taskRow->Width(), task->sides[k][j]);
                // Appended side by side in the order of k, after each vessel has its size.
                task->waters.insert(task->waters.end(), side.begin(), side.end());
            }
            break;
    }
    task->rights = NumberWaterVolumeUtils::RightAmounts(task->amounts, taskRow->IsMany());

    if (isSides) {
        for (size_t k = 0; k < 2; ++k) {
            // A side is answered by its button, and k is captured by value as the index into
            // amounts and rights.
            m_buttons[k]->SetOnClick([this, task, k] { AnswerAsync(task, static_cast<int>(k)).Forget(); });
        }
        std::vector<ButtonEvent*> buttons{m_buttons[0].Get(), m_buttons[1].Get()};
        TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
    } else {
        ButtonEventExtensionMethods::SetOnClick2(task->waters, std::function<void(int)>([this, task](int i) { AnswerAsync(task, i).Forget(); }));
        TweenSequenceInExtensionMethods::TweenSequenceIn(task->waters);
        // Vessels of one width show the right water's level; of different widths the mark stays put.
        if (task->vessels == Vessels::Heights) {
            // The search always finds one: the amounts are not empty, and the largest or smallest
            // of them equals itself.
            const auto right = std::find(task->rights.begin(), task->rights.end(), true);
            // The amount is a height measured from the water's bottom, so 3 puts the mark at y =
            // 1. The mark is placed now but fades in with the right answer.
            SetLocalY(m_scaleTransform.Get(), task->amounts[static_cast<size_t>(right - task->rights.begin())] - kWaterBottom);
        }
    }
    setupData.SetRowTitle(taskRow->IsMany() ? "many" : "few", {});
    co_return;
}

// Handles one tap; index is a vessel, or a side on the two-sides screen. No finished state is kept
// in the task, so it is the block, held in the coroutine across both waits, that keeps a second
// tap from answering again meanwhile.
Platform::Task<> NumberWaterVolumeSelectController::AnswerAsync(std::shared_ptr<Task> task, int index) {
    auto block = TapBlocker::Block("NumberWaterVolumeSelect.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixScene& scene = *task->scene;
    const bool isCorrect = task->rights[static_cast<size_t>(index)];
    const bool isSides = task->vessels == Vessels::Sides;
    // Buttons and vessels are unlike types, so one branch is cast to their common base to give the
    // effects a single target.
    const Platform::Component* tapped = isSides ? static_cast<const Platform::Component*>(m_buttons[static_cast<size_t>(index)].Get())
                                                : task->waters[static_cast<size_t>(index)];
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    SeTypeExtensionMethods::Play(isCorrect);
    if (!isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(tapped);
        scene.Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(tapped);
    if (isSides) {
        // The side was shuffled, so a sorted copy is used: the first mark takes the lower level
        // and the second the higher. For 4 and 2 they go to y = 0 and y = 2.
        std::vector<float> sorted = task->sides[static_cast<size_t>(index)];
        std::sort(sorted.begin(), sorted.end());
        for (size_t j = 0; j < 2; ++j) {
            // Placed here and not in SetupAsync, since the levels belong to the side that was
            // tapped; the move comes before the fade so that the mark appears at its level.
            SetLocalY(m_scaleTransforms[j].Get(), sorted[j] - kWaterBottom);
            FadeIn(m_scaleTransforms[j].Get());
        }
    } else {
        // For heights the mark was placed in SetupAsync; for widths it appears where the scene has
        // it.
        FadeIn(m_scaleTransform.Get());
    }
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    // Either wait can outlive the component, so the second is not started, nor the scene answered,
    // once it is gone.
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await scene.Answer();
}

}  // namespace MyProject::NumberWaterVolume
