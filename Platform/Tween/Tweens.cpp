/*
 * Builds tweens for node, rect, color and callback-driven values. Most factories wrap a plugin
 * that reads and writes one property and hand it, with an end value and a duration, to the
 * manager, which returns the handle. Values of all types travel as a vec4: a plugin packs in Get
 * and unpacks in Set, and a single axis or alpha rides in x. The factories never read the start
 * value themselves; plugins supply it through Get, may rework it in Startup, and write through Set
 * or their own Apply. Object-based factories return an empty Tween for a null object, before the
 * manager is asked for.
 */
#include "Platform/Tween/Tweens.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Tween/TweenEntry.h"
#include "Platform/Tween/TweenManager.h"

namespace Platform {

namespace {

// Unused components are filled with 0, so the difference between two packed values is 0 there as
// well. Color is the one type that uses all four.
glm::vec4 V4(float v) { return {v, 0, 0, 0}; }
glm::vec4 V4(glm::vec2 v) { return {v.x, v.y, 0, 0}; }
glm::vec4 V4(glm::vec3 v) { return {v.x, v.y, v.z, 0}; }
glm::vec4 V4(Color c) { return c.ToVec4(); }

// The primary template has no body, so a type without a specialization below fails to build
// instead of being converted wrongly. Each specialization undoes the V4 overload of its type.
template <class T> T FromV4(const glm::vec4& v);
template <> float FromV4<float>(const glm::vec4& v) { return v.x; }
template <> glm::vec2 FromV4<glm::vec2>(const glm::vec4& v) { return {v.x, v.y}; }
template <> glm::vec3 FromV4<glm::vec3>(const glm::vec4& v) { return {v.x, v.y, v.z}; }
template <> Color FromV4<Color>(const glm::vec4& v) { return Color::FromVec4(v); }

// Writes either the whole vector (axis < 0) or one component, keeping the others as they are now.
glm::vec4 PickAxis(const glm::vec3& v, int axis) { return axis < 0 ? V4(v) : V4(v[axis]); }
// A single-axis value is in v.x whichever axis it is for. With current (3, 4, 5), axis 1 and v.x =
// 9 the result is (3, 9, 5); with a negative axis current is ignored.
glm::vec3 PutAxis(glm::vec3 current, const glm::vec4& v, int axis) {
    if (axis < 0) return {v.x, v.y, v.z};
    current[axis] = v.x;
    return current;
}

// Moves a node in world or local space. Both Get and Set look the node up again through the Ref,
// so once it is gone Get yields zeros and Set does nothing.
class PositionPlugin final : public TweenPlugin {
public:
    PositionPlugin(Node* n, bool world, int axis) : m_node(n), m_world(world), m_axis(axis) {}
    glm::vec4 Get() override {
        Node* n = m_node.Get();
        if (!n) return {};
        return PickAxis(m_world ? n->Position() : n->LocalPosition(), m_axis);
    }
    void Set(const glm::vec4& v) override {
        Node* n = m_node.Get();
        if (!n) return;
        // For one axis the position is read afresh on each write, so tweens on X and Y of the same
        // node can run together without undoing each other. A whole-vector tween overwrites all
        // three, so the read is skipped.
        if (m_world) n->SetPosition(PutAxis(m_axis < 0 ? glm::vec3() : n->Position(), v, m_axis));
        else n->SetLocalPosition(PutAxis(m_axis < 0 ? glm::vec3() : n->LocalPosition(), v, m_axis));
    }

private:
    Ref<Node> m_node;
    bool m_world;
    // Below 0 means the whole vector; otherwise 0, 1 or 2, used directly as an index into a vec3.
    int m_axis;
};

class ScalePlugin final : public TweenPlugin {
public:
    ScalePlugin(Node* n, int axis) : m_node(n), m_axis(axis) {}
    glm::vec4 Get() override {
        Node* n = m_node.Get();
        return n ? PickAxis(n->LocalScale(), m_axis) : glm::vec4();
    }
    void Set(const glm::vec4& v) override {
        // The other two axes are taken from the node's present scale, so separate axis tweens can
        // overlap here too.
        if (Node* n = m_node.Get()) n->SetLocalScale(PutAxis(n->LocalScale(), v, m_axis));
    }

private:
    Ref<Node> m_node;
    int m_axis;
};

// Tweens rotation as Euler angles in degrees and converts to a quaternion only when writing. The
// mode decides what the tweened value means: a target orientation, or a turn added to the rotation
// held when the tween started up.
class RotationPlugin final : public TweenPlugin {
public:
    RotationPlugin(Node* n, bool world, RotateMode mode, glm::vec3 endValue)
        : m_node(n), m_world(world), m_mode(mode), m_add(endValue) {}
    glm::vec4 Get() override {
        Node* n = m_node.Get();
        if (!n) return {};
        return V4(m_world ? n->EulerAngles() : n->LocalEulerAngles());
    }
    // Rewrites the entry's range to suit the mode. The Fast case starts from e.start and e.change,
    // so both must be filled in before this runs.
    void Startup(TweenEntry& e) override {
        switch (m_mode) {
            case RotateMode::Fast:
                // The short way round on each axis.
                for (int i = 0; i < 3; ++i) {
                    // fmod drops whole turns but keeps the sign; the two tests then fold the rest
                    // into -180 to 180. From 350 to 10 the change is -340, which becomes 20, so
                    // the node turns 20 degrees forward rather than 340 back. A change of exactly
                    // 180 or -180 keeps its direction.
                    float d = std::fmod(e.change[i], 360.0f);
                    if (d > 180.0f) d -= 360.0f;
                    if (d < -180.0f) d += 360.0f;
                    e.change[i] = d;
                }
                // Keeps the end in step with the folded change. In the 350 to 10 example it
                // becomes 370, which is the same orientation as 10.
                e.end = e.start + e.change;
                break;
            // The change stays as it is, so going from 0 to 720 makes two full turns.
            case RotateMode::FastBeyond360: break;
            case RotateMode::WorldAxisAdd:
            case RotateMode::LocalAxisAdd:
                // The rotation is captured once because Set puts the whole turn so far onto it at
                // each write. Composing with the current rotation instead would add up the earlier
                // writes.
                if (Node* n = m_node.Get()) m_base = m_world ? n->Rotation() : n->LocalRotation();
                // From here on the tweened value is an offset running from 0 to m_add, so the
                // angles read by Get are no longer used as the start.
                e.start = glm::vec4(0);
                e.end = V4(m_add);
                e.change = e.end;
                break;
        }
    }
    void Set(const glm::vec4& v) override {
        Node* n = m_node.Get();
        if (!n) return;
        glm::vec3 euler(v.x, v.y, v.z);
        glm::quat q;
        // The order picks the axes. With the added turn on the left, the base is applied first and
        // the turn goes about the fixed axes (the parent's when m_world is false); on the right,
        // it goes about the node's own axes as they stood in m_base.
        if (m_mode == RotateMode::WorldAxisAdd) q = EulerToQuat(euler) * m_base;
        else if (m_mode == RotateMode::LocalAxisAdd) q = m_base * EulerToQuat(euler);
        else q = EulerToQuat(euler);
        if (m_world) n->SetRotation(q);
        else n->SetLocalRotation(q);
    }

private:
    Ref<Node> m_node;
    bool m_world;
    RotateMode m_mode;
    glm::vec3 m_add;
    // Identity until Startup captures the real rotation; used only by the two add modes.
    glm::quat m_base{1, 0, 0, 0};
};

class RectPlugin final : public TweenPlugin {
public:
    enum class Field { AnchoredPosition, SizeDelta };
    RectPlugin(RectTransform* r, Field field, int axis) : m_rect(r), m_field(field), m_axis(axis) {}
    glm::vec4 Get() override {
        RectTransform* r = m_rect.Get();
        if (!r) return {};
        glm::vec2 v = m_field == Field::AnchoredPosition ? r->anchoredPosition() : r->sizeDelta();
        return m_axis < 0 ? V4(v) : V4(v[m_axis]);
    }
    void Set(const glm::vec4& value) override {
        RectTransform* r = m_rect.Get();
        if (!r) return;
        // Starts from the current value so that a single-axis write leaves the other component
        // alone.
        glm::vec2 v = m_field == Field::AnchoredPosition ? r->anchoredPosition() : r->sizeDelta();
        if (m_axis < 0) v = {value.x, value.y};
        else v[m_axis] = value.x;
        if (m_field == Field::AnchoredPosition) r->SetAnchoredPosition(v);
        else r->SetSizeDelta(v);
    }

private:
    Ref<RectTransform> m_rect;
    Field m_field;
    // Below 0 for both components, otherwise 0 or 1, since it indexes a vec2.
    int m_axis;
};

// Tweens a whole color or just its alpha. A target that is also an Object is reached through the
// Ref; any other is held by a plain pointer, so its owner must keep it alive for as long as the
// tween may run.
class ColorPlugin final : public TweenPlugin {
public:
    ColorPlugin(IColorTarget* target, bool alphaOnly) : m_ref(target), m_alphaOnly(alphaOnly) {
        // Targets outside the engine's object model have no liveness to watch.
        if (!dynamic_cast<Object*>(target)) m_unwatched = target;
    }
    glm::vec4 Get() override {
        IColorTarget* t = Target();
        if (!t) return {};
        Color c = t->GetColor();
        return m_alphaOnly ? V4(c.a) : V4(c);
    }
    void Set(const glm::vec4& v) override {
        IColorTarget* t = Target();
        if (!t) return;
        // Takes red, green and blue from the target at each write, so a fade keeps up with color
        // changes made elsewhere. A whole-color tween writes alpha too, so when both run on one
        // target the later write decides the alpha.
        if (m_alphaOnly) t->SetColor(t->GetColor().WithAlpha(v.x));
        else t->SetColor(Color::FromVec4(v));
    }

private:
    IColorTarget* Target() const { return m_unwatched ? m_unwatched : m_ref.Get(); }
    Ref<IColorTarget> m_ref;
    // Set only for targets that are not Objects, and then used in place of m_ref.
    IColorTarget* m_unwatched = nullptr;
    bool m_alphaOnly;
};

// Tweens a value reached through caller functions. An empty getter reads as zeros and an empty
// setter is skipped, because calling an empty std::function throws.
template <class T>
class AccessorPlugin final : public TweenPlugin {
public:
    AccessorPlugin(std::function<T()> getter, std::function<void(T)> setter) : m_get(std::move(getter)), m_set(std::move(setter)) {}
    glm::vec4 Get() override { return m_get ? V4(m_get()) : glm::vec4(); }
    void Set(const glm::vec4& v) override {
        if (m_set) m_set(FromV4<T>(v));
    }

private:
    std::function<T()> m_get;
    std::function<void(T)> m_set;
};

// Tweens a bare number that belongs to no object. Get returns the same starting number however
// often it is asked, so progress exists only in what the callback receives.
class VirtualPlugin final : public TweenPlugin {
public:
    VirtualPlugin(float from, std::function<void(float)> f) : m_from(from), m_f(std::move(f)) {}
    glm::vec4 Get() override { return V4(m_from); }
    void Set(const glm::vec4& v) override {
        if (m_f) m_f(v.x);
    }

private:
    float m_from;
    std::function<void(float)> m_f;
};

// Punch and shake move a node property around the value it had at start and end back on it.
enum class NodeProperty { LocalPosition, Scale };

glm::vec3 ReadProperty(Node* n, NodeProperty p) { return p == NodeProperty::LocalPosition ? n->LocalPosition() : n->LocalScale(); }
void WriteProperty(Node* n, NodeProperty p, const glm::vec3& v) {
    if (p == NodeProperty::LocalPosition) n->SetLocalPosition(v);
    else n->SetLocalScale(v);
}

// Swings a property along one direction and lets the swing die out. It computes its own offsets in
// Apply and ignores the entry's end value.
class PunchPlugin final : public TweenPlugin {
public:
    PunchPlugin(Node* n, NodeProperty p, glm::vec3 punch, int vibrato, float elasticity)
        : m_node(n), m_property(p), m_punch(punch), m_vibrato(std::max(1, vibrato)), m_elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}
    glm::vec4 Get() override {
        Node* n = m_node.Get();
        return n ? V4(ReadProperty(n, m_property)) : glm::vec4();
    }
    void Set(const glm::vec4& v) override {
        if (Node* n = m_node.Get()) WriteProperty(n, m_property, {v.x, v.y, v.z});
    }
    void Apply(const TweenEntry& e, float eased, int /*loops*/) override {
        // An ease may overshoot; past 1 the fading factor below would turn negative and the swing
        // would grow again.
        float t = std::clamp(eased, 0.0f, 1.0f);
        // Gives m_vibrato half waves over the tween, alternately forward and backward. With
        // vibrato 10 and elasticity 0.5, t = 0.05 gives 1 and an offset of 0.95 of the punch; t =
        // 0.15 gives -1, halved to -0.5, and an offset of -0.425.
        float swing = std::sin(t * std::numbers::pi_v<float> * static_cast<float>(m_vibrato));
        if (swing < 0) swing *= m_elasticity;
        glm::vec3 origin(e.start.x, e.start.y, e.start.z);
        // Offsets are taken from the start value, not the current one, so they do not accumulate.
        // At t = 1 the factor is 0 and the property lands on its start value.
        glm::vec3 v = origin + m_punch * (swing * (1.0f - t));
        Set(V4(v));
    }

private:
    Ref<Node> m_node;
    NodeProperty m_property;
    glm::vec3 m_punch;
    int m_vibrato;
    float m_elasticity;
};

// Moves a property along a zigzag of offsets worked out in the constructor. Since the path is
// stored, the same progress gives the same offset, also when the tween is replayed or moved
// backward.
class ShakePlugin final : public TweenPlugin {
public:
    ShakePlugin(Node* n, NodeProperty p, float duration, glm::vec3 strength, int vibrato, float randomness, bool fadeOut, uint32_t seed)
        : m_node(n), m_property(p) {
        // The path is fixed up front: points in turn on roughly opposite sides, the last back at 0.
        int count = std::max(2, static_cast<int>(std::lround(std::max(1, vibrato) * duration)));
        // Unsigned arithmetic wraps by definition, so a given seed produces the same path each
        // time.
        uint32_t state = seed * 2654435761u + 1u;
        auto random01 = [&state] {
            state = state * 1664525u + 1013904223u;
            // The top 24 bits divided by 2^24 give a value from 0 up to but not including 1, and
            // 24 bits fit a float exactly.
            return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
        };
        constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;
        float angle = random01() * 360.0f;
        // count is the number of segments, so there are count + 1 points. Vibrato 10 over 0.5
        // seconds gives 5 segments and 6 points, the first and last at zero. The minimum of 2
        // leaves at least one point away from zero.
        m_points.push_back(glm::vec3(0));
        for (int i = 1; i < count; ++i) {
            // With 5 segments the strength falls from 0.8 at the first outer point to 0.2 at the
            // fourth. The cast keeps this from being an integer division, which would give 0 for
            // each i.
            float fade = fadeOut ? 1.0f - static_cast<float>(i) / count : 1.0f;
            m_points.push_back(glm::vec3(std::cos(angle * kDeg) * strength.x, std::sin(angle * kDeg) * strength.y, 0) * fade);
            // randomness is in degrees to either side of a half turn: 0 flips exactly to the
            // opposite side, 90 turns by 90 to 270.
            angle += 180.0f + (random01() * 2.0f - 1.0f) * randomness;
        }
        m_points.push_back(glm::vec3(0));
    }
    glm::vec4 Get() override {
        Node* n = m_node.Get();
        return n ? V4(ReadProperty(n, m_property)) : glm::vec4();
    }
    void Set(const glm::vec4& v) override {
        if (Node* n = m_node.Get()) WriteProperty(n, m_property, {v.x, v.y, v.z});
    }
    void Apply(const TweenEntry& e, float eased, int /*loops*/) override {
        float x = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(m_points.size() - 1);
        // Capped so that i + 1 stays inside the list. With 6 points, progress 0.5 gives x = 2.5,
        // halfway between points 2 and 3; progress 1 gives x = 5, which is held at i = 4 with f =
        // 1 and so lands on the last point.
        size_t i = std::min(static_cast<size_t>(x), m_points.size() - 2);
        float f = x - static_cast<float>(i);
        glm::vec3 offset = m_points[i] + (m_points[i + 1] - m_points[i]) * f;
        Set(V4(glm::vec3(e.start.x, e.start.y, e.start.z) + offset));
    }

private:
    Ref<Node> m_node;
    NodeProperty m_property;
    std::vector<glm::vec3> m_points;
};

// The one route from a plugin to a handle. target is the object that the by-target controls look
// for, and is null for tweens that belong to none.
Tween Make(std::unique_ptr<TweenPlugin> plugin, const glm::vec4& end, float duration, Object* target) {
    return Tween(TweenManager::Get().CreateTweener(std::move(plugin), end, duration, target));
}

Tween Move(Node* node, glm::vec4 end, float duration, bool world, int axis) {
    if (!node) return {};
    return Make(std::make_unique<PositionPlugin>(node, world, axis), end, duration, node);
}

Tween Scale(Node* node, glm::vec4 end, float duration, int axis) {
    if (!node) return {};
    return Make(std::make_unique<ScalePlugin>(node, axis), end, duration, node);
}

Tween Rotate(Node* node, glm::vec3 end, float duration, bool world, RotateMode mode) {
    if (!node) return {};
    // The end value goes in twice: to the manager for the orientation modes, and to the plugin,
    // which restores it as the offset in the add modes.
    return Make(std::make_unique<RotationPlugin>(node, world, mode, end), V4(end), duration, node);
}

Tween RectTween(RectTransform* rect, RectPlugin::Field field, glm::vec4 end, float duration, int axis) {
    if (!rect) return {};
    return Make(std::make_unique<RectPlugin>(rect, field, axis), end, duration, rect);
}

// Punch and shake shape their own motion over time, so they replace the manager's default ease; a
// curved one would space the swings unevenly.
Tween Linearly(Tween t) { return t.SetEase(Ease::Linear); }

// Raised for each shake made, of position or scale, so shakes started together follow different
// paths. It is a plain counter without locking, so shakes must not be made from several threads at
// once.
uint32_t g_shakeSeed = 0;

Tween Shake(Node* node, NodeProperty property, float duration, glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    if (!node) return {};
    auto plugin = std::make_unique<ShakePlugin>(node, property, duration, strength, vibrato, randomness, fadeOut, ++g_shakeSeed);
    // The zero end value is only a filler, because Apply works from e.start and the stored path.
    // The same holds for Punch.
    return Linearly(Make(std::move(plugin), glm::vec4(0), duration, node));
}

Tween Punch(Node* node, NodeProperty property, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    if (!node) return {};
    return Linearly(Make(std::make_unique<PunchPlugin>(node, property, punch, vibrato, elasticity), glm::vec4(0), duration, node));
}

template <class T>
Tween Accessor(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    return Make(std::make_unique<AccessorPlugin<T>>(std::move(getter), std::move(setter)), V4(end), duration, nullptr);
}

}  // namespace

// The bool selects world space and the last argument the axis, with -1 for all three.
Tween DOMove(Node* node, glm::vec3 endValue, float duration) { return Move(node, V4(endValue), duration, true, -1); }
Tween DOMoveX(Node* node, float endValue, float duration) { return Move(node, V4(endValue), duration, true, 0); }
Tween DOMoveY(Node* node, float endValue, float duration) { return Move(node, V4(endValue), duration, true, 1); }
Tween DOMoveZ(Node* node, float endValue, float duration) { return Move(node, V4(endValue), duration, true, 2); }
Tween DOLocalMove(Node* node, glm::vec3 endValue, float duration) { return Move(node, V4(endValue), duration, false, -1); }
Tween DOLocalMoveX(Node* node, float endValue, float duration) { return Move(node, V4(endValue), duration, false, 0); }
Tween DOLocalMoveY(Node* node, float endValue, float duration) { return Move(node, V4(endValue), duration, false, 1); }
Tween DOLocalMoveZ(Node* node, float endValue, float duration) { return Move(node, V4(endValue), duration, false, 2); }

// In the add modes endValue is the amount to turn by, not the angles to arrive at.
Tween DORotate(Node* node, glm::vec3 endValue, float duration, RotateMode mode) { return Rotate(node, endValue, duration, true, mode); }
Tween DOLocalRotate(Node* node, glm::vec3 endValue, float duration, RotateMode mode) { return Rotate(node, endValue, duration, false, mode); }
// X and Y are given as 0, not left out: in the Fast modes those angles are tweened to 0 as well,
// while in the add modes only the turn about Z remains.
Tween DOLocalRotateZ(Node* node, float endZ, float duration, RotateMode mode) {
    return Rotate(node, glm::vec3(0, 0, endZ), duration, false, mode);
}

Tween DOScale(Node* node, glm::vec3 endValue, float duration) { return Scale(node, V4(endValue), duration, -1); }
Tween DOScale(Node* node, float endValue, float duration) { return Scale(node, V4(glm::vec3(endValue)), duration, -1); }
Tween DOScaleX(Node* node, float endValue, float duration) { return Scale(node, V4(endValue), duration, 0); }
Tween DOScaleY(Node* node, float endValue, float duration) { return Scale(node, V4(endValue), duration, 1); }
Tween DOScaleZ(Node* node, float endValue, float duration) { return Scale(node, V4(endValue), duration, 2); }

Tween DOAnchorPos(RectTransform* rect, glm::vec2 endValue, float duration) {
    return RectTween(rect, RectPlugin::Field::AnchoredPosition, V4(endValue), duration, -1);
}
Tween DOAnchorPosX(RectTransform* rect, float endValue, float duration) {
    return RectTween(rect, RectPlugin::Field::AnchoredPosition, V4(endValue), duration, 0);
}
Tween DOAnchorPosY(RectTransform* rect, float endValue, float duration) {
    return RectTween(rect, RectPlugin::Field::AnchoredPosition, V4(endValue), duration, 1);
}
Tween DOSizeDelta(RectTransform* rect, glm::vec2 endValue, float duration) {
    return RectTween(rect, RectPlugin::Field::SizeDelta, V4(endValue), duration, -1);
}

Tween DOColor(IColorTarget* target, Color endValue, float duration) {
    if (!target) return {};
    // The cast gives null for a target that is not an Object, so such a tween is made without a
    // target and is controlled through its handle.
    return Make(std::make_unique<ColorPlugin>(target, false), V4(endValue), duration, dynamic_cast<Object*>(target));
}
Tween DOFade(IColorTarget* target, float endAlpha, float duration) {
    if (!target) return {};
    return Make(std::make_unique<ColorPlugin>(target, true), V4(endAlpha), duration, dynamic_cast<Object*>(target));
}

Tween DOPunchPosition(Node* node, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(node, NodeProperty::LocalPosition, punch, duration, vibrato, elasticity);
}
Tween DOPunchScale(Node* node, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(node, NodeProperty::Scale, punch, duration, vibrato, elasticity);
}
Tween DOShakePosition(Node* node, float duration, glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(node, NodeProperty::LocalPosition, duration, strength, vibrato, randomness, fadeOut);
}
Tween DOShakePosition(Node* node, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(node, NodeProperty::LocalPosition, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}
Tween DOShakeScale(Node* node, float duration, glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(node, NodeProperty::Scale, duration, strength, vibrato, randomness, fadeOut);
}
Tween DOShakeScale(Node* node, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(node, NodeProperty::Scale, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

// These overloads attach no target object, so whatever the two functions capture must stay valid
// for as long as the tween lives.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    return Accessor<float>(std::move(getter), std::move(setter), endValue, duration);
}
Tween To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 endValue, float duration) {
    return Accessor<glm::vec2>(std::move(getter), std::move(setter), endValue, duration);
}
Tween To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 endValue, float duration) {
    return Accessor<glm::vec3>(std::move(getter), std::move(setter), endValue, duration);
}
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration) {
    return Accessor<Color>(std::move(getter), std::move(setter), endValue, duration);
}

namespace Virtual {
Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    return Make(std::make_unique<VirtualPlugin>(from, std::move(onUpdate)), V4(to), duration, nullptr);
}

// A tween without a plugin serves as the timer: its duration is the delay, and its completion runs
// the callback.
Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    Tween t(TweenManager::Get().CreateTweener(nullptr, glm::vec4(0), delay, nullptr));
    return t.SetEase(Ease::Linear).SetUpdate(ignoreTimeScale).OnComplete(std::move(callback));
}
}  // namespace Virtual

// Null acts on nothing and returns 0 without making a manager, even though the To and Virtual
// tweens are themselves made with a null target.
int DOKillTarget(const Object* target, bool complete) { return target ? TweenManager::Get().KillTarget(target, complete) : 0; }
int DOCompleteTarget(const Object* target, bool withCallbacks) {
    return target ? TweenManager::Get().CompleteTarget(target, withCallbacks) : 0;
}
int DOPauseTarget(const Object* target) { return target ? TweenManager::Get().PauseTarget(target) : 0; }
int DOPlayTarget(const Object* target) { return target ? TweenManager::Get().PlayTarget(target) : 0; }

}  // namespace Platform
