#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <glm/vec4.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragMultipleComponent.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragShadow.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::ShapePuzzle {

// Where a loose shape starts in a puzzle template: its picture in place and size, and the number of the
// shadow it belongs to.
class ShapeCardSource final : public Sorvel::CacheableBehaviour {
public:
    int Number() const { return m_number; }
    Platform::SpriteRenderer* SpriteRenderer() const { return m_spriteRenderer.Get(); }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    int m_number = 0;
    PLATFORM_FIELDS(ShapeCardSource, m_spriteRenderer, m_number)
};

// A shadow that takes one shape of its number. Its own picture only marks it in the template.
class ShapePanel final : public Sorvel::CacheableBehaviour {
public:
    // Once: the marking picture goes off.
    void Initialize();
    DropComponent* GetDropComponent() const { return m_dropComponent.Get(); }
    int Number() const { return m_number; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<DropComponent> m_dropComponent;
    int m_number = 0;

private:
    bool m_isInitialized = false;

public:
    PLATFORM_FIELDS(ShapePanel, m_spriteRenderer, m_dropComponent, m_number)
};

// The root of a puzzle template: its shadows, where its shapes start, and what hops once all fit.
class ShapePuzzle final : public Sorvel::CacheableBehaviour {
public:
    std::vector<ShapePanel*> ShapePanels() const;
    std::vector<ShapeCardSource*> ShapeCardSources() const;
    std::vector<TweenSpriteCorrect*> TweenSpriteCorrects() const;

    // InvalidOperationException naming the puzzle: no shape, a shape whose number no shadow has, or fewer
    // colours than shapes (colourCount < 0: the shapes keep their own colours).
    static void Check(const std::string& name, const std::vector<int>& sourceNumbers, const std::vector<int>& panelNumbers, int colourCount);

    std::vector<Platform::Ref<TweenSpriteCorrect>> m_tweenSpriteCorrects;
    std::vector<Platform::Ref<ShapePanel>> m_shapePanels;
    std::vector<Platform::Ref<ShapeCardSource>> m_shapeCardSources;
    PLATFORM_FIELDS(ShapePuzzle, m_tweenSpriteCorrects, m_shapePanels, m_shapeCardSources)
};

// A loose shape the child drags; it settles on the first shadow under it that the judge accepts.
class ShapeCard final : public Sorvel::CacheableBehaviour, public IHasSortingOrder {
public:
    using DropAction = std::function<void(DropComponent*)>;
    // The source's place, scale and picture, the colour, a collider over the picture; a wrong drop is a
    // miss with the wrong sound and the shake, then onIncorrect.
    void Setup(const ShapeCardSource& source, const Platform::Color& color, std::function<bool(DropComponent*)> onIsCorrect,
               std::function<void()> onBeginDrag, DropAction onCorrect, DropAction onIncorrect = {});

    int Number() const { return m_number; }
    int SortingOrder() const;
    void SetSortingOrder(int sortingOrder) override;
    bool CanDrag() const;

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<DragShadow> m_dragShadow;
    Platform::Ref<Platform::BoxCollider2D> m_boxCollider2D;
    Platform::Ref<DragMultipleComponent> m_dragComponent;
    Platform::Ref<Platform::SortingGroup> m_sortingGroup;

private:
    int m_number = 0;

public:
    PLATFORM_FIELDS(ShapeCard, m_spriteRenderer, m_dragShadow, m_boxCollider2D, m_dragComponent, m_sortingGroup)
};

}  // namespace MyProject::ShapePuzzle
