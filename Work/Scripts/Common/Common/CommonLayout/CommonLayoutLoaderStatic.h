#pragma once
#include <ranges>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace MyProject {

class ColumnRowData;
class CommonLayoutMaster;
class CommonLayoutLoaderUnique2;

// The one layout deck shared by every work and task of a run (the running engine's): a work scene
// start does not refill it. Results are rows of the layout table; nullptr for a count of 0.
class CommonLayoutLoaderStatic final {
public:
    CommonLayoutLoaderStatic() = delete;

    static const CommonLayoutMaster* Load(int number, const ColumnRowData& columnRowData, const std::vector<std::string>& excludeNames = {});
    // One draw per count, in the order of the counts.
    static std::vector<const CommonLayoutMaster*> Load(const std::vector<int>& numbers, const ColumnRowData& columnRowData,
                                                       const std::vector<std::string>& excludeNames = {});
    template <std::ranges::sized_range R>
        requires(!std::same_as<R, std::vector<int>>)
    static const CommonLayoutMaster* Load(const R& list, const ColumnRowData& columnRowData, const std::vector<std::string>& excludeNames = {}) {
        return Load(static_cast<int>(std::ranges::size(list)), columnRowData, excludeNames);
    }

    // Without the layouts that read badly as choices.
    static const CommonLayoutMaster* LoadExcludeNames(int number, const ColumnRowData& columnRowData);
    static std::vector<const CommonLayoutMaster*> LoadExcludeNames(const std::vector<int>& numbers, const ColumnRowData& columnRowData);

    // Already completed when they return.
    static Platform::Task<const CommonLayoutMaster*> LoadAsync(int number, const ColumnRowData& columnRowData,
                                                               std::vector<std::string> excludeNames = {});
    static Platform::Task<std::vector<const CommonLayoutMaster*>> LoadAsync(std::vector<int> numbers, const ColumnRowData& columnRowData,
                                                                            std::vector<std::string> excludeNames = {});

    // The running engine's deck.
    static CommonLayoutLoaderUnique2& Loader();
};

}  // namespace MyProject
