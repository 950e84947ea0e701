/*
 * Provides the parts of a puzzle in which cards are dragged onto panels of the same number.
 * ShapePuzzle lists the panels, card sources and effects, and its Check tests the numbers and
 * colours before play. ShapeCard::Setup turns a card into a copy of a source, taking its number,
 * place, scale and sprite, and wires the caller's handlers into the drag component with the shared
 * reactions to a drag start and a miss added.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/ShapePuzzle/Scripts/Common/ShapePuzzleParts.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject::ShapePuzzle {

PLATFORM_REGISTER_COMPONENT(ShapeCardSource, ShapeCardSource);
PLATFORM_REGISTER_COMPONENT(ShapePanel, ShapePuzzleShapePanel);
PLATFORM_REGISTER_COMPONENT(ShapePuzzle, ShapePuzzle);
PLATFORM_REGISTER_COMPONENT_SCOPED(ShapeCard, ShapePuzzleShapeCard, "ShapePuzzle::ShapeCard");

namespace {
// References that resolve to null are left out, so the result may be shorter than the list and its
// indexes need not match.
template <class T>
std::vector<T*> Live(const std::vector<Platform::Ref<T>>& refs) {
    std::vector<T*> out;
    for (const auto& ref : refs)
        if (T* item = ref.Get()) out.push_back(item);
    return out;
}
}  // namespace

// Hides the panel's own picture on the first call only; a later call leaves the renderer alone
// even if it has been enabled since.
void ShapePanel::Initialize() {
    if (m_isInitialized) return;
    m_isInitialized = true;
    if (auto* renderer = m_spriteRenderer.Get()) renderer->SetEnabled(false);
}

std::vector<ShapePanel*> ShapePuzzle::ShapePanels() const { return Live(m_shapePanels); }
std::vector<ShapeCardSource*> ShapePuzzle::ShapeCardSources() const { return Live(m_shapeCardSources); }
std::vector<TweenSpriteCorrect*> ShapePuzzle::TweenSpriteCorrects() const { return Live(m_tweenSpriteCorrects); }

// Each shape needs some panel of its number: shapes 1, 2 with panels 1, 3 throw for 2. Extra
// panels are accepted.
void ShapePuzzle::Check(const std::string& name, const std::vector<int>& sourceNumbers, const std::vector<int>& panelNumbers, int colourCount) {
    if (sourceNumbers.empty()) throw Platform::InvalidOperationException("shape puzzle " + name + ": no shape to move");
    for (int number : sourceNumbers)
        if (std::find(panelNumbers.begin(), panelNumbers.end(), number) == panelNumbers.end())
            throw Platform::InvalidOperationException("shape puzzle " + name + ": a shape of number " + std::to_string(number) +
                                                      " has no shadow of that number");
    // A negative count skips the colour test. Otherwise each shape needs a colour, so 3 shapes
    // with 2 colours throw.
    if (colourCount >= 0 && static_cast<size_t>(colourCount) < sourceNumbers.size())
        throw Platform::InvalidOperationException("shape puzzle " + name + ": " + std::to_string(sourceNumbers.size()) + " shapes but " +
                                                  std::to_string(colourCount) + " colours");
}

void ShapeCard::Setup(const ShapeCardSource& source, const Platform::Color& color, std::function<bool(DropComponent*)> onIsCorrect,
                      std::function<void()> onBeginDrag, DropAction onCorrect, DropAction onIncorrect) {
    // The const is cast away only to call the getters below.
    auto& from = const_cast<ShapeCardSource&>(source);
    m_number = from.Number();
    SetLocalPosition(from.localPosition());
    const glm::vec3 scale = from.localScale();
    Platform::SpriteRenderer* picture = m_spriteRenderer.Get();
    Platform::SpriteRenderer* sourcePicture = from.SpriteRenderer();
    if (!picture || !sourcePicture) throw Platform::InvalidOperationException("shape card: a picture is missing");
    // The scale goes on the picture's node and not on the card's, so the card itself keeps its own
    // scale.
    picture->GetNode()->SetLocalScale(scale);
    picture->SetSprite(sourcePicture->sprite());
    picture->SetColor(color);
    if (DragShadow* shadow = m_dragShadow.Get()) {
        shadow->GetNode()->SetLocalScale(scale);
        shadow->Setup(sourcePicture->sprite());
    }
    if (Platform::BoxCollider2D* box = m_boxCollider2D.Get()) {
        // The bounds include the scale just set, so it is divided out: a width of 3 at scale 1.5
        // gives a box of 2. This must follow the sprite and scale calls. A zero scale skips the
        // division.
        const glm::vec3 size = picture->bounds().size();
        box->SetSize({scale.x != 0.0f ? size.x / scale.x : size.x, scale.y != 0.0f ? size.y / scale.y : size.y});
    }
    // The drag component is required, while the shadow and the box above may be absent.
    DragMultipleComponent* drag = m_dragComponent.Get();
    if (!drag) throw Platform::InvalidOperationException("shape card: no drag component");
    auto begin = [onBeginDrag = std::move(onBeginDrag)] {
        // The signal goes out before the caller's handler, and also when that handler is empty.
        Sorvel::MessageBroker::Send(BeginDragSignal{});
        if (onBeginDrag) onBeginDrag();
    };
    Platform::Ref<ShapeCard> self = this;
    // The card is held by a reference that can be tested. If it is gone, the miss is still counted
    // and the sound still plays, and only the card's effect is skipped.
    auto wrong = [self, onIncorrect = std::move(onIncorrect)](DropComponent* target) {
        WorkMiss::Count();
        SeTypeExtensionMethods::Play(SeType::IN_CORRECT);
        if (ShapeCard* card = self.Get()) TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectAll(card);
        if (onIncorrect) onIncorrect(target);
    };
    drag->Setup(m_boxCollider2D.Get(), std::move(onIsCorrect), std::move(begin), std::move(onCorrect), std::move(wrong));
}

// A card without a sorting group reports 0, and setting an order on it does nothing.
int ShapeCard::SortingOrder() const {
    const Platform::SortingGroup* group = m_sortingGroup.Get();
    return group ? group->sortingOrder() : 0;
}

void ShapeCard::SetSortingOrder(int sortingOrder) {
    if (auto* group = m_sortingGroup.Get()) group->SetSortingOrder(sortingOrder);
}

// The collider's enabled state is the only switch: disabling it makes the card undraggable, and a
// card without one never is draggable.
bool ShapeCard::CanDrag() const {
    const Platform::BoxCollider2D* box = m_boxCollider2D.Get();
    return box && box->Enabled();
}

}  // namespace MyProject::ShapePuzzle
