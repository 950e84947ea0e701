#pragma once
#include "Platform/Tasks/Task.h"

namespace MyProject {

// A mission or stage that carries a seal: its 1-based position, its seal id (0 none, -1 cleared
// without a chosen seal, positive a seal row) and whether it still waits for its seal.
class IHasSealId {
public:
    virtual ~IHasSealId() = default;
    virtual int Number() const = 0;
    virtual int SealId() const = 0;
    virtual bool CanAffix() const = 0;
};

// What the seal sequence closes between and after the choices.
class ISealSelectDialog {
public:
    virtual ~ISealSelectDialog() = default;
    virtual Platform::Task<void> CloseAsync() = 0;
};

}  // namespace MyProject
