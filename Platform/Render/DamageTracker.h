#pragma once
#include <cstdint>
#include <vector>
#include "Platform/Render/DrawList.h"

namespace Platform {

// Where the back buffer's picture changed between two drawn frames, as a few disjoint pixel rectangles.
// Each frame hands in its items in draw order: who they are across frames, a hash of everything that
// decides their pixels and the box of pixels they may touch. An item that changed, came or went damages
// its old and new boxes; items that changed places in the draw order damage theirs too.
class DamageTracker {
public:
    struct Item {
        const void* owner = nullptr;
        uint32_t pass = 0;
        uint32_t ordinal = 0;   // among the items of the same owner and pass, in collection order
        uint64_t content = 0;
        ScissorRect box;        // empty: touches no pixel
        bool fresh = false;     // its pixels change though its content does not (new texels, the clock)
    };

    void Begin() { m_current.clear(); }
    void Add(const Item& item) { m_current.push_back(item); }
    // Compares the frame begun last with the one before it, which it then replaces. Fills `rects` (merged,
    // disjoint, inside the target) and returns true; false when it is cheaper or necessary to draw it all:
    // no earlier frame, or more than `maxShare` of the target changed.
    bool End(int width, int height, std::vector<ScissorRect>& rects, float maxShare = 0.6f);
    // Cuts `rects` to the target and merges them as End does; false (and none left) when more than
    // `maxShare` of the target is covered.
    static bool Join(int width, int height, std::vector<ScissorRect>& rects, float maxShare = 0.6f);
    // The next End draws everything (nothing on the target can be trusted).
    void Forget() { m_hasPrevious = false; }

    // Drawing one more region costs about as much as this many pixels (its passes, clears and draw calls).
    static constexpr int64_t kDrawRegionCost = 64 * 64;
    // Grows and joins rectangles until they are disjoint, at most `maxCount`, and no join would cost
    // less than handling the two apart, each of which has a fixed cost of `regionCost` pixels.
    static void Merge(std::vector<ScissorRect>& rects, int maxCount, int64_t regionCost = kDrawRegionCost);
    // The smallest rectangle holding both; whether they share a pixel.
    static ScissorRect Union(const ScissorRect& a, const ScissorRect& b);
    static bool Overlap(const ScissorRect& a, const ScissorRect& b);
    // `region` less `hole` as up to four bands (below, above, left, right); `region` itself when they
    // do not overlap.
    static void Subtract(const ScissorRect& region, const ScissorRect& hole, std::vector<ScissorRect>& out);

private:
    std::vector<Item> m_previous;
    std::vector<Item> m_current;
    bool m_hasPrevious = false;
    // Scratch kept between frames.
    struct Entry {
        const void* owner;
        uint32_t pass, ordinal, index;
    };
    std::vector<Entry> m_previousKeys, m_currentKeys;
    std::vector<int32_t> m_previousToCurrent, m_currentToPrevious;
    std::vector<uint32_t> m_before, m_after;
};

}  // namespace Platform
