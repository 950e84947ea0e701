#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include <array>
#include <string>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDotLayout.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Utils/KanjiNumeral.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberButton, NumberButton);

void NumberButton::Show(const std::string& text, int number, std::function<void()> onClick) {
    m_button->SetOnClick(std::move(onClick));
    m_numberText->SetText(text);
    NumberDotLayoutExtensionMethods::SetupIfNotNull(m_numberDotLayout.Get(), number);
}

void NumberButton::Setup(const int& number, std::function<void()> onClick) { Show(std::to_string(number), number, std::move(onClick)); }

void NumberButton::SetupKanji(int number, std::function<void()> onClick) { Show(KanjiNumeral::Of(number), number, std::move(onClick)); }

namespace NumberButtonColors {

// Read from the colour table on each call, so a test's own table is the one used.
std::vector<Platform::Color> COLORS() {
    constexpr std::array types{CommonSpriteColorType::RED,    CommonSpriteColorType::GREEN, CommonSpriteColorType::BLUE,
                               CommonSpriteColorType::ORANGE, CommonSpriteColorType::YELLOW_GREEN, CommonSpriteColorType::AQUA,
                               CommonSpriteColorType::PURPLE, CommonSpriteColorType::PINK};
    return CommonSpriteColorTypeExtensionMethods::GetStrongColors(types);
}

std::vector<Platform::Color> Get(int count) { return Sorvel::EnumerableExtensionMethods::RandomElements(COLORS(), count); }

}  // namespace NumberButtonColors

namespace NumberButtonExtensionMethods {

void SetColorAtRandom(const std::vector<const Platform::Component*>& targets) {
    SetColorComponentExtensionMethods::SetColor2(targets, NumberButtonColors::Get(static_cast<int>(targets.size())));
}

void SetColorAtRandom(const Platform::Component* target) {
    SetColorComponentExtensionMethods::SetColor2(target, Sorvel::EnumerableExtensionMethods::ElementAtRandom(NumberButtonColors::COLORS()));
}

void SetColorAllAtRandom(const std::vector<const Platform::Component*>& targets) {
    SetColorComponentExtensionMethods::SetColor2All(targets, NumberButtonColors::Get(static_cast<int>(targets.size())));
}

void SetColorAtRandomIf(const std::vector<const Platform::Component*>& targets, bool condition) {
    if (condition) SetColorAtRandom(targets);
}

}  // namespace NumberButtonExtensionMethods

}  // namespace MyProject
