/*
 * Declares the component that shows the answer's name with a scale tween, its timing and size
 * adjustable through the registered fields.
 */
#pragma once
#include <string_view>
#include "Base/Scripts/UI/Ruby/RubySetting.h"
#include "Base/Scripts/UI/TweenExtensions/TweenList.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject::ConnectTheDots {

// The finished picture's name popping up under it, katakana with their readings above.
class TweenName final : public Sorvel::CacheableBehaviour {
public:
    // Hidden, with nothing running.
    void Ready();
    // Sets the text, restarts the pop from scale 0 and ends when it has finished or the node is
    // destroyed.
    Platform::Task<> PlayAsync(std::string_view answerName);
    Platform::TextMesh* NameText() const { return m_nameText.Get(); }

private:
    // May be empty; PlayAsync then leaves the text out.
    Platform::Ref<Platform::TextMesh> m_nameText;
    float m_scaleDurationIn = 0.3f;
    // Used for all three axes, so the name keeps its proportions.
    float m_scaleEndValue = 1.0f;
    // OutBack shoots a little past the end value before settling on it, which gives the pop its
    // bounce.
    Platform::Ease m_scaleEaseIn = Platform::Ease::OutBack;
    RubySetting m_rubySetting;
    // Holds the running pop. It is runtime state and therefore not among the registered fields
    // below.
    TweenList m_tweenList;

public:
    PLATFORM_FIELDS(TweenName, m_nameText, m_scaleDurationIn, m_scaleEndValue, m_scaleEaseIn, m_rubySetting)
};

}  // namespace MyProject::ConnectTheDots
