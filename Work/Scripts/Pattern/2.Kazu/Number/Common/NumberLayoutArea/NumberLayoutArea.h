#pragma once
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::Number {

// The most columns and rows of a layout, as a template writes them ({"column": 4, "row": 2}).
struct NumberLayoutArea {
    int column = 4;
    int row = 2;
    ColumnRowData Data() const { return ColumnRowData(column, row); }
    PLATFORM_RECORD(NumberLayoutArea, column, row)
};

}  // namespace MyProject::Number
