#pragma once
#include "Platform/Core/Component.h"
#include "Platform/UI/Graphic.h"

namespace Platform {

// Group settings for a UI subtree: alpha multiplies every graphic below, interactable gates the
// selectables, blocksRaycasts=false lets pointers pass through. ignoreParentGroups stops the groups
// above from taking part.
class CanvasGroup final : public Component, public ICanvasRaycastFilter, public IColorTarget {
public:
    float alpha() const { return m_alpha; }
    void SetAlpha(float value);
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool value) { m_interactable = value; }
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { m_blocksRaycasts = value; }
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { m_ignoreParentGroups = value; }

    bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) override;
    // Colour access reads and writes only the alpha, so colour fades drive the group.
    Color GetColor() const override { return Color(1, 1, 1, m_alpha); }
    void SetColor(const Color& c) override { SetAlpha(c.a); }

    // Alpha of everything at node after the groups at and above it.
    static float InheritedAlpha(const Node* node);
    // Whether the groups at and above node allow interaction.
    static bool GroupsAllowInteraction(const Node* node);

    void VisitFields(FieldVisitor& visitor) override;

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace Platform
