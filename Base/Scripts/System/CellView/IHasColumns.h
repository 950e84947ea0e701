#pragma once

namespace MyProject {

// A grid whose cells per row can change while it shows, as a screen re-flows for another window shape.
class IHasColumns {
public:
    virtual ~IHasColumns() = default;
    virtual int Columns() const = 0;
    // Lays the cells out anew, keeping the first item the child sees in the top row.
    virtual void SetColumns(int columns) = 0;
};

}  // namespace MyProject
