/*
 * Builds one drag-the-card task: a picture, a sentence over two rows of icons with one left blank,
 * and two cards, one of which fits. SetupAsync splits the sentence, waits for the picture, then
 * lays out icons and cards and wires their callbacks. Those callbacks and m_state share one
 * TaskState; the accessors read it through m_state and give null or an empty list before the first
 * setup.
 */
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Particle1/Particle1Controller.h"

#include <utility>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMastersExtras.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Particle1/ParticleCardLanding.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Particle1/ParticleCardSentence.h"

namespace MyProject::Particle1 {

PLATFORM_REGISTER_COMPONENT(Particle1Controller, Particle1Controller);

using DakutenHandakutenSelect2::CharacterIcon;

const WorkParticle1PatternMaster* Particle1Controller::PatternMaster() const { return m_state ? m_state->task->patternMaster : nullptr; }

std::vector<DraggableTextCard*> Particle1Controller::Cards() const { return m_state ? m_state->cards : std::vector<DraggableTextCard*>{}; }

CharacterIcon* Particle1Controller::HiddenIcon() const { return m_state ? ParticleCardLanding::IconAt(m_state->topCharacterIcons, m_state->hideIndex) : nullptr; }

Platform::Task<> Particle1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A new state for each call. The lambdas below hold their own shared pointer to it, so a later
    // call that replaces m_state does not destroy data they still use.
    auto state = std::make_shared<TaskState>();
    m_state = state;
    state->task = Particle::Begin(this, setupData, m_masterTable, m_patternMasterTable);
    const WorkParticle1PatternMaster& pattern = *state->task->patternMaster;

    const ParticleCardSentence::TwoRows rows = ParticleCardSentence::SplitTwoRows(pattern.Text1(), pattern.Particle(), pattern.Text2());
    state->hideIndex = rows.hideIndex;
    const std::string correctCharacter = pattern.Particle();
    std::vector<std::string> characters{pattern.Particle(), pattern.IncorrectParticle()};
    Sorvel::EnumerableExtensionMethods::Shuffle(characters);
    // Place of the right card after the shuffle, as the cards are filled in this order. If が is
    // right and the shuffle gives {を, が}, characters[0] differs and the index is 1.
    const size_t correctIndex = characters[0] == correctCharacter ? 0 : 1;

    std::shared_ptr<Platform::Sprite> sprite = co_await Particle::LoadPicture(*state->task);
    Particle::SetPicture(m_spriteRenderer.Get(), sprite);
    m_spriteButton->SetOnClick([state] { state->task->workVoicePlayer->Play(*state->task->patternMaster); });

    state->topCharacterIcons = CloneExtensionMethods::Clone(m_characterIconSource.Get(), rows.upper, m_topCharacterIconParent.Get(), m_iconLayoutSpacing);
    state->bottomCharacterIcons =
        CloneExtensionMethods::Clone(m_characterIconSource.Get(), rows.lower, m_bottomCharacterIconParent.Get(), m_iconLayoutSpacing);
    DakutenHandakutenSelect2::CharacterIconExtensionMethods::Setup(state->topCharacterIcons, state->hideIndex, rows.upper);
    DakutenHandakutenSelect2::CharacterIconExtensionMethods::Setup(state->bottomCharacterIcons, false, rows.lower);
    ParticleCardLanding::OpenOnlyBlank(state->topCharacterIcons, state->hideIndex);
    // -1 matches no icon: the blank is in the upper row, the only one HiddenIcon looks in.
    ParticleCardLanding::OpenOnlyBlank(state->bottomCharacterIcons, -1);

    ParticleCardLanding::Landing landing{this, state->task->workMixScene, state->task->workVoicePlayer, state->task->patternMaster,
                                         m_tweenSpriteCorrect.Get(), {m_spriteRenderer.Get()}, state->topCharacterIcons, state->hideIndex, false};
    // Lower icons go after the upper ones so that hideIndex still names the blank: with 4 upper
    // icons, 3 lower ones and hideIndex 3, entry 3 of the 7 is unchanged. This must come before
    // the card setup, whose lambda copies landing as it stands then.
    landing.icons.insert(landing.icons.end(), state->bottomCharacterIcons.begin(), state->bottomCharacterIcons.end());
    state->cards = CloneExtensionMethods::Clone(m_characterCardSource.Get(), static_cast<int>(characters.size()), m_cardLayoutSpacing);
    DraggableTextCardExtensionMethods::Setup(
        state->cards, correctCharacter, characters,
        [landing, state](DraggableTextCard* card) { return ParticleCardLanding::AnswerAsync(landing, card, state); },
        [this] { TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(m_spriteRenderer.Get()); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(state->cards);

    setupData.SetRowTitle({});
    // Needs the finished cards and the blank icon, so it comes last; the flag is true just for
    // task id 1.
    m_dragTutorial->Setup(setupData.TaskId() == 1, state->cards[correctIndex], HiddenIcon());
}

}  // namespace MyProject::Particle1
