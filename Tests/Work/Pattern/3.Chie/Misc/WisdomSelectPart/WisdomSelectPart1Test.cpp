// The find-the-part work: the tables it refuses at load, and a task as the child meets it (the title asks
// which or where by the row, the touch area is the part's whole box, a miss frees the taps at once, the
// circles follow the larger side and pop in only for the right tap).
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Master/WisdomSelectMaster/Master/Generated/Scripts/Runtime/WorkWisdomSelectPart1PatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentenceRowFixture.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomSelectPart/SelectPartFinders.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSelectPart/Scripts/WisdomSelectPart1/WisdomSelectPart1Controller.h"

namespace MyProject::WisdomSelectPart1 {
namespace {

using Pattern = WorkWisdomSelectPart1PatternMaster;

TEST(WisdomSelectPart1Check, TasksWithoutAPatternAndPartsWithoutASizeAreRefusedNamingThem) {
    const Pattern plane(1, "ひこうき", "sentence_part", "park", 1.5f, 2.0f, 1.3f, 1.3f, "v.ogg", false);
    struct Case {
        const char* what;
        std::vector<int> ids;
        Pattern pattern;
        const char* refusal;  // nullptr: accepted
    };
    const Case cases[] = {
        {"a task of a shipped pattern", {1}, plane, nullptr},
        {"a task without patterns", {}, plane, "tasks task 3: no pattern"},
        {"a pattern the table lacks", {1, 9}, plane, "tasks task 3: no picture pair 9"},
        {"a part of no width", {1}, Pattern(1, "き", "sentence_part", "park", 0, 0, 0.0f, 1.0f, "v.ogg", true),
         "patterns pattern 1 (き): the part has no size"},
        {"a part of no height", {1}, Pattern(1, "き", "sentence_part", "park", 0, 0, 1.0f, -1.0f, "v.ogg", true), "the part has no size"},
    };
    for (const Case& c : cases) {
        const MasterTableObject<WorkTaskPatternMaster> tasks(std::vector<WorkTaskPatternMaster>{WorkTaskPatternMaster(3, c.ids)});
        const MasterTableObject<Pattern> patterns(std::vector<Pattern>{c.pattern});
        if (!c.refusal) {
            EXPECT_NO_THROW(WisdomSelectPart1Controller::Check(tasks, "tasks", patterns, "patterns")) << c.what;
            continue;
        }
        try {
            WisdomSelectPart1Controller::Check(tasks, "tasks", patterns, "patterns");
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

using SentenceRowFixtureTest::SentenceRowBoard;
using SentenceRowFixtureTest::SentenceRowFixture;

constexpr const char* kVoice = "wisdom_select_part_1/002_wisdom_select_part_1.ogg";

// The plane of the park picture, its box made two units wide and one high.
nlohmann::json PlaneRow(bool isDorekana) {
    return nlohmann::json::array({{{"a", 1}, {"b", "ひこうき"}, {"c", "sentence_part"}, {"d", "park"}, {"e", -0.4}, {"f", 2.0}, {"g", 2.0}, {"h", 1.0},
                                   {"i", kVoice}, {"j", isDorekana}, {"a1", "Sprites/sentence_part/park.png"}}});
}

// A node at the picture-local point, to tap there.
Platform::Node* PointOn(WisdomSelectPart1Controller* work, glm::vec2 local) {
    Platform::Node* point = Platform::Node::Create("Point");
    point->SetParent(work->m_spriteParent.Get(), false);
    point->SetLocalPosition({local.x, local.y, 0.0f});
    return point;
}

TEST(WisdomSelectPart1Screen, TheTitleAsksWhichOrWhereByTheRow) {
    for (bool isDorekana : {true, false}) {
        SCOPED_TRACE(isDorekana);
        const SentenceRowFixture fixture("chie_alignment.json", "wisdom_select_part_1", {1}, PlaneRow(isDorekana));
        SentenceRowBoard<WisdomSelectPart1Controller> board(fixture, "Work/Common/SelectAlignment/WisdomSelectPart1");
        board.Open();
        EXPECT_EQ(board.host->title.text, std::string("ひこうきは  <style=em>") + (isDorekana ? "どれ" : "どこ") + "かな？</style>");
        const std::string asks = isDorekana ? "work_header_2/242_work_header_2.ogg" : "work_header_2/185_work_header_2.ogg";
        EXPECT_EQ(board.host->title.voiceFileNames, (std::vector<std::string>{kVoice, asks}));
    }
}

TEST(WisdomSelectPart1Screen, TheWholeBoxIsThePartAndOnlyTheRightTapRingsIt) {
    const SentenceRowFixture fixture("chie_alignment.json", "wisdom_select_part_1", {1}, PlaneRow(true));
    SentenceRowBoard<WisdomSelectPart1Controller> board(fixture, "Work/Common/SelectAlignment/WisdomSelectPart1");
    auto* work = board.Open();
    Platform::Node* area = work->m_correctBoxCollider2D->GetNode();
    EXPECT_FLOAT_EQ(area->LocalPosition().x, -0.4f);
    EXPECT_FLOAT_EQ(area->LocalPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(work->m_correctBoxCollider2D->size().x, 2.0f);
    ASSERT_FALSE(work->m_circleLineRenderers.empty());
    for (const auto& circle : work->m_circleLineRenderers) EXPECT_FLOAT_EQ(circle->Radius(), 1.0f + work->m_circleSizeOffset) << "the larger side";
    Platform::Node* circles = work->m_tweenScaleOneShot2->GetNode();
    EXPECT_EQ(circles->LocalScale().x, 0.0f);

    // Just outside the box's right edge, still on the picture: a miss, and the child may tap again at once.
    board.TapNode(PointOn(work, {-0.4f + 1.1f, 2.0f}));
    ASSERT_TRUE(board.UntilFree(30)) << "a wrong tap frees taps at once";
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false}));
    EXPECT_EQ(circles->LocalScale().x, 0.0f) << "no circles for a miss";
    board.TapNode(SelectPartFinders::Part(board.task, false));
    ASSERT_TRUE(board.UntilFree(30));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false}));

    // The box's corner, where the plane is not drawn, is the plane all the same.
    board.TapNode(PointOn(work, {-0.4f + 0.9f, 2.0f - 0.4f}));
    board.engine.Step(5);
    EXPECT_TRUE(TapBlocker::IsBlock()) << "taps stay blocked after the right one";
    ASSERT_TRUE(board.UntilAnswers(3, 1200));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, true}));
    EXPECT_GT(circles->LocalScale().x, 0.5f);
}

}  // namespace
}  // namespace MyProject::WisdomSelectPart1
