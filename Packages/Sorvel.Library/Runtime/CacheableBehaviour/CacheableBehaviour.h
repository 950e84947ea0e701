/*
 * Gives derived components read, set, reset and add operations on their node's transform. The
 * overloads for single axes, pairs and separate floats reduce to a few vec3 setters, and those,
 * like the getters, reach the node through the private Transform(), which fills the shared cache
 * on demand and throws when there is no transform. Set forms with fewer than three components keep
 * the others by reading them first, and Add forms for positions and scale read, sum and write
 * back. Euler Add forms instead hand a turn to the transform.
 */
#pragma once
#include <concepts>
#include <glm/fwd.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"

namespace Sorvel {

// Base of the app's own components: keeps the node's transform after the first lookup and offers
// flat position, rotation and scale helpers that all go through it. Vectors are 3D unless said
// otherwise; angles are degrees.
class CacheableBehaviour : public Platform::Component {
public:
    // The cached transform; hides Component::transform().
    Platform::Node* transform() {
        // The lookup runs whenever the cache reads empty, so a search that found nothing is
        // repeated on the next call.
        if (!m_transformCache) m_transformCache = Platform::Component::transform();
        // May be null; the helpers below use Transform() instead, which turns that case into an
        // exception.
        return m_transformCache.Get();
    }

    // Not const, like the other getters, because the first read may have to fill the cache.
    glm::vec3 position() { return Transform().Position(); }
    // The other SetPosition overloads, the single-axis setters, the reset and the Add forms all
    // end in this write.
    void SetPosition(const glm::vec3& v) { Transform().SetPosition(v); }
    // Out of line, so this header needs no quaternion header.
    glm::quat rotation();
    void SetRotation(const glm::quat& q);
    glm::vec3 eulerAngles() { return Transform().EulerAngles(); }
    void SetEulerAngles(const glm::vec3& v) { Transform().SetEulerAngles(v); }
    glm::vec3 localPosition() { return Transform().LocalPosition(); }
    void SetLocalPosition(const glm::vec3& v) { Transform().SetLocalPosition(v); }
    glm::vec2 localPositionXY() {
        glm::vec3 p = localPosition();
        return {p.x, p.y};
    }
    // Callers that use the returned value need the full quaternion header themselves, since
    // glm/fwd.hpp only declares the type.
    glm::quat localRotation();
    void SetLocalRotation(const glm::quat& q);
    glm::vec3 localEulerAngles() { return Transform().LocalEulerAngles(); }
    void SetLocalEulerAngles(const glm::vec3& v) { Transform().SetLocalEulerAngles(v); }
    glm::vec3 localScale() { return Transform().LocalScale(); }
    void SetLocalScale(const glm::vec3& v) { Transform().SetLocalScale(v); }

    // World position.
    void ResetPosition() { SetPosition(glm::vec3(0.0f)); }
    void SetPositionX(float x);
    void SetPositionY(float y);
    void SetPositionZ(float z);
    // Goes through the two-float overload, so the current world z is kept rather than set to zero.
    void SetPosition(const glm::vec2& v) { SetPosition(v.x, v.y); }
    void SetPosition(float x, float y);
    void SetPosition(float x, float y, float z) { SetPosition(glm::vec3(x, y, z)); }
    void AddPositionX(float x) { AddPosition(glm::vec3(x, 0, 0)); }
    void AddPositionY(float y) { AddPosition(glm::vec3(0, y, 0)); }
    void AddPositionZ(float z) { AddPosition(glm::vec3(0, 0, z)); }
    // The zero is an increment, so z stays: (1, 2, 5) plus (3, 4) gives (4, 6, 5).
    void AddPosition(const glm::vec2& v) { AddPosition(glm::vec3(v, 0)); }
    void AddPosition(float x, float y) { AddPosition(glm::vec3(x, y, 0)); }
    void AddPosition(const glm::vec3& v) { SetPosition(position() + v); }
    void AddPosition(float x, float y, float z) { AddPosition(glm::vec3(x, y, z)); }

    // Local position.
    void ResetLocalPosition() { SetLocalPosition(glm::vec3(0.0f)); }
    void SetLocalPositionX(float x);
    void SetLocalPositionY(float y);
    void SetLocalPositionZ(float z);
    // Local x of another component's node, read through its own transform now.
    template <class C>
        requires std::derived_from<C, Platform::Component>
    void SetLocalPositionX(C* component) {
        // Checked before either node is read, so a null argument leaves this node unchanged.
        if (!component) throw Platform::NullReferenceException();
        // The float argument selects the plain overload, which keeps this node's own y and z. If C
        // derives from CacheableBehaviour, transform() here is the caching version and fills that
        // component's cache.
        SetLocalPositionX(component->transform()->LocalPosition().x);
    }
    void SetLocalPosition(const glm::vec2& v) { SetLocalPosition(v.x, v.y); }
    void SetLocalPosition(float x, float y);
    void SetLocalPosition(float x, float y, float z) { SetLocalPosition(glm::vec3(x, y, z)); }
    template <class C>
        requires std::derived_from<C, Platform::Component>
    void SetLocalPosition(C* component) {
        if (!component) throw Platform::NullReferenceException();
        // Copies all three local coordinates as numbers. Under different parents, equal local
        // positions can still mean different world positions.
        SetLocalPosition(component->transform()->LocalPosition());
    }
    void AddLocalPositionX(float x) { AddLocalPosition(glm::vec3(x, 0, 0)); }
    void AddLocalPositionY(float y) { AddLocalPosition(glm::vec3(0, y, 0)); }
    void AddLocalPositionZ(float z) { AddLocalPosition(glm::vec3(0, 0, z)); }
    void AddLocalPosition(const glm::vec2& v) { AddLocalPosition(glm::vec3(v, 0)); }
    void AddLocalPosition(float x, float y) { AddLocalPosition(glm::vec3(x, y, 0)); }
    void AddLocalPosition(const glm::vec3& v) { SetLocalPosition(localPosition() + v); }
    void AddLocalPosition(float x, float y, float z) { AddLocalPosition(glm::vec3(x, y, z)); }

    // World Euler angles. The Add forms rotate about the world axis rather than add to the angles.
    void ResetEulerAngles() { SetEulerAngles(glm::vec3(0.0f)); }
    void SetEulerAngleX(float x);
    void SetEulerAngleY(float y);
    void SetEulerAngleZ(float z);
    void SetEulerAngles(float x, float y, float z) { SetEulerAngles(glm::vec3(x, y, z)); }
    // The amount is a turn in degrees, and turns about different axes do not commute: X then Y
    // generally ends in another orientation than Y then X.
    void AddEulerAngleX(float x) { Transform().Rotate(glm::vec3(1, 0, 0), x, Platform::Space::World); }
    void AddEulerAngleY(float y) { Transform().Rotate(glm::vec3(0, 1, 0), y, Platform::Space::World); }
    void AddEulerAngleZ(float z) { Transform().Rotate(glm::vec3(0, 0, 1), z, Platform::Space::World); }

    // Local Euler angles. The Add forms rotate about the node's own axis.
    void ResetLocalEulerAngles() { SetLocalEulerAngles(glm::vec3(0.0f)); }
    void SetLocalEulerAngleX(float x);
    void SetLocalEulerAngleY(float y);
    void SetLocalEulerAngleZ(float z);
    void SetLocalEulerAngles(float x, float y, float z) { SetLocalEulerAngles(glm::vec3(x, y, z)); }
    // Space::Self makes the axis follow the node's current orientation, so earlier turns change
    // the direction this one takes.
    void AddLocalEulerAngleX(float x) { Transform().Rotate(glm::vec3(1, 0, 0), x, Platform::Space::Self); }
    void AddLocalEulerAngleY(float y) { Transform().Rotate(glm::vec3(0, 1, 0), y, Platform::Space::Self); }
    void AddLocalEulerAngleZ(float z) { Transform().Rotate(glm::vec3(0, 0, 1), z, Platform::Space::Self); }

    // Local scale.
    void ResetLocalScale() { SetLocalScale(glm::vec3(1.0f)); }
    void SetLocalScaleX(float x);
    void SetLocalScaleY(float y);
    void SetLocalScaleZ(float z);
    // Keeps the current z scale, as the two-float overload does.
    void SetLocalScale(const glm::vec2& v) { SetLocalScale(v.x, v.y); }
    void SetLocalScale(float x, float y);
    // x and y both; z kept.
    void SetLocalScale(float scale) { SetLocalScale(scale, scale); }
    void SetLocalScale(float x, float y, float z) { SetLocalScale(glm::vec3(x, y, z)); }
    void AddLocalScaleX(float x) { AddLocalScale(glm::vec3(x, 0, 0)); }
    void AddLocalScaleY(float y) { AddLocalScale(glm::vec3(0, y, 0)); }
    void AddLocalScaleZ(float z) { AddLocalScale(glm::vec3(0, 0, z)); }
    void AddLocalScale(const glm::vec2& v) { AddLocalScale(glm::vec3(v, 0)); }
    void AddLocalScale(float x, float y) { AddLocalScale(glm::vec3(x, y, 0)); }
    // Adds to the factors and does not multiply them: a scale of 2 with 0.5 added becomes 2.5, not
    // 1.
    void AddLocalScale(const glm::vec3& v) { SetLocalScale(localScale() + v); }
    void AddLocalScale(float x, float y, float z) { AddLocalScale(glm::vec3(x, y, z)); }

protected:
    // Protected, so the class serves only as a base for other components.
    CacheableBehaviour() = default;

private:
    // The single gate to the node for the helpers above: it hands out a reference, so they need no
    // null checks of their own.
    Platform::Node& Transform() {
        Platform::Node* t = transform();
        if (!t) throw Platform::NullReferenceException();
        return *t;
    }

    // Written only by transform(); other code should go through that method or Transform(), since
    // this stays empty until the first lookup.
    Platform::Ref<Platform::Node> m_transformCache;
};

}  // namespace Sorvel
