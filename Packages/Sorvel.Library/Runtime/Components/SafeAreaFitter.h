#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Sorvel {

// Fits a rectangle to exactly the screen's safe area, in screen
// fractions, when enabled. An area equal to the one last applied leaves the rectangle alone, so a
// developer's own offsets survive a re-enable on the same screen.
class SafeAreaFitter : public Platform::Component {
public:
    void Apply(const Platform::Rect& area);
    // Editor-time default: the node's own rectangle.
    void Reset();

    Platform::RectTransform* Target() const { return m_rectTransform.Get(); }
    void SetTarget(Platform::RectTransform* rect) { m_rectTransform = rect; }
    const Platform::Rect& CurrentArea() const { return m_currentArea; }

protected:
    void OnEnable() override;

    Platform::Ref<Platform::RectTransform> m_rectTransform;
    Platform::Rect m_currentArea{};

public:
    PLATFORM_FIELDS(SafeAreaFitter, m_rectTransform)
};

}  // namespace Sorvel
