/*
 * Deals a verb's characters out as shuffled cards over blank slots and plays the ending once the
 * slots are filled. SetupCards prepares slots, cards and the set of open slot indices, and gives
 * the cards a callback into AnswerAsync. Each accepted card strikes its slot from that set, and
 * just the one that empties it goes on to the slide and the reading. The load check and the
 * shuffle share one rule: three or more characters need an order other than the word's own.
 */
#include "Work/Scripts/Pattern/1.Moji/Verb/Scripts/Verb4/Verb4Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/Verb/Scripts/Common/VerbTask.h"

namespace MyProject::Verb4 {

PLATFORM_REGISTER_COMPONENT(Verb4Controller, Verb4Controller);

namespace {
constexpr int kTutorialTaskId = 1;
constexpr double kAroundSlideSeconds = 0.5;
}  // namespace

std::vector<std::string> Verb4Controller::CardCharacters(const std::vector<std::string>& characters) {
    return Sorvel::EnumerableExtensionMethods::GuaranteedShuffleSafeIfMoreThan3(characters);
}

void Verb4Controller::CheckWord(const WorkVerbPatternMaster& verb, const std::string& where) {
    const std::vector<std::string> characters = VerbTask::CharactersOf(verb);
    // Words of one or two characters pass whatever they hold, since the shuffle promises a changed
    // order only from three on. The size test also comes first so that front() is not called on an
    // empty word.
    if (characters.size() > 2 && std::all_of(characters.begin(), characters.end(), [&](const std::string& c) { return c == characters.front(); }))
        throw Platform::InvalidOperationException(where + "every character alike, so the cards have no other order");
}

void Verb4Controller::SetupCards(const WorkMixPatternSetupData& setupData) {
    const std::vector<std::string> cardCharacters = CardCharacters(m_characters);
    // Refilled from the word at each setup; AnswerAsync uses it up one slot at a time.
    m_correctIndices = CorrectIndices::Create(m_characters);
    DakutenHandakutenSelect2::CharacterIconExtensionMethods::Setup(m_slots, true, m_characters);
    std::vector<DropComponent*> drops;
    // Collected in slot order, so the slotIndex handed to AnswerAsync counts the same way as
    // m_characters.
    for (DakutenHandakutenSelect2::CharacterIcon* slot : m_slots) drops.push_back(slot->GetNode()->GetComponent<DropComponent>());

    m_cards = CloneExtensionMethods::Clone(m_characterCardSource.Get(), cardCharacters, m_cardLayoutSpacing);
    DraggableTextCardExtensionMethods::Setup(
        m_cards, drops, m_characters, cardCharacters, [this](int slotIndex, DraggableTextCard* card, int) { return AnswerAsync(slotIndex, card); },
        [](int) {});
    // The tutorial drags to the first slot, so it needs a card with the first character. For a
    // word "abc" dealt as "cab" this finds index 1; with a repeated character the first match
    // serves as well as another. The search cannot miss, because the cards are a reordering of the
    // word.
    const auto first = std::find(cardCharacters.begin(), cardCharacters.end(), m_characters.front());
    m_dragTutorial->Setup(setupData.TaskId() == kTutorialTaskId, m_cards[static_cast<size_t>(first - cardCharacters.begin())], m_slots.front());
}

void Verb4Controller::CheckVerb(const WorkVerbPatternMaster& verb, const std::string& where) const { CheckWord(verb, where); }

Platform::Task<> Verb4Controller::AnswerAsync(int slotIndex, DraggableTextCard* card) {
    // Held in the coroutine frame until the task ends, so it spans the waits below and is released
    // on the early returns too.
    auto block = TapBlocker::Block("Verb4.Answer");
    // The component can be destroyed while a wait is pending, so this is tested after the waits
    // before members are touched again.
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(true);
    card->SetCanDrag(false);
    // The card's correct look: its kana in red.
    CommonSpriteColorTypeExtensionMethods::SetColor(*card->CharacterText(), CommonSpriteColorType::RED);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(card);
    m_workVoicePlayer->Stop();
    // True while other slots are still open: the feedback above is then the whole answer. Only the
    // last card continues.
    if (m_correctIndices.Remove(slotIndex)) co_return;

    m_tweenSpriteCorrect->Play();
    std::vector<DraggableTextCard*> row = m_cards;
    // m_cards keeps the dealt order, which is not the word's. Sorting a copy by x gives the
    // reading order: cards dealt "cab" and lying at x 2, -2 and 0 become "abc".
    std::sort(row.begin(), row.end(), [](DraggableTextCard* a, DraggableTextCard* b) {
        return a->GetNode()->LocalPosition().x < b->GetNode()->LocalPosition().x;
    });
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kAroundSlideSeconds);
    if (!alive) co_return;
    co_await m_tweenCorrect->PlayAsync(row);
    if (!alive) co_return;
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kAroundSlideSeconds);
    if (!alive) co_return;
    co_await ReadAndAnswerAsync(TweenSequenceInExtensionMethods::AsComponents(row));
}

}  // namespace MyProject::Verb4
