/*
 * Switches the stamp between its off and on looks and remembers which one holds. Setup sets the
 * look together with the click handler, while Show only turns the stamp on and keeps the handler,
 * so Setup has to come before it.
 */
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageStamp.h"

#include <utility>

#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::ThemeWorkStageSelect {

PLATFORM_REGISTER_COMPONENT(ThemeWorkStageStamp, ThemeWorkStageSelectThemeWorkStageStamp);

void ThemeWorkStageStamp::Setup(bool isOn, std::function<void()> onClick) {
    m_isOn = isOn;
    if (auto* off = m_offBase.Get()) off->SetActive(!isOn);
    if (auto* on = m_onBase.Get()) on->SetActive(isOn);
    if (auto* button = m_onButton.Get()) button->SetOnClick(std::move(onClick));
}

void ThemeWorkStageStamp::Show() {
    m_isOn = true;
    if (auto* off = m_offBase.Get()) off->SetActive(false);
    if (auto* on = m_onBase.Get()) on->SetActive(true);
}

}  // namespace MyProject::ThemeWorkStageSelect
