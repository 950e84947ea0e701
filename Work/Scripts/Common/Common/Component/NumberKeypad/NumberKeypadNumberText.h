#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"
#include "Platform/Tween/Ease.h"

namespace MyProject {

// Pops a node in from scale 0 to 1, on the node's life; a running pop-in is finished first.
void PlayPopIn(Platform::Node* node, float duration, Platform::Ease ease);

// One digit place of the keypad's entry: the typed digit, the dash of an empty place, or the
// right digit shown as a hint after a miss.
class NumberKeypadNumberText final : public Sorvel::CacheableBehaviour {
public:
    static constexpr int EMPTY = -1;

    // number EMPTY: an empty place, showing the hint digit when isHint, else the dash.
    void Setup(int number, bool isHint, int hintNumber);
    void PlayScale();

    Platform::Text* NumberText() const { return m_numberText.Get(); }
    Platform::Text* HyphenText() const { return m_hyphenText.Get(); }
    Platform::Text* HintText() const { return m_hintText.Get(); }

private:
    Platform::Ref<Platform::Text> m_numberText;
    Platform::Ref<Platform::Text> m_hyphenText;
    Platform::Ref<Platform::Text> m_hintText;
    float m_scaleDuration = 0.2f;
    Platform::Ease m_scaleEase = Platform::Ease::OutBack;
    PLATFORM_FIELDS(NumberKeypadNumberText, m_numberText, m_hyphenText, m_hintText, m_scaleDuration, m_scaleEase)
};

}  // namespace MyProject
