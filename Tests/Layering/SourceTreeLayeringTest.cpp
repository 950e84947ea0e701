/*
 * Runs the include rules over the real source tree, so that a forbidden include in the folders
 * read fails a test whose message lists the file, line and target.
 */
#include <gtest/gtest.h>

#include "Layering/IncludeRules.h"

using namespace Layering;

namespace {

const std::vector<Include>& SourceIncludes() {
    // Read on the first call and kept for the rest of the process, so the tests share one walk of
    // the disk.
    static const std::vector<Include> includes = ReadIncludes(MYPROJECT_SOURCE_DIR, {"Platform", "Packages", "Base", "Work", "ComprehensionTest", "App"});
    return includes;
}

size_t CountUnder(const std::string& top) {
    size_t n = 0;
    // Counts includes, not files: a folder whose files quote nothing gives 0.
    for (const Include& i : SourceIncludes()) n += i.file.starts_with(top) ? 1 : 0;
    return n;
}

TEST(SourceTreeLayering, TheWholeTreeIsRead) {
    // A wrong root would pass every rule below with nothing to check.
    for (const char* top : {"Platform/", "Packages/", "Base/", "App/"}) EXPECT_GT(CountUnder(top), 0u) << top;
    EXPECT_GT(SourceIncludes().size(), 1000u);
}

TEST(SourceTreeLayering, TheEngineAndThePackagesIncludeNothingAboveThem) {
    const auto found = CheckLayers(SourceIncludes());
    EXPECT_TRUE(found.empty()) << Describe(found);
}

TEST(SourceTreeLayering, WorkFamiliesShareOnlyTheCommonWorkLayer) {
    // Guards against an empty pass: with no includes read from the families, the check below would
    // find nothing.
    EXPECT_GT(CountUnder("Work/Scripts/Pattern/"), 0u);
    const auto found = CheckWorkFamilies(SourceIncludes());
    EXPECT_TRUE(found.empty()) << Describe(found);
}

TEST(SourceTreeLayering, EngineFoldersIncludeEachOtherOneWayOnly) {
    const auto found = CheckEngineFolderCycles(SourceIncludes());
    EXPECT_TRUE(found.empty()) << Describe(found);
}

TEST(SourceTreeLayering, BaseLeafFoldersLeaveTheUiAndTheGlobalInstanceAlone) {
    const auto found = CheckBaseLeaves(SourceIncludes());
    EXPECT_TRUE(found.empty()) << Describe(found);
}

}  // namespace
