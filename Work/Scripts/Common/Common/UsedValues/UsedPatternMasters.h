#pragma once
#include <vector>

namespace MyProject {

// Task rows of any table without repeats, compared by identity. One memory serves every row type: when
// one caller's pool is used up, the rows of all tables are forgotten together.
class UsedPatternMasters final {
public:
    UsedPatternMasters() = delete;

    // For the whole run. InvalidOperationException for an empty pool or a count above its size.
    template <class T>
    static const T* Get(const std::vector<const T*>& datas) {
        return static_cast<const T*>(GetRow(Erase(datas)));
    }
    template <class T>
    static std::vector<const T*> Get(const std::vector<const T*>& datas, int count) {
        std::vector<const T*> out;
        for (const void* row : GetRows(Erase(datas), count)) out.push_back(static_cast<const T*>(row));
        return out;
    }

private:
    template <class T>
    static std::vector<const void*> Erase(const std::vector<const T*>& datas) {
        return std::vector<const void*>(datas.begin(), datas.end());
    }
    static const void* GetRow(const std::vector<const void*>& datas);
    static std::vector<const void*> GetRows(const std::vector<const void*>& datas, int count);
};

// Like UsedPatternMasters, with a memory of its own for one work scene.
class UsedPatternMasters2 final {
public:
    UsedPatternMasters2() = delete;

    template <class T>
    static const T* Get(const std::vector<const T*>& patternMasters) {
        return static_cast<const T*>(GetRow(std::vector<const void*>(patternMasters.begin(), patternMasters.end())));
    }

private:
    static const void* GetRow(const std::vector<const void*>& patternMasters);
};

}  // namespace MyProject
