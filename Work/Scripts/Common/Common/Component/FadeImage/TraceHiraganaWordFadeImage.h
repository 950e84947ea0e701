#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"

namespace Platform {
class SpriteRenderer;
}

namespace MyProject::TraceHiraganaWord {

// The cover a word's tracing field hides behind while the next character's strokes are put in place:
// hidden from the first wake, shown only while it fades in, stands, and fades away. The screen's own
// fade is another FadeImage, so this one is registered as "TraceHiraganaWord::FadeImage".
class FadeImage final : public Sorvel::CacheableBehaviour {
public:
    void Awake() override { Initialize(); }
    // Hides the cover the first time; later calls do nothing.
    void Initialize();
    // Shows the cover and fades it in after m_outDelay; ends with the fade.
    Platform::Task<> PlayOut();
    // Fades the cover away and hides it; ends once it is hidden.
    Platform::Task<> PlayIn();

    float m_duration = 0.25f;
    Platform::Ease m_ease = Platform::Ease::Linear;
    float m_outDelay = 0.0f;

private:
    Platform::SpriteRenderer* Renderer();

    bool m_isInitialize = false;
    Platform::SpriteRenderer* m_spriteRenderer = nullptr;

public:
    PLATFORM_FIELDS(FadeImage, m_duration, m_ease, m_outDelay)
};

}  // namespace MyProject::TraceHiraganaWord
