#pragma once

namespace Platform {
class RectTransform;
}

namespace MyProject::WebViewUtils {

// Distances in screen pixels from the screen's edges to a rectangle.
class Margins final {
public:
    Margins(int left, int top, int right, int bottom) : m_left(left), m_top(top), m_right(right), m_bottom(bottom) {}
    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Right() const { return m_right; }
    int Bottom() const { return m_bottom; }
    bool operator==(const Margins&) const = default;

private:
    int m_left;
    int m_top;
    int m_right;
    int m_bottom;
};

// Through the canvas holding the rectangle and that canvas's camera; whole pixels, truncated.
Margins ToMargins(const Platform::RectTransform* rectTransform);

}  // namespace MyProject::WebViewUtils
