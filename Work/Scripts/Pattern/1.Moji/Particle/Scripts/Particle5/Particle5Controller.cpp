/*
 * Sets up a task in which the particle of a sentence is written by hand. SetupAsync works out the
 * sentence and the position of its particle, waits for the picture, and shows the texts with the
 * two particles in shuffled order. It then hands the canvas the expected character, both choices
 * and a callback for the right answer. The TaskState is shared with the button handlers and that
 * callback, and setup finishes when the canvas task does.
 */
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Particle5/Particle5Controller.h"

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
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Particle5/ParticleHandwriting.h"

namespace MyProject::Particle5 {

PLATFORM_REGISTER_COMPONENT(Particle5Controller, Particle5Controller);

Platform::Task<> Particle5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto state = std::make_shared<TaskState>();
    state->task = Particle::Begin(this, setupData, m_masterTable, m_patternMasterTable);
    const WorkParticle1PatternMaster& pattern = *state->task->patternMaster;
    state->correctCharacter = pattern.Particle();
    const std::string sentence = pattern.Text1() + pattern.Particle() + "\n" + pattern.Text2();
    // The particle follows Text1 directly, so the character count of Text1 is its index: three
    // characters, at 0 to 2, put the particle at 3. The line break comes after the particle and
    // does not shift it.
    state->hideIndex = static_cast<int>(Sorvel::StringExtensionMethods::SplitByOneCharacter(pattern.Text1()).size());

    std::shared_ptr<Platform::Sprite> sprite = co_await Particle::LoadPicture(*state->task);

    std::vector<std::string> sampleCharacters{pattern.Particle(), pattern.IncorrectParticle()};
    // Shuffled once, before its first use, so that the sample text, the title and the canvas all
    // get the choices in the same order.
    Sorvel::EnumerableExtensionMethods::Shuffle(sampleCharacters);

    Particle::SetPicture(m_spriteRenderer.Get(), sprite);
    // Capturing state by value keeps the task and its voice player alive for as long as a button
    // holds the handler.
    auto playSentence = [state] { state->task->workVoicePlayer->Play(*state->task->patternMaster); };
    m_spriteButton->SetOnClick(playSentence);
    m_nameButton->SetOnClick(playSentence);

    ParticleHandwriting::Show({m_defaultNameText.Get(), m_correctNameText.Get(), m_sampleText.Get()}, sentence, state->hideIndex, sampleCharacters);

    setupData.SetRowTitle(ParticleHandwriting::TitleValues(sampleCharacters));

    CharTweenerJump* jump = m_charTweenerJump.Get();
    // Bundles what the right answer plays: the tweens, the three texts and the reading with jumps.
    // The reading lambda holds state itself, while the components are passed as plain pointers.
    const ParticleHandwriting::Correct correct{this, state->task->workMixScene, state->correctCharacter, state->hideIndex, m_charTweenerScale.Get(),
                                               {m_defaultNameText.Get(), m_correctNameText.Get(), m_sampleText.Get()}, [this] { m_tweenSpriteCorrect->Play(); },
                                               [state, jump] { return Particle::ReadWithJumpsAsync(*state->task, jump, CharTweenerJump::WORK_DEFAULT_JUMP_RATE); }};
    // The bundle is captured by copy, because the callback runs from the canvas and must not refer
    // to this local.
    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrectAsync = [correct] { return ParticleHandwriting::PlayCorrectAsync(correct); };
    Platform::Task<> canvas =
        m_drawCharacterComponent->SetupAsync(setupData, state->correctCharacter, sampleCharacters, std::move(onPlayCorrectAsync), false, false);
    co_await canvas;
}

}  // namespace MyProject::Particle5
