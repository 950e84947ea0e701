#pragma once
#include <functional>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Physics/CompositeCollider2D.h"
#include "Platform/Physics/Rigidbody2D.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Spline/SplineContainer.h"
#include "Platform/UI/EventInterfaces.h"

// The pieces of the slide board: blocks the child drags along the tracks, the walls that hold the
// other blocks in their lanes, the goal markers and the small sample picture.
namespace MyProject::SlidePuzzle::SlidePuzzle1 {

// How a held block follows the finger: smoothing time and top speed (units per second).
class BlockSetting final : public Sorvel::CacheableBehaviour {
public:
    float SmoothTime() const { return m_smoothTime; }
    float MaxSpeed() const { return m_maxSpeed; }

private:
    float m_smoothTime = 0.1f;
    float m_maxSpeed = 10.0f;

public:
    PLATFORM_FIELDS(BlockSetting, m_smoothTime, m_maxSpeed)
};

// A block's picture: one per colour type (entry k for the colour of value k + 1), tinted with the
// colour's own fill, and drawn over the blocks above it (from the base order up).
class BlockSpriteRenderer final : public Sorvel::CacheableBehaviour {
public:
    void Setup(CommonSpriteColorType colorType);
    void LateUpdate() override;
    Platform::SpriteRenderer* SpriteRenderer() const { return m_spriteRenderer.Get(); }

private:
    Platform::Ref<Platform::Node> m_parent;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    std::vector<Platform::AssetRef<Platform::Sprite>> m_sprites;
    int m_baseSortingOrder = 0;

public:
    PLATFORM_FIELDS(BlockSpriteRenderer, m_parent, m_spriteRenderer, m_sprites, m_baseSortingOrder)
};

// A cell of the sample picture.
class SampleBlock final : public Sorvel::CacheableBehaviour {
public:
    void Setup(CommonSpriteColorType colorType);

private:
    Platform::Ref<BlockSpriteRenderer> m_blockSpriteRenderer;

public:
    PLATFORM_FIELDS(SampleBlock, m_blockSpriteRenderer)
};

// A goal marker: the label whose block belongs here.
class BlockPoint final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int cell, const Platform::Color& color);
    int Cell() const { return m_cell; }

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    int m_cell = 0;

public:
    PLATFORM_FIELDS(BlockPoint, m_spriteRenderer)
};

// The board's walls: pieces that the one composite collider reports together.
class Wall final : public Sorvel::CacheableBehaviour {
public:
    // Turns every piece on; the composite takes their shapes from the next step on.
    void ReadyCollider2D();
    Platform::CompositeCollider2D* CompositeCollider2D() const { return m_compositeCollider2D.Get(); }

private:
    Platform::Ref<Platform::CompositeCollider2D> m_compositeCollider2D;
    std::vector<Platform::Ref<Platform::Collider2D>> m_childCollider2Ds;

public:
    PLATFORM_FIELDS(Wall, m_compositeCollider2D, m_childCollider2Ds)
};

// The tracks sampled once into points in the coordinates of the manager's parent (the blocks' parent).
class SplineContainerManager final : public Sorvel::CacheableBehaviour {
public:
    void Awake() override { Initialize(); }
    void Initialize();
    // The first sampled point nearest to localPoint; (0, 0) without points.
    glm::vec2 FindNearest(const glm::vec2& localPoint) const;
    const std::vector<glm::vec2>& LocalPoints() const { return m_localPoints; }

private:
    std::vector<Platform::Ref<Platform::SplineContainer>> m_splineContainers;
    float m_segmentLength = 0.1f;
    std::vector<glm::vec2> m_localPoints;
    bool m_isInitialized = false;

public:
    PLATFORM_FIELDS(SplineContainerManager, m_splineContainers, m_segmentLength)
};

// A block: held, it follows the finger along the tracks and pushes the blocks in its way, passing
// over the walls that keep the others in their lanes.
class Block final : public Sorvel::CacheableBehaviour,
                    public Platform::IPointerDownHandler,
                    public Platform::IDragHandler,
                    public Platform::IPointerUpHandler {
public:
    void Setup(int cell, CommonSpriteColorType colorType, std::function<void()> onBeginDrag);
    void ReadyCollider2D();
    // The board's other blocks, which a held block may push but never pass through.
    void SetOthers(std::vector<Block*> others) { m_others = std::move(others); }
    // How far a held block may go into one it pushes: a block that cannot give way stops it there.
    static constexpr float kMaxOverlap = 0.3f;

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void FixedUpdate() override;

    int Cell() const { return m_cell; }
    bool IsDrag() const { return m_isDrag; }
    Platform::Collider2D* Collider2DForBlock() const { return m_collider2DForBlock.Get(); }
    Platform::Collider2D* Collider2DForWall() const { return m_collider2DForWall.Get(); }

    // One step of the smoothing: current moved towards target as a critically damped spring.
    static glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime, float maxSpeed, float deltaTime);

private:
    Platform::Ref<BlockSpriteRenderer> m_blockSpriteRenderer;
    Platform::Ref<SplineContainerManager> m_splineContainerManager;
    Platform::Ref<Wall> m_wall;
    Platform::Ref<Platform::Collider2D> m_collider2DForBlock;
    Platform::Ref<Platform::Collider2D> m_collider2DForWall;
    Platform::Ref<Platform::Rigidbody2D> m_rigidbody2D;
    Platform::Ref<Platform::Node> m_parent;
    Platform::Ref<BlockSetting> m_setting;

    glm::vec2 m_currentVelocity{0.0f};
    glm::vec2 m_targetWorldPoint{0.0f};
    std::function<void()> m_onBeginDrag;
    std::vector<Block*> m_others;
    int m_cell = 0;
    bool m_isDrag = false;

public:
    PLATFORM_FIELDS(Block, m_blockSpriteRenderer, m_splineContainerManager, m_wall, m_collider2DForBlock, m_collider2DForWall, m_rigidbody2D,
                    m_parent, m_setting)
};

}  // namespace MyProject::SlidePuzzle::SlidePuzzle1
