#pragma once
#include <vector>
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// One row of a work's table of display scales by grid size.
class ColumnRowScaleData final {
public:
    ColumnRowScaleData() = default;
    ColumnRowScaleData(ColumnRowData columnRow, float scale) : m_columnRow{columnRow.Column(), columnRow.Row()}, m_scale(scale) {}

    ColumnRowData ColumnRow() const { return {m_columnRow.m_column, m_columnRow.m_row}; }
    float Scale() const { return m_scale; }

private:
    // The grid size as the template stores it.
    struct StoredColumnRow {
        int m_column = 0;
        int m_row = 0;
        PLATFORM_RECORD(StoredColumnRow, m_column, m_row)
    };
    StoredColumnRow m_columnRow;
    float m_scale = 1.0f;

public:
    PLATFORM_RECORD(ColumnRowScaleData, m_columnRow, m_scale)
};

namespace ColumnRowScaleDataExtensionMethods {
// The first row for the size; a size without a row is the calling work's setup error
// (Platform::InvalidOperationException naming the size).
const ColumnRowScaleData& FindBy(const std::vector<ColumnRowScaleData>& datas, const ColumnRowData& columnRow);
}  // namespace ColumnRowScaleDataExtensionMethods

}  // namespace MyProject
