#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"

namespace MyProject {
class CommonSpriteMaster;
class CommonSpriteSubCategoryMaster;
class WorkMixPatternSetupData;
class WorkSelectFood1Master;
struct WorkTitleValue;
}  // namespace MyProject

// What the food works share: the task row and its check at load, and the drawing of one task's
// pictures (the wanted pictures of the named kind among pictures of other kinds).
namespace MyProject::SelectFood {

using Pictures = std::vector<const CommonSpriteMaster*>;

// What a screen can show, checked against every task row once a work scene.
struct Needs {
    // The tap board lays the pictures out by a layout of the table within this grid.
    std::optional<ColumnRowData> layoutWithin;
    // The card row holds at most this many cards (and as many drop places as wanted pictures).
    std::optional<int> maxCards;
};

// Pictures the works may draw that are of the kind (catalogue order).
Pictures WantedPool(std::span<const CommonSpriteMaster> catalogue, int subCategoryId);
// Pictures the works may draw, of a category, of one of the other kinds and not of the named one: a
// picture of both kinds shown as a wrong one would be judged wrong although it is of the kind asked.
Pictures DistractorPool(std::span<const CommonSpriteMaster> catalogue, const std::vector<int>& incorrectSubCategoryIds, int subCategoryId);

// Fails naming path and task of the first row a screen could not play: a count list or the kinds to
// name empty, a wanted count outside 1 and the fewest pictures shown, a kind without a row or without
// its spoken name, too few pictures of a kind or of the others for the counts, more pictures than the
// screen lays out.
void Check(const std::string& path, std::span<const WorkSelectFood1Master> rows, std::span<const CommonSpriteSubCategoryMaster> subCategories,
           std::span<const CommonSpriteMaster> catalogue, const Needs& needs);

struct Task {
    const WorkSelectFood1Master* row = nullptr;
    const CommonSpriteSubCategoryMaster* subCategory = nullptr;
    int totalCount = 0;
    int correctCount = 0;
    // The wanted pictures, ordered by their catalogue id as text.
    Pictures correct;
    // The wanted pictures and the others, shuffled: entry i is board position i.
    Pictures pictures;

    bool IsMultiple() const;
    // In the wanted list (the same catalogue row), whatever its kinds.
    bool IsWanted(const CommonSpriteMaster* picture) const;
    bool IsWanted(int index) const;
    // Board positions of the wanted pictures, ascending.
    std::vector<int> WantedIndices() const;
};

// One task's draw: counts and kind at random from the row, the pictures from the pools (fewer when a
// pool is short); a mission draws again while the scene has shown the same pictures.
Task Draw(const WorkSelectFood1Master& row, std::span<const CommonSpriteSubCategoryMaster> subCategories, std::span<const CommonSpriteMaster> catalogue);

// The task of the setup: the row of its task id (after the row's tables were checked, once a work
// scene) drawn over the shipped catalogue. InvalidOperationException naming the table otherwise.
Task DrawTask(const WorkMixPatternSetupData& setupData, const Needs& needs);

// The title's {name}: the kind's name and its voice.
WorkTitleValue NameValue(const CommonSpriteSubCategoryMaster& subCategory);

}  // namespace MyProject::SelectFood
