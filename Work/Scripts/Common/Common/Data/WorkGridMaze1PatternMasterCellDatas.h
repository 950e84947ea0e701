#pragma once
#include <algorithm>
#include <span>
#include <string>
#include <vector>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

// One content per cell of a stored layout, in cell order: what the path cells and the other cells show.
namespace MyProject::WorkGridMaze1PatternMasterExtensionMethods {

namespace Detail {
inline int RandomIndex(size_t count) { return Sorvel::EnumerableExtensionMethods::Random().Next(static_cast<int>(count)); }
}  // namespace Detail

// Path cell n shows correctDatas[n - 1]; every other cell a wrong content that is not shown yet and is
// not a right one, T{} once none is left. correctDatas holds at least MaxNumber contents
// (ArgumentOutOfRangeException otherwise).
template <class T>
std::vector<T> CreateDatas(const WorkGridMaze1PatternMaster& master, std::span<const T> correctDatas, std::span<const T> incorrectDatas) {
    if (static_cast<int>(correctDatas.size()) < master.MaxNumber()) {
        throw Platform::ArgumentOutOfRangeException("CreateDatas: " + std::to_string(correctDatas.size()) + " right contents for a path of " +
                                                    std::to_string(master.MaxNumber()) + " cells");
    }
    std::vector<T> datas(master.Grid().size());
    for (size_t i = 0; i < datas.size(); ++i) {
        if (const int n = master.Grid()[i]; n > 0) datas[i] = correctDatas[static_cast<size_t>(n - 1)];
    }
    auto contains = [](auto&& list, const T& value) { return std::find(std::begin(list), std::end(list), value) != std::end(list); };
    for (size_t i = 0; i < datas.size(); ++i) {
        if (master.Grid()[i] > 0) continue;
        std::vector<const T*> candidates;
        for (const T& value : incorrectDatas) {
            if (!contains(datas, value) && !contains(correctDatas, value)) candidates.push_back(&value);
        }
        datas[i] = candidates.empty() ? T{} : *candidates[static_cast<size_t>(Detail::RandomIndex(candidates.size()))];
    }
    return datas;
}

// Every path cell shows correctData, every other cell incorrectData.
template <class T>
std::vector<T> CreateDatas2(const WorkGridMaze1PatternMaster& master, const T& correctData, const T& incorrectData) {
    std::vector<T> datas;
    datas.reserve(master.Grid().size());
    for (int n : master.Grid()) datas.push_back(n > 0 ? correctData : incorrectData);
    return datas;
}

// Every path cell shows correctData, every other cell a random wrong content (repeats allowed; T{}
// when there is none).
template <class T>
std::vector<T> CreateDatas3(const WorkGridMaze1PatternMaster& master, const T& correctData, std::span<const T> incorrectDatas) {
    std::vector<T> datas;
    datas.reserve(master.Grid().size());
    for (int n : master.Grid()) {
        if (n > 0) datas.push_back(correctData);
        else datas.push_back(incorrectDatas.empty() ? T{} : incorrectDatas[static_cast<size_t>(Detail::RandomIndex(incorrectDatas.size()))]);
    }
    return datas;
}

}  // namespace MyProject::WorkGridMaze1PatternMasterExtensionMethods
