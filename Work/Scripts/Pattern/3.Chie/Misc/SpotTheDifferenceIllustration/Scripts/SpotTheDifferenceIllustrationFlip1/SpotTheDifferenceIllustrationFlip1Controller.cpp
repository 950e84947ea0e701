/*
 * Loads the two sprites of the drawn pattern, turns the right picture in after the play-in, and
 * judges taps on the pair. SetupAsync wires the buttons and leaves TurnInAsync in
 * m_onAfterPlayInAsync for OnAfterPlayInAsync to run. TurnInAsync sets m_isEntered once its tween
 * is over; until then AnswerAsync returns without judging. TurnInAsync and AnswerAsync hold a Ref
 * to this component and test it after an await, because the node may be destroyed while they are
 * suspended.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SpotTheDifferenceIllustration/Scripts/SpotTheDifferenceIllustrationFlip1/SpotTheDifferenceIllustrationFlip1Controller.h"

#include <string>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SpriteRendererExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Component/CircleLineRenderer/RedCircleLineRenderer.h"
#include "Work/Scripts/Common/Common/Component/HintController/Scripts/HintController.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SpotTheDifferenceIllustration/Scripts/Common/IllustrationPatterns.h"

namespace MyProject::SpotTheDifferenceIllustrationFlip::SpotTheDifferenceIllustrationFlip1 {

PLATFORM_REGISTER_COMPONENT(SpotTheDifferenceIllustrationFlip1Controller, SpotTheDifferenceIllustrationFlip1Controller);

Platform::Task<> SpotTheDifferenceIllustrationFlip1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    const auto& tasks = setupData.Tables().Get<WorkTaskPatternMaster>("tasks");
    const auto& patterns = setupData.Tables().Get<WorkSpotTheDifferenceIllustration1PatternMaster>("patterns");
    setupData.Tables().CheckOnce(
        [&] { SpotTheDifferenceIllustration::Check(tasks, row.TablePath("tasks"), patterns, row.TablePath("patterns")); });
    const WorkTaskPatternMaster* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    m_scene = setupData.WorkMixScene();
    const WorkSpotTheDifferenceIllustration1PatternMaster& pattern = *TaskPatternRows::Find(patterns, UsedPatternIds::GetUnusedPatternId(*task));

    // Closed before the load suspends this setup, so the buttons wired further down judge nothing
    // until TurnInAsync opens it again.
    m_isEntered = false;
    auto loading = ILoadableSpritesExtensionMethods::LoadSpritesAsync(pattern, this);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await loading;
    // The order of the loaded sprites carries meaning: index 0 is the unchanged picture, index 1
    // the changed one. at() throws if fewer than two came back.
    m_firstSprite = sprites.at(0);
    m_secondSprite = sprites.at(1);
    // Both sides start on the unchanged picture; the right one gets the changed sprite during the
    // turn.
    for (const auto& renderer : m_spriteRenderers) renderer->SetSprite(m_firstSprite);
    SpotTheDifferenceIllustration::PlaceDifference(pattern, m_correctBoxCollider2D.Get(), m_circleLineRenderer.Get());
    // A click handler cannot await, so the answer task is started and let go; AnswerAsync
    // therefore has to guard its own lifetime.
    m_correctButton->SetOnClick([this] { AnswerAsync(true).Forget(); });
    m_incorrectButton->SetOnClick([this] { AnswerAsync(false).Forget(); });
    m_hintController->Setup(m_isDebug, pattern.CorrectPosition());
    setupData.SetRowTitle({});
    // Stored, not run: the turn must not start until the host calls OnAfterPlayInAsync.
    m_onAfterPlayInAsync = [this] { return TurnInAsync(); };
}

Platform::Task<> SpotTheDifferenceIllustrationFlip1Controller::OnAfterPlayInAsync() {
    // An empty function means that SetupAsync has not reached its end, and there is nothing to
    // turn.
    if (m_onAfterPlayInAsync) co_await m_onAfterPlayInAsync();
}

Platform::Task<> SpotTheDifferenceIllustrationFlip1Controller::TurnInAsync() {
    const Platform::Ref<Platform::Component> alive(this);
    Platform::Node* base = m_rotateBase2.Get();
    // The template starts the picture turned past the half turn: it shows the first picture until the
    // turn passes 90 degrees, the changed one after.
    const Platform::Ref<Platform::SpriteRenderer> right = m_spriteRenderers.at(1);
    // Turns from whatever angle the node has now to zero. SetLink ties the tween to this
    // component's node, and the wait below also takes that node's destroy token.
    const auto tween = Platform::DOLocalRotate(base, glm::vec3(0.0f), m_rotateDuration2)
                           .SetEase(m_rotateEase2)
                           .SetDelay(m_rotateDelay2)
                           .SetLink(GetNode())
                           .OnUpdate([this, right, base] {
                               // The renderer is looked up through its Ref on each update, so a
                               // destroyed one is skipped instead of being written to.
                               Platform::SpriteRenderer* renderer = right.Get();
                               if (!renderer) return;
                               // A negative reading is moved into the 0 to 360 range first, or it
                               // would pass the test below as a small angle: -150 becomes 210 and
                               // keeps the first picture, while 60 stays 60 and shows the second.
                               float angle = base->LocalEulerAngles().y;
                               if (angle < 0.0f) angle += 360.0f;
                               renderer->SetSprite(angle <= 90.0f ? m_secondSprite : m_firstSprite);
                           });
    co_await Platform::ToTask(tween, GetNode()->DestroyToken());
    // Past this point members are touched, so a component destroyed during the turn has to stop
    // here.
    if (!alive) co_return;
    // Set outright instead of relying on the last OnUpdate, so that the changed picture is surely
    // in place before taps count.
    m_spriteRenderers.at(1)->SetSprite(m_secondSprite);
    m_isEntered = true;
}

Platform::Task<> SpotTheDifferenceIllustrationFlip1Controller::AnswerAsync(bool isCorrect) {
    // The block is a local of the coroutine, so it is held across the awaits below until the task
    // returns by whichever path.
    auto block = TapBlocker::Block("SpotTheDifferenceIllustrationFlip1.Answer");
    if (!m_isEntered) co_return;
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    // A miss ends here with m_isEntered still set, so the next tap is judged again, and the ring
    // and the hint are left as they are.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(m_circleLineRenderer.Get());
    m_hintController->Hide();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // This tween has no OnUpdate, unlike the turn in: the right side keeps the changed picture all
    // the way to 180 degrees and can then be compared with the left one.
    co_await Platform::ToTask(Platform::DOLocalRotate(m_rotateBase2.Get(), glm::vec3(0.0f, 180.0f, 0.0f), m_rotateDuration)
                                  .SetEase(m_rotateEase)
                                  .SetLink(GetNode()),
                              GetNode()->DestroyToken());
    if (!alive) co_return;
    // Left, right, left, right: the two pictures take turns, ending on the changed one.
    for (int i = 0; i < 4; ++i) {
        // The two alphas are set as a pair with no await between them, so one picture shows at a
        // time.
        Sorvel::SpriteRendererExtensionMethods::SetAlpha(m_spriteRenderers.at(1).Get(), i % 2 == 1 ? 1.0f : 0.0f);
        Sorvel::SpriteRendererExtensionMethods::SetAlpha(m_spriteRenderers.at(0).Get(), i % 2 == 1 ? 0.0f : 1.0f);
        co_await WorkMixConst::DelayCorrectSecondsShort(this);
        if (!alive) co_return;
    }
    // The scene hears of the answer only after the whole reveal, so the host does not go on while
    // the pictures still alternate.
    co_await m_scene->Answer();
}

}  // namespace MyProject::SpotTheDifferenceIllustrationFlip::SpotTheDifferenceIllustrationFlip1
