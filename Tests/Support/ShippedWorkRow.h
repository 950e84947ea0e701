#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Exceptions.h"

namespace TestSupport {

// A shipped work row handed to a core as its host hands it: the set-up data carries the row and
// tables held for the test's life. Texts a test checks come from here, not from literals.
class ShippedWorkRow {
public:
    explicit ShippedWorkRow(const std::string& patternId) : m_row(MyProject::WorkRows::FindShipped(patternId)) {
        if (!m_row) throw Platform::KeyNotFoundException("no shipped work row " + patternId);
        m_tables = std::make_unique<MyProject::WorkRowTables>(*m_row);
    }

    const MyProject::WorkRow& Row() const { return *m_row; }
    MyProject::WorkMixPatternSetupData Attach(MyProject::WorkMixPatternSetupData data) const {
        data.SetRow(m_row, m_tables.get());
        return data;
    }
    // The row's title with the values a core fills in.
    MyProject::WorkTitle Title(const std::vector<MyProject::WorkTitleValue>& values, std::string_view titleCase = {}) const {
        return MyProject::WorkRowTitleFormat::Format(m_row->Title(titleCase), values);
    }

private:
    const MyProject::WorkRow* m_row;
    std::unique_ptr<MyProject::WorkRowTables> m_tables;
};

// A shipped row's title (of a case, where its work has several) held to the text and voices its work
// must show and say, with the values its work fills in.
struct RowTitle {
    const char* rowId;
    const char* text;
    std::vector<std::string> voices;
    const char* titleCase = "";
};
inline void ExpectRowTitles(const std::vector<RowTitle>& titles, const std::vector<MyProject::WorkTitleValue>& values = {}) {
    for (const RowTitle& t : titles) {
        SCOPED_TRACE(std::string(t.rowId) + " " + t.titleCase);
        const MyProject::WorkTitle shown = ShippedWorkRow(t.rowId).Title(values, t.titleCase);
        EXPECT_EQ(shown.text, t.text);
        EXPECT_EQ(shown.voices, t.voices);
    }
}

}  // namespace TestSupport
