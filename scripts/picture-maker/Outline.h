#pragma once
#include <string>
#include <vector>

namespace PictureMaker {

class Canvas;

struct OutlinePoint {
    float x = 0, y = 0;
};

// The outer edge of the largest 8-connected patch of pixels with alpha >= threshold, as a closed
// polygon along pixel edges (pixel units, y down, no repeated first point); empty for a blank canvas.
std::vector<OutlinePoint> TraceOutline(const Canvas& canvas, float alphaThreshold = 0.5f);

// Drops points that lie within `tolerance` of the simplified closed line (Douglas-Peucker, split at
// the first point and the point farthest from it).
std::vector<OutlinePoint> SimplifyClosed(const std::vector<OutlinePoint>& points, float tolerance);

// The outline file's text: {"a": [{"x", "y"}, ...]} in thousandths, centred on the picture, y up, the
// picture fitted (aspect kept) into a square of `boxSize` units, as the collection's polyline draws it.
std::string OutlineJson(const std::vector<OutlinePoint>& points, int width, int height, float boxSize);

// gzip with a zero time stamp, so the same text gives the same bytes.
std::string Gzip(const std::string& text);

}  // namespace PictureMaker
