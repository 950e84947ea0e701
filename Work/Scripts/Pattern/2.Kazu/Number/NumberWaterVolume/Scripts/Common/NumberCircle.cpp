/*
 * Writes the pick number into the circle's text; the order screen sets it before colouring the
 * circle and popping it in.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberWaterVolume/Scripts/Common/NumberCircle.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberWaterVolume {

PLATFORM_REGISTER_COMPONENT(NumberCircle, NumberCircle);

void NumberCircle::Setup(const int& number) { Sorvel::TextExtensionMethods::SetText(m_numberText.Get(), number); }

}  // namespace MyProject::NumberWaterVolume
