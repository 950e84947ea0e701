#pragma once
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// The most columns and rows of a layout, as a template writes them ({"column": 4, "row": 2}).
struct LayoutArea {
    int column = 4;
    int row = 2;
    ColumnRowData Data() const { return ColumnRowData(column, row); }
    PLATFORM_RECORD(LayoutArea, column, row)
};

}  // namespace MyProject
