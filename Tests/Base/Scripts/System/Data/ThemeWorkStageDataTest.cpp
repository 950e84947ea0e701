/*
 * Tests the stages of a theme work: which are open, which carry a seal, what they show of their
 * work, and how plays and seals reach storage. A stage joins the child, its theme, a number
 * starting at 1, a parsed JSON entry naming work and mission, and a theme record shared by the
 * stages of one list. Whether a stage is open follows the child's progress, while completion and
 * seals come from the record. The last tests cover the JSON parser that supplies those entries.
 */
#include "Base/Scripts/System/Data/ThemeWorkStageData.h"

#include <gtest/gtest.h>

#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOverrideMaster.h"
#include "Base/Scripts/System/Data/JsonThemeWorkData.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/Data/ThemeWorkStageDataExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/System/Data/CollectionsTestSupport.h"

namespace {

using namespace MyProject;
using CollectionsTest::FakeThemeWorkRecord;

class ThemeWorkStageDataTest : public CollectionsTest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // The stages are given this theme by reference, so the fixture keeps it alive for the
        // whole test.
        theme = std::make_unique<ThemeWorkData>(*child, *ThemeWorkMasterTable::FindByThemeWorkId("theme_moji_1"));
    }
    // Builds stages 1 to count over one record. The mission number runs from 1 to 10 and starts
    // again: stage 10 gets mission 10 and stage 11 gets mission 1.
    std::vector<std::shared_ptr<ThemeWorkStageData>> Stages(std::shared_ptr<IThemeWorkRecord> record, int count = 40) {
        std::vector<std::shared_ptr<ThemeWorkStageData>> out;
        for (int n = 1; n <= count; ++n)
            out.push_back(std::make_shared<ThemeWorkStageData>(*child, *theme, n, JsonThemeWorkStageData("select_hiragana_1", (n - 1) % 10 + 1), record));
        return out;
    }
    std::unique_ptr<ThemeWorkData> theme;
};

TEST_F(ThemeWorkStageDataTest, StagesOpenOneAtATimeAlongThePath) {
    struct Case {
        int progress;
        int lastSelectable;
    };
    // With progress 12, stages 1 to 13 can be selected, lines are drawn for 1 to 12 and 13 is the
    // latest. With progress 40 there is no stage 41, so none is the latest and the last selectable
    // one stays 40.
    for (const Case& c : {Case{0, 1}, Case{12, 13}, Case{40, 40}}) {
        SetThemeProgress("theme_moji_1", c.progress);
        // The fake record is new and never filled in here, so the answers below follow the child's
        // stored progress.
        auto stages = Stages(std::make_shared<FakeThemeWorkRecord>());
        for (const auto& stage : stages) {
            const int n = stage->StageNumber();
            EXPECT_EQ(stage->CanSelect(), n <= c.lastSelectable) << "progress " << c.progress << " stage " << n;
            EXPECT_EQ(stage->IsDrawLine(), n <= c.progress) << "progress " << c.progress << " stage " << n;
            EXPECT_EQ(stage->IsLatest(), n == c.progress + 1) << "progress " << c.progress << " stage " << n;
            EXPECT_EQ(stage->Progress(), c.progress);
        }
    }
}

TEST_F(ThemeWorkStageDataTest, OnlyARealSealIdCountsAsAffixed) {
    struct Case {
        bool completed;
        int32_t seal;
        bool canAffix, isAffix;
    };
    // Both 0 and -1 mean that no seal is affixed yet, so a completed stage with either can still
    // take one. A stage that is not completed cannot, even though it has no seal.
    const Case cases[] = {{true, 0, true, false}, {true, -1, true, false}, {true, 5, false, true}, {false, 0, false, false}};
    for (const Case& c : cases) {
        auto record = std::make_shared<FakeThemeWorkRecord>();
        // The record's lists count from 0 while stages count from 1, so index 6 belongs to stage
        // 7.
        record->completes[6] = c.completed;
        record->seals[6] = c.seal;
        const ThemeWorkStageData& stage = *Stages(record, 7)[6];
        EXPECT_EQ(stage.Number(), 7);
        EXPECT_EQ(stage.StageIndex(), 6);
        EXPECT_EQ(stage.IsCompleted(), c.completed) << c.seal;
        EXPECT_EQ(stage.SealId(), c.seal);
        EXPECT_EQ(stage.CanAffix(), c.canAffix) << c.seal;
        EXPECT_EQ(stage.IsAffix(), c.isAffix) << c.seal;
        EXPECT_EQ(stage.IsNotAffix(), !c.isAffix) << c.seal;
    }
}

// Which override row a stage takes is the catalogue's lookup (WorkCatalogueTest); no shipped work has one.
TEST_F(ThemeWorkStageDataTest, AStageWithoutAnOverrideRowShowsItsWork) {
    auto record = std::make_shared<FakeThemeWorkRecord>();
    const WorkMaster& addition = *WorkMasterTable::FindByWorkId(WorkId("number_addition_lack_1"));
    // The comparisons below only mean something while this mission has no override row, so the
    // test stops here if the table gains one.
    ASSERT_EQ(WorkOverrideMasterExtensionMethods::FindBy(WorkOverrideMasterTable::All(), addition.WorkId(), MissionNumber(3)), nullptr);

    ThemeWorkStageData plain(*child, *theme, 2, JsonThemeWorkStageData("number_addition_lack_1", 3), record);
    EXPECT_EQ(plain.WorkNameWithoutNewLine(), addition.WorkNameWithoutNewLine());
    EXPECT_EQ(plain.ThumbnailSpriteResourcesPath(), addition.ThumbnailSpriteResourcesPath());
    EXPECT_FLOAT_EQ(plain.ThumbnailScale(), addition.ThumbnailScale());
    EXPECT_EQ(plain.VoiceFileName(), addition.VoiceFilePath());
    EXPECT_EQ(plain.HasThumbnail(), addition.HasThumbnail());
    EXPECT_EQ(plain.WorkType(), WorkType::KAZU);
    EXPECT_EQ(plain.WorkSceneName(), addition.WorkSceneName());
    EXPECT_EQ(plain.MissionNumber(), 3);
    EXPECT_EQ(plain.WorkId(), WorkId("number_addition_lack_1"));
    EXPECT_EQ(plain.ThemeWorkId(), "theme_moji_1");
    EXPECT_EQ(plain.WorkBackgroundIds(), theme->WorkBackgroundIds());
}

TEST_F(ThemeWorkStageDataTest, AStageOfAnUnknownWorkFailsOnlyWhereItNeedsTheWork) {
    // No master row has this id. Construction still succeeds, and the missing row shows as a null
    // WorkMaster.
    ThemeWorkStageData stage(*child, *theme, 1, JsonThemeWorkStageData("gone", 1), std::make_shared<FakeThemeWorkRecord>());
    EXPECT_EQ(stage.WorkMaster(), nullptr);
    // Selection depends on number and progress and not on the work, so stage 1 stays open.
    EXPECT_TRUE(stage.CanSelect());
    EXPECT_THROW(stage.WorkType(), Platform::NullReferenceException);
    EXPECT_THROW(stage.HasThumbnail(), Platform::NullReferenceException);
}

TEST_F(ThemeWorkStageDataTest, PlaysAndSealsGoThroughTheOneRecordOfTheList) {
    // Loaded before the watch starts, so this first load is not among the recorded calls.
    auto record = Finish(child->LoadThemeWorkRecordWithLog(owner, "theme_moji_1"));
    auto stages = Stages(record, 3);
    CollectionsTest::NetworkWatch watch;
    AddPlayLogResult result = Finish(stages[0]->AddThemeWorkPlayLogAsync(owner, WorkResult::AllCorrect));
    EXPECT_EQ(result.progress, 1);
    // The play updated the shared record in place: stage 1 is completed without a reload, and
    // stage 2 becomes the latest through the child's new progress.
    EXPECT_TRUE(stages[0]->IsCompleted());
    EXPECT_TRUE(stages[0]->CanAffix());
    EXPECT_TRUE(stages[1]->IsLatest());
    EXPECT_TRUE(Finish(stages[0]->UpdateThemeWorkStageSealAsync(owner, 8)));
    EXPECT_EQ(stages[0]->SealId(), 8);
    // Loading the record anew shows that the seal was stored and not just changed in memory. This
    // check is also the load that ends the watched list.
    EXPECT_EQ(Finish(child->LoadThemeWorkRecordWithLog(owner, "theme_moji_1"))->Seals()[0], 8);
    EXPECT_EQ(watch.taken, (std::vector<std::string>{"AddThemeWorkPlayLog", "UpdateThemeWorkStageSeal", "LoadThemeWorkRecord"}));
}

TEST_F(ThemeWorkStageDataTest, TheDebugShortcutsPlayAndSealOnlyWhatIsOpen) {
    auto record = Finish(child->LoadThemeWorkRecordWithLog(owner, "theme_moji_1"));
    auto stages = Stages(record, 3);
    // Stage 1 is played and sealed beforehand, so the shortcuts meet one finished stage and two
    // untouched ones.
    Finish(stages[0]->AddThemeWorkPlayLogAsync(owner, WorkResult::AllCorrect));
    Finish(stages[0]->UpdateThemeWorkStageSealAsync(owner, 9));
    CollectionsTest::NetworkWatch watch;
    Finish(ThemeWorkStageDataExtensionMethods::AddThemeWorkPlayLogForDebugAsync(stages, owner));
    // Two of the three stages were still to be played, which makes two storage calls.
    EXPECT_EQ(watch.taken.size(), 2u) << "the completed stage is not played again";
    for (const auto& stage : stages) EXPECT_TRUE(stage->IsCompleted());
    Finish(ThemeWorkStageDataExtensionMethods::UpdateThemeWorkStageSealForDebugAsync(stages, owner));
    EXPECT_EQ(stages[0]->SealId(), 9) << "a real seal stays";
    // The shortcut gives seal 1 to stages that have none, while the 9 set earlier is left alone.
    EXPECT_EQ(stages[1]->SealId(), 1);
    EXPECT_EQ(stages[2]->SealId(), 1);
}

TEST(JsonThemeWorkData, ReadsStagesInFileOrder) {
    // In the file's short keys, the outer "a" holds the stage list; inside an entry "a" is the
    // work id and "b" the mission number.
    const JsonThemeWorkData data = JsonThemeWorkData::FromJson(R"({"a":[{"a":"A","b":3},{"a":"B","b":1}]})", "t.json");
    ASSERT_EQ(data.StageDatas().size(), 2u);
    EXPECT_EQ(data.StageDatas()[0].WorkId(), WorkId("A"));
    EXPECT_EQ(data.StageDatas()[0].MissionNumber(), 3);
    EXPECT_EQ(data.StageDatas()[1].GetWorkId(), WorkId("B"));
    EXPECT_EQ(data.StageDatas()[1].MissionNumber(), 1);
    // An empty list is valid input and gives no stages, unlike a missing one.
    EXPECT_TRUE(JsonThemeWorkData::FromJson(R"({"a":[]})", "t.json").StageDatas().empty());
}

TEST(JsonThemeWorkData, RejectsTextThatIsNoStageList) {
    // Covers empty text, a wrong root, a missing or mistyped list, a missing field, mistyped
    // fields and numbers too large for 32 bits. Cut to 32 bits, 5000000001 would turn into
    // 705032705 and pass for a mission number, so the range must be checked before narrowing.
    for (const char* text : {"", "[]", R"({"b":[]})", R"({"a":{}})", R"({"a":[{"a":"A"}]})", R"({"a":[{"a":1,"b":1}]})", R"({"a":[{"a":"A","b":"1"}]})",
                             R"({"a":[{"a":"A","b":5000000001}]})", R"({"a":[{"a":"A","b":18446744073709551615}]})"}) {
        EXPECT_THROW(JsonThemeWorkData::FromJson(text, "t.json"), Platform::FormatException) << text;
    }
}

}  // namespace
