#pragma once
// A shipped master table held against what its rows compute: the derived values stored in the file are
// the ones Import makes from its stored columns.
#include <fstream>
#include <sstream>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/ContentBuild/MasterContentBuild.h"
#include "Base/Scripts/Master/MasterTestSupport.h"

namespace MyProject::ShippedTableRebuild {

inline std::string ShippedTable(const std::string& name) {
    std::ifstream in(MasterTest::RepoDir() / "Resources" / "Master" / (name + ".json"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

template <class Row>
void ExpectStoredAsRebuilt(const std::string& name) {
    SCOPED_TRACE(name);
    const std::string text = ShippedTable(name);
    ASSERT_FALSE(text.empty());
    const std::string stored = MasterJson::ToTableText(Row::ParseTable(text, name), MasterContentBuild::SourceOf(text));
    EXPECT_EQ(MasterContentBuild::Rebuild<Row>(text, name), stored) << "stored derived values differ from what the rows compute";
}

}  // namespace MyProject::ShippedTableRebuild
