/*
 * Fills number buttons and colours them from a fixed set of strong colours. Both setup methods go
 * through Show, which differs only in the text it is given; the dots take the plain number.
 * Colouring is separate from setup: a colour is drawn at random, Paint puts it on the target's
 * face marker, and LabelColorOn picks white or black for what lies on that face.
 * SetColorAllAtRandom bypasses Paint and hands its colours straight to the markers.
 */
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include <array>
#include <string>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDotLayout.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSearch.h"
#include "Work/Scripts/Common/Common/Utils/KanjiNumeral.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberButton, NumberButton);

void NumberButton::Show(const std::string& text, int number, std::function<void()> onClick) {
    m_button->SetOnClick(std::move(onClick));
    m_numberText->SetText(text);
    // The dot block is optional, so a button without one still gets its text and click handler.
    NumberDotLayoutExtensionMethods::SetupIfNotNull(m_numberDotLayout.Get(), number);
}

void NumberButton::Setup(const int& number, std::function<void()> onClick) { Show(std::to_string(number), number, std::move(onClick)); }

void NumberButton::SetupKanji(int number, std::function<void()> onClick) { Show(KanjiNumeral::Of(number), number, std::move(onClick)); }

namespace NumberButtonColors {

// Read from the colour table on each call, so a test's own table is the one used.
std::vector<Platform::Color> COLORS() {
    // The length of this list limits how many targets one SetColorAtRandom call can paint.
    constexpr std::array types{CommonSpriteColorType::RED,    CommonSpriteColorType::GREEN, CommonSpriteColorType::BLUE,
                               CommonSpriteColorType::ORANGE, CommonSpriteColorType::YELLOW_GREEN, CommonSpriteColorType::AQUA,
                               CommonSpriteColorType::PURPLE, CommonSpriteColorType::PINK};
    return CommonSpriteColorTypeExtensionMethods::GetStrongColors(types);
}

std::vector<Platform::Color> Get(int count) { return Sorvel::EnumerableExtensionMethods::RandomElements(COLORS(), count); }

}  // namespace NumberButtonColors

namespace NumberButtonExtensionMethods {

namespace {
// Takes the colour by value, so the shared label colour keeps its own alpha between uses.
Platform::Color WithAlpha(Platform::Color c, float alpha) {
    c.a = alpha;
    return c;
}
}  // namespace

// Compares the contrast of white and of black against the colour; a tie goes to white. On a white
// face black wins, on a black face white does.
Platform::Color LabelColorOn(const Platform::Color& color) {
    using Sorvel::ColorExtensionMethods::ContrastRatio;
    return ContrastRatio(Platform::Color::White(), color) >= ContrastRatio(Platform::Color::Black(), color) ? Platform::Color::White()
                                                                                                           : Platform::Color::Black();
}

// The strong colours lie both sides of the middle grey, so a label of one fixed colour is lost on some
// of them: each paint takes the label colour that stands out from it.
void Paint(const Platform::Component* target, const Platform::Color& color) {
    SetColorComponent* face = TweenSearch::First<SetColorComponent>(target, false);
    face->Apply(color);
    const Platform::Color label = LabelColorOn(color);
    Platform::Node* button = target->GetNode();
    button->VisitDepthFirst(true, [&](const Platform::Node& node) {
        if (&node != button && node.GetComponent<ButtonEvent>()) return false;  // its labels lie on its own face
        for (const auto& component : node.Components()) {
            // Only the hue changes: a text faded to alpha 0.5 stays at 0.5 in its new label
            // colour.
            if (auto* text = dynamic_cast<Platform::TextBase*>(component.get())) text->SetColor(WithAlpha(label, text->color().a));
            // The face is itself a marker, so without the comparison it would be repainted in the
            // label colour and the numeral would vanish into it.
            if (auto* marker = dynamic_cast<SetColorComponent*>(component.get()); marker && marker != face)
                marker->Apply(WithAlpha(label, marker->GetColor().a));
        }
        return false;
    });
}

void SetColorAtRandom(const std::vector<const Platform::Component*>& targets) {
    // All colours are drawn in one go, which is what keeps them different from each other; a draw
    // per target could repeat one.
    const std::vector<Platform::Color> colors = NumberButtonColors::Get(static_cast<int>(targets.size()));
    // at() throws once the colours run out: with ten targets the first eight are already painted
    // when the ninth throws.
    for (size_t i = 0; i < targets.size(); ++i) Paint(targets[i], colors.at(i));
}

void SetColorAtRandom(const Platform::Component* target) {
    // Each call draws on its own, so two buttons coloured by separate calls can get the same
    // colour.
    Paint(target, Sorvel::EnumerableExtensionMethods::ElementAtRandom(NumberButtonColors::COLORS()));
}

void SetColorAllAtRandom(const std::vector<const Platform::Component*>& targets) {
    // No label colour is worked out on this path, unlike in Paint.
    SetColorComponentExtensionMethods::SetColor2All(targets, NumberButtonColors::Get(static_cast<int>(targets.size())));
}

void SetColorAtRandomIf(const std::vector<const Platform::Component*>& targets, bool condition) {
    // When the condition is false the targets keep the colours they have.
    if (condition) SetColorAtRandom(targets);
}

}  // namespace NumberButtonExtensionMethods

}  // namespace MyProject
