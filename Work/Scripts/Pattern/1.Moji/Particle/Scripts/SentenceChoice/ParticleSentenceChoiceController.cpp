/*
 * Runs the choice between a right and a wrong sentence for both row families, with one or several
 * pictures. SetupAsync picks the pattern type, and SetupFamilyAsync begins the task, loads the
 * pictures, builds the texts and binds the buttons. What the answer needs goes into a Closure
 * without the pattern type, so one AnswerAsync serves both families. Row flags decide whether the
 * title speech is stopped on a tap and whether the particles are shown in red. A wrong tap counts
 * a miss; a right one marks the sentence, has it read and then calls Answer.
 */
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/SentenceChoice/ParticleSentenceChoiceController.h"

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
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Master/Generated/Scripts/Runtime/WorkParticleMasters.h"

namespace MyProject::Particle {

PLATFORM_REGISTER_COMPONENT(ParticleSentenceChoiceController, ParticleSentenceChoiceController);

namespace {
// Jump height of the sentence's characters while it is read.
constexpr float kJumpRate = 0.5f;

// The unnamed first parameter only selects the overload by row type. This family puts two spaces
// after the particle: "A", "b" and "C" give "Ab  C".
std::string SentenceOf(const WorkParticle1PatternMaster&, const std::string& text1, const std::string& particle, const std::string& text2) {
    return text1 + particle + "  " + text2;
}
// This family uses one space and drops line breaks, so "A\n", "b" and "C" give "Ab C" on one line.
std::string SentenceOf(const WorkParticle2PatternMaster&, const std::string& text1, const std::string& particle, const std::string& text2) {
    return Sorvel::StringExtensionMethods::RemoveNewLine(text1 + particle + " " + text2);
}
}  // namespace

struct ParticleSentenceChoiceController::Closure {
    Platform::Component* controller = nullptr;
    IWorkMixScene* workMixScene = nullptr;
    std::shared_ptr<WorkVoicePlayer> workVoicePlayer;
    // Holds the typed task without naming its type, so that the closure fits both families. The
    // shared_ptr still destroys the task correctly, as its control block remembers the real type.
    std::shared_ptr<const void> task;
    const IHasVoiceFileName* sentence = nullptr;
    std::vector<Platform::SpriteRenderer*> spriteRenderers;
    std::vector<Platform::Ref<ClickableCharacterText>> textButtons;
    std::vector<std::string> texts;
    std::string correctText;
    bool stopsTitle = false;
    // With red particles: the two sentences as the right answer leaves them, unmarked.
    bool redParticles = false;
    std::string plainCorrectText;
    std::string plainIncorrectText;
};

// The getters dereference m_closure, so they need SetupFamilyAsync to have set it; texts and
// renderers are empty until the pictures are loaded.
const std::vector<std::string>& ParticleSentenceChoiceController::Texts() const { return m_closure->texts; }
const std::string& ParticleSentenceChoiceController::CorrectText() const { return m_closure->correctText; }
const std::vector<Platform::SpriteRenderer*>& ParticleSentenceChoiceController::SpriteRenderers() const { return m_closure->spriteRenderers; }

Platform::Task<> ParticleSentenceChoiceController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Family 1 uses the first pattern type and any other value the second. setupData goes on by
    // value, so the coroutine owns a copy that outlasts its waits.
    if (Family(setupData) == 1) return SetupFamilyAsync<WorkParticle1PatternMaster>(setupData);
    return SetupFamilyAsync<WorkParticle2PatternMaster>(setupData);
}

template <class Pattern>
Platform::Task<> ParticleSentenceChoiceController::SetupFamilyAsync(WorkMixPatternSetupData setupData) {
    auto closure = std::make_shared<Closure>();
    const std::shared_ptr<ParticleTask<Pattern>> task = Begin<Pattern>(this, setupData, m_tables);
    closure->controller = this;
    closure->workMixScene = task->workMixScene;
    closure->workVoicePlayer = task->workVoicePlayer;
    closure->task = task;
    closure->sentence = task->patternMaster;
    closure->textButtons = m_textButtons;
    closure->stopsTitle = setupData.Row().Bool("stops_title");
    closure->redParticles = setupData.Row().Bool("red_particles");
    // Stored before the wait, so the getters have an object to read while the pictures load.
    m_closure = closure;
    const Platform::Ref<Platform::Component> alive(this);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await LoadAllPictures(*task);
    // The component may have been destroyed during the load, and the rest works on its members.
    if (!alive) co_return;

    const Pattern& pattern = *task->patternMaster;
    // Taken once and reused, so the marked and the plain wrong sentence show the same particle.
    const std::string wrong = WrongParticle(pattern);
    const auto shown = [&](const std::string& particle) {
        return closure->redParticles ? ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::RED, particle) : particle;
    };
    // Built with the same marking as the entry in texts, because AnswerAsync compares the two
    // strings. Compared with the plain form, a tap on a red sentence would not match.
    closure->correctText = SentenceOf(pattern, pattern.Text1(), shown(pattern.Particle()), pattern.Text2());
    closure->texts = {closure->correctText, SentenceOf(pattern, pattern.Text1(), shown(wrong), pattern.Text2())};
    closure->plainCorrectText = SentenceOf(pattern, pattern.Text1(), pattern.Particle(), pattern.Text2());
    closure->plainIncorrectText = SentenceOf(pattern, pattern.Text1(), wrong, pattern.Text2());
    Sorvel::EnumerableExtensionMethods::Shuffle(closure->texts);

    closure->spriteRenderers = ShowPictures({m_spriteRenderer.Get(), m_spriteRendererSource.Get(), m_spriteLayoutSpacing}, sprites, setupData);
    // The picture button is optional. The handler holds the closure, which keeps the player and
    // the task alive.
    if (m_spriteButton) m_spriteButton->SetOnClick([closure] { closure->workVoicePlayer->Play(*closure->sentence); });

    std::vector<ClickableCharacterText*> buttons;
    for (const auto& button : m_textButtons) buttons.push_back(button.Get());
    ISetupWithButtonExtensionMethods::Setup(buttons, closure->texts,
                                            [closure](int index, ClickableCharacterText* button) { return AnswerAsync(closure, index, button); });
    // The one picture pops in on its own screen; beside a row of pictures the sentences do.
    if (m_spriteParent) TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteParent->GetComponent<Platform::Component>());
    setupData.SetRowTitle({});
    if (!m_spriteParent) TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
}

// The closure is taken by value, so the coroutine shares its ownership while it waits, even if the
// controller goes away.
Platform::Task<> ParticleSentenceChoiceController::AnswerAsync(std::shared_ptr<Closure> closure, int index, ClickableCharacterText* textButton) {
    auto block = TapBlocker::Block("ParticleSentenceChoice.Answer");
    // Judged by text, not position, so the shuffle needs no record of where the right sentence
    // went.
    const bool isCorrect = closure->texts[static_cast<size_t>(index)] == closure->correctText;
    // Comes before the answer sound, and applies to wrong taps as well as right ones.
    if (closure->stopsTitle) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*closure->workMixScene);
    SeTypeExtensionMethods::Play(isCorrect);
    if (!isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(closure->spriteRenderers);
        closure->workMixScene->Miss();
        co_return;
    }
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(closure->spriteRenderers);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(textButton);
    SetColorComponentExtensionMethods::MarkAsRed2(textButton);
    if (closure->redParticles) {
        // The tapped sentence turns red as a whole; the other keeps its wrong particle, no longer marked.
        textButton->SetText(closure->plainCorrectText);
        // Looks for the first button that is not the tapped one and stops there, as there is just
        // one wrong sentence to reset.
        for (const auto& other : closure->textButtons) {
            if (other.Get() == textButton) continue;
            other->SetText(closure->plainIncorrectText);
            break;
        }
    }

    // Taken before the waits, so that it can tell afterwards whether the controller was destroyed
    // in between.
    const Platform::Ref<Platform::Component> alive(closure->controller);
    Platform::Task<bool> read = ReadWithJumpsAsync(closure->controller, closure->workVoicePlayer, *closure->sentence, textButton, kJumpRate);
    // A false result ends the answer here, and Answer is not called.
    if (!co_await std::move(read)) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(closure->spriteRenderers);
    co_await WorkMixConst::DelayCorrectSeconds(closure->controller);
    // Checked again after the delay, so that the scene is not told of an answer whose controller
    // is gone.
    if (!alive) co_return;
    co_await closure->workMixScene->Answer();
}

}  // namespace MyProject::Particle
