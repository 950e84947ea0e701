#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Sequence.h"

namespace MyProject::Kanji::KanjiDayOfWeek {

// The blinking frame over one column of a weekday template's calendar strip of seven columns,
// centred on x 0. It blinks from Setup until the template is torn down.
class CalendarCursor final : public Platform::Component {
public:
    // Over column dayOfWeek (0 Sunday to 6 Saturday); y and z stay as placed.
    void Setup(int dayOfWeek);
    void OnDestroy() override;

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    float m_layoutSpacing = 0.9375f;
    float m_from = 0.0f;
    float m_to = 1.0f;
    float m_duration = 0.8f;

private:
    Platform::Sequence m_blink;

public:
    PLATFORM_FIELDS(CalendarCursor, m_spriteRenderer, m_layoutSpacing, m_from, m_to, m_duration)
};

}  // namespace MyProject::Kanji::KanjiDayOfWeek
