/*
 * Loads handwriting patterns from packed asset bundles through an asynchronous task and checks
 * which ones arrive, in what order, and how failures surface. The fixture packs the bundles first;
 * each test then starts CreateDatas with the table rows and an owner, drives the task with Finish,
 * and only afterwards reads its status or result. A finished task may have succeeded, faulted or
 * been cancelled, so Finish returning true says nothing about success.
 */
#include <gtest/gtest.h>

#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternMasterExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Resources/Gzip.h"
#include "Tests/Base/Scripts/MyProject.MojiDevTool/HandwritingBundleFixture.h"

namespace {

using namespace MyProject;
using namespace MyProject::DrawNumber;
namespace Loads = WorkHandwritingRecognitionPatternMasterExtensionMethods;
using Row = WorkHandwritingRecognitionPatternMaster;
namespace fs = std::filesystem;

const fs::path kShipped = AssetLoaderTest::RepoDir() / "Resources" / "Bundles" / "handwriting_recognition" / "TextAsset";

class PatternLoadTest : public HandwritingTest::BundleFixture {
protected:
    void SetUp() override {
        // Two bundles are packed: the shipped patterns, and a fixture bundle with extra files for
        // the failure cases.
        Pack({{"handwriting_recognition", kShipped, "TextAsset"},
              {"handwriting_fixture", AssetLoaderTest::RepoDir() / "Tests" / "Fixtures" / "HandwritingRecognition" / "Bundle" / "TextAsset", "TextAsset"}});
    }
    // Reads a pattern straight from the repository, bypassing the bundle and the loader, to give
    // the tests an independent text to compare with. The files are gzip data in spite of their
    // .json ending.
    static std::string FileText(const std::string& name) {
        return Platform::Gzip::DecompressFileText((kShipped / "handwriting_recognition" / (name + ".json")).string());
    }
    // The rows are deliberately shuffled: "い" comes before "あ", and the rows of each are split up
    // by others. A loader that merely kept the table order would fail the order test.
    const std::vector<Row> rows = {Row("い", "03044_success", "SUCCESS"), Row("あ", "03042_success", "SUCCESS"), Row("い", "03044_error_mirror", "ERROR_MIRROR"),
                                   Row("7", "00037_success", "SUCCESS"), Row("あ", "03042_error_order", "ERROR_ORDER")};
};

std::vector<std::string> Names(const std::vector<WorkHandwritingRecognitionPatternData>& datas) {
    std::vector<std::string> names;
    for (const auto& d : datas) names.push_back(d.Master().JsonFileName());
    return names;
}

TEST_F(PatternLoadTest, CandidatesComeInSortedCharacterOrderThenTableOrder) {
    // Characters are requested as "い", "あ" but come back as "あ", "い". Within one character the
    // table order stays, so 03042_success precedes 03042_error_order.
    auto task = Loads::CreateDatas(rows, owner, std::vector<std::string>{"い", "あ"});
    ASSERT_TRUE(Finish(task));
    const auto datas = task.GetResult();
    EXPECT_EQ(Names(datas), (std::vector<std::string>{"03042_success", "03042_error_order", "03044_success", "03044_error_mirror"}));
    // Both sides are parsed and written out again, so differences in the layout of the file text
    // don't matter.
    for (const auto& d : datas) EXPECT_EQ(d.JsonFeaturePoints().ToJson(), MojiDevTool::JsonFeaturePoints::FromJson(FileText(d.Master().JsonFileName()), "").ToJson());
    EXPECT_EQ(datas[1].Master().ResultType(), HandwritingRecognitionResultType::ERROR_ORDER);
}

TEST_F(PatternLoadTest, ANumberIsItsDecimalTextAndACharacterWithoutRowsHasNoCandidates) {
    auto seven = Loads::CreateDatas(rows, owner, 7);
    ASSERT_TRUE(Finish(seven));
    EXPECT_EQ(Names(seven.GetResult()), (std::vector<std::string>{"00037_success"}));
    // A character without rows is not an error: the task completes normally with an empty list.
    auto none = Loads::CreateDatas(rows, owner, std::string("ね"));
    ASSERT_TRUE(Finish(none));
    EXPECT_TRUE(none.GetResult().empty());
    EXPECT_EQ(Loads::FindAllByCharacter(rows, "あ").size(), 2u);
}

TEST_F(PatternLoadTest, AMissingOrBrokenFileFailsTheWholeLoad) {
    for (const char* name : {"00099_success", "not_gzip", "not_points"}) {
        std::vector<Row> broken = rows;
        // The bad row is added beside good rows for "あ" and "い". The task must still fault, so a
        // caller never gets a partial list.
        broken.emplace_back("あ", name, "SUCCESS");
        auto task = Loads::CreateDatas(broken, owner, std::vector<std::string>{"あ", "い"});
        ASSERT_TRUE(Finish(task)) << name;
        EXPECT_EQ(task.Status(), Platform::TaskStatus::Faulted) << name;
        EXPECT_ANY_THROW(task.GetResult()) << name;
    }
}

TEST_F(PatternLoadTest, AGoneOwnerCancelsTheLoad) {
    // The owner is destroyed before the load starts. The task must still finish, as Canceled
    // rather than Faulted, so that callers can tell a vanished owner from a bad file.
    Platform::DestroyImmediate(ownerNode);
    auto task = Loads::CreateDatas(rows, owner, std::string("あ"));
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(task.Status(), Platform::TaskStatus::Canceled);
    EXPECT_THROW(task.GetResult(), Platform::OperationCanceledException);
}

}  // namespace
