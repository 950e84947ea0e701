/*
 * Places a frame over one weekday column and fades it in and out through an endless tween that is
 * ended with the component.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/Common/CalendarCursor.h"

#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::Kanji::KanjiDayOfWeek {

PLATFORM_REGISTER_COMPONENT(CalendarCursor, CalendarCursor);

void CalendarCursor::Setup(int dayOfWeek) {
    Platform::Node* node = GetNode();
    glm::vec3 at = node->LocalPosition();
    // Centres seven columns on 0: with spacing 0.9375, day 0 lies at -2.8125, day 3 at 0 and day 6
    // at 2.8125.
    at.x = m_layoutSpacing * static_cast<float>(dayOfWeek) + m_layoutSpacing * -6.0f * 0.5f;
    node->SetLocalPosition(at);

    // Up to the peak and back down, again and again.
    m_blink = Platform::Sequence::Create();
    m_blink.Append(Platform::DOFade(m_spriteRenderer.Get(), m_to, m_duration)
                       .From(m_from)
                       .SetEase(Platform::Ease::OutCubic)
                       .SetLoops(2, Platform::LoopType::Yoyo));
    // With 0.8 seconds each way, one round takes 1.6 seconds.
    m_blink.SetLoops(-1, Platform::LoopType::Restart).SetLink(node);
}

void CalendarCursor::OnDestroy() {
    if (m_blink.IsActive()) m_blink.Kill();
}

}  // namespace MyProject::Kanji::KanjiDayOfWeek
