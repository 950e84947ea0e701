/*
 * Sets up the task of writing a hidden kana of a particle by hand, for both particle families.
 * SetupAsync picks the family, BeginWriting begins its task, and a BlankOf overload turns the
 * chosen sentence into the kana to write, its index and two shuffled choices. SetupFamilyAsync
 * then shows pictures, sentence and title, bundles the reveal into a Correct and gives it to the
 * canvas as a callback. The same choice list goes to the texts, the title and the canvas, so their
 * order agrees.
 */
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Handwriting/ParticleHandwritingController.h"

#include <utility>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMastersExtras.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Handwriting/ParticleHandwriting.h"

namespace MyProject::Particle {

PLATFORM_REGISTER_COMPONENT(ParticleHandwritingController, ParticleHandwritingController);

using Sorvel::StringExtensionMethods::SplitByOneCharacter;

namespace {
// What a task hides and offers: the character to write, its place in the sentence, the two choices.
struct Blank {
    std::string sentence;
    std::string correctCharacter;
    int hideIndex = -1;
    std::vector<std::string> sampleCharacters;
};

// The one-kana particle is hidden whole and its row names the single wrong choice.
Blank BlankOf(const WorkParticle1PatternMaster& pattern) {
    Blank blank;
    blank.correctCharacter = pattern.Particle();
    blank.sentence = pattern.Text1() + pattern.Particle() + "\n" + pattern.Text2();
    // The particle follows Text1 directly, so the length of Text1 in characters is its index: "ねこ"
    // and "が" give 2. Line breaks in Text1 count too, as BlankAt expects.
    blank.hideIndex = static_cast<int>(SplitByOneCharacter(pattern.Text1()).size());
    blank.sampleCharacters = {pattern.Particle(), pattern.IncorrectParticle()};
    Sorvel::EnumerableExtensionMethods::Shuffle(blank.sampleCharacters);
    return blank;
}

// Hides one random kana of a longer particle. With Text1 "えき", particle "から" and d = 1, the kana
// to write is "ら" and its index is 1 + 2 = 3.
Blank BlankOf(const WorkParticle2PatternMaster& pattern) {
    Blank blank;
    const std::vector<std::string> particleCharacters = SplitByOneCharacter(pattern.Particle());
    const int d = Sorvel::RandomUtils::Range(static_cast<int>(particleCharacters.size()));
    blank.correctCharacter = particleCharacters[static_cast<size_t>(d)];
    blank.sentence = pattern.Text1() + pattern.Particle() + " " + pattern.Text2();
    blank.hideIndex = d + static_cast<int>(SplitByOneCharacter(pattern.Text1()).size());
    // One wrong kana is drawn against the one hidden. An empty list would leave the title a single
    // choice, which is what CheckWrongSamples looks for.
    blank.sampleCharacters = Sorvel::EnumerableExtensionMethods::RandomElements(ParticleHandwriting::WrongSamples(pattern, blank.correctCharacter), 1);
    blank.sampleCharacters.push_back(blank.correctCharacter);
    Sorvel::EnumerableExtensionMethods::Shuffle(blank.sampleCharacters);
    return blank;
}

// The choice has to be made at compile time: the two branches return tasks of different types, and
// the one not taken is discarded for the given Pattern.
template <class Pattern>
std::shared_ptr<ParticleTask<Pattern>> BeginWriting(Platform::Component* controller, const WorkMixPatternSetupData& setupData, FamilyTables& tables) {
    if constexpr (std::is_same_v<Pattern, WorkParticle1PatternMaster>) return Begin<Pattern>(controller, setupData, tables);
    // The title reads two choices: a sentence must offer a wrong kana for every kana it may hide.
    else return Begin(controller, setupData, tables.tasks2, tables.patterns2, 1, ParticleHandwriting::CheckWrongSamples);
}
}  // namespace

Platform::Task<> ParticleHandwritingController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Family 1 has the one-kana particles; any other value takes the longer ones.
    if (Family(setupData) == 1) return SetupFamilyAsync<WorkParticle1PatternMaster>(setupData);
    return SetupFamilyAsync<WorkParticle2PatternMaster>(setupData);
}

// setupData is taken by value because SetupAsync just passes the task on, and the title and canvas
// need the data after the pictures have loaded.
template <class Pattern>
Platform::Task<> ParticleHandwritingController::SetupFamilyAsync(WorkMixPatternSetupData setupData) {
    const std::shared_ptr<ParticleTask<Pattern>> task = BeginWriting<Pattern>(this, setupData, m_tables);
    const Blank blank = BlankOf(*task->patternMaster);

    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await LoadAllPictures(*task);
    const std::vector<Platform::SpriteRenderer*> pictures =
        ShowPictures({m_spriteRenderer.Get(), m_spriteRendererSource.Get(), m_spriteLayoutSpacing}, sprites, setupData);
    // Holding the task here keeps its voice player and sentence alive while a button can still
    // call this.
    auto playSentence = [task] { task->workVoicePlayer->Play(*task->patternMaster); };
    // The picture button is optional, the sentence button is not.
    if (m_spriteButton) m_spriteButton->SetOnClick(playSentence);
    m_nameButton->SetOnClick(playSentence);

    const ParticleHandwriting::Texts texts{m_defaultNameText.Get(), m_correctNameText.Get(), m_sampleText.Get()};
    ParticleHandwriting::Show(texts, blank.sentence, blank.hideIndex, blank.sampleCharacters);
    setupData.SetRowTitle(ParticleHandwriting::TitleValues(blank.sampleCharacters));

    CharTweenerJump* jump = m_charTweenerJump.Get();
    TweenSpriteCorrect* hop = m_tweenSpriteCorrect.Get();
    // The hop uses the tween component when one is set and otherwise moves the loaded pictures
    // directly, so its lambda carries its own copy of their list. The read callback holds the
    // task, which keeps the voice player alive during the reveal.
    const ParticleHandwriting::Correct correct{
        this, task->workMixScene, blank.correctCharacter, blank.hideIndex, m_charTweenerScale.Get(), texts,
        [hop, pictures] { hop ? hop->Play() : TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(pictures); },
        [task, jump] { return ReadWithJumpsAsync(*task, jump, CharTweenerJump::WORK_DEFAULT_JUMP_RATE); }};
    // The callback owns a copy of the whole bundle, and PlayCorrectAsync copies it again for its
    // own frame.
    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrectAsync = [correct] { return ParticleHandwriting::PlayCorrectAsync(correct); };
    Platform::Task<> canvas =
        m_drawCharacterComponent->SetupAsync(setupData, blank.correctCharacter, blank.sampleCharacters, std::move(onPlayCorrectAsync), false, false);
    // Setup is not finished until the canvas's task is, so whoever awaits it waits for the canvas
    // too.
    co_await canvas;
}

}  // namespace MyProject::Particle
