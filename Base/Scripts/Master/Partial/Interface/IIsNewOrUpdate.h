#pragma once

namespace MyProject {

// Badge flags of an item.
class IIsNewOrUpdate {
public:
    virtual ~IIsNewOrUpdate() = default;
    virtual bool IsNew() const = 0;
    virtual bool IsUpdate() const = 0;
    bool IsNewOrUpdate() const { return IsNew() || IsUpdate(); }
};

}  // namespace MyProject
