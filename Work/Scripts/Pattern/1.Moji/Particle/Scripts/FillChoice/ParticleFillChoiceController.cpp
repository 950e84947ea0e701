/*
 * Runs the task of filling a sentence's blank by tapping one of a few particles. SetupAsync begins
 * the task, loads the pictures, fills the one-line or two-line sentence panel and clones a button
 * for each choice. What an answer needs lives in a shared Closure, which the button callbacks hold
 * together with the controller. AnswerAsync is static and works from that Closure: a wrong tap
 * ends at once with a miss, a right one reveals the particle, plays the voice and then reports the
 * answer. Waits are followed by a check that the screen still stands.
 */
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/FillChoice/ParticleFillChoiceController.h"

#include <utility>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Master/Generated/Scripts/Runtime/WorkParticleMasters.h"

namespace MyProject::Particle {

PLATFORM_REGISTER_COMPONENT(ParticleFillChoiceController, ParticleFillChoiceController);

namespace {
// The wrong particles a task offers beside the right one.
constexpr int kWrongChoices = 2;
}  // namespace

// State of one task, shared by the controller and the button callbacks. It owns the task and the
// strings, while the buttons, renderers and panel are plain pointers to scene objects it does not
// own.
struct ParticleFillChoiceController::Closure {
    std::shared_ptr<Particle2Task> task;
    std::string correctCharacter;
    std::vector<std::string> characters;
    std::vector<ClickableCharacterText*> textButtons;
    std::vector<Platform::SpriteRenderer*> spriteRenderers;
    ISentencePanel* sentencePanel = nullptr;
};

// Copies of the right particle are dropped from the wrong ones first, so it is added exactly once.
// For particle "が" and wrong ones "は", "が", "を", "に", two are drawn from "は", "を", "に" and "が"
// joins them before the shuffle. With one other left, two choices result.
std::vector<std::string> ParticleFillChoiceController::Choices(const WorkParticle2PatternMaster& pattern) {
    std::vector<std::string> others;
    for (const std::string& wrong : pattern.IncorrectParticles())
        if (wrong != pattern.Particle()) others.push_back(wrong);
    std::vector<std::string> choices = Sorvel::EnumerableExtensionMethods::RandomElements(others, kWrongChoices);
    choices.push_back(pattern.Particle());
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    return choices;
}

// These four read through m_closure, which is null until SetupAsync has begun the task. Until the
// pictures are loaded they give empty values, and a later SetupAsync replaces the object the
// references point into.
const std::vector<std::string>& ParticleFillChoiceController::Characters() const { return m_closure->characters; }
const std::string& ParticleFillChoiceController::CorrectCharacter() const { return m_closure->correctCharacter; }
const std::vector<ClickableCharacterText*>& ParticleFillChoiceController::TextButtons() const { return m_closure->textButtons; }
const std::vector<Platform::SpriteRenderer*>& ParticleFillChoiceController::SpriteRenderers() const { return m_closure->spriteRenderers; }

Platform::Task<> ParticleFillChoiceController::SetupAsync(const WorkMixPatternSetupData& given) {
    // A copy in the coroutine's frame: the title is set after the load, when the caller's object
    // may be gone.
    const WorkMixPatternSetupData setupData = given;
    auto closure = std::make_shared<Closure>();
    closure->task = Begin(this, setupData, m_masterTable, m_patternMasterTable);
    m_closure = closure;
    // The screen can go while the pictures load; the members below must not be touched then.
    const Platform::Ref<Platform::Component> alive(this);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await LoadPictures(*closure->task);
    if (!alive) co_return;

    const WorkParticle2PatternMaster& pattern = *closure->task->patternMaster;
    closure->correctCharacter = pattern.Particle();
    closure->characters = Choices(pattern);
    closure->spriteRenderers = SetPictures(m_spriteRendererSource.Get(), sprites, m_spriteLayoutSpacing);

    const bool isMultiline = pattern.IsMultiline();
    m_multiSentencePanel->GetNode()->SetActive(isMultiline);
    m_singleSentencePanel->GetNode()->SetActive(!isMultiline);
    // The two panels are different types, so one arm is cast to the shared interface to give the
    // conditional a common type.
    closure->sentencePanel = isMultiline ? static_cast<ISentencePanel*>(m_multiSentencePanel.Get()) : m_singleSentencePanel.Get();
    closure->sentencePanel->Setup(pattern.Text1(), pattern.Particle(), pattern.Text2());

    closure->textButtons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), static_cast<int>(closure->characters.size()), 1, m_textButtonLayoutSpacing);
    // Buttons and characters go by the same index, which AnswerAsync uses to look up the tapped
    // particle. Capturing the closure by value keeps the task alive for as long as a callback
    // exists.
    ISetupWithButtonExtensionMethods::Setup(closure->textButtons, closure->characters,
                                            [closure](int index, ClickableCharacterText* button) { return AnswerAsync(closure, index, button); });
    setupData.SetRowTitle({});
    TweenSequenceInExtensionMethods::TweenSequenceIn(closure->textButtons);
}

Platform::Task<> ParticleFillChoiceController::AnswerAsync(std::shared_ptr<Closure> closure, int index, ClickableCharacterText* textButton) {
    // Held in the coroutine's frame, so it lasts through the waits below and ends at whichever
    // co_return is reached.
    auto block = TapBlocker::Block("ParticleFillChoice.Answer");
    const Particle2Task& task = *closure->task;
    const bool isCorrect = closure->characters[static_cast<size_t>(index)] == closure->correctCharacter;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*task.workMixScene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(closure->spriteRenderers, isCorrect);
    // No wait has happened yet on this path, so the block ends at once and the child can tap
    // again. The sentence panel is left as it was.
    if (!isCorrect) {
        task.workMixScene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(textButton);
    closure->sentencePanel->PlayCorrect();
    // The method has no this, so the check goes through the task's controller.
    const Platform::Ref<Platform::Component> alive(task.controller);
    co_await task.workVoicePlayer->PlayAsync(*task.patternMaster);
    if (!alive) co_return;
    // The controller was checked just before it is passed on here. A false result ends the answer
    // without reporting it to the scene.
    Platform::Task<bool> stands = WorkMiss::StandsAfterAsync(task.controller, task.workVoicePlayer->Task());
    if (!co_await std::move(stands)) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(task.controller);
    // The pause is one more wait in which the screen can go, so it is checked again before the
    // scene is told.
    if (!alive) co_return;
    co_await task.workMixScene->Answer();
}

}  // namespace MyProject::Particle
