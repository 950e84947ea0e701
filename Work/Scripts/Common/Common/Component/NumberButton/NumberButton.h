#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDotLayout.h"

namespace Platform {
class Component;
}  // namespace Platform

namespace MyProject {


// A numeral as an answer button, with an optional block of as many dots.
class NumberButton final : public Sorvel::CacheableBehaviour, public ISetupWithButton<int> {
public:
    void Setup(const int& number, std::function<void()> onClick) override;
    // The kanji numeral (1 to 10); the dots still count.
    void SetupKanji(int number, std::function<void()> onClick);
    Platform::TextBase* NumberText() const { return m_numberText.Get(); }
    NumberDotLayout* DotLayout() const { return m_numberDotLayout.Get(); }

private:
    void Show(const std::string& text, int number, std::function<void()> onClick);

    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::TextBase> m_numberText;
    Platform::Ref<NumberDotLayout> m_numberDotLayout;
    PLATFORM_FIELDS(NumberButton, m_button, m_numberText, m_numberDotLayout)
};

// The strong colours of number buttons.
namespace NumberButtonColors {
// RED, GREEN, BLUE, ORANGE, YELLOW_GREEN, AQUA, PURPLE, PINK.
std::vector<Platform::Color> COLORS();
// count different colours in random order; at most eight.
std::vector<Platform::Color> Get(int count);
}  // namespace NumberButtonColors

// Distinct strong colours at random through the colour markers (SetColor2). More than eight
// targets run past the colours: std::out_of_range.
namespace NumberButtonExtensionMethods {
// The target's first active colour marker takes the colour; the texts and the other markers on the
// target (a numeral, its dots), but not on a button inside it, turn white or black, whichever reads
// better on it.
void Paint(const Platform::Component* target, const Platform::Color& color);
// White or black, whichever reads better on the colour.
Platform::Color LabelColorOn(const Platform::Color& color);
void SetColorAtRandom(const std::vector<const Platform::Component*>& targets);
void SetColorAtRandom(const Platform::Component* target);
// Every marker below each target, hidden ones too.
void SetColorAllAtRandom(const std::vector<const Platform::Component*>& targets);
void SetColorAtRandomIf(const std::vector<const Platform::Component*>& targets, bool condition);
}  // namespace NumberButtonExtensionMethods

}  // namespace MyProject
