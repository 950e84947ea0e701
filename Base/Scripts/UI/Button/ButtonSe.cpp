/*
 * Two click handlers that play a sound effect. The first keeps a small button-specific enumeration
 * and converts it to a sound type at each click, while the second passes its stored sound type
 * straight on.
 */
#include "Base/Scripts/UI/Button/ButtonSe.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ButtonSe, ButtonSe);
PLATFORM_REGISTER_COMPONENT(ButtonSe2, ButtonSe2);

SeType ButtonSeTypeExtensionMethods::ToSeType(ButtonSeType self) {
    switch (self) {
        case ButtonSeType::NONE: return SeType::NONE;
        case ButtonSeType::OK: return SeType::CORRECT;
        case ButtonSeType::CANCEL: return SeType::IN_CORRECT;
    }
    // Reached by a value that matches no case, such as 3 cast to the enumeration.
    throw Platform::ArgumentOutOfRangeException("self");
}

void ButtonSe::OnPointerClick(Platform::PointerEventData&) {
    SeTypeExtensionMethods::Play(ButtonSeTypeExtensionMethods::ToSeType(m_seType));
}

void ButtonSe2::OnPointerClick(Platform::PointerEventData&) { SeTypeExtensionMethods::Play(m_seType); }

}  // namespace MyProject
