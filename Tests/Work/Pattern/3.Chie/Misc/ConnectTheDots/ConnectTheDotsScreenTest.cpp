// The dot-to-dot screen on its shipped template, row and marker files: the dots and labels of each label
// kind, the order rule of a stroke (one miss per entry into a wrong dot, reached dots answer nothing, the
// next dot's larger hit area), one stroke through the dots with misses on the way, the finished picture
// and its name, the label voices, a mission without its row; and every shipped task's figure and pictures.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/3.Chie/Misc/ConnectTheDots/ConnectTheDotsBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Master/Generated/Scripts/Runtime/ConnectTheDotsMissionMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/ConnectTheDotsMissionRows.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Marker/MarkerLineList.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Sprite/ConnectTheDotsSprites.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Tween/TweenName.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/WorkConnectTheDotsPath.h"

namespace MyProject::ConnectTheDotsTest {
namespace {

using ConnectTheDots::ConnectTheDotsController;
using ConnectTheDots::Marker;

std::string Label(const Marker* marker) { return marker->NumberTexts()->Texts().front(); }

TEST(ConnectTheDotsScreen, EveryLabelKindWritesItsLabelsFromTheOffsetAndTheTitleNamesTheFirst) {
    struct Case {
        int mission;
        std::vector<std::string> firstLabels;
    };
    // Missions 1, 4, 7 and 8 of the shipped table: numbers, hiragana, numbers from 11, katakana.
    for (const Case& c : {Case{1, {"1", "2", "3"}}, Case{4, {"あ", "い", "う"}}, Case{7, {"11", "12", "13"}}, Case{8, {"ア", "イ", "ウ"}}}) {
        SCOPED_TRACE("mission " + std::to_string(c.mission));
        Board board;
        ConnectTheDotsController* work = board.Open(c.mission, 1);
        const auto& markers = work->Markers()->Markers();
        ASSERT_EQ(static_cast<int>(markers.size()), work->Data().Count());
        EXPECT_EQ(work->LastNumber(), work->Data().Count());
        for (size_t i = 0; i < c.firstLabels.size(); ++i) EXPECT_EQ(Label(work->Markers()->Find(static_cast<int>(i) + 1)), c.firstLabels[i]);
        // The dots stand where the file puts them: the group is the screen's origin.
        for (const auto& record : work->Data()) {
            const glm::vec2 at = Board::Dot(work, record.Number);
            EXPECT_NEAR(at.x, record.Position.x, 1e-4f);
            EXPECT_NEAR(at.y, record.Position.y, 1e-4f);
        }
        EXPECT_NE(board.host->title.text.find(c.firstLabels[0]), std::string::npos) << board.host->title.text;
        ASSERT_EQ(board.host->title.voiceFileNames.size(), 1u);
        EXPECT_FALSE(board.host->title.voiceFileNames[0].empty());
        EXPECT_TRUE(work->GetNode()->GetComponentInChildren<ConnectTheDots::BaseSprite>()->Renderer()->sprite());
        EXPECT_FALSE(work->AnswerPicture()->Renderer()->Enabled());
        EXPECT_FALSE(work->Name()->GetNode()->ActiveSelf());
        EXPECT_EQ(work->CurrentNumber(), 0);
        EXPECT_TRUE(work->Lines()->Lines().empty());
    }
}

TEST(ConnectTheDotsScreen, AWrongDotIsOneMissPerEntryAndReachedDotsAnswerNothing) {
    enum Kind { PRESS, MOVE, RELEASE };
    // Points are a dot's place plus an offset in units of a hit circle, or the far corner (dot 0).
    struct Step {
        Kind kind;
        int dot;
        glm::vec2 offset{0.0f, 0.0f};
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        size_t misses;
        int currentNumber;
    };
    const Case cases[] = {
        {"staying in a wrong dot", {{PRESS, 1}, {MOVE, 3}, {MOVE, 3, {0.3f, 0}}, {MOVE, 3, {0, 0.3f}}}, 1, 1},
        {"leaving it for an empty point and coming back", {{PRESS, 1}, {MOVE, 3}, {MOVE, 0}, {MOVE, 3}}, 2, 1},
        // A reached dot answers no hit, so passing over it is leaving the wrong one.
        {"leaving it for a reached dot", {{PRESS, 1}, {MOVE, 3}, {MOVE, 1}, {MOVE, 3}}, 2, 1},
        {"lifting the finger in it", {{PRESS, 1}, {MOVE, 3}, {RELEASE, 3}, {PRESS, 3}}, 2, 1},
        {"from one wrong dot into another", {{PRESS, 1}, {MOVE, 3}, {MOVE, 4}}, 2, 1},
        {"a wrong dot before dot 1", {{PRESS, 3}, {MOVE, 1}}, 1, 1},
        {"the next dot after a miss", {{PRESS, 1}, {MOVE, 3}, {MOVE, 2}}, 1, 2},
        {"over a reached dot", {{PRESS, 1}, {MOVE, 2}, {MOVE, 1}, {MOVE, 2}}, 0, 2},
        {"moves without a finger", {{MOVE, 1}, {MOVE, 2}}, 0, 0},
        // The next dot takes the larger radius 1.0; the others 0.75.
        {"dot 2 is entered from 0.9 away", {{PRESS, 1}, {MOVE, 2, {0.9f, 0}}}, 0, 2},
        // The finger comes from the right, so its way does not cross dot 3.
        {"dot 3 is not, until dot 2 is reached", {{PRESS, 1}, {MOVE, 3, {3.0f, 0}}, {MOVE, 3, {0.9f, 0}}, {MOVE, 2}, {MOVE, 3, {0.9f, 0}}}, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        ConnectTheDotsController* work = board.Open(1, 1);
        ASSERT_GE(work->LastNumber(), 5);
        const float u = Board::HitUnit(work);
        const glm::vec2 far{-8.0f, -3.5f};
        for (const Step& step : c.steps) {
            const glm::vec2 p = step.dot == 0 ? far : Board::Dot(work, step.dot) + step.offset * u;
            if (step.kind == PRESS) board.Press(p);
            if (step.kind == MOVE) board.Move(p);
            if (step.kind == RELEASE) board.Release(p);
        }
        EXPECT_EQ(board.Misses(), c.misses);
        EXPECT_EQ(work->CurrentNumber(), c.currentNumber);
        EXPECT_EQ(board.Rights(), 0u);
    }
}

// A quick finger moves far between two frames: a dot its way ran through counts as entered, a wrong one
// as one miss and the next one as reached, though neither frame's point lies in it.
TEST(ConnectTheDotsScreen, ADotTheFingerRanThroughBetweenTwoFramesIsEntered) {
    struct Case {
        const char* name;
        int through;
        size_t misses;
        int currentNumber;
    };
    for (const Case& c : {Case{"a wrong dot", 3, 1, 1}, Case{"the next dot", 2, 0, 2}}) {
        SCOPED_TRACE(c.name);
        Board board;
        ConnectTheDotsController* work = board.Open(1, 1);
        const glm::vec2 first = Board::Dot(work, 1), dot = Board::Dot(work, c.through);
        // From dot 1 to as far again beyond the dot, in one frame.
        const glm::vec2 beyond = dot + (dot - first);
        ASSERT_FALSE(work->Markers()->IsHit(beyond.x, beyond.y).first) << "the far point lies off every dot";
        board.Press(first);
        board.Move(beyond);
        EXPECT_EQ(board.Misses(), c.misses);
        EXPECT_EQ(work->CurrentNumber(), c.currentNumber);
    }
}

TEST(ConnectTheDotsScreen, OneStrokeInOrderFinishesThePictureAndAWrongDotIsOneMissPerEntry) {
    Board board;
    ConnectTheDotsController* work = board.Open(1, 1);
    const int n = work->Data().Count();
    ASSERT_GE(n, 4);
    // Far from every dot: nothing reached, nothing missed, and no visible line before dot 1.
    const glm::vec2 far{-8.0f, -3.5f};
    board.Press(far);
    board.Move(far + glm::vec2{0.2f, 0.0f});
    ASSERT_NE(work->Lines()->CurrentLine(), nullptr);
    const Platform::LineRenderer* finger = work->Lines()->CurrentLine()->Renderer();
    EXPECT_EQ(finger->GetPosition(0), finger->GetPosition(1)) << "a line of no length";
    board.Release(far);
    EXPECT_EQ(work->CurrentNumber(), 0);
    EXPECT_TRUE(board.host->answers.empty());
    EXPECT_EQ(work->Lines()->CurrentLine(), nullptr);
    EXPECT_TRUE(work->Lines()->Lines().empty());

    // Dot 3 before dot 1: one miss, however long the finger stays; dot 1 and 2 are then joined in the same stroke.
    board.Stroke(Board::Dot(work, 3), {Board::Dot(work, 3), Board::Dot(work, 3), far, Board::Dot(work, 1), Board::Dot(work, 2)});
    EXPECT_EQ(board.Misses(), 1u);
    EXPECT_EQ(work->CurrentNumber(), 2);
    // Lifting keeps the fixed lines (a point on dot 1 and the line 1-2) and drops the finger's.
    const std::vector<ConnectTheDots::MarkerLine*> fixed = work->Lines()->Lines();
    ASSERT_EQ(fixed.size(), 2u);
    EXPECT_EQ(work->Lines()->CurrentLine(), nullptr);
    const glm::vec3 dot1 = work->Markers()->GetCirclePosition(1), dot2 = work->Markers()->GetCirclePosition(2);
    EXPECT_EQ(fixed[0]->Renderer()->GetPosition(0), dot1);
    EXPECT_EQ(fixed[0]->Renderer()->GetPosition(1), dot1);
    EXPECT_EQ(fixed[1]->Renderer()->GetPosition(0), dot1);
    EXPECT_EQ(fixed[1]->Renderer()->GetPosition(1), dot2);

    // The next touch, anywhere, draws from dot 2.
    board.Press(far);
    ASSERT_NE(work->Lines()->CurrentLine(), nullptr);
    EXPECT_EQ(work->Lines()->CurrentLine()->Renderer()->GetPosition(0), dot2);
    board.Release(far);

    // Re-entering the wrong dot after leaving it is a second miss; passing over a reached dot is nothing.
    board.Stroke(far, {Board::Dot(work, 4), far, Board::Dot(work, 4), Board::Dot(work, 1), Board::Dot(work, 3)});
    EXPECT_EQ(board.Misses(), 3u);
    EXPECT_EQ(work->CurrentNumber(), 3);

    std::vector<glm::vec2> rest;
    for (int k = 4; k <= n; ++k) rest.push_back(Board::Dot(work, k));
    board.Stroke(far, rest);
    EXPECT_TRUE(work->IsClear());
    EXPECT_TRUE(board.UntilAnswers(board.host->answers.size() + 1, 200000));
    EXPECT_EQ(board.Rights(), 1u);
    EXPECT_EQ(board.Misses(), 3u);
    EXPECT_TRUE(work->AnswerPicture()->Renderer()->Enabled());
    EXPECT_FLOAT_EQ(work->AnswerPicture()->Renderer()->color().a, 1.0f);
    ASSERT_TRUE(work->Name()->GetNode()->ActiveSelf());
    const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(work->Data().CommonSpriteId);
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(std::string(work->Name()->NameText()->text()).find(picture->Name().substr(0, 3)), std::string::npos);
    // One line a dot, and the closing line from dot 1 back to the last, all faded away.
    ASSERT_TRUE(work->Data().IsCap);
    const std::vector<ConnectTheDots::MarkerLine*> lines = work->Lines()->Lines();
    ASSERT_EQ(lines.size(), static_cast<size_t>(n) + 1);
    EXPECT_EQ(lines.back()->Renderer()->GetPosition(0), dot1);
    EXPECT_EQ(lines.back()->Renderer()->GetPosition(1), work->Markers()->GetCirclePosition(n));
    for (const ConnectTheDots::MarkerLine* line : lines) EXPECT_FLOAT_EQ(line->Renderer()->endColor().a, 0.0f);
    for (const Marker* marker : work->Markers()->Markers()) EXPECT_FLOAT_EQ(marker->Circle()->Renderer()->color().a, 0.0f);
    // After the clear no touch changes anything.
    board.Stroke(Board::Dot(work, 1), {Board::Dot(work, 2)});
    EXPECT_EQ(board.host->answers.size(), 4u);
    EXPECT_EQ(work->Lines()->Lines().size(), static_cast<size_t>(n) + 1);
}

TEST(ConnectTheDotsScreen, EachDotSpeaksItsLabelAndStopsTheVoiceBefore) {
    struct Case {
        int mission;
        const char* what;
    };
    // Numbers from 11 and hiragana: each reached dot stops the title and the label before it.
    for (const Case& c : {Case{7, "numbers from 11"}, Case{4, "hiragana"}}) {
        SCOPED_TRACE(c.what);
        Board board;
        ConnectTheDotsController* work = board.Open(c.mission, 1);
        const int stops = board.host->title.speechStops;
        board.Press(Board::Dot(work, 1));
        ASSERT_TRUE(board.Until([&] { return work->Voice() != nullptr; }));
        const std::shared_ptr<Sorvel::StoppableAudioHandle> first = work->Voice();
        EXPECT_FALSE(first->IsDisposed());
        EXPECT_EQ(board.host->title.speechStops, stops + 1) << "the title stops";
        board.Move(Board::Dot(work, 2));
        ASSERT_TRUE(board.Until([&] { return work->Voice() != first && work->Voice() != nullptr; }));
        EXPECT_TRUE(first->IsDisposed()) << "the first label is cut off";
        EXPECT_FALSE(work->Voice()->IsDisposed());
        EXPECT_EQ(board.host->title.speechStops, stops + 2);
        board.Release(Board::Dot(work, 2));
    }
}

// Every task of every shipped mission: its marker file loads from the bundles and passes its check, its
// finished picture is in the picture table with a name, and its base picture is in the bundles.
TEST(ConnectTheDotsContent, EveryShippedTaskHasAFinishableFigureWithBothPictures) {
    Board board;
    const auto table = MyProject::ConnectTheDotsMissionMaster::LoadTableObject("Master/connect_the_dots_mission");
    ConnectTheDots::ConnectTheDotsMissionRows::Check(table->All(), "Master/connect_the_dots_mission");
    ASSERT_EQ(table->All().size(), 10u);
    auto* owner = board.Blank();
    for (const MyProject::ConnectTheDotsMissionMaster& mission : table->All()) {
        std::set<std::string> pictures;
        for (int task = 1; task <= ConnectTheDots::ConnectTheDotsMissionRows::TASKS_PER_MISSION; ++task) {
            const int id = ConnectTheDots::ConnectTheDotsMissionRows::MarkerId(mission, task);
            SCOPED_TRACE("mission " + std::to_string(mission.MissionNumber()) + " task " + std::to_string(task) + " marker " + std::to_string(id));
            auto load = ConnectTheDotsController::LoadMarkerDataAssetAsync(owner, ConnectTheDots::WorkConnectTheDotsPath::GetMarkerDataPath(id));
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

TEST(ConnectTheDotsContent, TheTitleVoicesSayTheTitleAndNoOtherRowNamesThem) {
    Board board;
    const auto table = MyProject::ConnectTheDotsMissionMaster::LoadTableObject("Master/connect_the_dots_mission");
    std::set<std::string> voices;
    for (const MyProject::ConnectTheDotsMissionMaster& mission : table->All()) {
        const std::string heard = TestSupport::HeardVoice(mission.VoiceFileName());
        EXPECT_NE(heard.find("からじゅんばんにてんをせんでつないでね"), std::string::npos) << mission.VoiceFileName() << ": " << heard;
        voices.insert(mission.VoiceFileName());
    }
    // A voice another work's rows name too would speak that work's words on one of the two screens.
    const std::filesystem::path resources = WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources";
    for (const char* folder : {"Master", "MasterSource", "Work/Rows"})
        for (const auto& entry : std::filesystem::directory_iterator(resources / folder)) {
            if (entry.path().extension() != ".json" || entry.path().filename() == "connect_the_dots_mission.json") continue;
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (const std::string& voice : voices) EXPECT_EQ(text.find('"' + voice + '"'), std::string::npos) << entry.path() << " names " << voice;
        }
}

// A mission the table has no row for plays the table's first row: its picture, labels and title voice.
TEST(ConnectTheDotsScreen, AMissionWithoutItsRowPlaysTheTablesFirstRow) {
    Board board;
    const auto table = MyProject::ConnectTheDotsMissionMaster::LoadTableObject("Master/connect_the_dots_mission");
    ASSERT_FALSE(table->All().empty());
    const MyProject::ConnectTheDotsMissionMaster& first = table->All().front();
    for (const auto& row : table->All()) ASSERT_FALSE(row.WorkId() == kWork && row.MissionNumber() == 11) << "mission 11 has a row of its own";
    auto* work = board.Blank();
    const WorkMixPatternSetupData data = board.Data(11, 2);
    auto setup = work->SetupAsync(data);
    ASSERT_TRUE(board.Finish(setup));
    EXPECT_NO_THROW(setup.GetResult());
    const std::string expected = ConnectTheDots::WorkConnectTheDotsPath::GetMarkerDataPath(first.ConnectTheDotsIdArray().at(1));
    const ConnectTheDots::MarkerDataAsset& shown = work->Data();
    EXPECT_EQ(work->Markers()->Markers().size(), static_cast<size_t>(shown.Count()));
    auto load = ConnectTheDotsController::LoadMarkerDataAssetAsync(work, expected);
    ASSERT_TRUE(board.Finish(load));
    const ConnectTheDots::MarkerDataAsset asset = load.GetResult();
    EXPECT_EQ(shown.CommonSpriteId, asset.CommonSpriteId) << expected;
    EXPECT_EQ(shown.Count(), asset.Count()) << expected;
    ASSERT_EQ(board.host->title.voiceFileNames.size(), 1u);
    EXPECT_EQ(board.host->title.voiceFileNames[0], first.VoiceFileName());
}

}  // namespace
}  // namespace MyProject::ConnectTheDotsTest
