// The dot-to-dot screen on its shipped template, row and marker files: the dots and labels of each label
// kind, a stroke through the dots in order with misses on the way, the finished picture and its name,
// a mission without its row; and every shipped task's figure and pictures.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Master/Generated/Scripts/Runtime/ConnectTheDotsMissionMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/ConnectTheDotsController.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/ConnectTheDotsMissionRows.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/MarkerDataLoader.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Marker/MarkerGroup.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Marker/MarkerLineList.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Sprite/ConnectTheDotsSprites.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Tween/TweenName.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/WorkConnectTheDotsSetting.h"

namespace MyProject {
namespace {

using ConnectTheDots::ConnectTheDotsController;
using ConnectTheDots::Marker;

constexpr const char* kWork = "connect_the_dots_1";

struct Dots : KanaCoreTest::KanaCoreBoard {
    WorkMixPatternSetupData Data(int mission, int task) const {
        return shipped->Attach(WorkMixPatternSetupData(host.get(), WorkId(kWork), MissionNumber(mission), (mission - 1) * 5 + task, task, false, true));
    }
    ConnectTheDotsController* Open(int mission, int task) {
        auto* work = Place<ConnectTheDotsController>(shipped->Row().Kind().templatePath);
        Await(work->SetupAsync(Data(mission, task)));
        return work;
    }
    glm::vec2 Dot(ConnectTheDotsController* work, int number) const {
        const glm::vec3 p = work->DotWorldPosition(number);
        return {p.x, p.y};
    }
    static std::string Label(const Marker* marker) {
        const auto* text = marker->GetNode()->GetComponentInChildren<Platform::TextMesh>(true);
        return text ? std::string(text->text()) : std::string();
    }
    size_t Misses() const { return static_cast<size_t>(std::count(host->answers.begin(), host->answers.end(), false)); }
    size_t Rights() const { return static_cast<size_t>(std::count(host->answers.begin(), host->answers.end(), true)); }

    std::unique_ptr<TestSupport::ShippedWorkRow> shipped = std::make_unique<TestSupport::ShippedWorkRow>(kWork);
};

TEST(ConnectTheDotsScreen, EveryLabelKindWritesItsLabelsFromTheOffsetAndTheTitleNamesTheFirst) {
    struct Case {
        int mission;
        std::vector<std::string> firstLabels;
    };
    // Missions 1, 4, 7 and 8 of the shipped table: numbers, hiragana, numbers from 11, katakana.
    for (const Case& c : {Case{1, {"1", "2", "3"}}, Case{4, {"あ", "い", "う"}}, Case{7, {"11", "12", "13"}}, Case{8, {"ア", "イ", "ウ"}}}) {
        SCOPED_TRACE("mission " + std::to_string(c.mission));
        Dots board;
        ConnectTheDotsController* work = board.Open(c.mission, 1);
        ASSERT_NE(work->Stroke(), nullptr);
        const auto& markers = work->Markers()->Markers();
        ASSERT_EQ(static_cast<int>(markers.size()), work->Data().Count());
        for (size_t i = 0; i < c.firstLabels.size(); ++i) EXPECT_EQ(Dots::Label(work->Markers()->Find(static_cast<int>(i) + 1)), c.firstLabels[i]);
        // The dots stand where the file puts them: the group is the screen's origin.
        for (const auto& record : work->Data()) {
            const glm::vec2 at = board.Dot(work, record.Number);
            EXPECT_NEAR(at.x, record.Position.x, 1e-4f);
            EXPECT_NEAR(at.y, record.Position.y, 1e-4f);
        }
        EXPECT_NE(board.host->title.text.find(c.firstLabels[0]), std::string::npos) << board.host->title.text;
        ASSERT_EQ(board.host->title.voiceFileNames.size(), 1u);
        EXPECT_FALSE(board.host->title.voiceFileNames[0].empty());
        EXPECT_TRUE(work->GetNode()->GetComponentInChildren<ConnectTheDots::BaseSprite>()->Renderer()->sprite());
        EXPECT_FALSE(work->AnswerPicture()->Renderer()->Enabled());
        EXPECT_FALSE(work->Name()->GetNode()->ActiveSelf());
    }
}

TEST(ConnectTheDotsScreen, OneStrokeInOrderFinishesThePictureAndAWrongDotIsOneMissPerEntry) {
    Dots board;
    ConnectTheDotsController* work = board.Open(1, 1);
    const int n = work->Data().Count();
    ASSERT_GE(n, 4);
    // Far from every dot: nothing reached, nothing missed, and no visible line before dot 1.
    const glm::vec2 far{-8.0f, -3.5f};
    board.Stroke(far, {far + glm::vec2{0.2f, 0.0f}});
    EXPECT_EQ(work->Stroke()->CurrentNumber(), 0);
    EXPECT_TRUE(board.host->answers.empty());
    EXPECT_EQ(work->Lines()->FingerLine(), nullptr);

    // Dot 3 before dot 1: one miss, however long the finger stays; dot 1 and 2 are then joined in the same stroke.
    board.Stroke(board.Dot(work, 3), {board.Dot(work, 3), board.Dot(work, 3), far, board.Dot(work, 1), board.Dot(work, 2)});
    EXPECT_EQ(board.Misses(), 1u);
    EXPECT_EQ(work->Stroke()->CurrentNumber(), 2);
    // Lifting keeps the fixed lines (a point on dot 1 and the line 1-2) and drops the finger's.
    EXPECT_EQ(work->Lines()->FixedLines().size(), 2u);
    EXPECT_EQ(work->Lines()->FingerLine(), nullptr);

    // Re-entering the wrong dot after leaving it is a second miss; passing over a reached dot is nothing.
    board.Stroke(far, {board.Dot(work, 4), far, board.Dot(work, 4), board.Dot(work, 1), board.Dot(work, 3)});
    EXPECT_EQ(board.Misses(), 3u);
    EXPECT_EQ(work->Stroke()->CurrentNumber(), 3);

    std::vector<glm::vec2> rest;
    for (int k = 4; k <= n; ++k) rest.push_back(board.Dot(work, k));
    board.Stroke(far, rest);
    EXPECT_TRUE(work->Stroke()->IsClear());
    EXPECT_TRUE(board.UntilAnswers(board.host->answers.size() + 1, 900));
    EXPECT_EQ(board.Rights(), 1u);
    EXPECT_EQ(board.Misses(), 3u);
    EXPECT_TRUE(work->AnswerPicture()->Renderer()->Enabled());
    ASSERT_TRUE(work->Name()->GetNode()->ActiveSelf());
    const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(work->Data().CommonSpriteId);
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(std::string(work->Name()->NameText()->text()).find(picture->Name().substr(0, 3)), std::string::npos);
    // The closed figure's closing line was drawn besides the lines between dots.
    EXPECT_EQ(work->Lines()->FixedLines().size(), static_cast<size_t>(n));
    // After the clear no touch changes anything.
    board.Stroke(board.Dot(work, 1), {board.Dot(work, 2)});
    EXPECT_EQ(board.host->answers.size(), 4u);
}

// Every task of every shipped mission: its marker file loads from the bundles and passes its check, its
// finished picture is in the picture table with a name, and its base picture is in the bundles.
TEST(ConnectTheDotsContent, EveryShippedTaskHasAFinishableFigureWithBothPictures) {
    Dots board;
    const auto table = MyProject::ConnectTheDotsMissionMaster::LoadTableObject("Master/connect_the_dots_mission");
    ConnectTheDots::ConnectTheDotsMissionRows::Check(table->All(), "Master/connect_the_dots_mission");
    ASSERT_EQ(table->All().size(), 10u);
    auto* owner = board.Place<ConnectTheDotsController>(board.shipped->Row().Kind().templatePath);
    for (const MyProject::ConnectTheDotsMissionMaster& mission : table->All()) {
        std::set<std::string> pictures;
        for (int task = 1; task <= ConnectTheDots::ConnectTheDotsMissionRows::TASKS_PER_MISSION; ++task) {
            const int id = ConnectTheDots::ConnectTheDotsMissionRows::MarkerId(mission, task);
            SCOPED_TRACE("mission " + std::to_string(mission.MissionNumber()) + " task " + std::to_string(task) + " marker " + std::to_string(id));
            auto load = ConnectTheDots::LoadMarkerDataAssetAsync(owner, id);
            ASSERT_TRUE(board.Finish(load));
            const ConnectTheDots::MarkerDataAsset data = load.GetResult();
            EXPECT_GE(data.Count(), 3);
            const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(data.CommonSpriteId);
            ASSERT_NE(picture, nullptr);
            EXPECT_FALSE(picture->Name().empty());
            auto base = AssetLoader::LoadFromAssetBundleAsync<Platform::Sprite>(owner, data.BaseSpritePath(), false);
            auto sprite = base->Task();
            ASSERT_TRUE(board.Finish(sprite));
            EXPECT_NE(sprite.GetResult(), nullptr) << data.BaseSpritePath();
            base->Dispose();
            pictures.insert(data.CommonSpriteId);
        }
        // A mission shows five different pictures.
        EXPECT_EQ(pictures.size(), 5u) << "mission " << mission.MissionNumber();
    }
}

TEST(ConnectTheDotsScreen, AMissionWithoutItsRowFailsNamingTheTableInsteadOfPlayingAnother) {
    Dots board;
    auto* work = board.Place<ConnectTheDotsController>(board.shipped->Row().Kind().templatePath);
    auto setup = work->SetupAsync(board.Data(11, 1));
    ASSERT_TRUE(board.Finish(setup));
    try {
        setup.GetResult();
        ADD_FAILURE() << "mission 11 played";
    } catch (const Platform::KeyNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("Master/connect_the_dots_mission: no dot-to-dot mission row for work connect_the_dots_1 mission 11"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(work->Markers()->Markers().size(), 0u);
}

}  // namespace
}  // namespace MyProject
