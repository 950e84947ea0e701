// The hidden-kanji work: the cover's endless lap around its square (where it heads first, one speed,
// never stopping by itself, halted where it stands), rows with too few wrong kanji refused at load
// naming table and pattern, and the screen headless: the hidden kanji and four different wrong ones,
// a wrong tap a miss with the covers moving on, the right one stopping the covers and shrinking them.
// The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMultiMasters.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiTableRefusal.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiHide/KanjiHide2/HideCover.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiHide/KanjiHide2/KanjiHide2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiHide/KanjiHideTables.h"

namespace MyProject {
namespace {

using namespace Kanji::KanjiHide;
using KanjiHide2::HideCover;
using Pattern = WorkKanjiHide1PatternMaster;
using KanjiTableTest::Refusal;

constexpr int kFps = 60;

// Within one frame's travel: a stop between frames is met to the nearest frame.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_LT(glm::distance(actual, expected), 0.08f) << actual.x << ", " << actual.y << " vs " << expected.x << ", " << expected.y;
}

TEST(HideCover, ALapRunsFromTheStartThroughTheCornersFromTheShiftedOneAndBackAtOneSpeed) {
    struct Case {
        int shift;
        glm::vec3 start;
        // Where the cover stands after these seconds.
        std::vector<std::pair<float, glm::vec3>> stops;
    };
    // With the defaults (4 s a lap, d = 2) a start at a corner makes four legs of 4 units, 1 s each.
    const std::vector<Case> cases{
        {0, {-2, 2, 0}, {{0.5f, {0, 2, 0}}, {1, {2, 2, 0}}, {2, {2, -2, 0}}, {3, {-2, -2, 0}}, {4, {-2, 2, 0}}}},
        {3, {-2, -2, 0}, {{0.5f, {-2, 0, 0}}, {1, {-2, 2, 0}}, {2, {2, 2, 0}}, {3, {2, -2, 0}}, {4, {-2, -2, 0}}}},
        // Shift 1 from the corner it ends at: first to (d, -d), then (-d, -d).
        {1, {2, 2, 0}, {{1, {2, -2, 0}}, {2, {-2, -2, 0}}, {3, {-2, 2, 0}}, {4, {2, 2, 0}}}},
        // A shift past the corners counts round.
        {5, {2, 2, 0}, {{1, {2, -2, 0}}}},
        // From the centre: half a diagonal (2.83) to the first corner, then the sides, then back.
        {1, {0, 0, 0}, {{4.0f * 2.828f / 17.657f, {2, -2, 0}}, {4.0f * 6.828f / 17.657f, {-2, -2, 0}}, {4, {0, 0, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("shift " + std::to_string(c.shift) + " from " + std::to_string(c.start.x) + ", " + std::to_string(c.start.y));
        Platform::Engine engine;
        Platform::Node* node = Platform::Node::Create("Cover");
        node->SetLocalPosition(c.start);
        auto* cover = node->AddComponent<HideCover>();
        cover->m_shiftCount = c.shift;
        cover->Play();
        int frame = 0;
        for (const auto& [seconds, where] : c.stops) {
            const int until = static_cast<int>(seconds * kFps + 0.5f);
            engine.Step(until - frame);
            frame = until;
            SCOPED_TRACE(seconds);
            ExpectNear(node->LocalPosition(), where);
        }
    }
}

TEST(HideCover, TheLapNeverEndsStaysOnTheSquareAndStopsWhereItStands) {
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("Cover");
    node->SetLocalPosition({2, 2, 0});
    auto* cover = node->AddComponent<HideCover>();
    cover->Play();
    float farthest = 0.0f;
    for (int f = 0; f < 40 * kFps; ++f) {
        engine.Step();
        const glm::vec3 p = node->LocalPosition();
        farthest = std::max({farthest, std::abs(p.x), std::abs(p.y)});
        // Always on the square's edge.
        EXPECT_NEAR(std::max(std::abs(p.x), std::abs(p.y)), 2.0f, 1e-3f);
    }
    EXPECT_NEAR(farthest, 2.0f, 1e-3f);
    EXPECT_TRUE(cover->IsPlaying()) << "ten laps on";
    engine.Step(kFps / 2);
    const glm::vec3 stopped = node->LocalPosition();
    cover->Stop();
    engine.Step(kFps);
    EXPECT_FALSE(cover->IsPlaying());
    EXPECT_EQ(node->LocalPosition(), stopped) << "stopped where it stood, not sent to the lap's end";
    cover->Stop();  // twice is nothing
}

TEST(KanjiHideTables, ARowWithTooFewWrongKanjiOrNoSingleHiddenKanjiIsRefusedNamingTableAndPattern) {
    const Pattern good(1, "日", "", "目白田口");
    struct Case {
        Pattern row;
        std::string fault;
    };
    const std::vector<Case> cases{
        {Pattern(2, "木", "", "本林休体"), ""},
        // The hidden kanji and repeats are no wrong kanji.
        {Pattern(2, "木", "", "本林木休"), "hide: pattern 2: 3 wrong kanji besides 木, 4 needed"},
        {Pattern(2, "木", "", "本林林休"), "hide: pattern 2: 3 wrong kanji besides 木, 4 needed"},
        {Pattern(2, "木", "", ""), "hide: pattern 2: 0 wrong kanji besides 木, 4 needed"},
        {Pattern(2, "木本", "", "林休体来"), "hide: pattern 2: the hidden kanji \"木本\" is not one character"},
        {Pattern(2, "", "", "林休体来"), "hide: pattern 2: the hidden kanji \"\" is not one character"},
        {Pattern(1, "木", "", "本林休体"), "hide: pattern 1: given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.ToString());
        EXPECT_EQ(Refusal([&] { KanjiHideTables::CheckHidePatternRows(MasterTableObject<Pattern>({good, c.row}), "hide"); }), c.fault);
    }
    EXPECT_EQ(KanjiHideTables::WrongKanjis(Pattern(3, "木", "", "本木林本休")), (std::vector<std::string>{"本", "林", "休"}));
}

TEST(KanjiHideContent, EveryTaskOfTheMissionsHasARowThatHoldsUp) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const TestSupport::ShippedWorkRow shipped("kanji_hide_2_1");
    const auto patterns = Pattern::LoadTableObject(shipped.Row().TablePath("patterns"));
    EXPECT_NO_THROW(KanjiHideTables::CheckHidePatternRows(*patterns, "patterns"));
    std::set<int> ids;
    for (const Pattern& row : *patterns) ids.insert(row.PatternId());
    // The table also holds the rows of the other hidden-kanji work, under task ids of its own.
    for (int id = 1; id <= 10; ++id) EXPECT_EQ(ids.count(id), 1u) << "the missions ask tasks 1 to 10";
}

std::vector<glm::vec3> CoverPlaces(const KanjiHide2::KanjiHide2Controller& work) {
    std::vector<glm::vec3> out;
    for (const auto& cover : work.m_hideCovers) out.push_back(cover->GetNode()->LocalPosition());
    return out;
}

TEST(KanjiHideScreen, FiveDifferentKanjiAWrongTapLeavesTheCoversMovingTheRightOneShrinksThemAway) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("kanji_hide_2"), MissionNumber(1))) << player.Failure();
    player.Step(60);
    Platform::Node* task = player.TaskRoot();
    ASSERT_NE(task, nullptr);
    const auto* work = task->GetComponent<KanjiHide2::KanjiHide2Controller>();
    ASSERT_NE(work, nullptr);
    const auto patterns = Pattern::LoadTableObject(TestSupport::ShippedWorkRow("kanji_hide_2_1").Row().TablePath("patterns"));
    const Pattern* row = nullptr;
    for (const Pattern& p : *patterns)
        if (p.SampleKanji() == work->CorrectKanji()) row = &p;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(work->m_hiddenKanjiText->text(), row->SampleKanji());
    const std::vector<std::string> wrongs = KanjiHideTables::WrongKanjis(*row);
    std::set<std::string> shown;
    int rights = 0;
    Platform::Node* right = nullptr;
    Platform::Node* wrong = nullptr;
    ASSERT_EQ(work->Buttons().size(), 5u);
    for (size_t i = 0; i < work->Buttons().size(); ++i) {
        const std::string kanji = work->Buttons()[i]->Text()->text();
        shown.insert(kanji);
        if (kanji == row->SampleKanji()) {
            ++rights;
            right = work->Buttons()[i]->GetNode();
        } else {
            EXPECT_NE(std::find(wrongs.begin(), wrongs.end(), kanji), wrongs.end()) << kanji << " is no wrong kanji of the row";
            wrong = work->Buttons()[i]->GetNode();
        }
    }
    EXPECT_EQ(shown.size(), 5u);
    EXPECT_EQ(rights, 1);
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "kanji_hide_2_task.png").string());

    Platform::UITestInput::Tap(wrong);
    player.Step(90);
    EXPECT_EQ(player.MissCount(), 1);
    EXPECT_EQ(player.TaskRoot(), task);
    const std::vector<glm::vec3> before = CoverPlaces(*work);
    player.Step(10);
    EXPECT_NE(CoverPlaces(*work), before) << "the covers move on after a wrong tap";

    Platform::UITestInput::Tap(right);
    player.Step(2);
    const std::vector<glm::vec3> stopped = CoverPlaces(*work);
    player.Step(30);
    EXPECT_EQ(CoverPlaces(*work), stopped) << "the right kanji stops the covers where they are";
    for (const auto& cover : work->m_hideCovers) {
        EXPECT_FALSE(cover->IsPlaying());
        EXPECT_NEAR(cover->GetNode()->LocalScale().x, 0.0f, 1e-3f) << "shrunk away";
    }
    EXPECT_TRUE(right->Find("Checkmark")->ActiveSelf());
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "kanji_hide_2_answered.png").string());
    player.Step(400);
    EXPECT_NE(player.TaskRoot(), task) << "the right kanji ends the task";
    EXPECT_EQ(player.MissCount(), 1);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
