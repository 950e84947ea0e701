#pragma once
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::Kanji::KanjiCore {

// The most columns and rows a choice core lays its buttons out in, as its template writes them.
struct KanjiChoiceLayoutArea {
    int column = 3;
    int row = 2;
    ColumnRowData Data() const { return ColumnRowData(column, row); }
    PLATFORM_RECORD(KanjiChoiceLayoutArea, column, row)
};

}  // namespace MyProject::Kanji::KanjiCore
