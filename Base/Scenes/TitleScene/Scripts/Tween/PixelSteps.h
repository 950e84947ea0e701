#pragma once

namespace Platform {
class Node;
}

namespace MyProject {

// Slow drifts are shown in whole screen pixels. A move of a fraction of a pixel still changes every
// pixel the picture covers (its edges are filtered), so a cloud drifting a third of a pixel a frame
// would be drawn again every frame; in pixel steps it is drawn only when it has really moved.

// Screen pixels per canvas unit where the node stands: its root canvas's scale factor, 1 off a canvas.
float PixelsPerUnit(const Platform::Node* node);
// The nearest value that lands on a whole pixel.
float ToWholePixels(float units, float pixelsPerUnit);
// The smallest turn, in degrees, that moves a point `radius` units from the pivot by one pixel; 0 when
// the radius is not a pixel long (any turn then is below a pixel).
float DegreesPerPixel(float radius, float pixelsPerUnit);

}  // namespace MyProject
