/*
 * Blanks one random slot of a verb and offers two cards for it, then closes the word up around the
 * right card and reads it. SetupCards picks the blank and its character, which decide the slot
 * that accepts a drop, the card judged right and the pair the tutorial shows. AnswerAsync later
 * uses the same blank index to put the card in the missing slot's place, so the index must not
 * change between the two.
 */
#include "Work/Scripts/Pattern/1.Moji/Verb/Scripts/Verb5/Verb5Controller.h"

#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SortingGroup.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"

namespace MyProject::Verb5 {

PLATFORM_REGISTER_COMPONENT(Verb5Controller, Verb5Controller);

namespace {
constexpr int kTutorialTaskId = 2;
constexpr double kAroundSlideSeconds = 0.5;
}  // namespace

void Verb5Controller::SetupCards(const WorkMixPatternSetupData& setupData) {
    // Used directly as an index on the next line and for the slots, so the word needs at least one
    // character and one slot for each of them.
    m_blankIndex = Sorvel::RandomUtils::Range(static_cast<int>(m_characters.size()));
    m_correctCharacter = m_characters[static_cast<size_t>(m_blankIndex)];
    // Drawn without the right character, so the two cards never look alike and exactly one of them
    // is right.
    const std::string other = Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(HiraganaUtils::Hiraganas(), m_correctCharacter);
    std::vector<std::string> cardCharacters{m_correctCharacter, other};
    Sorvel::EnumerableExtensionMethods::Shuffle(cardCharacters);
    // Found again after the shuffle because the tutorial needs the right card's place: {other,
    // correct} gives 1.
    const auto correctCard = static_cast<size_t>(cardCharacters[0] == m_correctCharacter ? 0 : 1);

    DakutenHandakutenSelect2::CharacterIconExtensionMethods::Setup(m_slots, m_blankIndex, m_characters);
    // The judge reads the card alone: a slot that shows its character must not take the right card.
    for (size_t i = 0; i < m_slots.size(); ++i)
        if (auto* drop = m_slots[i]->GetNode()->GetComponent<DropComponent>()) drop->SetCanDrop(static_cast<int>(i) == m_blankIndex);

    m_cards = CloneExtensionMethods::Clone(m_characterCardSource.Get(), cardCharacters, m_cardLayoutSpacing);
    DraggableTextCardExtensionMethods::Setup(
        m_cards, m_correctCharacter, cardCharacters, [this](DraggableTextCard* card) { return AnswerAsync(card); }, [] {});
    m_dragTutorial->Setup(setupData.TaskId() == kTutorialTaskId, m_cards[correctCard], m_slots[static_cast<size_t>(m_blankIndex)]);
}

// There is no branch for a wrong card: this plays the correct feedback unconditionally, so it must
// be reached for the right card alone.
Platform::Task<> Verb5Controller::AnswerAsync(DraggableTextCard* card) {
    auto block = TapBlocker::Block("Verb5.Answer");
    // Watches for the component's destruction during the waits below; the members are used again
    // only after it is tested.
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(true);
    // Stopped first so that the tween starts afresh even if it is still running.
    m_tweenSpriteCorrect->Stop();
    m_tweenSpriteCorrect->Play();
    // The card's correct look: its kana in red.
    CommonSpriteColorTypeExtensionMethods::SetColor(*card->CharacterText(), CommonSpriteColorType::RED);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    m_workVoicePlayer->Stop();

    std::vector<const Platform::Component*> pieces;
    std::vector<Platform::Component*> texts;
    // Both lists follow the word's order, with the card standing in for the blank slot. With three
    // slots and blank index 1, pieces holds slot 0, the card, slot 2, and texts holds their
    // character texts. The closing tween moves the texts, while the reading takes the whole
    // pieces.
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const bool isCard = static_cast<int>(i) == m_blankIndex;
        pieces.push_back(isCard ? static_cast<const Platform::Component*>(card) : m_slots[i]);
        // The inner cast gives both branches the same text base type; the dynamic_cast then
        // crosses to the component side and yields null for a text that is not a component.
        texts.push_back(dynamic_cast<Platform::Component*>(isCard ? static_cast<Platform::TextBase*>(card->CharacterText()) : m_slots[i]->CharacterText()));
    }
    // Without its sorting group the card's parts are no longer ordered as one unit among the
    // word's other pieces.
    Sorvel::ComponentExtensionMethods::RemoveComponent<Platform::SortingGroup>(card);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kAroundSlideSeconds);
    if (!alive) co_return;
    co_await m_tweenCorrect->PlayAsync(texts);
    if (!alive) co_return;
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kAroundSlideSeconds);
    if (!alive) co_return;
    co_await ReadAndAnswerAsync(std::move(pieces));
}

}  // namespace MyProject::Verb5
