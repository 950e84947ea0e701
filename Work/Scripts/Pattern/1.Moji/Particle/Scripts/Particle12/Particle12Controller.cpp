/*
 * Shows pictures and two one-line sentences that differ in their particle, and handles the tap on
 * one of them. SetupAsync loads the pictures, builds and shuffles the two texts, and gives each
 * button a callback into AnswerAsync. A wrong tap counts a miss and leaves the task open; a right
 * one recolours the sentences, reads the right one aloud, and then reports the answer to the
 * scene. Both coroutines work on one shared Closure, which the button callbacks keep alive.
 */
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Particle12/Particle12Controller.h"

#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Master/Generated/Scripts/Runtime/WorkParticleMasters.h"

namespace MyProject::Particle::Particle12 {

PLATFORM_REGISTER_COMPONENT(Particle12Controller, Particle12Controller);

namespace {
// Jump height of the sentence's characters while it is read.
constexpr float kJumpRate = 0.5f;

// Puts a space after the particle and then drops line breaks, so a sentence stored in two lines
// fits one button: "ねこ", "が" and "\nねる" give "ねこが ねる". The particle may already carry a colour
// tag.
std::string OneLine(const std::string& text1, const std::string& particle, const std::string& text2) {
    return Sorvel::StringExtensionMethods::RemoveNewLine(text1 + particle + " " + text2);
}
}  // namespace

// Holds what an answer needs, so that the static AnswerAsync can do without the controller's
// members. The texts keep their shuffled order, which is also the order of the button indices.
struct Particle12Controller::Closure {
    std::shared_ptr<Particle2Task> task;
    std::vector<Platform::SpriteRenderer*> spriteRenderers;
    std::vector<Platform::Ref<ClickableCharacterText>> textButtons;
    std::vector<std::string> texts;
    std::string correctText;
    std::string text1;
    std::string text2;
    std::string correctCharacter;
    std::string incorrectCharacter;
};

// These three accessors need SetupAsync to have run, since they follow m_closure without a check.
// Until the pictures are loaded they give empty values.
const std::vector<std::string>& Particle12Controller::Texts() const { return m_closure->texts; }
const std::string& Particle12Controller::CorrectText() const { return m_closure->correctText; }
const std::vector<Platform::SpriteRenderer*>& Particle12Controller::SpriteRenderers() const { return m_closure->spriteRenderers; }

Platform::Task<> Particle12Controller::SetupAsync(const WorkMixPatternSetupData& given) {
    // A coroutine keeps just the reference to its argument, and the caller's object may be gone
    // after the first wait; the copy lives in the coroutine itself and is used again for the row
    // title.
    const WorkMixPatternSetupData setupData = given;
    auto closure = std::make_shared<Closure>();
    closure->task = Begin(this, setupData, m_masterTable, m_patternMasterTable);
    closure->textButtons = m_textButtons;
    m_closure = closure;
    const Platform::Ref<Platform::Component> alive(this);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await LoadPictures(*closure->task);
    // The controller can be destroyed during the load; the members read from here on would then be
    // gone.
    if (!alive) co_return;

    const WorkParticle2PatternMaster& pattern = *closure->task->patternMaster;
    closure->text1 = pattern.Text1();
    closure->text2 = pattern.Text2();
    closure->correctCharacter = pattern.Particle();
    closure->incorrectCharacter = Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(pattern.IncorrectParticles(), pattern.Particle());
    const auto red = [](const std::string& particle) { return ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::RED, particle); };
    // The red tag is part of correctText, and the same tagged string goes into texts. AnswerAsync
    // compares the two as a whole, so both must be built in the same way.
    closure->correctText = OneLine(closure->text1, red(closure->correctCharacter), closure->text2);
    closure->texts = {closure->correctText, OneLine(closure->text1, red(closure->incorrectCharacter), closure->text2)};
    Sorvel::EnumerableExtensionMethods::Shuffle(closure->texts);

    closure->spriteRenderers = SetPictures(m_spriteRendererSource.Get(), sprites, m_spriteLayoutSpacing);

    std::vector<ClickableCharacterText*> buttons;
    for (const auto& button : m_textButtons) buttons.push_back(button.Get());
    ISetupWithButtonExtensionMethods::Setup(buttons, closure->texts,
                                            [closure](int index, ClickableCharacterText* button) { return AnswerAsync(closure, index, button); });
    setupData.SetRowTitle({});
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
}

Platform::Task<> Particle12Controller::AnswerAsync(std::shared_ptr<Closure> closure, int index, ClickableCharacterText* textButton) {
    // As a local of the coroutine, the block lasts through every wait below and ends when the
    // coroutine returns, at once after a wrong tap.
    auto block = TapBlocker::Block("Particle12.Answer");
    const Particle2Task& task = *closure->task;
    // The shuffle is undone by comparing text, not position: if texts is {wrong, right}, index 1
    // matches correctText and index 0 is a miss.
    const bool isCorrect = closure->texts[static_cast<size_t>(index)] == closure->correctText;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*task.workMixScene);
    SeTypeExtensionMethods::Play(isCorrect);
    if (!isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(closure->spriteRenderers, false);
        task.workMixScene->Miss();
        co_return;
    }
    // An earlier wrong tap may have left the pictures in motion, so that is stopped before the
    // sentence is read.
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(closure->spriteRenderers);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(textButton);
    SetColorComponentExtensionMethods::MarkAsRed2(textButton);
    // The tapped sentence turns red as a whole; the other keeps its wrong particle, no longer marked.
    textButton->SetText(OneLine(closure->text1, closure->correctCharacter, closure->text2));
    for (const auto& other : closure->textButtons) {
        if (other.Get() == textButton) continue;
        other->SetText(OneLine(closure->text1, closure->incorrectCharacter, closure->text2));
        break;
    }

    const Platform::Ref<Platform::Component> alive(task.controller);
    Platform::Task<bool> read = Particle::ReadWithJumpsAsync(task, textButton, kJumpRate);
    // A false result ends the answer here, with neither the picture animation nor the call to the
    // scene.
    if (!co_await std::move(read)) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(closure->spriteRenderers, true);
    co_await WorkMixConst::DelayCorrectSeconds(task.controller);
    // The delay is another wait during which the controller may go away; the scene is told of the
    // answer only if it is still there.
    if (!alive) co_return;
    co_await task.workMixScene->Answer();
}

}  // namespace MyProject::Particle::Particle12
