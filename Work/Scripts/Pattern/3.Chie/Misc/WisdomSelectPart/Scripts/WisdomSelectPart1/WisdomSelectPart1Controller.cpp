/*
 * Shows one picture and lets the child tap a part of it. SetupAsync validates the tables, picks a
 * pattern for the task, loads its sprite and voice, places the tap area and circles from the
 * pattern's offset and size, and then connects the buttons and sets the title. Right and wrong are
 * settled by which of two buttons receives the tap; both lead to AnswerAsync with a fixed verdict.
 * m_scene and m_pattern are set before the first wait.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSelectPart/Scripts/WisdomSelectPart1/WisdomSelectPart1Controller.h"

#include <memory>
#include "Base/Master/WisdomSelectMaster/Master/Generated/Scripts/Runtime/WorkWisdomSelectPart1PatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"
#include "Work/Scripts/Common/Common/Component/PicturePart/PicturePart.h"

namespace MyProject::WisdomSelectPart1 {

PLATFORM_REGISTER_COMPONENT(WisdomSelectPart1Controller, WisdomSelectPart1Controller);

void WisdomSelectPart1Controller::Check(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                                        const MasterTableObject<Pattern>& patterns, const std::string& patternsName) {
    // Tasks are validated against the pattern table first, then the patterns on their own, so a
    // broken link between the tables is reported before a bad size.
    TaskPatternRows::Validate(tasks, tasksName, patterns);
    // Both sides must be above zero, so a part of 0 by 1.2 throws. Written as a negated "greater
    // than", the test also refuses NaN, which "less than or equal to zero" would let through.
    for (const Pattern& pattern : patterns)
        if (!(pattern.SizeX() > 0.0f && pattern.SizeY() > 0.0f))
            throw Platform::InvalidOperationException(patternsName + " pattern " + std::to_string(pattern.PatternId()) + " (" + pattern.Name() +
                                                      "): the part has no size");
}

// Both results are string literals, so the returned view stays valid for the whole run.
std::string_view WisdomSelectPart1Controller::TitleCase(const Pattern& pattern) { return pattern.IsDorekana() ? "which" : "where"; }

Platform::Task<> WisdomSelectPart1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The copy lives in the coroutine frame, so data can still be used after the waits, when the
    // caller's object behind the reference may be gone. row and tables are taken from the copy for
    // the same reason.
    const WorkMixPatternSetupData data = setupData;
    const WorkRow& row = data.Row();
    WorkRowTables& tables = data.Tables();
    const auto& tasks = tables.Get<WorkTaskPatternMaster>("tasks");
    const auto& patterns = tables.Get<Pattern>("patterns");
    tables.CheckOnce([&] { Check(tasks, row.TablePath("tasks"), patterns, row.TablePath("patterns")); });
    m_scene = data.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    const WorkTaskPatternMaster* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, data.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(data.TaskId()));
    // The pointer is dereferenced below as it comes; the check above has refused tasks naming a
    // pattern that the table lacks.
    m_pattern = TaskPatternRows::Find(patterns, UsedPatternIds::GetUnusedPatternId(*task));

    // The name's voice is loaded with the picture, so the title speaks at once.
    const Platform::Ref<Platform::Component> alive(this);
    auto spriteLoad = ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_pattern, this);
    auto voiceLoad = VoicePlayer::LoadAsync(this, *m_pattern);
    const std::shared_ptr<Platform::Sprite> sprite = co_await std::move(spriteLoad);
    co_await std::move(voiceLoad);
    // This component may be destroyed while the loads run. Everything after this line touches its
    // members, so the test stands ahead of all of it.
    if (!alive) co_return;
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);

    PicturePart::Place(m_correctBoxCollider2D.Get(), m_circleLineRenderers, m_tweenScaleOneShot2->GetNode(), m_pattern->Offset(),
                                       m_pattern->Size(), m_circleSizeOffset);
    // The handlers are attached after the picture and the tap area are in place, so a tap is not
    // judged against an earlier layout.
    m_correctButton->SetOnClick([this] { AnswerAsync(true).Forget(); });
    m_incorrectButton->SetOnClick([this] { AnswerAsync(false).Forget(); });

    // The title comes after both loads have been awaited, as it passes on the name together with
    // its voice file. The entrance that follows is skipped when the parent node has no component,
    // because front() on an empty list is undefined.
    data.SetRowTitle(TitleCase(*m_pattern), {{"name", m_pattern->Name(), m_pattern->VoiceFileName()}});
    // The pop-in scales a component's node: the parent's first component stands for it.
    if (!m_spriteParent->Components().empty()) TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteParent->Components().front().get());
}

Platform::Task<> WisdomSelectPart1Controller::AnswerAsync(bool isCorrect) {
    // A miss frees the taps at once: the child may tap again right away.
    const std::shared_ptr<TapBlocker> blocker = co_await PicturePart::RingAsync(this, *m_scene, isCorrect, *m_tweenScaleOneShot2);
    // A null blocker ends the handling here and the task is not answered. Otherwise the blocker
    // stays in this frame until Answer has finished, so its block lasts as long as the answer
    // does.
    if (!blocker) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::WisdomSelectPart1
