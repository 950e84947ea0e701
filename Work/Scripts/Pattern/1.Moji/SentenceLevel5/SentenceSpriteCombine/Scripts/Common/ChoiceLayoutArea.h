#pragma once
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::SentenceSpriteCombine {

// The most columns and rows the picture buttons may be laid out in, as the template writes them.
struct ChoiceLayoutArea {
    int column = 3;
    int row = 1;
    ColumnRowData Data() const { return ColumnRowData(column, row); }
    PLATFORM_RECORD(ChoiceLayoutArea, column, row)
};

}  // namespace MyProject::SentenceSpriteCombine
