// The rub-out silhouette work: the rows refused at load naming task and pattern, every shipped picture
// with its silhouette file, and the shipped screen played in its host: a rub beside the silhouette takes
// nothing, half the silhouette rubbed does not clear, the rest clears once the share rubbed out reaches
// the rate and the task moves on; shots of the silhouette whole, half rubbed and cleared.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TextAsset.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ScreenBoxes.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/EraseShadow/EraseShadowFinder.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Platform/Audio/AudioClip.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/EraseShadow/Scripts/EraseShadow1/EraseShadow1Controller.h"

namespace MyProject {
namespace {

using EraseShadow1::EraseShadow1Controller;

TEST(EraseShadowRows, ARowThatCannotBePlayedIsRefusedNamingTaskAndPattern) {
    const MasterTableObject<WorkEraseShadow1PatternMaster> patterns(std::vector<WorkEraseShadow1PatternMaster>{
        WorkEraseShadow1PatternMaster(1, CommonSpriteColorType::RED, "4", 2.0f, 0.0f),
        WorkEraseShadow1PatternMaster(2, CommonSpriteColorType::RED, "no_such_picture", 2.0f, 0.0f),
        WorkEraseShadow1PatternMaster(3, CommonSpriteColorType::RED, "4", 0.0f, 0.0f),
    });
    struct Case {
        const char* what;
        WorkTaskPatternMaster task;
        const char* fault;  // "" for a row that plays
    };
    const Case cases[] = {
        {"a picture of the catalogue", WorkTaskPatternMaster(1, {1}), ""},
        {"no patterns", WorkTaskPatternMaster(2, {}), "Master/t: task 2: no patterns"},
        {"a pattern not in the table", WorkTaskPatternMaster(3, {1, 9}), "Master/t: task 3: Master/p pattern 9: no row"},
        {"a picture the catalogue lacks", WorkTaskPatternMaster(4, {2}), "Master/t: task 4: Master/p pattern 2: no catalogue picture no_such_picture"},
        {"a picture scaled to nothing", WorkTaskPatternMaster(5, {3}), "Master/t: task 5: Master/p pattern 3: scale"},
    };
    for (const Case& c : cases) {
        const MasterTableObject<WorkTaskPatternMaster> tasks(std::vector<WorkTaskPatternMaster>{c.task});
        if (*c.fault == '\0') {
            EXPECT_NO_THROW(EraseShadow1Controller::CheckRows(tasks, "Master/t", patterns, "Master/p")) << c.what;
            continue;
        }
        try {
            EraseShadow1Controller::CheckRows(tasks, "Master/t", patterns, "Master/p");
            ADD_FAILURE() << c.what << ": not refused";
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

// Every picture the shipped patterns hide has a silhouette file that reads, on the picture's 32 x 32
// cells and large enough to rub; a mission shows five different pictures.
TEST(EraseShadowContent, EveryShippedPictureHasItsSilhouetteAndAMissionRepeatsNone) {
    const TestSupport::ShippedWorkRow row("erase_shadow_1");
    const auto patterns = WorkEraseShadow1PatternMaster::LoadTableObject(row.Row().TablePath("patterns"));
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(row.Row().TablePath("tasks"));
    EXPECT_NO_THROW(EraseShadow1Controller::CheckRows(*tasks, row.Row().TablePath("tasks"), *patterns, row.Row().TablePath("patterns")));
    for (const WorkEraseShadow1PatternMaster& pattern : *patterns) {
        const std::string& path = pattern.JsonPath();
        EXPECT_EQ(path, "TextAsset/erase_shadow_1/id" + pattern.CommonSpriteId() + ".json");
        SCOPED_TRACE(path);
        const auto file = Platform::Resources::Load<Platform::TextAsset>(path.substr(0, path.size() - 5));
        ASSERT_TRUE(file);
        const auto data = EraseShadow1::JsonEraseShadowData::FromFile(file->bytes(), path);
        EXPECT_GT(data.Cells().size(), 150u);
        for (const glm::ivec3& c : data.Cells()) EXPECT_TRUE(c.x >= 0 && c.x < 32 && c.y >= 0 && c.y < 32) << c.x << ", " << c.y;
    }
    for (int mission = 0; mission < 10; ++mission) {
        std::set<std::string> shown;
        for (int task = mission * 5 + 1; task <= mission * 5 + 5; ++task) {
            const WorkTaskPatternMaster* t = nullptr;
            for (const WorkTaskPatternMaster& r : *tasks) t = r.TaskId() == task ? &r : t;
            ASSERT_TRUE(t) << "task " << task;
            for (int id : t->PatternIds())
                for (const WorkEraseShadow1PatternMaster& p : *patterns)
                    if (p.PatternId() == id) shown.insert(p.CommonSpriteId());
        }
        EXPECT_EQ(shown.size(), 5u) << "mission " << mission + 1;
    }
}

void Shoot(Platform::Window& window, const std::string& name) {
    const Platform::Image shot = window.Device().ReadBackBuffer();
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
}

// The work in its host, 1920 x 1080 headless, its first task settled; the frames go to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
class EraseShadowScreen : public ::testing::Test {
protected:
    void Open() {
        Platform::Log::SetEcho(false);
        ASSERT_TRUE(player.Open(WorkId("erase_shadow_1"), MissionNumber(1))) << player.Failure();
        player.Step(60);
        task = player.TaskRoot();
        controller = EraseShadowFinder::Controller(task);
        ASSERT_TRUE(controller);
    }

    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player{TestWork::AllContents()};
    Platform::Node* task = nullptr;
    EraseShadow1Controller* controller = nullptr;
};

TEST_F(EraseShadowScreen, TheSilhouetteClearsOnlyOnceItsShareIsRubbedOutAndTheTaskMovesOn) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const int cells = static_cast<int>(controller->CorrectPositions().size());
    ASSERT_GT(cells, 0);
    EXPECT_EQ(controller->Tilemap()->GetUsedTilesCount(), cells);
    const TestSupport::ScreenBox area{{0.0f, 0.0f}, {1920.0f, 880.0f}};
    const TestSupport::ScreenBox plate = TestSupport::BoxOf(task->Find("Plate"));
    EXPECT_TRUE(area.Holds(plate, 10.0f)) << plate;
    EXPECT_TRUE(plate.Holds(TestSupport::BoxOf(task->Find("Picture/Sprite")), 0.0f));
    Shoot(*window, "erase_shadow_1_whole");

    // Beside the silhouette nothing is rubbed out.
    const auto off = EraseShadowFinder::StrokeOffTheShadow(*controller);
    ASSERT_FALSE(off.empty());
    player.DrawStrokes({off});
    player.Step(2);
    EXPECT_EQ(controller->Tilemap()->GetUsedTilesCount(), cells);

    // Half the bands: tiles gone, far from the share, no clear.
    const auto strokes = EraseShadowFinder::StrokesOverTheShadow(*controller);
    ASSERT_GT(strokes.size(), 4u);
    for (size_t i = 0; i < strokes.size() / 2; ++i) player.DrawStrokes({strokes[i]});
    player.Step(5);
    const int left = controller->Tilemap()->GetUsedTilesCount();
    EXPECT_LT(left, cells);
    EXPECT_GT(cells - left, 0);
    EXPECT_LT(cells - left, controller->CorrectThreshold());
    EXPECT_FALSE(controller->IsClear());
    Shoot(*window, "erase_shadow_1_half");

    // The rest: the clear comes on the sample whose rubbed-out cells reach the share.
    for (int pass = 0; pass < 4 && !controller->IsClear(); ++pass)
        for (const auto& stroke : EraseShadowFinder::StrokesOverTheShadow(*controller)) {
            player.DrawStrokes({stroke});
            if (controller->IsClear()) break;
        }
    ASSERT_TRUE(controller->IsClear());
    EXPECT_GE(cells - controller->Tilemap()->GetUsedTilesCount(), controller->CorrectThreshold());
    player.Step(90);
    Shoot(*window, "erase_shadow_1_cleared");
    EXPECT_TRUE(player.WaitUntil([&] { return player.CurrentTaskNumber() == 2 && player.TaskRoot() != task; }, 3000, "task 2"))
        << player.Failure() << " at task " << player.CurrentTaskNumber();
}

// With sound: the picture's name is heard to its end before the second hop, which comes half a second
// after the voice; the first hop comes with the clear.
TEST_F(EraseShadowScreen, TheNameIsHeardToItsEndBeforeTheSecondHop) {
    player.HearSound();
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(controller->PictureRow(), nullptr);
    auto load = VoicePlayer::LoadAsync(controller, *controller->PictureRow());
    ASSERT_TRUE(player.WaitUntil([&] { return load.IsCompleted(); }, 600, "the name voice"));
    const auto clip = load.GetResult();
    ASSERT_NE(clip, nullptr);
    const float voice = clip->length();
    ASSERT_GT(voice, 0.3f) << "a voice long enough to tell";
    auto* hop = task->GetComponentInChildren<TweenSpriteCorrect>(false);
    ASSERT_NE(hop, nullptr);
    const glm::vec3 rest = hop->GetNode()->LocalPosition();

    for (int pass = 0; pass < 4 && !controller->IsClear(); ++pass)
        for (const auto& stroke : EraseShadowFinder::StrokesOverTheShadow(*controller)) {
            player.DrawStrokes({stroke});
            if (controller->IsClear()) break;
        }
    ASSERT_TRUE(controller->IsClear());
    // The frames at which the hop leaves its place.
    std::vector<int> setOffs;
    bool away = false;
    for (int frame = 0; frame < 60 * 12 && setOffs.size() < 2; ++frame) {
        player.Step();
        const bool now = glm::length(hop->GetNode()->LocalPosition() - rest) > 1e-3f;
        if (now && !away) setOffs.push_back(frame);
        away = now;
    }
    ASSERT_EQ(setOffs.size(), 2u);
    // 1 s, the name (started a frame or so after the wait), then 0.5 s.
    const double between = static_cast<double>(setOffs[1] - setOffs[0]) / 60.0;
    EXPECT_GE(between, 1.5 + voice - 0.1) << "the name lasts " << voice << " s";
    EXPECT_LE(between, 1.5 + voice + 0.5) << "the name lasts " << voice << " s";
}

// A finger that comes into the picture from outside starts rubbing where it enters, with a single disc:
// no line from the point outside. The drag hint of task 1 stops at the first touch.
TEST_F(EraseShadowScreen, AStrokeFromOutsideThePictureRubsOnlyFromWhereItEnters) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const auto* hint = task->GetComponentInChildren<DragTutorial>();
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->IsPlaying());

    // The silhouette's widest row and its span.
    std::map<int, std::pair<int, int>> rows;
    for (const glm::ivec3& cell : controller->CorrectPositions()) {
        auto [it, added] = rows.try_emplace(cell.y, cell.x, cell.x);
        if (!added) it->second = {std::min(it->second.first, cell.x), std::max(it->second.second, cell.x)};
    }
    int row = 0, width = -1;
    for (const auto& [y, span] : rows)
        if (span.second - span.first > width) row = y, width = span.second - span.first;
    ASSERT_GT(width, 4 * controller->PenSize());
    const auto [left, right] = rows[row];
    const glm::ivec3 entry(right - controller->PenSize(), row, 0);
    const auto screenOf = [&](glm::ivec3 cell) {
        return glm::vec2(Platform::Camera::main()->WorldToScreenPoint(controller->Tilemap()->GetCellCenterWorld(cell)));
    };
    // From far left of the picture straight to a cell near the row's right end.
    player.DrawStrokes({{screenOf({left - 40, row, 0}), screenOf(entry)}});
    player.Step(2);
    EXPECT_FALSE(hint->IsPlaying());
    EXPECT_FALSE(controller->Tilemap()->HasTile(entry));
    for (int x = left; x < entry.x - controller->PenSize(); ++x) {
        if (controller->CorrectPositions().contains({x, row, 0})) {
            EXPECT_TRUE(controller->Tilemap()->HasTile({x, row, 0})) << "rubbed at " << x;
        }
    }
}

}  // namespace
}  // namespace MyProject
