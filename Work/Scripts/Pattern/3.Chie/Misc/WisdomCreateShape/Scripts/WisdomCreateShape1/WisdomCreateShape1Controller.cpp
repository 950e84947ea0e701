/*
 * Plays one task of the two-piece shape screen. SetupAsync finds the task and its pattern, builds
 * the sample, and deals the three pieces onto the buttons in random order. A tap runs AnswerAsync
 * with the piece's number: 2 is a miss, while 0 and 1 are struck off m_waiting. When that list is
 * empty, PlayCorrectAsync lays both pieces on the sample and the scene gets its answer. The tap
 * handlers depend on the scene, m_right and m_wrong that SetupAsync stores.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomCreateShape/Scripts/WisdomCreateShape1/WisdomCreateShape1Controller.h"
#include <algorithm>
#include <string>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomCreateShape/Master/Generated/Scripts/Runtime/WorkWisdomCreateShape1PatternMaster.h"

namespace MyProject::WisdomCreateShape1 {

PLATFORM_REGISTER_COMPONENT(WisdomCreateShape1Controller, WisdomCreateShape1Controller);

// The order decides which task gets which colour, so moving an entry recolours tasks.
const std::array<CommonSpriteColorType, 5> WisdomCreateShape1Controller::COLOR_TYPES{
    CommonSpriteColorType::YELLOW, CommonSpriteColorType::ORANGE, CommonSpriteColorType::YELLOW_GREEN, CommonSpriteColorType::AQUA,
    CommonSpriteColorType::PINK};

namespace {
constexpr float kFlySeconds = 0.75f;
}

// The lookups of task and pattern come before the first field is set, so a missing row throws
// while the screen is still untouched.
Platform::Task<> WisdomCreateShape1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkTaskPatternMaster>("tasks").All();
    const auto& patterns = tables.Get<WorkWisdomCreateShape1PatternMaster>("patterns").All();
    // The number of scales goes along, so a sample too wide for this screen is reported with its
    // table and pattern and does not fail later at m_scales.at.
    tables.CheckOnce([&] { CheckPatterns(row.TablePath("patterns"), patterns, static_cast<int>(m_scales.size())); });
    const WorkTaskPatternMaster* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    // The shuffled order has exactly three entries and is read by button index below.
    if (m_shapeButtons.size() != 3) throw Platform::InvalidOperationException("the two-piece shape screen needs three piece buttons");
    const int patternId = UsedValuesStatic::Get(task->PatternIds());
    const auto found = std::ranges::find_if(patterns, [&](const auto& p) { return p.PatternId() == patternId; });
    if (found == patterns.end()) throw Platform::InvalidOperationException(row.TablePath("patterns") + ": no pattern " + std::to_string(patternId));
    m_scene = setupData.WorkMixScene();

    m_sample = ShapeData(found->Sample());
    // The pieces by number: 0 and 1 the right ones, 2 the wrong one, shuffled onto the buttons.
    const std::array<ShapeData, 3> grids{ShapeData(found->Correct1()), ShapeData(found->Correct2()), ShapeData(found->Incorrect())};
    std::vector<int> order{0, 1, 2};
    Sorvel::EnumerableExtensionMethods::Shuffle(order);
    m_waiting = {0, 1};

    // Counts from task id 1: task 1 takes entry 0, task 5 entry 4, and task 6 starts over at entry
    // 0.
    const Platform::Color color =
        CommonSpriteColorMasterTable::FindByColorType(COLOR_TYPES[static_cast<size_t>((setupData.TaskId() - 1) % static_cast<int>(COLOR_TYPES.size()))])->Color();
    m_sampleShape->Setup(m_sample, color, m_layoutSpacing);
    // Samples up to 3 wide share the first scale; one 5 wide takes m_scales[2].
    const float scale = m_scales.at(static_cast<size_t>(std::max(m_sample.Width() - 3, 0)));
    m_sampleShape->SetLocalScale({scale, scale, 1.0f});
    // The buttons keep their places on the screen whatever the sample's scale.
    const glm::vec3 before = m_pieceParent->LocalScale();
    // The old scale was read first because the new local places are worked out from it. A button
    // at x 3 under scale 1 moves to x 4 under scale 0.75, and 4 * 0.75 is 3 again.
    m_pieceParent->SetLocalScale({scale, scale, 1.0f});
    for (size_t k = 0; k < m_shapeButtons.size(); ++k) {
        ShapeButton* button = m_shapeButtons[k].Get();
        const glm::vec3 at = button->GetNode()->LocalPosition();
        button->GetNode()->SetLocalPosition({at.x * before.x / scale, at.y * before.y / scale, at.z});
        button->m_scaleBase->SetLocalScale({m_buttonScale, m_buttonScale, 1.0f});
        const int piece = order[k];
        // The handler carries the piece's number, not the button's index, so the shuffle does not
        // matter to AnswerAsync.
        button->Setup(grids[static_cast<size_t>(piece)], color, m_layoutSpacing, [this, button, piece] { AnswerAsync(button, piece).Forget(); });
        if (piece < 2) m_right[static_cast<size_t>(piece)] = button;
        else m_wrong = button;
    }
    std::vector<ShapeButton*> buttons;
    for (const auto& b : m_shapeButtons) buttons.push_back(b.Get());
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> WisdomCreateShape1Controller::AnswerAsync(ShapeButton* button, int piece) {
    // The block is a local of the coroutine, so it lasts through the waits and the flight until
    // whichever co_return ends the method.
    auto block = TapBlocker::Block("WisdomCreateShape1.Answer");
    // The component can be destroyed while a wait is pending; this is checked after each wait,
    // before a member is touched.
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    const bool isCorrect = piece < 2;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // A miss leaves m_waiting alone, and tapping the wrong piece twice reports two misses.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // A piece tapped again changes nothing.
    std::erase(m_waiting, piece);
    // After piece 1 alone {0} is left and the method ends here; piece 0 then empties the list and
    // the finish goes on.
    if (!m_waiting.empty()) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await PlayCorrectAsync();
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

Platform::Task<> WisdomCreateShape1Controller::PlayCorrectAsync() {
    // The same grid as the sample's own squares, so position i belongs to the sample's cell i.
    const std::vector<glm::vec2> all = GridPositions(m_sample.Width(), m_sample.Height(), m_layoutSpacing);
    // These fades are not waited for. They are shorter than the flight, 0.3 against 0.75 seconds,
    // so they end before the pieces land.
    m_right[0]->PlayFadeOutCheckMark();
    m_right[1]->PlayFadeOutCheckMark();
    m_wrong->PlayFadeOutShape();
    std::vector<Platform::Task<>> moves;
    for (int k = 0; k < 2; ++k) {
        ShapeButton* button = m_right[static_cast<size_t>(k)];
        // The sample numbers its pieces from 1 and m_right from 0, hence k + 1. The target is the
        // middle of those cells in the sample's unscaled grid, which fits because the piece parent
        // has the sample's scale.
        const glm::vec2 to = m_sampleShape->GetCenterPosition(k + 1, all);
        moves.push_back(Platform::ToTask(Platform::DOLocalMove(button->GetNode(), glm::vec3(to, 0.0f), kFlySeconds).SetEase(Platform::Ease::OutCubic).SetLink(GetNode()),
                                         GetNode()->DestroyToken(), Platform::TweenCancelBehaviour::KillAndCancelAwait));
        // Growing takes as long as the move, so a piece reaches full size as it lands.
        moves.push_back(button->PlayScaleAsync(kFlySeconds));
    }
    // Sound and hops wait for both moves and both growths. Destroying the node cancels this wait
    // through the token given to the tweens.
    co_await Platform::WhenAll(std::move(moves));
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    if (m_tweenSpriteCorrect) m_tweenSpriteCorrect->Play();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_sampleShape.Get());
}

}  // namespace MyProject::WisdomCreateShape1
