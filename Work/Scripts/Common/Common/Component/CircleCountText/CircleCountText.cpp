/*
 * Writes the count as a row of circles and pops those that differ from the count of the last call,
 * which is remembered between calls.
 */
#include "Work/Scripts/Common/Common/Component/CircleCountText/CircleCountText.h"
#include <algorithm>
#include <string>
#include "Base/Scripts/System/TweenExtensions/CharTweenAnimator.h"
#include "Base/Scripts/UI/TweenExtensions/TweenResetHandler.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/Tween/Sequence.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CircleCountText, CircleCountText);

namespace {
constexpr float kPopScale = 1.25f;
// One way only; growing and shrinking back takes 0.3.
constexpr float kPopDuration = 0.15f;
}  // namespace

void CircleCountText::Setup(int currentCount, int totalCount, bool withTween) {
    Platform::TextMesh* text = m_text.Get();
    if (!text) throw Platform::NullReferenceException();
    std::string circles;
    for (int i = 0; i < currentCount; ++i) circles += FILLED;
    // 2 of 5 gives two filled and three empty; a count above the total adds no empty ones.
    for (int i = currentCount; i < totalCount; ++i) circles += EMPTY;
    text->SetText(circles);

    if (withTween && m_currentCount >= 0) {
        // The text has just changed, so its mesh is rebuilt before single characters are animated.
        text->ForceMeshUpdate();
        const CharTweenAnimator animator(text);
        Platform::Sequence sequence = Platform::Sequence::Create().SetLink(GetNode());
        // The circles between the old and the new count are the ones that changed.
        for (int i = std::min(m_currentCount, currentCount); i < std::max(m_currentCount, currentCount); ++i) {
            // Going from 2 to 4 pops circles 2 and 3, as does going from 4 back to 2; an equal
            // count pops none.
            sequence.Join(animator.DOScaleChar(i, kPopScale, kPopDuration).SetEase(Platform::Ease::OutCubic).SetLoops(2, Platform::LoopType::Yoyo));
        }
        TweenResetHandlerExtensionMethods::SetReset(sequence, this);
    }
    // Stored last, because the loop above still needs the old count.
    m_currentCount = currentCount;
}

}  // namespace MyProject
