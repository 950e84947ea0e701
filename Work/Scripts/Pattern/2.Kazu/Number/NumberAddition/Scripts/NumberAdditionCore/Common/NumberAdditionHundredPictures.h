#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Sprite;
}  // namespace Platform

namespace MyProject {

class WorkMixPatternSetupData;
class WorkRow;

// The pictures of the additions up to a hundred: a thing drawn as a bundle of ten and as one.
namespace NumberAdditionHundredPictures {

// Where a screen that may count in tens takes its pictures from: the catalogue's number pictures, the
// bundles of ten of the hundred works, or their bundles of ten and single ones (a number n then shows
// as n / step bundles and n mod step single ones).
enum class Source { Catalogue, Tens, TensAndOnes };
// The row's "pictures": "catalogue", "hundred_tens" or "hundred_tens_and_ones".
Source SourceOf(const WorkRow& row);

struct Picture {
    std::string name;
    std::string voiceFileName;
    std::shared_ptr<Platform::Sprite> ten;
    // Only when asked for.
    std::shared_ptr<Platform::Sprite> one;
};

// count different things of the picture table, those not shown yet in this run first, with their
// pictures loaded for the core (the one picture only withOne). A table with fewer rows than count is
// refused, naming the work and the task.
Platform::Task<std::vector<Picture>> ChooseAsync(const Platform::Component* core, const WorkMixPatternSetupData& setupData, int count, bool withOne);

}  // namespace NumberAdditionHundredPictures
}  // namespace MyProject
