#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Cards/ParticleCardsController.h"

#include <utility>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMastersExtras.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Cards/ParticleCardLanding.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Cards/ParticleCardSentence.h"

namespace MyProject::Particle {

PLATFORM_REGISTER_COMPONENT(ParticleCardsController, ParticleCardsController);

using DakutenHandakutenSelect2::CharacterIcon;

namespace {
// Where the particle stands among the sentence's characters, line breaks left out.
int ParticleIndexOf(const WorkParticle1PatternMaster& pattern) { return MasterText::Length(pattern.Text1()); }
int ParticleIndexOf(const WorkParticle2PatternMaster& pattern) { return pattern.ParticleIndex(); }
}  // namespace

const std::string& ParticleCardsController::AskedParticle() const {
    static const std::string none;
    return m_state ? m_state->particle : none;
}

std::vector<DraggableTextCard*> ParticleCardsController::Cards() const { return m_state ? m_state->cards : std::vector<DraggableTextCard*>{}; }

CharacterIcon* ParticleCardsController::HiddenIcon() const { return m_state ? ParticleCardLanding::IconAt(m_state->blankRow, m_state->hideIndex) : nullptr; }

Platform::Task<> ParticleCardsController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    if (Family(setupData) == 1) return SetupFamilyAsync<WorkParticle1PatternMaster>(setupData);
    return SetupFamilyAsync<WorkParticle2PatternMaster>(setupData);
}

template <class Pattern>
Platform::Task<> ParticleCardsController::SetupFamilyAsync(WorkMixPatternSetupData setupData) {
    auto state = std::make_shared<TaskState>();
    m_state = state;
    const std::shared_ptr<ParticleTask<Pattern>> task = Begin<Pattern>(this, setupData, m_tables);
    state->task = task;
    const Pattern& pattern = *task->patternMaster;
    state->particle = pattern.Particle();
    const bool twoRows = setupData.Row().Is("sentence", "two_rows");

    ParticleCardSentence::TwoRows rows;
    ParticleCardSentence::Grid grid;
    if (twoRows) {
        rows = ParticleCardSentence::SplitTwoRows(pattern.Text1(), pattern.Particle(), pattern.Text2());
        state->hideIndex = rows.hideIndex;
    } else {
        grid = ParticleCardSentence::SplitGrid(pattern.Text1(), pattern.Particle(), pattern.Text2(), ParticleIndexOf(pattern));
        state->hideIndex = grid.hideIndex;
    }
    const std::string correctCharacter = pattern.Particle();
    std::vector<std::string> characters{correctCharacter, WrongParticle(pattern)};
    Sorvel::EnumerableExtensionMethods::Shuffle(characters);
    const size_t correctIndex = characters[0] == correctCharacter ? 0 : 1;

    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await LoadAllPictures(*task);
    state->spriteRenderers = ShowPictures({m_spriteRenderer.Get(), m_spriteRendererSource.Get(), m_spriteLayoutSpacing}, sprites, setupData);
    if (m_spriteButton) m_spriteButton->SetOnClick([task] { task->workVoicePlayer->Play(*task->patternMaster); });

    if (twoRows) {
        state->blankRow = CloneExtensionMethods::Clone(m_characterIconSource.Get(), rows.upper, m_topCharacterIconParent.Get(), m_iconLayoutSpacing);
        std::vector<CharacterIcon*> lower =
            CloneExtensionMethods::Clone(m_characterIconSource.Get(), rows.lower, m_bottomCharacterIconParent.Get(), m_iconLayoutSpacing);
        DakutenHandakutenSelect2::CharacterIconExtensionMethods::Setup(state->blankRow, state->hideIndex, rows.upper);
        DakutenHandakutenSelect2::CharacterIconExtensionMethods::Setup(lower, false, rows.lower);
        ParticleCardLanding::OpenOnlyBlank(state->blankRow, state->hideIndex);
        ParticleCardLanding::OpenOnlyBlank(lower, -1);
        state->icons = state->blankRow;
        state->icons.insert(state->icons.end(), lower.begin(), lower.end());
    } else {
        state->blankRow =
            CloneExtensionMethods::Clone(m_characterIconSource.Get(), static_cast<int>(grid.characters.size()), grid.columnCount, m_iconGridSpacing);
        DakutenHandakutenSelect2::CharacterIconExtensionMethods::Setup(state->blankRow, state->hideIndex, grid.characters);
        ParticleCardLanding::OpenOnlyBlank(state->blankRow, state->hideIndex);
        // A space is a gap between words, not a box to fill.
        for (size_t i = 0; i < grid.characters.size(); ++i)
            if (grid.characters[i] == " ")
                if (Platform::Node* plate = state->blankRow[i]->GetNode()->Find("Panel")) plate->SetActive(false);
        state->icons = state->blankRow;
    }

    const ParticleCardLanding::Landing landing{this, task->workMixScene, task->workVoicePlayer, task->patternMaster, m_tweenSpriteCorrect.Get(),
                                               state->spriteRenderers, state->icons, state->hideIndex, setupData.Row().Bool("stops_title")};
    state->cards = CloneExtensionMethods::Clone(m_characterCardSource.Get(), static_cast<int>(characters.size()), m_cardLayoutSpacing);
    DraggableTextCardExtensionMethods::Setup(
        state->cards, correctCharacter, characters,
        [landing, state](DraggableTextCard* card) { return ParticleCardLanding::AnswerAsync(landing, card, state); },
        [state] { TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(state->spriteRenderers); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(state->cards);

    setupData.SetRowTitle({});
    m_dragTutorial->Setup(setupData.TaskId() == 1, state->cards[correctIndex], HiddenIcon());
}

}  // namespace MyProject::Particle
