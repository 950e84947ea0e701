/*
 * Shows a child's remaining play time by polling the three functions of the bound source. Setup
 * stores them and draws at once; Update then redraws each frame, hiding the panel for an unlimited
 * child or else setting minutes, unit and bar.
 */
#include "Base/Scripts/UI/Player/PlayTimePanel.h"
#include <algorithm>
#include <cmath>
#include <string>
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UICanvasGroupExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PlayTimePanel, PlayTimePanel);

void PlayTimePanel::Setup(Source source) {
    m_playerData = std::move(source);
    Refresh();
}

void PlayTimePanel::Refresh() {
    // Update can run before Setup has bound a child; nothing is drawn or hidden until then.
    if (!m_playerData) return;
    const bool unlimited = m_playerData->isTimeLimitOnceUnlimited();
    if (auto* g = m_base.Get()) Sorvel::CanvasGroupExtensionMethods::SetVisible(g, !unlimited);
    if (auto* g = m_barCanvasGroup.Get()) Sorvel::CanvasGroupExtensionMethods::SetVisible(g, !unlimited);
    if (unlimited) return;

    const float seconds = static_cast<float>(m_playerData->leftPlayTimeSeconds());
    const int limitMinutes = m_playerData->timeLimitOnceMinutes();
    // Rounded up, so 61 seconds read as 2 minutes and 0 shows only when no time is left; negative
    // time also gives 0.
    const int minutes = std::max(0, static_cast<int>(std::ceil(seconds / 60.0f)));
    // The number is written only when it changes, not on each frame.
    if (!m_oldLeftPlayTimeMinutes || *m_oldLeftPlayTimeMinutes != minutes) {
        if (auto* t = m_timeText.Get()) t->SetText(std::to_string(minutes));
    }
    if (auto* t = m_unitText.Get()) t->SetText(MyProjectUtils::GetMinutesUnitText(minutes));
    if (auto* bar = m_bar.Get()) {
        const float limitSeconds = static_cast<float>(limitMinutes) * 60.0f;
        // A zero limit would divide by zero: the bar then shows the time as used up.
        const float used = limitSeconds > 0.0f ? 1.0f - seconds / limitSeconds : 1.0f;
        // With 600 seconds left of 15 minutes the bar stands at 1 - 600/900, about 0.33; more time
        // left than the limit would go below zero and is held at 0.
        bar->SetFillAmount(std::clamp(used, 0.0f, 1.0f));
    }
    m_oldLeftPlayTimeMinutes = minutes;
}

}  // namespace MyProject
