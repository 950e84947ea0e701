#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageButtonLine.h"

#include <cmath>

#include <glm/glm.hpp>

#include "Base/Scripts/System/Data/ThemeWorkStageData.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::ThemeWorkStageSelect {

PLATFORM_REGISTER_COMPONENT(ThemeWorkStageButtonLine, ThemeWorkStageSelectThemeWorkStageButtonLine);

void ThemeWorkStageButtonLine::Setup(const ThemeWorkStageData& themeWorkStageData) { GetNode()->SetActive(themeWorkStageData.IsDrawLine()); }

void ThemeWorkStageButtonLine::Rebuild() {
    auto* from = m_from.Get();
    auto* to = m_to.Get();
    auto* rect = GetNode()->GetComponent<Platform::RectTransform>();
    if (!from || !to || !rect) return;
    // The ends and the bar share one parent (the map content), so anchored positions compare directly.
    const glm::vec2 a = from->anchoredPosition();
    const glm::vec2 b = to->anchoredPosition();
    const glm::vec2 d = b - a;
    // Pinned at its start, so a shorter bar is the first part of the path.
    rect->SetPivot({0.0f, 0.5f});
    rect->SetAnchoredPosition(a);
    rect->SetSizeDelta(glm::vec2(glm::length(d), m_thickness));
    GetNode()->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, glm::degrees(std::atan2(d.y, d.x))));
}

}  // namespace MyProject::ThemeWorkStageSelect
