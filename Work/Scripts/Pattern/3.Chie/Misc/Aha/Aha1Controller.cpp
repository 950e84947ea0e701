/*
 * Runs a puzzle in which a front picture fades in and out over a back picture and the child taps
 * the spot that differs. SetupAsync picks a pattern, places the touch area and the circles over
 * the change, and builds the fade loop paused. OnAfterPlayInAsync starts the loop, so the change
 * does not begin during the pop-in. AnswerAsync handles both buttons: a miss leaves the loop
 * running, while the right tap ends it, rings the spot, alternates the pictures and reports the
 * answer. The loop and the alternation both write the front picture's alpha, so they must not run
 * together.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Aha/Aha1Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(Aha1Controller, Aha1Controller);

namespace {
// Changes the alpha alone and keeps the renderer's red, green and blue.
void SetAlpha(Platform::SpriteRenderer* renderer, float alpha) {
    Platform::Color c = renderer->color();
    c.a = alpha;
    renderer->SetColor(c);
}
}  // namespace

void Aha1Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns) {
    TaskPatternRows::Validate(table, tableName, patterns);
}

void Aha1Controller::SetMasterTables(std::shared_ptr<const Table> table, std::shared_ptr<const PatternTable> patterns) {
    // The check comes before the moves, so a throw leaves the tables held so far in place.
    Validate(*table, "the given task table", *patterns);
    m_table = std::move(table);
    m_patterns = std::move(patterns);
}

// False between SetupAsync and OnAfterPlayInAsync, while the loop is paused, and again once a
// right answer has killed it.
bool Aha1Controller::IsChangeRunning() const { return m_changeLoop.IsActive() && m_changeLoop.IsPlaying(); }

Platform::Task<> Aha1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The check in the second callback dereferences m_patterns, so the patterns must be held
    // before it runs, either from the first callback or from SetMasterTables.
    const WorkTaskPatternMaster& row = KanaTaskTable::KeptTaskRow(
        m_table, m_masterTable, setupData, [this](WorkRowTables& tables) { m_patterns = KanaTaskTable::Held(tables.Get<WorkSpotTheDifferenceIllustration1PatternMaster>("patterns")); },
        [this](const Table& table, const std::string& name) { Validate(table, name, *m_patterns); });
    m_scene = setupData.WorkMixScene();
    const WorkSpotTheDifferenceIllustration1PatternMaster& pattern = *TaskPatternRows::Find(*m_patterns, UsedPatternIds::Get(row.PatternIds()));

    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> loading = ILoadableSpritesExtensionMethods::LoadSpritesAsync(pattern, this);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await loading;
    // The order of the pattern's sprites matters: the first is the steady back picture, the second
    // the one that fades. With fewer than two, at() throws.
    m_backSpriteRenderer->SetSprite(sprites.at(0));
    m_frontSpriteRenderer->SetSprite(sprites.at(1));

    const glm::vec3 offset{pattern.OffsetX(), pattern.OffsetY(), 0.0f};
    // Only x and y come from the pattern; the node keeps its own z, and so do the circles below.
    m_correctBoxCollider2D->GetNode()->SetLocalPosition(glm::vec3(offset.x, offset.y, m_correctBoxCollider2D->GetNode()->LocalPosition().z));
    // Each side is raised to the minimum separately: a change of 0.8 by 2.0 gets a touch area of
    // 1.5 by 2.0.
    m_correctBoxCollider2D->SetSize({std::max(pattern.SizeX(), MIN_CORRECT_SIZE), std::max(pattern.SizeY(), MIN_CORRECT_SIZE)});
    // The radius comes from the pattern's own longer side, not the raised touch size. For 0.8 by
    // 2.0 and the default offset of 0.2 it is 2.0 * 0.5 + 0.2 = 1.2.
    for (const auto& circle : m_circleLineRenderers)
        if (auto* c = circle.Get()) c->SetRadius(std::max(pattern.SizeX(), pattern.SizeY()) * 0.5f + m_circleSizeOffset);
    Platform::Node* circles = m_tweenScaleOneShot2->GetNode();
    circles->SetLocalPosition(glm::vec3(offset.x, offset.y, circles->LocalPosition().z));
    // Zero scale keeps the circles out of sight until the right answer plays their tween.
    circles->SetLocalScale(glm::vec3(0.0f, 0.0f, 1.0f));
    SetAlpha(m_frontSpriteRenderer.Get(), 0.0f);

    // Runs on unscaled time, so a paused game clock does not stop the change.
    const float half = m_fadeDuration * 0.5f;
    // With the default fade duration of 4, each fade takes 2 seconds and one round lasts 2 + 1 + 2
    // + 1 = 6 seconds. The link ties the endless loop to this node's lifetime.
    m_changeLoop = Platform::Sequence::Create()
                       .Append(Platform::DOFade(m_frontSpriteRenderer.Get(), 1.0f, half).SetEase(Platform::Ease::Linear))
                       .AppendInterval(1.0f)
                       .Append(Platform::DOFade(m_frontSpriteRenderer.Get(), 0.0f, half).SetEase(Platform::Ease::Linear))
                       .AppendInterval(1.0f)
                       .SetLoops(-1, Platform::LoopType::Restart)
                       .SetUpdate(true)
                       .SetLink(GetNode());
    m_changeLoop.Pause();
    m_onAfterPlayIn = [this] { m_changeLoop.Play(); };

    // The click handler cannot await, so the answer task is started and let go.
    m_correctButton->SetOnClick([this] { AnswerAsync(true).Forget(); });
    m_incorrectButton->SetOnClick([this] { AnswerAsync(false).Forget(); });
    m_hintController->Setup(false, pattern.CorrectPosition());

    setupData.SetRowTitle({});
    // The pop-in scales a component's node: the parent's first component stands for it.
    if (!m_spriteParent->Components().empty()) TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteParent->Components().front().get());
}

Platform::Task<> Aha1Controller::OnAfterPlayInAsync() {
    if (m_onAfterPlayIn) m_onAfterPlayIn();
    co_return;
}

// The hidden picture goes fully transparent, so neither shows through the other.
void Aha1Controller::ShowOnly(bool front) {
    SetAlpha(m_frontSpriteRenderer.Get(), front ? 1.0f : 0.0f);
    SetAlpha(m_backSpriteRenderer.Get(), front ? 0.0f : 1.0f);
}

Platform::Task<> Aha1Controller::AnswerAsync(bool isCorrect) {
    // The local keeps taps blocked until the coroutine ends: briefly for a miss, through the
    // delays and the scene's Answer for a right tap.
    auto block = TapBlocker::Block("Aha1.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    if (!isCorrect) {
        // The child may tap again at once; the change goes on.
        m_scene->Miss();
        co_return;
    }
    m_tweenScaleOneShot2->PlayTween();
    // The loop must end before ShowOnly sets the alphas, or its fades would keep overwriting the
    // front picture's.
    m_changeLoop.Kill();
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    // Six turns of half a second, about 3 seconds in all. Even turns show the front picture and
    // odd ones the back, so the back picture is left on screen.
    for (int i = 0; i < 6; ++i) {
        ShowOnly(i % 2 == 0);
        co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 0.5);
    }
    co_await m_scene->Answer();
}

}  // namespace MyProject
