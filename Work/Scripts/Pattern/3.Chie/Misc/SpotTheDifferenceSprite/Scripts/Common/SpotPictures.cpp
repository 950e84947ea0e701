/*
 * Draws the left and right rows of pictures for one task and tells beforehand whether a pool can
 * supply them. PoolShortfall applies the same conditions that DrawSpot enforces by throwing, so a
 * change to one of them needs the same change in the other.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SpotTheDifferenceSprite/Scripts/Common/SpotPictures.h"

#include <algorithm>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject::SpotTheDifferenceSprite {

int CountOf(const std::vector<SpotPicture>& pool, int value) {
    return static_cast<int>(std::count_if(pool.begin(), pool.end(), [value](const SpotPicture& p) { return p.value == value; }));
}

SpotDraw DrawSpot(const std::vector<SpotPicture>& pool, int count, int shared, bool isSame, const std::function<bool(int)>& isOdd) {
    SpotDraw draw;
    draw.correctIndex = Sorvel::RandomUtils::Range(count);
    std::vector<const ILoadableSprite*> ofShared;
    for (const SpotPicture& p : pool)
        if (p.value == shared) ofShared.push_back(p.sprite);
    draw.left = Sorvel::EnumerableExtensionMethods::RandomElements(ofShared, count);
    // A draw shorter than count stops here, which also keeps correctIndex within the right side
    // when it is used below.
    if (static_cast<int>(draw.left.size()) < count)
        throw Platform::InvalidOperationException("SpotTheDifferenceSprite: " + std::to_string(ofShared.size()) + " pictures of value " +
                                                  std::to_string(shared) + " for " + std::to_string(count) + " places");
    std::vector<const ILoadableSprite*> odd;
    // Pictures are compared by address, not by value. With isSame the odd one comes from the
    // shared group itself, so those already on the left must be left out: four pictures of the
    // value and a count of 3 leave one candidate.
    for (const SpotPicture& p : pool)
        if ((isSame ? p.value == shared : isOdd(p.value)) && std::find(draw.left.begin(), draw.left.end(), p.sprite) == draw.left.end())
            odd.push_back(p.sprite);
    if (odd.empty()) throw Platform::InvalidOperationException("SpotTheDifferenceSprite: no odd picture beside value " + std::to_string(shared));
    // The right side is a copy with one place overwritten, so all other places match the left in
    // order too.
    draw.right = draw.left;
    draw.right[static_cast<size_t>(draw.correctIndex)] = Sorvel::EnumerableExtensionMethods::ElementAtRandom(odd);
    return draw;
}

std::string PoolShortfall(const std::vector<SpotPicture>& pool, int count, const std::vector<int>& values, bool isSame,
                          const std::function<bool(int shared, int value)>& isOdd) {
    if (values.empty()) return "no value to share";
    for (int shared : values) {
        const int have = CountOf(pool, shared);
        // With isSame the odd picture comes from the same group and needs one more: a count of 4
        // asks for 5 pictures, otherwise for 4.
        const int need = count + (isSame ? 1 : 0);
        if (have < need)
            return "value " + std::to_string(shared) + " has " + std::to_string(have) + " pictures, " + std::to_string(need) + " needed";
        // Needed only without isSame, where the odd picture comes from another group; the extra
        // picture counted above covers the other case.
        if (!isSame && std::none_of(pool.begin(), pool.end(), [&](const SpotPicture& p) { return isOdd(shared, p.value); }))
            return "value " + std::to_string(shared) + " leaves no odd picture";
    }
    return {};
}

}  // namespace MyProject::SpotTheDifferenceSprite
