#pragma once
#include <span>
#include <string>
#include <vector>

namespace MyProject {
class CommonSpriteMaster;
class CommonSpriteCategoryMaster;
class WorkMemorySprite1Master;
enum class CommonSpriteColorType : int;
}  // namespace MyProject

// The vanishing-picture draw apart from the screen: the pictures of one colour or one category, the
// right picture and the choices, and the load check that keeps every colour and category servable.
namespace MyProject::MemorySprite::MemorySprite1 {

using Pictures = std::vector<const CommonSpriteMaster*>;

Pictures ColorPool(std::span<const CommonSpriteMaster> catalogue, CommonSpriteColorType color);
Pictures CategoryPool(std::span<const CommonSpriteMaster> catalogue, const CommonSpriteCategoryMaster& category);

// The most choices every picture of the pool can be asked among: the picture plus pictures of other
// groups. 0 for an empty pool.
int ServableChoices(const Pictures& pool);

struct Problem {
    const CommonSpriteMaster* right = nullptr;
    Pictures choices;  // screen order; no other choice shares the right picture's group
};

// A right picture of the pool and choiceCount - 1 pictures of other groups, shuffled; a pool that
// cannot serve it throws rather than leave a button empty.
Problem Draw(const Pictures& pool, int choiceCount);

// The simple colours of the colour table (the colour mode draws among them).
std::vector<CommonSpriteColorType> SimpleColors();

// Refuses, naming the table and the task, a row without choice counts, a count below 2, or a colour
// (colour mode) or category (category mode) the draw could land on that cannot fill its largest count.
void Validate(const WorkMemorySprite1Master& row, std::span<const CommonSpriteMaster> catalogue, const std::string& tableName);

}  // namespace MyProject::MemorySprite::MemorySprite1
