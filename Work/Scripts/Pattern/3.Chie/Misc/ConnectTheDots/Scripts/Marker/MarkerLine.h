#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Tween/Tween.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Tween/TweenClearFade.h"

namespace MyProject::ConnectTheDots {

// One straight line between two points of the screen.
class MarkerLine final : public Sorvel::CacheableBehaviour {
public:
    void Setup(float startX, float startY, float endX, float endY, int sortingOrder);
    // Starts as a dot at its end and grows back to its start.
    Platform::Tween PlayIn();
    Platform::Tween PlayOut() const;
    Platform::LineRenderer* Renderer() const { return m_lineRenderer.Get(); }

private:
    Platform::LineRenderer& Line() const;

    Platform::Ref<Platform::LineRenderer> m_lineRenderer;
    Platform::Ref<TweenClearFade> m_tweenClearFade;

public:
    PLATFORM_FIELDS(MarkerLine, m_lineRenderer, m_tweenClearFade)
};

}  // namespace MyProject::ConnectTheDots
