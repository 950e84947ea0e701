#pragma once
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// The most columns and rows picture buttons may be laid out in, as a template writes them.
struct ChoiceLayoutArea {
    int column = 3;
    int row = 1;
    ColumnRowData Data() const { return ColumnRowData(column, row); }
    PLATFORM_RECORD(ChoiceLayoutArea, column, row)
};

}  // namespace MyProject
