#pragma once
#include <initializer_list>
#include <vector>

namespace Platform {

// One key of a curve: value at a time, with the slopes arriving (in) and leaving (out).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float in, float out) : time(time_), value(value_), inTangent(in), outTangent(out) {}
};

// What a curve reads before its first key or after its last.
enum class CurveWrapMode { Clamp, Loop, PingPong };

// A curve through keyframes, cubic Hermite between neighbouring keys. An infinite tangent makes a step.
// Used as a custom tween ease and by works that animate along hand-made curves.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line (both tangents the slope) and an S-curve (flat tangents) between two keys.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    // Inserts in time order; a key at the time of an existing one replaces it. Returns its index.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void RemoveKey(int index);
    void MoveKey(int index, const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return m_keys; }
    int length() const { return static_cast<int>(m_keys.size()); }
    const Keyframe& operator[](int index) const { return m_keys[index]; }
    // Time of the first and last key (0 when empty).
    float StartTime() const { return m_keys.empty() ? 0.0f : m_keys.front().time; }
    float EndTime() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }

    CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
    CurveWrapMode postWrapMode = CurveWrapMode::Clamp;

private:
    void Sort();
    float WrapTime(float time) const;
    std::vector<Keyframe> m_keys;
};

}  // namespace Platform
