/*
 * Holds the settings and running state of a line layer that draws itself, which stays still until
 * Attach hands it a group and that layer's lines.
 */
#pragma once
#include <vector>
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"

namespace SplineGroup {

class LineRendererController;

// Reveals one layer of a spline group's lines by itself, at a fixed speed along the strokes.
class SplineGroupAnimator final : public Platform::Component {
public:
    // DrawLoop jumps back to the start after the end, DrawAllOnce stops there, and DrawPerSpline
    // stops at each stroke's end until Play is called again.
    enum class AnimationMode { DrawLoop = 0, DrawAllOnce = 1, DrawPerSpline = 2 };

    Platform::AssetRef<Platform::TemplateAsset> rendererTemplate;
    bool isAnimate = false;
    bool autoStart = false;
    float autoStartAfter = 0;
    float animationSpeed = 1;  // world units along the strokes per second
    AnimationMode mode = AnimationMode::DrawAllOnce;

    // An unset template matches nothing, so a renderer's empty template slot attaches no animator.
    bool IsSameTemplate(const Platform::TemplateAsset* templateAsset) const { return templateAsset && templateAsset == rendererTemplate.Get(); }
    void Attach(SplineGroup* splineGroup, const std::vector<LineRendererController*>& lineRendererControllers);
    void Play();
    // Keeps the position, unlike Stop, which returns to 0 and redraws.
    void Pause() { isAnimate = false; }
    void Stop();
    void SkipToNextSpline();

    float CurrentPosition() const { return _currentPosition; }
    int CurrentSpline() const { return _currentSpline; }

    void Update() override;

private:
    void DrawToPosition(int position);

    Platform::Ref<SplineGroup> _splineGroup;
    std::vector<Platform::Ref<LineRendererController>> _lineRendererControllers;
    // Fractional, so that frames moving less than one point still add up.
    float _currentPosition = 0;
    int _currentSpline = 0;
    float _segmentAverageLength = 1;
    float _currentTime = 0;
    PLATFORM_FIELDS(SplineGroupAnimator, rendererTemplate, isAnimate, autoStart, autoStartAfter, animationSpeed, mode)
};

}  // namespace SplineGroup
