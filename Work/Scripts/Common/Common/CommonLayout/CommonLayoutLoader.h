#pragma once
#include "Platform/Tasks/Task.h"

namespace MyProject {

class CommonLayoutMaster;
class CommonLayoutMasterArgs;

// A layout straight from the whole table, widening the grid until one fits; no deck, no memory.
class CommonLayoutLoader final {
public:
    CommonLayoutLoader() = delete;

    // Completed when it returns; nullptr for a count below 1 or one that no layout of the table has.
    static Platform::Task<const CommonLayoutMaster*> LoadAsync(const CommonLayoutMasterArgs& args);
};

}  // namespace MyProject
