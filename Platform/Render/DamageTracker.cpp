/*
 * Finds which pixels changed by matching this frame's items with the last frame's and collecting
 * the boxes of those that differ. Begin, Add and End run in that order each frame; End then keeps
 * the new items for the next comparison. The raw boxes go through Join, which clips them to the
 * target, and Merge, which turns them into a few disjoint rectangles. A false result means the
 * whole target has to be drawn.
 */
#include "Platform/Render/DamageTracker.h"

#include <algorithm>
#include <cstdint>

namespace Platform {

namespace {
// Past this many changed boxes a frame is one region: joining them pair by pair would cost more.
constexpr size_t kManyBoxes = 128;

// Widened before multiplying: 65536 by 65536 would overflow an int.
int64_t Area(const ScissorRect& r) { return static_cast<int64_t>(r.width) * r.height; }
bool Empty(const ScissorRect& r) { return r.width <= 0 || r.height <= 0; }

bool KeyLess(const auto& a, const auto& b) {
    // std::less orders unrelated pointers consistently, which a plain < does not promise.
    if (a.owner != b.owner) return std::less<const void*>()(a.owner, b.owner);
    if (a.pass != b.pass) return a.pass < b.pass;
    return a.ordinal < b.ordinal;
}
}  // namespace

ScissorRect DamageTracker::Union(const ScissorRect& a, const ScissorRect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Strict comparisons: boxes at x 0 and x 10, both 10 wide, only touch and do not overlap.
bool DamageTracker::Overlap(const ScissorRect& a, const ScissorRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Clears `out` first, so neither argument may refer to an element of it.
void DamageTracker::Subtract(const ScissorRect& region, const ScissorRect& hole, std::vector<ScissorRect>& out) {
    out.clear();
    const int rx1 = region.x + region.width, ry1 = region.y + region.height;
    const int hx0 = std::max(hole.x, region.x), hy0 = std::max(hole.y, region.y);
    const int hx1 = std::min(hole.x + hole.width, rx1), hy1 = std::min(hole.y + hole.height, ry1);
    if (hx0 >= hx1 || hy0 >= hy1) {
        out.push_back(region);
        return;
    }
    // The lower and upper bands take the full width and the side bands only the hole's height, so
    // no pixel is covered twice. A 2x2 hole at (4, 4) in a 10x10 region leaves 40 + 40 + 8 + 8 =
    // 96 pixels.
    if (hy0 > region.y) out.push_back({region.x, region.y, region.width, hy0 - region.y});
    if (ry1 > hy1) out.push_back({region.x, hy1, region.width, ry1 - hy1});
    if (hx0 > region.x) out.push_back({region.x, hy0, hx0 - region.x, hy1 - hy0});
    if (rx1 > hx1) out.push_back({hx1, hy0, rx1 - hx1, hy1 - hy0});
}

void DamageTracker::Merge(std::vector<ScissorRect>& rects, int maxCount, int64_t regionCost) {
    // Empty boxes must go first, as Union would still stretch to reach their position.
    std::erase_if(rects, Empty);
    std::vector<ScissorRect> pieces;
    if (rects.size() > kManyBoxes) {
        ScissorRect all = rects.front();
        for (const ScissorRect& r : rects) all = Union(all, r);
        rects.assign(1, all);
        return;
    }
    // Overlapping rectangles whose union would cost much more are cut apart instead: two crossing
    // strips would otherwise grow into the square around them. Cuts shrink the overlap; past the bound
    // (joins reaching over others again and again) overlaps are joined whatever the cost.
    size_t cuts = 0;
    auto joinCheap = [&] {
        // Each join or cut shifts the indices, so both loops stop and the scan starts over until a
        // full pass changes nothing.
        for (bool joined = true; joined;) {
            joined = false;
            for (size_t i = 0; i < rects.size() && !joined; ++i)
                for (size_t j = i + 1; j < rects.size() && !joined; ++j) {
                    const ScissorRect u = Union(rects[i], rects[j]);
                    const bool overlap = Overlap(rects[i], rects[j]);
                    // With the default cost of 4096, two 10x10 boxes 90 pixels apart in a row
                    // join: their union of 1100 is below 200 + 4096. Strips of 1000x10 and 10x1000
                    // that cross would need a million pixels, so they are cut instead.
                    if (Area(u) <= Area(rects[i]) + Area(rects[j]) + regionCost || (overlap && cuts >= kManyBoxes)) {
                        rects[i] = u;
                        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                        joined = true;
                    } else if (overlap) {
                        // Copied because the erase below would invalidate a reference; rects[i]
                        // stays in place since i is less than j.
                        const ScissorRect cut = rects[j];
                        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                        Subtract(cut, rects[i], pieces);
                        rects.insert(rects.end(), pieces.begin(), pieces.end());
                        ++cuts;
                        joined = true;
                    }
                }
        }
    };
    joinCheap();
    // Still too many: join the pair that adds the fewest extra pixels, whatever the cost. A
    // maxCount below 1 counts as 1.
    while (rects.size() > static_cast<size_t>(std::max(maxCount, 1))) {
        size_t bi = 0, bj = 1;
        int64_t best = INT64_MAX;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const int64_t extra = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
                if (extra < best) best = extra, bi = i, bj = j;
            }
        rects[bi] = Union(rects[bi], rects[bj]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
        // The joined rectangle may now reach over others.
        joinCheap();
    }
}

bool DamageTracker::End(int width, int height, std::vector<ScissorRect>& rects, float maxShare) {
    rects.clear();
    const bool compare = m_hasPrevious;
    // Set even when nothing is compared, so the frame after a first or forgotten one has something
    // to compare with.
    m_hasPrevious = true;
    if (compare) {
        const auto& before = m_previous;
        const auto& after = m_current;
        auto keys = [](const std::vector<Item>& items, std::vector<Entry>& out) {
            out.clear();
            for (uint32_t i = 0; i < items.size(); ++i) out.push_back({items[i].owner, items[i].pass, items[i].ordinal, i});
            // Equal keys pair up in draw order.
            std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return KeyLess(a, b) || (!KeyLess(b, a) && a.index < b.index); });
        };
        keys(before, m_previousKeys);
        keys(after, m_currentKeys);
        m_previousToCurrent.assign(before.size(), -1);
        m_currentToPrevious.assign(after.size(), -1);
        // Walks both sorted lists together and pairs equal keys one to one. If a key occurs three
        // times before and twice now, the third old item stays unmatched and counts as gone.
        for (size_t a = 0, b = 0; a < m_previousKeys.size() && b < m_currentKeys.size();) {
            const Entry& x = m_previousKeys[a];
            const Entry& y = m_currentKeys[b];
            if (KeyLess(x, y)) {
                ++a;
            } else if (KeyLess(y, x)) {
                ++b;
            } else {
                m_previousToCurrent[x.index] = static_cast<int32_t>(y.index);
                m_currentToPrevious[y.index] = static_cast<int32_t>(x.index);
                ++a, ++b;
            }
        }
        for (size_t i = 0; i < after.size(); ++i) {
            const int32_t p = m_currentToPrevious[i];
            if (p < 0) {
                rects.push_back(after[i].box);
            } else if (after[i].fresh || before[p].content != after[i].content || before[p].box != after[i].box) {
                rects.push_back(after[i].box);
                // The old box too, since the pixels an item has left must show what lies beneath
                // it.
                rects.push_back(before[p].box);
            }
        }
        for (size_t p = 0; p < before.size(); ++p)
            if (m_previousToCurrent[p] < 0) rects.push_back(before[p].box);
        // Items found in both frames, in the old and the new draw order. Between the first and the last
        // place where the two orders differ the same items appear, reordered: their pixels may change.
        m_before.clear();
        m_after.clear();
        for (size_t p = 0; p < before.size(); ++p)
            if (m_previousToCurrent[p] >= 0) m_before.push_back(static_cast<uint32_t>(m_previousToCurrent[p]));
        for (size_t i = 0; i < after.size(); ++i)
            if (m_currentToPrevious[i] >= 0) m_after.push_back(static_cast<uint32_t>(i));
        // Both lists hold the same items as current indices. If A B C D becomes A C B D, the old
        // order reads 0 2 1 3 against 0 1 2 3, so only the two in the middle are damaged.
        size_t first = 0, last = m_after.size();
        while (first < last && m_before[first] == m_after[first]) ++first;
        while (last > first && m_before[last - 1] == m_after[last - 1]) --last;
        for (size_t k = first; k < last; ++k) {
            rects.push_back(after[m_after[k]].box);
            rects.push_back(before[m_currentToPrevious[m_after[k]]].box);
        }
    }
    // This frame becomes the previous one, and m_current now holds the older items until Begin
    // clears them.
    std::swap(m_previous, m_current);
    if (!compare) return false;
    return Join(width, height, rects, maxShare);
}

bool DamageTracker::Join(int width, int height, std::vector<ScissorRect>& rects, float maxShare) {
    const ScissorRect target{0, 0, width, height};
    for (ScissorRect& r : rects) {
        // Far edges are taken before the origin moves: x -10 with width 30 ends at 20 and becomes
        // x 0, width 20. A box wholly outside ends up with no positive size, and Merge drops it.
        const int x1 = std::min(r.x + r.width, width), y1 = std::min(r.y + r.height, height);
        r.x = std::max(r.x, 0), r.y = std::max(r.y, 0);
        r.width = x1 - r.x, r.height = y1 - r.y;
    }
    Merge(rects, 16);
    int64_t area = 0;
    // The rectangles are disjoint after Merge, so the sum counts no pixel twice.
    for (const ScissorRect& r : rects) area += Area(r);
    if (static_cast<double>(area) > maxShare * static_cast<double>(Area(target))) {
        rects.clear();
        return false;
    }
    // Also true with no rectangles at all, when nothing changed.
    return true;
}

}  // namespace Platform
