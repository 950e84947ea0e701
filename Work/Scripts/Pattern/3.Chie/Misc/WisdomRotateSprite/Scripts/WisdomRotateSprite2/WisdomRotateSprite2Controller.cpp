/*
 * Shows a sample picture and a row of buttons, of which one carries the picture turned by half a
 * turn and the others its mirror image. SetupAsync checks the picture sets, draws a picture and
 * the place of the right button, and after the load gives every button the same sprite and its own
 * callback. A tap leads to AnswerAsync: a wrong one counts as a miss and leaves the task open,
 * while the right one turns the sample to show why it is right, and then reports to the scene.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Scripts/WisdomRotateSprite2/WisdomRotateSprite2Controller.h"
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/LoadableExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Master/Generated/Scripts/Runtime/WorkWisdomRotateSprite2PatternMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Scripts/Common/RotatePictureSets.h"

namespace MyProject::WisdomRotateSprite2 {

PLATFORM_REGISTER_COMPONENT(WisdomRotateSprite2Controller, WisdomRotateSprite2Controller);

namespace {
// The first half of the tasks draws from the first picture set.
constexpr int kFirstSetLastTask = 25;
// Length of the sample's turn after a right answer.
constexpr float kTurnSeconds = 1.0f;
}  // namespace

Platform::Task<> WisdomRotateSprite2Controller::SetupAsync(const WorkMixPatternSetupData& given) {
    // Kept in the frame: the picture loads before the title is set.
    const WorkMixPatternSetupData setupData = given;
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& sets = tables.Get<WorkWisdomRotateSprite2PatternMaster>("patterns").All();
    // Checks both sets even though one task draws from only one of them, and does so before Draw,
    // which does not look for an empty set itself.
    tables.CheckOnce([&] { RotatePictureSets::Check(row.TablePath("patterns"), sets); });
    if (m_spriteButtons.empty()) throw Platform::InvalidOperationException("the turned picture screen has no button");
    m_scene = setupData.WorkMixScene();
    // Task 25 still draws from set 1, task 26 is the first to draw from set 2.
    const CommonSpriteMaster* picture = RotatePictureSets::Draw(row.TablePath("patterns"), sets, setupData.TaskId() <= kFirstSetLastTask ? 1 : 2);
    if (!picture) throw Platform::InvalidOperationException(row.TablePath("patterns") + ": no picture to turn");
    m_picture = picture;
    // An index into m_spriteButtons, which is why an empty list is refused above.
    m_correctIndex = Sorvel::RandomUtils::Range(static_cast<int>(m_spriteButtons.size()));

    const Platform::Ref<Platform::Component> alive(this);
    const std::shared_ptr<Platform::Sprite> sprite = co_await LoadableExtensionMethods::LoadSpriteAndAudioClipAsync(*picture, this);
    // The load may outlast the screen; past this point the renderer and the buttons are touched.
    if (!alive) co_return;
    m_spriteRenderer->SetSprite(sprite);
    std::vector<SpriteButton*> buttons;
    for (size_t i = 0; i < m_spriteButtons.size(); ++i) {
        SpriteButton* button = m_spriteButtons[i].Get();
        // The two ways differ left to right: a mark at the top left ends at the bottom right when
        // the picture is turned, but at the bottom left when it is mirrored. That is all the child
        // has to go by.
        const bool isCorrect = static_cast<int>(i) == m_correctIndex;
        // isCorrect and button are copied into the callback, as both are locals of this loop pass
        // and the tap comes long after it.
        button->Setup(sprite, [this, isCorrect, button] { AnswerAsync(isCorrect, button).Forget(); });
        // Turned half a turn, or mirrored top to bottom: the same picture upside down both ways.
        if (isCorrect) button->SetSpriteRendererAngle(-180.0f);
        else button->SetFlipY(true);
        buttons.push_back(button);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
    setupData.SetRowTitle({});
}

Platform::Task<> WisdomRotateSprite2Controller::AnswerAsync(bool isCorrect, SpriteButton* button) {
    // Lives as long as the coroutine, so no second tap can start another answer while the ending
    // plays; after a miss it goes at once.
    auto block = TapBlocker::Block("WisdomRotateSprite2.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // A wrong button changes nothing in the setup, so the child can try again with the same
    // picture and the same right button.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // The sample itself turns to -180, the angle SetupAsync gave the right button, so that the two
    // pictures end up alike.
    Platform::Node* sample = m_spriteRenderer->GetNode();
    co_await Platform::ToTask(Platform::DOLocalRotate(sample, {0.0f, 0.0f, -180.0f}, kTurnSeconds).SetEase(Platform::Ease::Linear).SetLink(GetNode()),
                              GetNode()->DestroyToken(), Platform::TweenCancelBehaviour::KillAndCancelAwait);
    if (!alive) co_return;
    // Sound and button effect play a second time here, now together with the sample's own, once
    // the turn has shown the match.
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    m_tweenSpriteCorrect->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::WisdomRotateSprite2
