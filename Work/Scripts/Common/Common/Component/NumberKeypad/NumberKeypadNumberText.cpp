/*
 * Shows one digit place by switching among three text nodes, so that Setup leaves the number, the
 * dash or the hint visible and hides the other two.
 */
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypadNumberText.h"
#include <string>
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberKeypadNumberText, NumberKeypadNumberText);

namespace {
void Show(const Platform::Ref<Platform::Text>& text, bool active) {
    if (auto* t = text.Get()) t->GetNode()->SetActive(active);
}
}  // namespace

void NumberKeypadNumberText::Setup(int number, bool isHint, int hintNumber) {
    const bool isEmpty = number == EMPTY;
    Show(m_numberText, !isEmpty);
    Show(m_hyphenText, isEmpty && !isHint);
    Show(m_hintText, isEmpty && isHint);
    // An empty place gets an empty string, not "-1"; the hint digit is written even while its node
    // is hidden.
    if (auto* t = m_numberText.Get()) t->SetText(isEmpty ? std::string() : std::to_string(number));
    if (auto* t = m_hintText.Get()) t->SetText(std::to_string(hintNumber));
}

void NumberKeypadNumberText::PlayScale() {
    if (auto* pop = m_tweenScaleOneShot.Get()) pop->PlayTween();
}

}  // namespace MyProject
