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
    const int d = Sorvel::RandomUtils::Range(static_cast<int>(particleCharacters.size()));
    state->correctCharacter = particleCharacters[static_cast<size_t>(d)];
    const std::string sentence = pattern.Text1() + pattern.Particle() + " " + pattern.Text2();
    state->hideIndex = d + static_cast<int>(SplitByOneCharacter(pattern.Text1()).size());

    std::vector<std::string> sampleCharacters = Sorvel::EnumerableExtensionMethods::RandomElements(pattern.IncorrectParticles(), 1);
    sampleCharacters.push_back(state->correctCharacter);
    Sorvel::EnumerableExtensionMethods::Shuffle(sampleCharacters);

    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await LoadPictures(*state->task);
    state->spriteRenderers = SetPictures(m_spriteRendererSource.Get(), sprites, m_spriteLayoutSpacing);

    m_nameButton->SetOnClick([state] { state->task->workVoicePlayer->Play(*state->task->patternMaster); });
    m_defaultNameText->SetText(ParticleHandwriting::BlankAt(sentence, state->hideIndex));
    m_correctNameText->SetText(sentence);
    std::string samples;
    for (const std::string& sample : sampleCharacters) samples += sample;
    m_sampleText->SetText(samples);
    m_defaultNameText->GetNode()->SetActive(true);
    m_correctNameText->GetNode()->SetActive(false);

    setupData.SetRowTitle(ParticleHandwriting::TitleValues(sampleCharacters));

    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrectAsync = [this, state] { return PlayCorrectAsync(state); };
    Platform::Task<> canvas =
        m_drawCharacterComponent->SetupAsync(setupData, state->correctCharacter, sampleCharacters, std::move(onPlayCorrectAsync), false, false);
    co_await canvas;
}

Platform::Task<> Particle15Controller::PlayCorrectAsync(std::shared_ptr<TaskState> state) {
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(state->spriteRenderers);
    VoiceUtils::Play(this, state->correctCharacter, state->task->workMixScene);
    m_charTweenerScale->Play(state->hideIndex);
    m_defaultNameText->GetNode()->SetActive(false);
    m_correctNameText->GetNode()->SetActive(true);
    co_await WorkMixConst::DelayCorrectSeconds(this);

    Platform::Task<bool> read = ReadWithJumpsAsync(*state->task, m_charTweenerJump.Get(), CharTweenerJump::WORK_DEFAULT_JUMP_RATE);
    // False when the screen went while the sentence was read.
    if (!co_await std::move(read)) co_return;

    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(state->spriteRenderers);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, WorkMixConst::DELAY_SECONDS);
}

}  // namespace MyProject::Particle::Particle15
