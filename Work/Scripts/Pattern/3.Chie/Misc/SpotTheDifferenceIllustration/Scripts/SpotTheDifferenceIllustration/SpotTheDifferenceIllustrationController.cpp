/*
 * Runs one spot-the-difference task: SetupAsync draws one of the task's patterns, loads its
 * pictures, lays touch areas and hidden rings over the difference and connects the buttons. Each
 * tap then goes to AnswerAsync, which either reports a miss and leaves the task open or reveals
 * the rings and reports the answer. The picture, touch area and ring lists work by index, so their
 * order in the scene matters.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SpotTheDifferenceIllustration/Scripts/SpotTheDifferenceIllustration/SpotTheDifferenceIllustrationController.h"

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
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/CircleLineRenderer/RedCircleLineRenderer.h"
#include "Work/Scripts/Common/Common/Component/HintController/Scripts/HintController.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SpotTheDifferenceIllustration/Scripts/Common/IllustrationPatterns.h"

namespace MyProject::SpotTheDifferenceIllustration {

PLATFORM_REGISTER_COMPONENT(SpotTheDifferenceIllustrationController, SpotTheDifferenceIllustrationController);

Platform::Task<> SpotTheDifferenceIllustrationController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    const auto& tasks = setupData.Tables().Get<WorkTaskPatternMaster>("tasks");
    const auto& patterns = setupData.Tables().Get<WorkSpotTheDifferenceIllustration1PatternMaster>("patterns");
    setupData.Tables().CheckOnce([&] { Check(tasks, row.TablePath("tasks"), patterns, row.TablePath("patterns")); });
    const WorkTaskPatternMaster* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    // Stored before the buttons are connected, because AnswerAsync dereferences it without a
    // check.
    m_scene = setupData.WorkMixScene();
    // Any of the task's pictures, but not one this scene showed while others are left.
    const int patternId = AskedInScene::DrawNew([&] { return Sorvel::EnumerableExtensionMethods::ElementAtRandom(task->PatternIds()); },
                                                [](int id) { return "spot_illustration:" + std::to_string(id); });
    // Dereferenced at once, which relies on the table check above having refused tasks whose
    // pattern id is not in the table.
    const WorkSpotTheDifferenceIllustration1PatternMaster& pattern = *TaskPatternRows::Find(patterns, patternId);

    auto loading = ILoadableSpritesExtensionMethods::LoadSpritesAsync(pattern, this);
    // The pattern row and setupData are used again after this wait, so both must outlive it.
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await loading;
    // Renderer i takes sprite i. Too few sprites make at() throw, while surplus ones are ignored.
    for (size_t i = 0; i < m_spriteRenderers.size(); ++i) m_spriteRenderers[i]->SetSprite(sprites.at(i));
    // Every picture gets the same offset and size from the pattern, so the difference can be
    // touched and ringed on each. There must be at least as many rings as touch areas, or at()
    // throws.
    for (size_t i = 0; i < m_correctBoxCollider2Ds.size(); ++i) PlaceDifference(pattern, m_correctBoxCollider2Ds[i].Get(), m_circleLineRenderers.at(i).Get());
    // Connected only after the pictures and touch areas are in place, so an early tap cannot
    // answer. Nothing awaits the answer task, hence Forget.
    for (const auto& button : m_correctButtons) button->SetOnClick([this] { AnswerAsync(true).Forget(); });
    m_incorrectButton->SetOnClick([this] { AnswerAsync(false).Forget(); });
    m_hintController->Setup(m_isDebug, pattern.CorrectPosition());
    setupData.SetRowTitle({});
    // The pop-in scales a component's node: each parent's first component stands for it.
    std::vector<const Platform::Component*> parents;
    // A parent without components is left out, since front() on an empty list is undefined.
    for (const auto& parent : m_spriteParents)
        if (!parent->Components().empty()) parents.push_back(parent->Components().front().get());
    TweenSequenceInExtensionMethods::TweenSequenceIn(parents, true);
}

Platform::Task<> SpotTheDifferenceIllustrationController::AnswerAsync(bool isCorrect) {
    // Held until the coroutine ends: only briefly for a miss, but through the delay and the
    // scene's Answer for a hit, so a second tap cannot answer again.
    auto block = TapBlocker::Block("SpotTheDifferenceIllustration.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    // A miss leaves the buttons and rings as they are, so the child can go on searching in the
    // same pictures.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    // PlaceDifference left the rings at scale 0 in x and y, and this grows them into view. All of
    // them play, whichever picture was tapped.
    for (const auto& circle : m_circleLineRenderers) TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(circle.Get());
    m_hintController->Hide();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The component may be gone after the delay, and m_scene is a member that must not be read
    // then.
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SpotTheDifferenceIllustration
