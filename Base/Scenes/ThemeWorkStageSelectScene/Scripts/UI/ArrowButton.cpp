/*
 * Decides every frame whether a page arrow can be used, from the scroll position, the page index
 * and the caller's own condition, and switches its button, image and extra nodes together. Until
 * Setup has run, the arrow stays off.
 */
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ArrowButton.h"

#include <utility>

#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/ThemeWorkStageSelectSceneUtils.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ScrollRect.h"

namespace MyProject::ThemeWorkStageSelect {

PLATFORM_REGISTER_COMPONENT(ArrowButton, ThemeWorkStageSelectArrowButton);

void ArrowButton::Setup(Sorvel::Selectable<int>* selectedPageIndex, std::function<bool()> onCanClick, std::function<void()> onClick) {
    m_isSetup = true;
    // Kept as a plain pointer and read every frame, so the selectable must outlive this
    // component's updates.
    m_selectedPageIndex = selectedPageIndex;
    m_onCanClick = std::move(onCanClick);
    if (auto* button = m_button.Get()) button->SetOnClick(std::move(onClick));
    // Brings the arrow up to date now instead of leaving its old look until the next frame.
    Update();
}

void ArrowButton::Update() {
    bool isActive = false;
    auto* scroll = m_scrollRect.Get();
    if (m_isSetup && scroll && m_selectedPageIndex) {
        const float p = scroll->horizontalNormalizedPosition();
        const int page = m_selectedPageIndex->Value();
        const bool canClick = m_onCanClick && m_onCanClick();
        // Pages count from 0, so the right arrow stops before the last: with three pages it works
        // on 0 and 1, the left one on 1 and 2.
        if (m_isRight) {
            isActive = p >= 0.9999f && page <= ThemeWorkStageSelectSceneUtils::PAGE_COUNT - 2 && canClick;
        } else {
            isActive = p <= 0.0001f && page >= 1 && canClick;
        }
    }
    m_isActive = isActive;
    // Off means neither seen nor tapped.
    if (auto* button = m_button.Get()) button->SetEnabled(isActive);
    if (auto* image = m_image.Get()) image->SetEnabled(isActive);
    for (const auto& look : m_looks)
        if (auto* node = look.Get(); node && node->ActiveSelf() != isActive) node->SetActive(isActive);
}

}  // namespace MyProject::ThemeWorkStageSelect
