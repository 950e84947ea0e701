/*
 * Turns text cards into the pairs WordCloseUp works on: the card loses its sorting group, its text
 * slides.
 */
#include "Work/Scripts/Common/Common/Component/TweenCorrect/CharacterFillCoreTweenCorrect.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"

namespace MyProject::CharacterFillCore {

PLATFORM_REGISTER_COMPONENT(TweenCorrect, CharacterFillCoreTweenCorrect);

Platform::Task<> TweenCorrect::PlayAsync(const std::vector<DraggableTextCard*>& characterCards) {
    std::vector<WordCloseUp::Character> characters;
    for (DraggableTextCard* card : characterCards) {
        Platform::TextMesh* text = card ? card->CharacterText() : nullptr;
        // A null card still adds an empty pair, because the slide distance depends on the index
        // and on the length of the list.
        characters.push_back({card ? card->GetNode() : nullptr, text ? text->GetNode() : nullptr});
    }
    return WordCloseUp::PlayAsync(this, m_setting, std::move(characters));
}

}  // namespace MyProject::CharacterFillCore
