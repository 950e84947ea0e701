/*
 * Shows one picture with two sentences built from the same row, one with its right particle and
 * one with its wrong one, and handles the taps on them. SetupAsync begins the task, waits for the
 * picture and only then builds, shuffles and binds the texts. Setup and answers share a Closure,
 * which the tap handlers hold by shared_ptr. AnswerAsync compares the tapped text with the right
 * one: a wrong tap counts a miss and returns, a right tap has the sentence read and then calls
 * Answer on the scene.
 */
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Particle2/Particle2Controller.h"

#include <utility>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Master/Generated/Scripts/Runtime/WorkParticleMasters.h"

namespace MyProject::Particle2 {

PLATFORM_REGISTER_COMPONENT(Particle2Controller, Particle2Controller);

namespace {
// Jump height of the sentence's characters while it is read.
constexpr float kJumpRate = 0.5f;
}  // namespace

// What an answer needs once setup is done. AnswerAsync is static and takes its data from here
// instead of from the controller's members.
struct Particle2Controller::Closure {
    std::shared_ptr<Particle::Particle1Task> task;
    Platform::Ref<Platform::SpriteRenderer> spriteRenderer;
    std::vector<std::string> texts;
    std::string correctText;
};

// Both getters dereference m_closure, so they need SetupAsync to have set it. Until the picture is
// loaded they give an empty list and an empty string.
const std::vector<std::string>& Particle2Controller::Texts() const { return m_closure->texts; }
const std::string& Particle2Controller::CorrectText() const { return m_closure->correctText; }

Platform::Task<> Particle2Controller::SetupAsync(const WorkMixPatternSetupData& given) {
    // The coroutine keeps its own copy, because setupData is used again after the wait for the
    // picture, when the caller's object may be gone.
    const WorkMixPatternSetupData setupData = given;
    auto closure = std::make_shared<Closure>();
    closure->task = Particle::Begin(this, setupData, m_masterTable, m_patternMasterTable);
    closure->spriteRenderer = m_spriteRenderer;
    m_closure = closure;
    const Platform::Ref<Platform::Component> alive(this);
    std::shared_ptr<Platform::Sprite> sprite = co_await Particle::LoadPicture(*closure->task);
    // The component may have been destroyed during the load, and everything below touches its
    // members.
    if (!alive) co_return;

    const WorkParticle1PatternMaster& pattern = *closure->task->patternMaster;
    closure->correctText = pattern.Text1() + pattern.Particle() + "  " + pattern.Text2();
    // With Text1 "A", particles "b" and "d" and Text2 "C", the texts are "Ab  C" and "Ad  C". The
    // right one is also kept apart, since the shuffle loses its position.
    closure->texts = {closure->correctText, pattern.Text1() + pattern.IncorrectParticle() + "  " + pattern.Text2()};
    Sorvel::EnumerableExtensionMethods::Shuffle(closure->texts);

    Particle::SetPicture(m_spriteRenderer.Get(), sprite);
    m_spriteButton->SetOnClick([task = closure->task] { task->workVoicePlayer->Play(*task->patternMaster); });

    std::vector<ClickableCharacterText*> buttons;
    for (const auto& button : m_textButtons) buttons.push_back(button.Get());
    ISetupWithButtonExtensionMethods::Setup(buttons, closure->texts,
                                            [closure](int index, ClickableCharacterText* button) { return AnswerAsync(closure, index, button); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteParent->GetComponent<Platform::Component>());
    setupData.SetRowTitle({});
}

Platform::Task<> Particle2Controller::AnswerAsync(std::shared_ptr<Closure> closure, int index, ClickableCharacterText* textButton) {
    // The block is a local of the coroutine, so it is held across the reading and the delay until
    // the coroutine returns.
    auto block = TapBlocker::Block("Particle2.Answer");
    const Particle::Particle1Task& task = *closure->task;
    const bool isCorrect = closure->texts[static_cast<size_t>(index)] == closure->correctText;
    SeTypeExtensionMethods::Play(isCorrect);
    if (!isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(closure->spriteRenderer.Get());
        task.workMixScene->Miss();
        co_return;
    }
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(closure->spriteRenderer.Get());
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(textButton);
    SetColorComponentExtensionMethods::MarkAsRed2(textButton);

    const Platform::Ref<Platform::Component> alive(task.controller);
    Platform::Task<bool> read = Particle::ReadWithJumpsAsync(task, textButton, kJumpRate);
    // A false result ends the answer here, without the correct tween and without Answer.
    if (!co_await std::move(read)) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(closure->spriteRenderer.Get());
    co_await WorkMixConst::DelayCorrectSeconds(task.controller);
    if (!alive) co_return;
    co_await task.workMixScene->Answer();
}

}  // namespace MyProject::Particle2
