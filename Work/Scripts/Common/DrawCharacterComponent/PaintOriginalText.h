#pragma once
#include <string>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"

namespace Platform {
class TextMesh;
}

namespace MyProject {

// The pale model character behind the strokes, hidden until the child is given a second try.
class PaintOriginalText final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float FONT_SIZE = 69.0f;
    static constexpr int SORTING_ORDER = -1;
    static constexpr const char* COLOR = "#E1E4EE";

    void Awake() override { Initialize(); }
    void Setup(const std::string& character);
    // Shows the node and fades the text in over m_duration; ends with the component.
    Platform::Task<> PlayInAsync();

private:
    void Initialize();
    Platform::TextMesh* Text();

    float m_duration = 0.5f;
    Platform::Ease m_ease = Platform::Ease::OutSine;
    bool m_isInitialize = false;
    PLATFORM_FIELDS(PaintOriginalText, m_duration, m_ease)
};

}  // namespace MyProject
