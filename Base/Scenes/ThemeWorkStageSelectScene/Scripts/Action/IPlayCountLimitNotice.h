#pragma once
#include <memory>
#include "Platform/Tasks/Task.h"

namespace MyProject {

class PlayerData;

// The notice a start action shows instead of a work when the child's plays of the day are used up.
class IPlayCountLimitNotice {
public:
    virtual ~IPlayCountLimitNotice() = default;
    // Ends when the child has closed it.
    virtual Platform::Task<void> OpenAsync(std::shared_ptr<PlayerData> playerData) = 0;
};

}  // namespace MyProject
