// The one way a level's question is placed: a level that is a row gets its row and tables, one that is a
// template of its own (the tests' level) plays from its catalogue template, and an id that is neither fails
// naming it.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestLevelHost.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberRead/Scripts/Controller/NumberReadControllers.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/ComprehensionTest/Common/ChoiceLevelScreen.h"
#include "Tests/ComprehensionTest/Common/QuestionBundles.h"
#include "Tests/ComprehensionTest/Pattern/1.Moji/CharacterFill/CharacterFillHost.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/TestWork/TestChoiceLevel.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

using namespace MyProject;

namespace {

constexpr const char* kConverted = "number_read_test_2";

}  // namespace

TEST(ComprehensionTestLevelHost, AConvertedLevelGetsItsRowAndShowsItsTitle) {
    const ComprehensionTestMaster* catalogued = ComprehensionTestMasterTable::FindByComprehensionTestId(kConverted);
    ASSERT_NE(catalogued, nullptr);
    const ComprehensionTestLevelHost host(kConverted);
    ASSERT_NE(host.Level().row, nullptr) << "number_read_test_2 is a level row";
    EXPECT_EQ(host.Level().templatePath, catalogued->TemplatePath());
    EXPECT_EQ(host.Level().cellTemplatePath, catalogued->ResultCellTemplatePath());

    // The controller reads its title off the row the host handed it.
    ComprehensionTestSupport::ChoiceLevelScreen<NumberReadController2> screen("number_read_test_", catalogued->TemplateName());
    ASSERT_NE(screen.controller, nullptr);
    ASSERT_NE(screen.question, nullptr);
    const WorkRowTitle& title = host.Level().row->Title();
    EXPECT_EQ(screen.host.titleText, title.text);
    EXPECT_EQ(screen.host.titleVoices, title.voices);
}

TEST(ComprehensionTestLevelHost, ALevelThatIsNoRowPlaysFromItsCatalogueTemplate) {
    // Every shipped level is a row; the tests' own level is a catalogue row over templates of its own. (The
    // catalogue is read once a process, so this holds where the test runs alone, as ctest runs it.)
    WorkPlayerSupport::WorkTestResources resources({TestWork::Content()});
    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    ASSERT_TRUE(ComprehensionTestSupport::StartQuestionBundles(engine, owner));
    const ComprehensionTestMaster* level = ComprehensionTestMasterTable::FindByComprehensionTestIdCanBeNull(TestLevel::TEST_LEVEL_ID);
    ASSERT_NE(level, nullptr) << "the tests' level is in the catalogue";
    SCOPED_TRACE(level->ComprehensionTestId());
    ComprehensionTestLevelHost host(level->ComprehensionTestId());
    EXPECT_EQ(host.Level().row, nullptr);
    EXPECT_EQ(host.Level().templatePath, level->TemplatePath());
    EXPECT_EQ(host.Level().cellTemplatePath, level->ResultCellTemplatePath());

    auto load = host.LoadAsync(owner->GetComponent<Platform::Component>());
    ASSERT_TRUE(engine.RunUntil([&] { return load.IsCompleted(); }, 100'000));
    ASSERT_NE(load.GetResult(), nullptr);
    const ComprehensionTestLevelHost::Question question = host.Place(nullptr);
    ASSERT_NE(question.controller, nullptr);
    CharacterFillTests::Host scene;
    auto setup = host.SetupAsync(question, ComprehensionTestWorkPatternSetupData(
                                               ComprehensionTestWorkPatternStatus(level->ComprehensionTestId(), WorkType::KAZU, 1, false), &scene, nullptr));
    ASSERT_TRUE(engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
    EXPECT_NE(setup.GetResult().ForceCorrectData(), nullptr) << "the question was built";
    EXPECT_FALSE(scene.titleText.empty());
    Platform::DestroyImmediate(question.node);
    Platform::DestroyImmediate(owner);
}

TEST(ComprehensionTestLevelHost, ALevelIdWithNeitherRowNorCatalogueRowFailsNamingIt) {
    try {
        ComprehensionTestLevelHost host("number_read_test_none");
        ADD_FAILURE() << "no throw";
    } catch (const Platform::KeyNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("number_read_test_none"), std::string::npos) << e.what();
    }
    // A row's setup data without a row says which level asked.
    const ComprehensionTestWorkPatternSetupData bare(ComprehensionTestWorkPatternStatus("number_select_1", WorkType::KAZU, 1, false), nullptr, nullptr);
    EXPECT_FALSE(bare.HasRow());
    try {
        (void)bare.Row();
        ADD_FAILURE() << "no throw";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("number_select_1"), std::string::npos) << e.what();
    }
}
