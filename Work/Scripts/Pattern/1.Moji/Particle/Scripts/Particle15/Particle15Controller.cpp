/*
 * Sets up a handwriting task: one kana of the particle is hidden in a one-line sentence, and the
 * child writes it on the canvas. SetupAsync picks the kana and its index, mixes it with one wrong
 * sample, loads the pictures, shows the texts, and hands the canvas a callback to run when the
 * writing is right. The state is not stored in a member; the callbacks hold it after setup.
 */
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Particle15/Particle15Controller.h"

#include <utility>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMastersExtras.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Particle5/ParticleHandwriting.h"

namespace MyProject::Particle::Particle15 {

PLATFORM_REGISTER_COMPONENT(Particle15Controller, Particle15Controller);

using Sorvel::StringExtensionMethods::SplitByOneCharacter;

Platform::Task<> Particle15Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto state = std::make_shared<TaskState>();
    state->task = Begin(this, setupData, m_masterTable, m_patternMasterTable);
    const WorkParticle2PatternMaster& pattern = *state->task->patternMaster;
    const std::vector<std::string> particleCharacters = SplitByOneCharacter(pattern.Particle());
    // The draw is used directly as an index, so the particle must have at least one character. A
    // particle of one kana always gives 0.
    const int d = Sorvel::RandomUtils::Range(static_cast<int>(particleCharacters.size()));
    state->correctCharacter = particleCharacters[static_cast<size_t>(d)];
    const std::string sentence = pattern.Text1() + pattern.Particle() + " " + pattern.Text2();
    // Counts characters, not bytes, from the start of the sentence. With three characters in
    // Text1, a two-kana particle and d = 1, the hidden index is 4. The space comes after the
    // particle and so does not shift it.
    state->hideIndex = d + static_cast<int>(SplitByOneCharacter(pattern.Text1()).size());

    std::vector<std::string> sampleCharacters = Sorvel::EnumerableExtensionMethods::RandomElements(pattern.IncorrectParticles(), 1);
    sampleCharacters.push_back(state->correctCharacter);
    Sorvel::EnumerableExtensionMethods::Shuffle(sampleCharacters);

    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await LoadPictures(*state->task);
    state->spriteRenderers = SetPictures(m_spriteRendererSource.Get(), sprites, m_spriteLayoutSpacing);

    m_nameButton->SetOnClick([state] { state->task->workVoicePlayer->Play(*state->task->patternMaster); });
    ParticleHandwriting::Show({m_defaultNameText.Get(), m_correctNameText.Get(), m_sampleText.Get()}, sentence, state->hideIndex, sampleCharacters);

    // Uses the same shuffled list as the sample text above, so the title and the samples name the
    // characters in the same order.
    setupData.SetRowTitle(ParticleHandwriting::TitleValues(sampleCharacters));

    // Taken out as a plain pointer so that the reading callback captures this and the state, not
    // the controller.
    CharTweenerJump* jump = m_charTweenerJump.Get();
    const ParticleHandwriting::Correct correct{this, state->task->workMixScene, state->correctCharacter, state->hideIndex, m_charTweenerScale.Get(),
                                               {m_defaultNameText.Get(), m_correctNameText.Get(), m_sampleText.Get()}, [state] { TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(state->spriteRenderers); },
                                               [state, jump] { return ReadWithJumpsAsync(*state->task, jump, CharTweenerJump::WORK_DEFAULT_JUMP_RATE); }};
    // Copies correct with its two callbacks, picture animation and reading, so they remain usable
    // when the canvas calls them later.
    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrectAsync = [correct] { return ParticleHandwriting::PlayCorrectAsync(correct); };
    Platform::Task<> canvas =
        m_drawCharacterComponent->SetupAsync(setupData, state->correctCharacter, sampleCharacters, std::move(onPlayCorrectAsync), false, false);
    // Setup is not finished until the canvas task is, so a caller that awaits it waits for both.
    co_await canvas;
}

}  // namespace MyProject::Particle::Particle15
