#pragma once
#include <cstdint>
#include <string>
#include "Base/Scripts/MyProject.MojiDevTool/Data/CGPoint.h"

namespace MyProject::MojiDevTool {

// One recorded handwriting sample: stroke number, canvas frame, position in the drawing area (0..1, y up).
// A drawing is an array of these in capture order, each stroke contiguous, stroke numbers from 0.
struct StrokePoint {
    int32_t touchIndex = 0;
    int32_t frame = 0;
    CGPoint point;

    constexpr StrokePoint() = default;
    constexpr StrokePoint(int32_t touchIndex_, int32_t frame_, CGPoint point_) : touchIndex(touchIndex_), frame(frame_), point(point_) {}

    CGPoint upsideDownPoint() const { return {point.x, 1.0 - point.y}; }

    // The stroke number takes no part: the same frame and place is the same sample.
    friend bool operator==(const StrokePoint& a, const StrokePoint& b) { return a.frame == b.frame && a.point == b.point; }
    friend bool operator!=(const StrokePoint& a, const StrokePoint& b) { return !(a == b); }

    // "touchIndex,frame,x,y".
    std::string ToString() const;
};

}  // namespace MyProject::MojiDevTool
