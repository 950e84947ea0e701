/*
 * Builds a drag screen with one slot per character and a row of cards showing characters, pictures
 * and numerals. Setup draws the content, waits for the sprites, clones slots and cards, and gives
 * each card its content and drop rule. Every drag passes through BeginDrag, but only character
 * cards have a rule that can accept a drop, and those drops go to AnswerAsync. There the
 * character's index is removed from m_toFind, which decides whether the scene is answered.
 */
#include "Work/Scripts/Common/Core/SelectAnyCharacterCore/SelectAnyCharacter2CoreController.h"

#include <algorithm>
#include <memory>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/Data/UsedDatas/UsedDatas.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/SelectAnyCharacterCore/SelectAnyCharacterItems.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SelectAnyCharacter2CoreController, SelectAnyCharacter2CoreController);

namespace {
const Platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The rule for character cards looks only at whether the target is in a slot, not at which one, so
// any character fits any slot.
bool IsSlot(DropComponent* target) { return CharacterOrSpriteIcon::IsSlot(target); }
// The rule for pictures and numerals: they can be picked up, but no target is ever correct for
// them.
bool IsNever(DropComponent*) { return false; }
}  // namespace

// The row of cards holds as many as there are colours.
std::string SelectAnyCharacter2CoreController::CountFault(int totalCount, int correctCount) const {
    return SelectAnyCharacterItems::CountFault(totalCount, correctCount);
}

// Shared by all three kinds of card. The callbacks call it before playing a voice, so the title
// speech is stopped before the card speaks.
void SelectAnyCharacter2CoreController::BeginDrag(CharacterOrSpriteCard* card) {
    IHasSortingOrderExtensionMethods::SetSortingOrders(m_cards, card, DraggableCardBase::ROW_SORTING_ORDER);
    if (DragTutorial* tutorial = m_dragTutorial.Get()) tutorial->Stop();
    if (m_scene) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
}

Platform::Task<> SelectAnyCharacter2CoreController::SetupAsync(const WorkMixPatternSetupData& setupData, int totalCount, int characterCount,
                                                              std::vector<std::string> characters, bool useNumber) {
    m_scene = setupData.WorkMixScene();
    // Read before the first await: setupData is a reference, and the coroutine does not use it
    // again once it has been suspended.
    const int taskId = setupData.TaskId();
    // There are as many slots and indices to find as characterCount says, so each needs a
    // character; a shorter list would also be read past its end below.
    if (static_cast<int>(characters.size()) != characterCount)
        throw Platform::ArgumentException("SelectAnyCharacter2: " + std::to_string(characters.size()) + " characters for " +
                                          std::to_string(characterCount) + " to find");
    SelectAnyCharacterItems items = SelectAnyCharacterItems::Draw(totalCount, characterCount, useNumber);
    m_characters = std::move(characters);
    m_pictures = std::move(items.pictures);
    m_numbers = std::move(items.numbers);
    m_toFind = CorrectIndices::Create(characterCount);

    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> spriteLoad =
        ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(m_pictures), this);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await spriteLoad;

    m_slots = CloneExtensionMethods::Clone(m_characterIconSource.Get(), characterCount, m_iconLayoutSpacing);
    m_cards = CloneExtensionMethods::Clone(m_characterCardSource.Get(), totalCount, m_cardLayoutSpacing);
    // The kinds lie in random order along the row.
    std::vector<CharacterOrSpriteCard*> shuffled = Sorvel::EnumerableExtensionMethods::ShuffleSafe(m_cards);
    const size_t pictureCount = m_pictures.size();
    const std::vector<Platform::Color> colors = SelectAnyHiragana::CharacterColors::Get(characterCount + static_cast<int>(m_numbers.size()));

    m_characterCards.assign(shuffled.begin(), shuffled.begin() + characterCount);
    for (size_t i = 0; i < m_characterCards.size(); ++i) {
        CharacterOrSpriteCard* card = m_characterCards[i];
        // A copy, which the drag callback then captures, so the callback does not depend on
        // m_characters.
        const std::string character = m_characters[i];
        card->Setup(
            character, colors[i], nullptr, &IsSlot,
            [this, card, character] {
                BeginDrag(card);
                VoiceUtils::Play(this, character, nullptr);
            },
            [this, i, card](DropComponent*) { AnswerAsync(static_cast<int>(i), card).Forget(); }, {});
    }
    for (size_t j = 0; j < pictureCount; ++j) {
        CharacterOrSpriteCard* card = shuffled[static_cast<size_t>(characterCount) + j];
        // The empty text makes the card show its sprite; the white colour goes to the hidden text.
        // Both drop callbacks stay empty because IsNever accepts nothing.
        card->Setup({}, kWhite, sprites[j], &IsNever, [this, card] { BeginDrag(card); }, {}, {});
    }
    for (size_t k = 0; k < m_numbers.size(); ++k) {
        CharacterOrSpriteCard* card = shuffled[static_cast<size_t>(characterCount) + pictureCount + k];
        const int number = m_numbers[k];
        // Numerals continue in the palette where the characters stop: with 3 characters, the first
        // numeral takes colors[3].
        card->Setup(std::to_string(number), colors[static_cast<size_t>(characterCount) + k], nullptr, &IsNever,
                    [this, card, number] {
                        BeginDrag(card);
                        VoiceUtils::Play(this, number, nullptr);
                    },
                    {}, {});
    }

    // Sorted by x in a copy, so the cards pop in from left to right while m_cards keeps its own
    // order.
    std::vector<CharacterOrSpriteCard*> row = m_cards;
    std::sort(row.begin(), row.end(), [](const CharacterOrSpriteCard* a, const CharacterOrSpriteCard* b) {
        return a->GetNode()->LocalPosition().x < b->GetNode()->LocalPosition().x;
    });
    TweenSequenceInExtensionMethods::TweenSequenceIn(row);

    // The tutorial is optional. The check for an empty list guards both front() calls, as there is
    // one slot for each character card.
    if (DragTutorial* tutorial = m_dragTutorial.Get(); tutorial && !m_characterCards.empty())
        tutorial->Setup(taskId == TUTORIAL_TASK_ID, m_characterCards.front(), m_slots.front());
}

Platform::Task<> SelectAnyCharacter2CoreController::AnswerAsync(int index, CharacterOrSpriteCard* card) {
    auto block = TapBlocker::Block("SelectAnyCharacter2.Answer");
    SeTypeExtensionMethods::Play(true);
    // Locked before the first await, so a card already placed cannot be dragged again while its
    // feedback plays and have its index removed twice.
    card->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(card);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(card);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // As long as Remove returns true the drop ends after its feedback; a false result leads to the
    // delay and the answer.
    if (m_toFind.Remove(index)) co_return;

    // Guards the wait: if the component is destroyed during the delay, the coroutine ends without
    // touching m_scene.
    const Platform::Ref<Platform::Component> alive(this);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject
