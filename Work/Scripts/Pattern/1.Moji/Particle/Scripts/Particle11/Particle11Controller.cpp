#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Particle11/Particle11Controller.h"

#include <utility>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMastersExtras.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SortingGroup.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Particle1/ParticleCardSentence.h"

namespace MyProject::Particle::Particle11 {

PLATFORM_REGISTER_COMPONENT(Particle11Controller, Particle11Controller);

using DakutenHandakutenSelect2::CharacterIcon;

const WorkParticle2PatternMaster* Particle11Controller::PatternMaster() const { return m_state ? m_state->task->patternMaster : nullptr; }

std::vector<DraggableTextCard*> Particle11Controller::Cards() const { return m_state ? m_state->cards : std::vector<DraggableTextCard*>{}; }

CharacterIcon* Particle11Controller::HiddenIcon() const {
    if (!m_state || m_state->hideIndex < 0 || static_cast<size_t>(m_state->hideIndex) >= m_state->characterIcons.size()) return nullptr;
    return m_state->characterIcons[static_cast<size_t>(m_state->hideIndex)];
}

Platform::Task<> Particle11Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto state = std::make_shared<TaskState>();
    m_state = state;
    state->task = Begin(this, setupData, m_masterTable, m_patternMasterTable);
    const WorkParticle2PatternMaster& pattern = *state->task->patternMaster;

    const ParticleCardSentence::Grid grid =
        ParticleCardSentence::SplitGrid(pattern.Text1(), pattern.Particle(), pattern.Text2(), pattern.ParticleIndex());
    state->hideIndex = grid.hideIndex;
    const std::string correctCharacter = pattern.Particle();
    const std::string wrongCharacter = Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(pattern.IncorrectParticles(), correctCharacter);
    std::vector<std::string> characters{correctCharacter, wrongCharacter};
    Sorvel::EnumerableExtensionMethods::Shuffle(characters);
    const size_t correctIndex = characters[0] == correctCharacter ? 0 : 1;

    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await LoadPictures(*state->task);
    state->spriteRenderers = SetPictures(m_spriteRendererSource.Get(), sprites, m_spriteLayoutSpacing);

    state->characterIcons =
        CloneExtensionMethods::Clone(m_characterIconSource.Get(), static_cast<int>(grid.characters.size()), grid.columnCount, m_iconLayoutSpacing);
    DakutenHandakutenSelect2::CharacterIconExtensionMethods::Setup(state->characterIcons, state->hideIndex, grid.characters);
    // Only the blank takes a card.
    for (size_t i = 0; i < state->characterIcons.size(); ++i)
        if (auto* drop = state->characterIcons[i]->GetNode()->GetComponent<DropComponent>()) drop->SetCanDrop(static_cast<int>(i) == state->hideIndex);

    state->cards = CloneExtensionMethods::Clone(m_characterCardSource.Get(), static_cast<int>(characters.size()), m_cardLayoutSpacing);
    DraggableTextCardExtensionMethods::Setup(
        state->cards, correctCharacter, characters, [this, state](DraggableTextCard* card) { return AnswerAsync(state, card); },
        [state] { TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(state->spriteRenderers); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(state->cards);

    setupData.SetRowTitle({});
    m_dragTutorial->Setup(setupData.TaskId() == 1, state->cards[correctIndex], HiddenIcon());
}

Platform::Task<> Particle11Controller::AnswerAsync(std::shared_ptr<TaskState> state, DraggableTextCard* card) {
    auto block = TapBlocker::Block("Particle11.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*state->task->workMixScene);
    SeTypeExtensionMethods::Play(true);
    m_tweenSpriteCorrect->Stop();
    m_tweenSpriteCorrect->Play();
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    SetColorComponentExtensionMethods::MarkAsRed2(card);
    state->task->workVoicePlayer->Stop();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(state->spriteRenderers);

    std::vector<const Platform::Component*> row;
    for (size_t i = 0; i < state->characterIcons.size(); ++i)
        row.push_back(static_cast<int>(i) == state->hideIndex ? static_cast<const Platform::Component*>(card) : state->characterIcons[i]);
    Sorvel::ComponentExtensionMethods::RemoveComponent<Platform::SortingGroup>(card);

    // The screen may go (the child leaves) while the sentence is read.
    const Platform::Ref<Platform::Component> alive(this);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await state->task->workVoicePlayer->PlayAsync(*state->task->patternMaster);
    if (!alive) co_return;
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(std::move(row), state->task->workVoicePlayer.get());
    if (!alive) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(state->spriteRenderers);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, WorkMixConst::DELAY_SECONDS);
    co_await state->task->workMixScene->Answer();
}

}  // namespace MyProject::Particle::Particle11
