/*
 * Sizes and labels text cards, and wires whole rows of them to answers, voices and drop targets.
 * The free Setup functions give each card its text and build callbacks that judge a drop by the
 * text the card shows at that moment, not by the one it was given. Picking a card up reorders the
 * drawing of the row and plays a voice. Align works from the drawn plate widths, so sizes have to
 * be final before it is called.
 */
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceHiraganaTypeExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Bounds.h"
#include "Work/Scripts/Common/Common/Utils/RowAligner.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DraggableTextCard, DraggableTextCard);

namespace {
// A card is this much wider than the sentence it stands for.
constexpr float kSentenceMargin = 0.75f;

// Keeps the height and changes only the width; a null renderer is skipped, so a card without a
// border or shadow can still be resized.
void SetWidth(Platform::SpriteRenderer* renderer, float x) {
    if (!renderer) return;
    glm::vec2 size = renderer->size();
    size.x = x;
    renderer->SetSize(size);
}
}  // namespace

// onEndDrag is the last parameter here but the third argument of Arm, so the order changes on the
// way through.
void DraggableTextCard::Setup(const std::string& text, IsCorrectDelegate onIsCorrect, std::function<void()> onBeginDrag, DropDelegate onCorrect,
                              DropDelegate onIncorrect, DropDelegate onEndDrag) {
    if (auto* name = m_nameText.Get()) name->SetText(text);
    Arm(std::move(onIsCorrect), std::move(onBeginDrag), std::move(onEndDrag), std::move(onCorrect), std::move(onIncorrect));
}

void DraggableTextCard::SetBaseColor(const Platform::Color& color) {
    if (auto* base = m_baseSpriteRenderer.Get()) base->SetColor(color);
}

void DraggableTextCard::SetSize(glm::vec2 size) {
    if (auto* base = m_baseSpriteRenderer.Get()) base->SetSize(size);
    if (auto* shadow = m_shadowSpriteRenderer.Get()) shadow->SetSize(size);
    // The inset is taken off both axes: a size of (3, 2) gives a border of (2.75, 1.75).
    if (auto* border = m_boaderSpriteRenderer.Get()) border->SetSize(size - glm::vec2(BORDER_INSET));
}

void DraggableTextCard::SetSizeX(float x) {
    SetWidth(m_baseSpriteRenderer.Get(), x);
    SetWidth(m_boaderSpriteRenderer.Get(), x);
    SetWidth(m_shadowSpriteRenderer.Get(), x);
}

// Gives 0 for a card without a plate, which Align then lays out as having no width.
float DraggableTextCard::PlateWidth() const {
    const Platform::SpriteRenderer* base = m_baseSpriteRenderer.Get();
    return base ? base->bounds().size().x : 0.0f;
}

float DraggableTextCard::PlateHeight() const {
    const Platform::SpriteRenderer* base = m_baseSpriteRenderer.Get();
    return base ? base->bounds().size().y : 0.0f;
}

void DraggableTextCard::ResetDefaultLocalPosition() {
    if (auto* drag = Drag()) drag->ResetDefaultLocalPosition();
}

namespace DraggableTextCardExtensionMethods {

namespace {
void BringToFront(const std::vector<DraggableTextCard*>& cards, DraggableTextCard* card, int sortingOrder = DraggableCardBase::ROW_SORTING_ORDER) {
    IHasSortingOrderExtensionMethods::SetSortingOrders(cards, card, sortingOrder);
}
// A card without a text part counts as showing an empty string.
std::string TextOf(DraggableTextCard* card) {
    Platform::TextMesh* text = card->CharacterText();
    return text ? text->text() : std::string();
}
}  // namespace

void Setup(const std::vector<DraggableTextCard*>& cards, const std::string& correctCharacter, const std::vector<std::string>& characters,
           std::function<Platform::Task<>(DraggableTextCard*)> onCorrect, std::function<void()> onIncorrect, int sortingOrder) {
    // The lambdas outlive this call, so they hold their own copies of the card list and the
    // strings. The cards themselves are held as plain pointers and must live as long as the
    // callbacks can run.
    for (size_t i = 0; i < cards.size(); ++i) {
        DraggableTextCard* card = cards[i];
        // Fewer characters than cards makes at() throw, with the earlier cards already set up;
        // surplus characters are ignored.
        const std::string& character = characters.at(i);
        card->Setup(
            character, [card, correctCharacter](DropComponent*) { return TextOf(card) == correctCharacter; },
            [cards, card, character, sortingOrder] {
                BringToFront(cards, card, sortingOrder);
                VoiceHiraganaTypeExtensionMethods::Play(card, character);
            },
            [card, onCorrect](DropComponent*) {
                // The task is started and not awaited, so the drop handling goes on while it runs.
                if (onCorrect) onCorrect(card).Forget();
            },
            [onIncorrect](DropComponent*) {
                if (onIncorrect) onIncorrect();
            });
    }
}

void Setup(const std::vector<DraggableTextCard*>& cards, const std::vector<DropComponent*>& dropComponents,
           const std::vector<std::string>& correctCharacters, const std::vector<std::string>& choiceCharacters,
           std::function<Platform::Task<>(int, DraggableTextCard*, int)> onCorrect, std::function<void(int)> onIncorrect,
           std::function<void(int)> onPlayVoice, const std::vector<Platform::TextBase*>& sentenceTexts) {
    for (size_t i = 0; i < cards.size(); ++i) {
        DraggableTextCard* card = cards[i];
        const int index = static_cast<int>(i);
        const std::string& character = choiceCharacters.at(i);
        card->Setup<DropComponent>(
            dropComponents, character,
            [card, correctCharacters](DraggableData<DropComponent> data) {
                // The size test runs first, so a target past the end of correctCharacters is
                // judged wrong instead of being read: with two texts, index 2 fails here.
                return data.Index < static_cast<int>(correctCharacters.size()) && TextOf(card) == correctCharacters[data.Index];
            },
            [cards, card, character, index, onPlayVoice] {
                BringToFront(cards, card);
                if (onPlayVoice) {
                    // Receives the card's place in the row, not its text, which lets the caller
                    // pick a voice for a whole sentence.
                    onPlayVoice(index);
                } else {
                    VoiceHiraganaTypeExtensionMethods::Play(card, character);
                }
            },
            [card, index, onCorrect](DraggableData<DropComponent> data) {
                // The first number is the card's place in the row and the last is the drop
                // target's, so the two must not be mixed up.
                if (onCorrect) onCorrect(index, card, data.Index).Forget();
            },
            [onIncorrect](DraggableData<DropComponent> data) {
                if (onIncorrect) onIncorrect(data.Index);
            });
    }
    if (!sentenceTexts.empty()) SetSizeFromSentenceText(cards, sentenceTexts.front());
}

void SetSizeFromSentenceText(const std::vector<DraggableTextCard*>& cards, Platform::TextBase* sentenceText) {
    if (!sentenceText) throw Platform::NullReferenceException();
    // A preferred width of 3.25 gives cards 3.25 + 0.75 = 4 wide; the heights stay as they are.
    SetSizeX(cards, sentenceText->preferredWidth() + kSentenceMargin);
}

void SetSize(const std::vector<DraggableTextCard*>& cards, glm::vec2 size) {
    for (DraggableTextCard* card : cards) card->SetSize(size);
}

void SetSizeX(const std::vector<DraggableTextCard*>& cards, float x) {
    for (DraggableTextCard* card : cards) card->SetSizeX(x);
}

void Align(const std::vector<DraggableTextCard*>& cards, float layoutSpacing) {
    // Needed before the gap count below: size() is unsigned, so an empty row would wrap around to
    // a huge number.
    if (cards.empty()) return;
    std::vector<Platform::Node*> nodes;
    std::vector<float> widths;
    for (DraggableTextCard* card : cards) {
        nodes.push_back(card->GetNode());
        widths.push_back(card->PlateWidth());
    }
    // One gap fewer than cards: three cards have two gaps.
    const std::vector<float> spacings(cards.size() - 1, layoutSpacing);
    RowAligner::Align(nodes, widths, spacings);
    // Runs after the row is laid out, because home is taken from where each card stands now.
    for (DraggableTextCard* card : cards) card->ResetDefaultLocalPosition();
}

}  // namespace DraggableTextCardExtensionMethods

}  // namespace MyProject
