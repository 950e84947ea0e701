#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Particle1/Particle1Controller.h"

#include <utility>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMastersExtras.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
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

namespace MyProject::Particle1 {

PLATFORM_REGISTER_COMPONENT(Particle1Controller, Particle1Controller);

using DakutenHandakutenSelect2::CharacterIcon;

namespace {

// Only the blank takes a card.
void OpenOnlyBlank(const std::vector<CharacterIcon*>& icons, int hideIndex) {
    for (size_t i = 0; i < icons.size(); ++i)
        if (auto* drop = icons[i]->GetNode()->GetComponent<DropComponent>()) drop->SetCanDrop(static_cast<int>(i) == hideIndex);
}

}  // namespace

const WorkParticle1PatternMaster* Particle1Controller::PatternMaster() const { return m_state ? m_state->task->patternMaster : nullptr; }

std::vector<DraggableTextCard*> Particle1Controller::Cards() const { return m_state ? m_state->cards : std::vector<DraggableTextCard*>{}; }

CharacterIcon* Particle1Controller::HiddenIcon() const {
    if (!m_state || m_state->hideIndex < 0 || static_cast<size_t>(m_state->hideIndex) >= m_state->topCharacterIcons.size()) return nullptr;
    return m_state->topCharacterIcons[static_cast<size_t>(m_state->hideIndex)];
}

Platform::Task<> Particle1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto state = std::make_shared<TaskState>();
    m_state = state;
    state->task = Particle::Begin(this, setupData, m_masterTable, m_patternMasterTable);
    const WorkParticle1PatternMaster& pattern = *state->task->patternMaster;

    const ParticleCardSentence::TwoRows rows = ParticleCardSentence::SplitTwoRows(pattern.Text1(), pattern.Particle(), pattern.Text2());
    state->hideIndex = rows.hideIndex;
    const std::string correctCharacter = pattern.Particle();
    std::vector<std::string> characters{pattern.Particle(), pattern.IncorrectParticle()};
    Sorvel::EnumerableExtensionMethods::Shuffle(characters);
    const size_t correctIndex = characters[0] == correctCharacter ? 0 : 1;

    std::shared_ptr<Platform::Sprite> sprite = co_await Particle::LoadPicture(*state->task);
    Particle::SetPicture(m_spriteRenderer.Get(), sprite);
    m_spriteButton->SetOnClick([state] { state->task->workVoicePlayer->Play(*state->task->patternMaster); });

    state->topCharacterIcons = CloneExtensionMethods::Clone(m_characterIconSource.Get(), rows.upper, m_topCharacterIconParent.Get(), m_iconLayoutSpacing);
    state->bottomCharacterIcons =
        CloneExtensionMethods::Clone(m_characterIconSource.Get(), rows.lower, m_bottomCharacterIconParent.Get(), m_iconLayoutSpacing);
    DakutenHandakutenSelect2::CharacterIconExtensionMethods::Setup(state->topCharacterIcons, state->hideIndex, rows.upper);
    DakutenHandakutenSelect2::CharacterIconExtensionMethods::Setup(state->bottomCharacterIcons, false, rows.lower);
    OpenOnlyBlank(state->topCharacterIcons, state->hideIndex);
    OpenOnlyBlank(state->bottomCharacterIcons, -1);

    state->cards = CloneExtensionMethods::Clone(m_characterCardSource.Get(), static_cast<int>(characters.size()), m_cardLayoutSpacing);
    DraggableTextCardExtensionMethods::Setup(
        state->cards, correctCharacter, characters, [this, state](DraggableTextCard* card) { return AnswerAsync(state, card); },
        [this] { TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(m_spriteRenderer.Get()); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(state->cards);

    setupData.SetRowTitle({});
    m_dragTutorial->Setup(setupData.TaskId() == 1, state->cards[correctIndex], HiddenIcon());
}

Platform::Task<> Particle1Controller::AnswerAsync(std::shared_ptr<TaskState> state, DraggableTextCard* card) {
    auto block = TapBlocker::Block("Particle1.Answer");
    SeTypeExtensionMethods::Play(true);
    m_tweenSpriteCorrect->Stop();
    m_tweenSpriteCorrect->Play();
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    SetColorComponentExtensionMethods::MarkAsRed2(card);
    state->task->workVoicePlayer->Stop();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());

    std::vector<const Platform::Component*> row;
    for (size_t i = 0; i < state->topCharacterIcons.size(); ++i)
        row.push_back(static_cast<int>(i) == state->hideIndex ? static_cast<const Platform::Component*>(card) : state->topCharacterIcons[i]);
    for (CharacterIcon* icon : state->bottomCharacterIcons) row.push_back(icon);
    Sorvel::ComponentExtensionMethods::RemoveComponent<Platform::SortingGroup>(card);

    // The screen may go (the child leaves) while the sentence is read.
    const Platform::Ref<Platform::Component> alive(this);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await state->task->workVoicePlayer->PlayAsync(*state->task->patternMaster);
    if (!alive) co_return;
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(std::move(row), state->task->workVoicePlayer.get());
    if (!alive) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, WorkMixConst::DELAY_SECONDS);
    co_await state->task->workMixScene->Answer();
}

}  // namespace MyProject::Particle1
