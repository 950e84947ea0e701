#pragma once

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

}  // namespace MyProject
