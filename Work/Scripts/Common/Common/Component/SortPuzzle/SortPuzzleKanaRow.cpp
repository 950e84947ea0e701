/*
 * Wires a row of character cards to dragging, voice and hint, and tests whether a row spells a
 * word. After SetupKanaRow the cards run through their callbacks: a drag goes to
 * NumberCard::Reorder, a release to the caller's onReleased, which can pass
 * NumberCard::InPlaceOrder(cards) to Spells.
 */
#include "Work/Scripts/Common/Common/Component/SortPuzzle/SortPuzzleKanaRow.h"

#include <algorithm>
#include <optional>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/SortPuzzle/SortPuzzleNumberCard.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"

namespace MyProject::SortPuzzle {

void SetupKanaRow(const std::vector<NumberCard*>& cards, const std::vector<std::string>& characters, const std::vector<int>& startPlace,
                  const std::vector<int>& order, const std::vector<glm::vec3>& places, const std::vector<Platform::Color>& colors,
                  const std::vector<Platform::SpriteRenderer*>& arrows, WorkVoicePlayer* player, DragTutorial* hint, bool isHintTask,
                  std::function<void()> onReleased) {
    // characters, startPlace and colors are indexed by card without a check, so each needs at
    // least as many entries as cards.
    for (size_t k = 0; k < cards.size(); ++k) {
        const std::string character = characters[k];
        cards[k]->Setup(
            cards, startPlace[k], places,
            [player, hint, character] {
                hint->Stop();
                // A character without a voice file is picked up silently.
                if (std::optional<std::string> voice = VoiceUtils::GetVoiceFileName(character)) player->Play(*voice, true);
            },
            [&cards, &places](NumberCard* card) { NumberCard::Reorder(cards, card, places); }, onReleased);
        SetColorComponentExtensionMethods::SetColor2(cards[k], colors[k]);
        SetTextComponentExtensionMethods::SetText2(cards[k], character);
    }
    // Sorting by place needs the indexes given in the loop above. With startPlace {1, 2, 0} the
    // cards come in as card 2, card 0, card 1.
    TweenSequenceInExtensionMethods::TweenSequenceIn(NumberCard::InPlaceOrder(cards));
    TweenSequenceInExtensionMethods::TweenSequenceIn(arrows, false);
    // from is null when the order is already right, and then the hint is not set up.
    if (const auto [from, to] = NumberCard::HintMove(cards, order); from) hint->Setup(isHintTask, from, to);
}

// Compares characters, not cards: for the word a, b, a the row card 2, card 1, card 0 is accepted,
// though NumberCard::IsSolved would refuse it. A card that is not in cards makes the result false.
bool Spells(const std::vector<std::string>& word, const std::vector<NumberCard*>& cards, const std::vector<NumberCard*>& row) {
    if (row.size() != word.size()) return false;
    for (size_t place = 0; place < row.size(); ++place) {
        const auto card = std::find(cards.begin(), cards.end(), row[place]);
        if (card == cards.end() || word[static_cast<size_t>(card - cards.begin())] != word[place]) return false;
    }
    return true;
}

}  // namespace MyProject::SortPuzzle
