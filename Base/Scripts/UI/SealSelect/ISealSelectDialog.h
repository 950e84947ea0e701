#pragma once
#include "Platform/Tasks/Task.h"

namespace MyProject {

// What the seal sequence closes between and after the choices.
class ISealSelectDialog {
public:
    virtual ~ISealSelectDialog() = default;
    virtual Platform::Task<void> CloseAsync() = 0;
};

}  // namespace MyProject
