/*
 * Moves a point position forward each frame and has the lines redrawn up to it. Update turns speed
 * into points through the average segment length cached by Attach, and moves nothing until a group
 * is attached. Play, Stop and SkipToNextSpline change the same position and stroke index that
 * Update reads.
 */
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupAnimator.h"

#include <cmath>
#include "Base/Scripts/System/SplineGroup/SplineGroup/LineRendererController.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"

namespace SplineGroup {

PLATFORM_REGISTER_COMPONENT(SplineGroupAnimator, SplineGroupAnimator);

void SplineGroupAnimator::Attach(SplineGroup* splineGroup, const std::vector<LineRendererController*>& lineRendererControllers) {
    _splineGroup = splineGroup;
    _segmentAverageLength = splineGroup ? splineGroup->SegmentAverageLength() : 1.0f;
    _lineRendererControllers = LineRendererController::Claim(lineRendererControllers);
}

void SplineGroupAnimator::Update() {
    _currentTime += Platform::Time::deltaTime();
    const SplineGroup* group = _splineGroup.Get();
    if (!group) return;
    // The clock also runs while no group is attached, so the delay counts from the first update.
    // Clearing autoStart keeps a later Pause or Stop from being undone on the next frame.
    if (autoStart && _currentTime > autoStartAfter) {
        isAnimate = true;
        autoStart = false;
    }
    if (!isAnimate) return;
    // At speed 1, an average length of 0.1 and a 0.02 s frame, the position grows by 0.2, so a
    // point is added about every five frames.
    float next = _currentPosition + animationSpeed * Platform::Time::deltaTime() / _segmentAverageLength;
    const float total = static_cast<float>(group->TotalPoints());
    if (next > total) {
        if (mode == AnimationMode::DrawLoop) {
            next = 0;
        } else {
            next = total;
            isAnimate = false;
            if (mode == AnimationMode::DrawPerSpline) _currentSpline = 0;
        }
    } else if (mode == AnimationMode::DrawPerSpline) {
        const float strokeEnd = static_cast<float>(group->TotalPointsUntilSpline(_currentSpline));
        if (next > strokeEnd) {
            next = strokeEnd;
            isAnimate = false;
            // The index moves on while the position rests at the stroke's end, so the next Play
            // continues with the following stroke.
            ++_currentSpline;
        }
    }
    _currentPosition = next;
    DrawToPosition(static_cast<int>(std::floor(next)));
}

void SplineGroupAnimator::Play() {
    const SplineGroup* group = _splineGroup.Get();
    if (!group) return;
    if (static_cast<int>(std::floor(_currentPosition)) == group->TotalPoints()) _currentPosition = 0;
    // A paused run resumes where it was. Play during a run skips a stroke in DrawPerSpline and
    // starts over in the other modes.
    if (!isAnimate) {
        isAnimate = true;
        return;
    }
    if (mode == AnimationMode::DrawPerSpline) {
        SkipToNextSpline();
    } else {
        _currentPosition = 0;
    }
}

void SplineGroupAnimator::Stop() {
    isAnimate = false;
    _currentPosition = 0;
    _currentSpline = 0;
    DrawToPosition(0);
}

void SplineGroupAnimator::SkipToNextSpline() {
    const SplineGroup* group = _splineGroup.Get();
    if (!group) return;
    if (_currentSpline < group->NumberOfSplines() - 1) {
        _currentPosition = static_cast<float>(group->TotalPointsUntilSpline(_currentSpline));
        ++_currentSpline;
    } else {
        _currentPosition = 0;
        _currentSpline = 0;
    }
    DrawToPosition(static_cast<int>(std::floor(_currentPosition)));
}

void SplineGroupAnimator::DrawToPosition(int position) {
    if (const SplineGroup* group = _splineGroup.Get()) LineRendererController::DrawToPosition(*group, _lineRendererControllers, position);
}

}  // namespace SplineGroup
