#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"

namespace Platform {
class RectTransform;
}

namespace MyProject::ThemeWorkStageSelect {

// A round window over the map that closes to a point and opens again, for a page turn and the way to the
// certificate. The window (`m_target`, centred on the node) shows what lies behind through its hole; the
// four covers fill the screen around it every frame, so at scale 0 the screen is covered.
class TweenPageTransition final : public Sorvel::CacheableBehaviour {
public:
    // Shows the node and closes the window.
    Platform::Task<> PlayOutAsync();
    // Opens the window and hides the node; it follows a PlayOutAsync, which showed the node.
    Platform::Task<> PlayInAsync();

protected:
    void Awake() override { InitializeOnce(); }
    void LateUpdate() override;

private:
    void InitializeOnce();
    Platform::Task<> ScaleAsync(float from, float to, Platform::Ease ease);

    Platform::Ref<Platform::RectTransform> m_target;
    float m_maxScale = 2.5f;
    float m_duration = 0.4f;
    Platform::Ease m_outEase = Platform::Ease::InCubic;
    Platform::Ease m_inEase = Platform::Ease::OutCubic;
    // Top, bottom, left, right; children of the node, which spans the screen.
    std::vector<Platform::Ref<Platform::RectTransform>> m_covers;
    bool m_isInitialize = false;

public:
    PLATFORM_FIELDS(TweenPageTransition, m_target, m_maxScale, m_duration, m_outEase, m_inEase, m_covers)
};

}  // namespace MyProject::ThemeWorkStageSelect
