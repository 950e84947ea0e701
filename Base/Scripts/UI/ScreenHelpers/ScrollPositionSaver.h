#pragma once

namespace Platform {
class ScrollRect;
}

namespace MyProject {

class IHasNormalizedPosition;

// Keeps where a list was scrolled to, so a menu opened again shows the list where the child left it.
class ScrollPositionSaver final {
public:
    static constexpr float INVALID_VALUE = -1.0f;

    // The vertical position of a vertical list, else the horizontal one.
    void Save(const Platform::ScrollRect& scrollRect);
    void Save(const IHasNormalizedPosition& view);
    void Save(float normalizedPosition) { m_value = normalizedPosition; }
    // Nothing when isReset or nothing was saved; a value pulled past an end comes back as that end.
    void Load(bool isReset, Platform::ScrollRect& scrollRect) const;
    void Load(bool isReset, IHasNormalizedPosition& view) const;

    float Value() const { return m_value; }

private:
    bool HasValue(bool isReset) const;
    float m_value = INVALID_VALUE;
};

}  // namespace MyProject
