#pragma once

namespace MyProject {

// A row (master data or layout) that carries a grid size.
class IHasColumnRow {
public:
    virtual ~IHasColumnRow() = default;
    virtual int Column() const = 0;
    virtual int Row() const = 0;
};

}  // namespace MyProject
