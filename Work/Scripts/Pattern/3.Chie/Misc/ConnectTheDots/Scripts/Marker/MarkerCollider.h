#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/CircleCollider2D.h"

namespace MyProject::ConnectTheDots {

// A dot's hit area: a circle used only for hit tests, larger while its dot is the next one to enter.
class MarkerCollider final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float NEXT_RADIUS = 1.0f;
    static constexpr float RADIUS = 0.75f;

    // In the collider node's local units.
    void SetIsNext(bool isNext);
    // Whether the world point lies in the box around the hit circle; a disabled collider (a reached
    // dot) answers no hits.
    bool IsHit(float x, float y) const;
    // The dot was reached: it never answers a hit again.
    void Disable();
    bool IsEnabled() const;
    Platform::CircleCollider2D* Collider() const { return m_collider.Get(); }

private:
    Platform::CircleCollider2D& Circle() const;

    Platform::Ref<Platform::CircleCollider2D> m_collider;

public:
    PLATFORM_FIELDS(MarkerCollider, m_collider)
};

}  // namespace MyProject::ConnectTheDots
