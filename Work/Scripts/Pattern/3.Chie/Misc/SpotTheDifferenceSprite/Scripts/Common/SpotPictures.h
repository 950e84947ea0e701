#pragma once
#include <functional>
#include <string>
#include <vector>

namespace MyProject {

class ILoadableSprite;

namespace SpotTheDifferenceSprite {

// A picture of a pool and the value it shares with others (its shape, colour or pattern group).
struct SpotPicture {
    const ILoadableSprite* sprite = nullptr;
    int value = 0;
};

// Both sides of one task: the right side equals the left but at correctIndex.
struct SpotDraw {
    int correctIndex = 0;
    std::vector<const ILoadableSprite*> left;
    std::vector<const ILoadableSprite*> right;
};

// The pictures of the pool with the value.
int CountOf(const std::vector<SpotPicture>& pool, int value);

// count different pictures of the shared value in random order on the left; on the right the same but at
// a random place another picture not on the left: of the shared value when isSame, else one that isOdd
// takes. InvalidOperationException when the pool holds too few of either.
SpotDraw DrawSpot(const std::vector<SpotPicture>& pool, int count, int shared, bool isSame, const std::function<bool(int)>& isOdd);

// What a task needs of the pool for every value it may share: count pictures of it, one more of it when
// isSame, else one picture isOdd takes. The message names the task and the value that falls short; empty
// when the pool suffices.
std::string PoolShortfall(const std::vector<SpotPicture>& pool, int count, const std::vector<int>& values, bool isSame,
                          const std::function<bool(int shared, int value)>& isOdd);

}  // namespace SpotTheDifferenceSprite
}  // namespace MyProject
