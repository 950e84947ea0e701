#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Platform/Core/Color.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableCardBase.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableData.h"

namespace MyProject {

// A card that shows a text on a plate with a border and a shadow; the plate is sized to its text.
class DraggableTextCard final : public DraggableCardBase {
public:
    // The border sits this much inside the plate.
    static constexpr float BORDER_INSET = 0.25f;

    void Setup(const std::string& text, IsCorrectDelegate onIsCorrect, std::function<void()> onBeginDrag = {}, DropDelegate onCorrect = {},
               DropDelegate onIncorrect = {}, DropDelegate onEndDrag = {});

    // The work's callbacks see the drop target as its owner in `components` and that owner's index.
    template <class TOwner>
    void Setup(const std::vector<TOwner*>& components, const std::string& text, typename DraggableDataCallbacks<TOwner>::IsCorrect onIsCorrect,
               std::function<void()> onBeginDrag, typename DraggableDataCallbacks<TOwner>::Action onCorrect,
               typename DraggableDataCallbacks<TOwner>::Action onIncorrect = {}) {
        using C = DraggableDataCallbacks<TOwner>;
        Setup(text, C::WrapIsCorrect(components, std::move(onIsCorrect)), std::move(onBeginDrag), C::WrapAction(components, std::move(onCorrect)),
              C::WrapAction(components, std::move(onIncorrect)));
    }

    Platform::TextMesh* CharacterText() const { return m_nameText.Get(); }
    void SetBaseColor(const Platform::Color& color);
    // Plate and shadow drawn at `size`, the border BORDER_INSET smaller on both axes.
    void SetSize(glm::vec2 size);
    // The same width on plate, border and shadow.
    void SetSizeX(float x);
    // World width of the drawn plate.
    float PlateWidth() const;
    float PlateHeight() const;
    // Home becomes where the card is now.
    void ResetDefaultLocalPosition();

private:
    Platform::Ref<Platform::SpriteRenderer> m_baseSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_boaderSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_shadowSpriteRenderer;
    Platform::Ref<Platform::TextMesh> m_nameText;
    PLATFORM_FIELDS_BASE(DraggableTextCard, DraggableCardBase, m_baseSpriteRenderer, m_boaderSpriteRenderer, m_shadowSpriteRenderer, m_nameText)
};

namespace DraggableTextCardExtensionMethods {

// Card i shows characters[i]; a card is right when its text is correctCharacter. A pick-up gives
// every card sortingOrder, the picked one above, and reads its kana.
void Setup(const std::vector<DraggableTextCard*>& cards, const std::string& correctCharacter, const std::vector<std::string>& characters,
           std::function<Platform::Task<>(DraggableTextCard*)> onCorrect, std::function<void()> onIncorrect,
           int sortingOrder = DraggableCardBase::ROW_SORTING_ORDER);

// Card i shows choiceCharacters[i]; it is right on the drop target owned by dropComponents[k] when
// its text is correctCharacters[k]. onPlayVoice(i), when given, replaces the kana voice; with
// sentenceTexts every card takes the first sentence's width.
void Setup(const std::vector<DraggableTextCard*>& cards, const std::vector<DropComponent*>& dropComponents,
           const std::vector<std::string>& correctCharacters, const std::vector<std::string>& choiceCharacters,
           std::function<Platform::Task<>(int, DraggableTextCard*, int)> onCorrect, std::function<void(int)> onIncorrect,
           std::function<void(int)> onPlayVoice = {}, const std::vector<Platform::TextBase*>& sentenceTexts = {});

// Every card as wide as the text's preferred width plus a margin.
void SetSizeFromSentenceText(const std::vector<DraggableTextCard*>& cards, Platform::TextBase* sentenceText);
void SetSize(const std::vector<DraggableTextCard*>& cards, glm::vec2 size);
void SetSizeX(const std::vector<DraggableTextCard*>& cards, float x);
// Side by side by their plates' drawn widths, layoutSpacing apart and centred on local x = 0; each
// card's new place is its home.
void Align(const std::vector<DraggableTextCard*>& cards, float layoutSpacing);

}  // namespace DraggableTextCardExtensionMethods

}  // namespace MyProject
