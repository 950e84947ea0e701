// The cutting works: rows refused at load naming task and pattern, the knife row's derived line, the
// shipped rows and pictures, and both screens on their shipped templates traced with a finger: the
// title voice stops at the first touch, each finished line rings, the last one answers and hides the
// guide; the knife work cuts the picture in two along the line and parts the halves.
#include <cmath>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>
#include "Base/Master/CutSpriteMaster/Master/Generated/Scripts/Runtime/WorkCutSpriteMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/AudioMasterRows.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Physics/MeshCollider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Core/Log.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Resources/Resources.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Tests/Base/Scripts/System/SplineGroup/SplineFigure.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/SoundLog.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CutSprite/Scripts/Common/DashTemplate.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CutSprite/Scripts/CutSprite1/CutSprite1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CutSprite/Scripts/CutSprite2/CutSprite2Controller.h"

namespace MyProject {
namespace {

using CutSprite::CutSprite1::CutSprite1Controller;
using CutSprite::CutSprite2::CutSprite2Controller;
using SeType = AudioSeam::SeType;

// The second line defaults to four zeros, a line of no length. Such a row still passes the check
// as long as its count is 1, because only the lines in use are looked at.
WorkCutSprite1PatternMaster Traced(int id, const char* picture, float scale, int count, glm::vec4 first, glm::vec4 second = {}) {
    return WorkCutSprite1PatternMaster(id, picture, false, 0, 0, 0, scale, count, first.x, first.y, first.z, first.w, second.x, second.y,
                                       second.z, second.w);
}
// The vector holds the line's two ends, (x, y) and then (z, w).
WorkCutSprite2PatternMaster Knifed(int id, const char* picture, float scale, glm::vec4 line) {
    return WorkCutSprite2PatternMaster(id, picture, 0, 0, 0, scale, line.x, line.y, line.z, line.w);
}

// The fault a check gives for one task row, empty when it passes.
template <class Check>
std::string FaultOf(const WorkTaskPatternMaster& task, Check check) {
    // The checks take a whole table, so the one task is wrapped in a table of its own. Each fault
    // text then belongs to that task alone and cannot be hidden by an earlier bad row.
    const MasterTableObject<WorkTaskPatternMaster> tasks(std::vector<WorkTaskPatternMaster>{task});
    // Only the master data exception becomes text. Anything else thrown passes through and fails
    // the test, so a crash in a check is not mistaken for a refusal.
    try {
        check(tasks);
    } catch (const MasterDataException& e) {
        return e.what();
    }
    return {};
}

// Each task points at pattern rows by id, and the fault must carry the task id and the pattern id
// so that whoever edits the tables can find the row.
TEST(CutSpriteRows, ARowThatCannotBePlayedIsRefusedNamingTaskAndPattern) {
    const glm::vec4 across{-3, 0, 3, 0};
    // Rows 2 to 5 each break one rule, while 1, 6 and 7 play. Row 5's second line runs 0.2 across
    // and 0.1 up, about 0.22 long, which is too short; row 6 has a second line of no length but a
    // count of 1, so it is never reached.
    const MasterTableObject<WorkCutSprite1PatternMaster> traced(std::vector<WorkCutSprite1PatternMaster>{
        Traced(1, "101", 2, 1, across), Traced(2, "no_such_picture", 2, 1, across), Traced(3, "101", 0, 1, across),
        Traced(4, "101", 2, 0, across), Traced(5, "101", 2, 2, across, {1, 1, 1.2f, 1.1f}), Traced(6, "101", 2, 1, across, {1, 1, 1, 1}),
        Traced(7, "101", 2, 3, across, {0, 3, 0, -3})});
    // Row 1 plays; the others break the picture, the scale and the line in turn. The scale here is
    // -1 where the traced table uses 0, so between them the two tables cover both sides of the
    // limit.
    const MasterTableObject<WorkCutSprite2PatternMaster> knifed(std::vector<WorkCutSprite2PatternMaster>{
        Knifed(1, "103", 2, across), Knifed(2, "no_such_picture", 2, across), Knifed(3, "103", -1, across), Knifed(4, "103", 2, {2, 2, 2, 2})});
    // The two table names are plain labels here: nothing is loaded from them, they only come back
    // in the fault text.
    auto trace = [&](const auto& tasks) { CutSprite1Controller::CheckRows(tasks, "Master/t", traced, "Master/p"); };
    auto knife = [&](const auto& tasks) { CutSprite2Controller::CheckRows(tasks, "Master/t", knifed, "Master/p"); };
    struct Case {
        const char* what;
        bool knife;
        WorkTaskPatternMaster task;
        const char* fault;  // "" for a row that plays
    };
    // Task 3 lists pattern 1, which is fine, before the absent 9, so a check that stopped at a
    // task's first pattern would let it through.
    const Case cases[] = {
        {"a line over a catalogue picture", false, WorkTaskPatternMaster(1, {1}), ""},
        {"one line used, the unused second one empty", false, WorkTaskPatternMaster(1, {6}), ""},
        {"more than two lines asked: two are used", false, WorkTaskPatternMaster(1, {7}), ""},
        {"no patterns", false, WorkTaskPatternMaster(2, {}), "Master/t: task 2: no patterns"},
        {"a pattern not in the table", false, WorkTaskPatternMaster(3, {1, 9}), "Master/t: task 3: Master/p pattern 9: no row"},
        {"a picture the catalogue lacks", false, WorkTaskPatternMaster(4, {2}), "Master/t: task 4: Master/p pattern 2: no catalogue picture no_such_picture"},
        {"a picture scaled to nothing", false, WorkTaskPatternMaster(5, {3}), "Master/t: task 5: Master/p pattern 3: scale"},
        {"no line to trace", false, WorkTaskPatternMaster(6, {4}), "Master/t: task 6: Master/p pattern 4: count 0: at least 1"},
        {"a second line too short to follow", false, WorkTaskPatternMaster(7, {5}), "Master/p pattern 5: the line (1, 1) to (1.2, 1.1) is shorter"},
        {"the knife's line over a picture", true, WorkTaskPatternMaster(1, {1}), ""},
        {"the knife's picture missing", true, WorkTaskPatternMaster(8, {2}), "Master/t: task 8: Master/p pattern 2: no catalogue picture no_such_picture"},
        {"the knife's picture scaled below 0", true, WorkTaskPatternMaster(9, {3}), "Master/p pattern 3: scale"},
        {"the knife's line of no length", true, WorkTaskPatternMaster(10, {4}), "Master/p pattern 4: the line (2, 2) to (2, 2) is shorter"},
    };
    for (const Case& c : cases) {
        const std::string fault = c.knife ? FaultOf(c.task, knife) : FaultOf(c.task, trace);
        // The empty text needs its own branch: searching for an empty string succeeds in any
        // string, so a good row that was refused would otherwise pass.
        if (*c.fault == '\0') {
            EXPECT_EQ(fault, "") << c.what;
        } else {
            // The expected text may be just a part of the fault, which leaves the rest of the
            // message free to change. A bad row that is accepted gives an empty fault, in which
            // nothing is found, so it fails as not refused.
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << (fault.empty() ? "not refused" : fault);
        }
    }
}

TEST(CutSpriteRows, TheTracedLinesAreTheFirstCountOfTheTwo) {
    const glm::vec4 first{-3, 0, 3, 0}, second{0, 3, 0, -3};
    // A count above two is cut down to two, so 3 gives the same lines as 2.
    for (const auto& [count, lines] : {std::pair{1, 1}, {2, 2}, {3, 2}}) {
        const auto got = CutSprite1Controller::LinesOf(Traced(1, "101", 2, count, first, second));
        // This has to stop the test on a wrong size, because the lines after it index into the
        // result.
        ASSERT_EQ(got.size(), static_cast<size_t>(lines)) << "count " << count;
        EXPECT_EQ(got[0].Points[0], glm::vec2(-3, 0));
        EXPECT_EQ(got[0].Points[1], glm::vec2(3, 0));
        if (lines == 2) {
            EXPECT_EQ(got[1].Points[0], glm::vec2(0, 3));
            EXPECT_EQ(got[1].Points[1], glm::vec2(0, -3));
        }
    }
}

TEST(CutSpriteRows, TheKnifeRowWorksOutItsLineWhenBuilt) {
    struct Case { glm::vec4 line; glm::vec2 centre, perpendicular; };
    const float r = std::sqrt(0.5f);
    // The centre is the mean of the two ends, and the perpendicular is the line's direction turned
    // a quarter counter-clockwise, at length 1. From (0, 3) to (0, -3) the direction is (0, -1),
    // which turns into (1, 0). Swapping the ends therefore swaps the sides. The last two rows show
    // that a line of no length, or of 0.000005, gets a zero perpendicular and not a division by
    // almost nothing.
    for (const Case& c : {Case{{-2, 1, 2, 1}, {0, 1}, {0, 1}}, Case{{0, 3, 0, -3}, {0, 0}, {1, 0}}, Case{{1, 1, 3, 3}, {2, 2}, {-r, r}},
                          Case{{2, 2, 2, 2}, {2, 2}, {0, 0}}, Case{{0, 0, 0.000005f, 0}, {0.0000025f, 0}, {0, 0}}}) {
        const WorkCutSprite2PatternMaster row(1, "103", 0.5f, -1.5f, 0, 2, c.line.x, c.line.y, c.line.z, c.line.w);
        SCOPED_TRACE(row.ToString());
        ASSERT_EQ(row.Points().size(), 2u);
        EXPECT_EQ(row.Points()[0], glm::vec2(c.line.x, c.line.y));
        EXPECT_EQ(row.Points()[1], glm::vec2(c.line.z, c.line.w));
        EXPECT_NEAR(row.CenterPoint().x, c.centre.x, 1e-6f);
        EXPECT_NEAR(row.CenterPoint().y, c.centre.y, 1e-6f);
        EXPECT_NEAR(row.Perpendicular().x, c.perpendicular.x, 1e-6f);
        EXPECT_NEAR(row.Perpendicular().y, c.perpendicular.y, 1e-6f);
        ASSERT_EQ(row.Perpendiculars().size(), 2u);
        EXPECT_EQ(row.Perpendiculars()[0], row.Perpendicular());
        // The order counts: the first direction goes with the upper half and the second with the
        // lower one, and the knife test below reads both lists with the same index.
        EXPECT_EQ(row.Perpendiculars()[1], -row.Perpendicular());
        EXPECT_EQ(row.Position(), glm::vec2(0.5f, -1.5f));
    }
}

// The shipped rows load, a mission shows five different pictures, and the knife's picture is there.
TEST(CutSpriteContent, ShippedRowsPlayAndAMissionRepeatsNoPicture) {
    MasterTest::RootScope shippedTables{MasterTest::ShippedRoot()};
    for (const char* id : {"cut_sprite_1", "cut_sprite_2"}) {
        SCOPED_TRACE(id);
        const TestSupport::ShippedWorkRow row(id);
        const auto tasks = WorkTaskPatternMaster::LoadTableObject(row.Row().TablePath("tasks"));
        // Task ids run from 1 to 50 and are used directly as the index, so there are 51 places and
        // place 0 stays empty. The index is not checked, so the size has to grow with the highest
        // task id.
        std::vector<std::string> pictureOf(51);
        if (std::string(id) == "cut_sprite_1") {
            const auto patterns = WorkCutSprite1PatternMaster::LoadTableObject(row.Row().TablePath("patterns"));
            EXPECT_NO_THROW(CutSprite1Controller::CheckRows(*tasks, "tasks", *patterns, "patterns"));
            std::set<int> counts;
            for (const auto& p : *patterns) counts.insert(p.Count());
            // Comparing the whole set catches a missing kind of row as well as a count outside 1
            // and 2.
            EXPECT_EQ(counts, (std::set<int>{1, 2})) << "missions with one line and with two";
            // A task's picture is that of its first pattern; further patterns in the list would
            // not be compared.
            for (const auto& t : *tasks) pictureOf[static_cast<size_t>(t.TaskId())] = IHasPatternIdMasterExtensionMethods::FindByPatternId(*patterns, t.PatternIds()[0])->CommonSpriteId();
        } else {
            const auto patterns = WorkCutSprite2PatternMaster::LoadTableObject(row.Row().TablePath("patterns"));
            EXPECT_NO_THROW(CutSprite2Controller::CheckRows(*tasks, "tasks", *patterns, "patterns"));
            for (const auto& t : *tasks) pictureOf[static_cast<size_t>(t.TaskId())] = IHasPatternIdMasterExtensionMethods::FindByPatternId(*patterns, t.PatternIds()[0])->CommonSpriteId();
        }
        for (int mission = 0; mission < 10; ++mission) {
            std::set<std::string> shown;
            // Five tasks to a mission, numbered on through the table: mission index 3 covers tasks
            // 16 to 20.
            for (int task = mission * 5 + 1; task <= mission * 5 + 5; ++task) {
                // Checked apart from the set, because a single task without a picture would add
                // one empty name and still make five different entries.
                EXPECT_FALSE(pictureOf[static_cast<size_t>(task)].empty()) << "task " << task;
                shown.insert(pictureOf[static_cast<size_t>(task)]);
            }
            EXPECT_EQ(shown.size(), 5u) << "mission " << mission + 1;
        }
    }
    // The knife is loaded by its resource path and not through a table row, so the row checks
    // above would not notice it missing.
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    EXPECT_TRUE(Platform::Resources::Load<Platform::Sprite>("Work/CutSprite2/knife"));
}

struct CutBoard : KanaCoreTest::KanaCoreBoard {
    // The task id is worked out from the mission and the task's place in it, five to a mission:
    // mission 10, task 2 is row 47. The content test above relies on the same numbering.
    WorkMixPatternSetupData Task(int mission, int task) const {
        return WorkMixPatternSetupData(host.get(), WorkId("W_CUT_SPRITE_TEST"), MissionNumber(mission), (mission - 1) * 5 + task, task, false, true);
    }
    // Setup is awaited to its end before the work is handed back, so callers can read its picture,
    // lines and dashes at once.
    template <class TWork>
    TWork* Open(const TestSupport::ShippedWorkRow& shipped, int mission, int task) {
        auto* work = Place<TWork>(shipped.Row().Kind().templatePath);
        Await(work->SetupAsync(shipped.Attach(Task(mission, task))));
        return work;
    }
    // Finds the row the work was set up with by the same steps, task id first and then the first
    // pattern, but without asking the work. The tests can then compare what is on screen with the
    // table.
    template <class Pattern>
    const Pattern& PatternOf(const TestSupport::ShippedWorkRow& shipped, int mission, int task) const {
        WorkMixPatternSetupData data = shipped.Attach(Task(mission, task));
        const auto& tasks = data.Tables().Get<WorkTaskPatternMaster>("tasks");
        for (const auto& t : tasks)
            if (t.TaskId() == data.TaskId()) return *IHasPatternIdMasterExtensionMethods::FindByPatternId(data.Tables().Get<Pattern>("patterns"), t.PatternIds()[0]);
        // A reference cannot stand for nothing found, so an absent task ends the test here.
        throw std::runtime_error("no task row");
    }
    // Follows the points of one line from the spline group's own list. The five extra steps give
    // the work time to react before the caller looks at sounds, dashes or the cut.
    void Trace(SplineGroup::SplineGroupRenderer& renderer, size_t line) {
        SplineFigureTest::FollowWithFinger(engine, renderer.GetNode(), renderer.GetSplineGroup()->PointsList()[line]);
        engine.Step(5);
    }
    // A dash counts only if it and everything above it is active, so hiding the guide as a whole
    // brings the number to 0 just as hiding each dash would.
    int ActiveDashes(const Platform::Component* renderer) const {
        int n = 0;
        for (auto* dash : renderer->GetNode()->GetComponentsInChildren<CutSprite::DashTemplate>(true)) n += dash->GetNode()->ActiveInHierarchy();
        return n;
    }
};

TEST(CutSprite1, EachLineRingsAndTheLastOneAnswersAndHidesTheGuide) {
    // Mission 1 has one line and mission 10 has two, so both the single finish and the step from
    // line to line are played.
    for (const auto& [mission, lines] : {std::pair{1, 1}, {10, 2}}) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        CutBoard board;
        TestSupport::SoundLog sounds;
        const TestSupport::ShippedWorkRow shipped("cut_sprite_1");
        auto* work = board.Open<CutSprite1Controller>(shipped, mission, 2);
        const auto& pattern = board.PatternOf<WorkCutSprite1PatternMaster>(shipped, mission, 2);
        // Guards the choice of missions: if the shipped rows change their counts, the test stops
        // here with a clear reason and not somewhere in the tracing.
        ASSERT_EQ(pattern.Count(), lines);
        const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(pattern.CommonSpriteId());
        // The expected title is built from the shipped row's format with the picture's name and
        // voice put in its name slot, so rewording the shipped title does not break the test.
        const WorkTitle title = shipped.Title({{"name", picture->Name(), picture->VoiceFileName()}});
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
        EXPECT_EQ(title.voices.size(), 3u);
        // The picture's own voice is the middle one of the three, spoken between the two parts of
        // the sentence round the name.
        EXPECT_EQ(title.voices[1], picture->VoiceFileName());

        Platform::Node* node = work->Picture()->GetNode();
        EXPECT_EQ(work->Picture()->sprite() != nullptr, true);
        EXPECT_EQ(work->Picture()->flipX(), pattern.FlipX());
        EXPECT_NEAR(node->LocalPosition().x, pattern.X(), 1e-5f);
        EXPECT_NEAR(node->LocalPosition().y, pattern.Y(), 1e-5f);
        // Angles are compared round the circle: a row with -10 may be read back from the node as
        // 350, and the remainder of that 360 difference is 0.
        EXPECT_NEAR(std::remainder(node->LocalEulerAngles().z - pattern.Rotation(), 360.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(node->LocalScale().x, pattern.Scale(), 1e-5f);

        SplineGroup::SplineGroupRenderer& renderer = *work->Renderer();
        const SplineGroup::SplineGroup& group = *renderer.GetSplineGroup();
        ASSERT_EQ(group.NumberOfSplines(), lines) << "containers past the count leave the group";
        for (int k = 0; k < lines; ++k) {
            const auto& points = group.PointsList()[static_cast<size_t>(k)];
            // One coordinate is checked at each end, x at the start and y at the finish. A line
            // laid the wrong way round shows up wherever its ends differ in that coordinate.
            EXPECT_NEAR(points.front().x, work->Lines()[static_cast<size_t>(k)].Points[0].x, 1e-4f);
            EXPECT_NEAR(points.back().y, work->Lines()[static_cast<size_t>(k)].Points[1].y, 1e-4f);
        }
        // A straight line takes two knots, one at each end. With a count of 1 the second container
        // must stay empty, or it would ask for a stroke that the row does not have.
        EXPECT_EQ(work->m_splineContainers[1]->spline().Count(), lines == 2 ? 2 : 0) << "a container without a line gets no knots";
        // Without this the check for 0 dashes after the last line would also pass for a guide that
        // never appeared.
        EXPECT_GT(board.ActiveDashes(&renderer), 0);

        for (int k = 0; k < lines; ++k) {
            // The number is taken afresh for each line, so the second touch has to add a stop of
            // its own and cannot live on the first one's.
            const int stopsBefore = board.host->title.speechStops;
            board.Trace(renderer, static_cast<size_t>(k));
            EXPECT_GT(board.host->title.speechStops, stopsBefore) << "touching line " << k + 1 << " stops the title voice";
            EXPECT_EQ(sounds.Count(SeType::CORRECT), k + 1) << "after line " << k + 1;
            // This also holds after the last line: the work rings at once but answers later, so an
            // answer already present here means the delay is gone.
            EXPECT_TRUE(board.host->answers.empty()) << "the answer waits its delay";
        }
        EXPECT_EQ(board.ActiveDashes(&renderer), 0) << "the guide goes with the last line";
        ASSERT_TRUE(board.UntilAnswers(1));
        EXPECT_EQ(board.host->answers, std::vector<bool>{true});
        // Counted again after the answer has come, which shows that answering adds no ring to
        // those of the lines.
        EXPECT_EQ(sounds.Count(SeType::CORRECT), lines);
    }
}

TEST(CutSprite2, TheFinishedLineCutsThePictureInTwoAndPartsTheHalves) {
    CutBoard board;
    TestSupport::SoundLog sounds;
    const TestSupport::ShippedWorkRow shipped("cut_sprite_2");
    auto* work = board.Open<CutSprite2Controller>(shipped, 1, 3);
    const auto& pattern = board.PatternOf<WorkCutSprite2PatternMaster>(shipped, 1, 3);
    const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(pattern.CommonSpriteId());
    const WorkTitle title = shipped.Title({{"name", picture->Name(), picture->VoiceFileName()}});
    EXPECT_EQ(board.host->title.text, title.text);
    EXPECT_EQ(board.host->title.voiceFileNames, title.voices);

    Platform::MeshRenderer* renderer = work->Picture();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->DrawnTexture(), nullptr) << "the picture's texture on the copied material";
    const Platform::Mesh& whole = *renderer->DrawnMesh();
    const glm::vec2 size = Platform::Resources::Load<Platform::Sprite>("common_sprite/id" + pattern.CommonSpriteId())->size();
    // The mesh has the sprite's own size, and the row's scale sits on the node. Scaling the mesh
    // as well would show the picture at the square of its scale.
    EXPECT_NEAR(whole.bounds().size().x, size.x, 1e-4f);
    EXPECT_NEAR(renderer->GetNode()->LocalPosition().x, pattern.X(), 1e-5f);
    EXPECT_NEAR(renderer->GetNode()->LocalScale().y, pattern.Scale(), 1e-5f);
    // Taken before the cut, because the node is destroyed by it. The reference can be asked
    // afterwards whether its node is gone, which a plain pointer cannot tell.
    const Platform::Ref<Platform::Node> pictureNode(renderer->GetNode());
    EXPECT_FALSE(work->m_cursorSource->ActiveSelf()) << "the tracer's knife takes over from the one on the table";

    SplineGroup::SplineGroupRenderer& field = *work->Renderer();
    ASSERT_EQ(field.GetSplineGroup()->NumberOfSplines(), 1);
    const int stopsBefore = board.host->stops;
    board.Trace(field, 0);
    // Read before the stroke and compared after it, so stops made during setup do not count.
    EXPECT_GT(board.host->stops, stopsBefore) << "the knife's first touch stops the title voice";
    EXPECT_EQ(sounds.Count(SeType::CORRECT), 1) << "one ring, with the cut";
    EXPECT_TRUE(pictureNode.IsDestroyed()) << "the whole picture is replaced by its halves";
    EXPECT_EQ(board.ActiveDashes(&field), 0);
    // The test has to end here on any other size, since both halves are read by index from now on.
    ASSERT_EQ(work->Halves().size(), 2u);
    const Platform::Node* upper = work->Halves()[0].Get();
    const Platform::Node* lower = work->Halves()[1].Get();
    ASSERT_TRUE(upper && lower);
    EXPECT_EQ(upper->Name(), "UpperHull");
    EXPECT_EQ(lower->Name(), "LowerHull");
    const glm::vec3 side(pattern.Perpendicular(), 0.0f);
    // The row's line is given in the container's space while the halves are cut in world space, so
    // the centre is carried over first. The perpendicular is used as it stands, which fits a
    // container that is not turned.
    const glm::vec3 middle = work->m_splineContainer->GetNode()->TransformPoint(glm::vec3(pattern.CenterPoint(), 0.0f));
    for (const Platform::Node* half : {upper, lower}) {
        SCOPED_TRACE(half->Name());
        EXPECT_EQ(half->Parent(), work->GetNode());
        // The slicer gives each half a collider and a rigid body. The work has to take both off,
        // or gravity would pull the halves down while they are being moved apart.
        EXPECT_EQ(half->GetComponent<Platform::MeshCollider>(), nullptr);
        EXPECT_EQ(half->GetComponent<Platform::Rigidbody>(), nullptr);
        const Platform::Mesh& mesh = *half->GetComponent<Platform::MeshFilter>()->sharedMesh();
        ASSERT_GT(mesh.GetTriangles(0).size(), 0u) << "each half keeps a part of the picture";
        // Every corner lies on its own side of the line, in the world the cut was made in.
        for (uint32_t i : mesh.GetTriangles(0)) {
            // The signed distance from the cut. The halves' corners are already in world space and
            // need no transform. With the middle at y 1 and a side of (0, 1), a corner at y 1.5
            // gives 0.5 and belongs to the upper half.
            const float along = glm::dot(mesh.vertices()[i] - middle, side);
            // The small allowance is for corners on the cut itself, which both halves have and
            // which come out at 0 give or take rounding.
            EXPECT_TRUE(half == upper ? along > -1e-4f : along < 1e-4f) << along;
        }
    }
    board.engine.Step(60);
    // Half a second later each half has moved 0.125 to its side.
    for (int k = 0; k < 2; ++k) {
        // Each half's node starts at the origin, because its corners hold the world places, so its
        // position is exactly the way it has moved.
        const glm::vec3 moved = work->Halves()[static_cast<size_t>(k)]->Position();
        // For a level line drawn left to right the perpendicular is (0, 1), so the upper half ends
        // at (0, 0.125) and the lower one at (0, -0.125).
        const glm::vec2 away = pattern.Perpendiculars()[static_cast<size_t>(k)] * 0.125f;
        EXPECT_NEAR(moved.x, away.x, 1e-4f) << k;
        EXPECT_NEAR(moved.y, away.y, 1e-4f) << k;
    }
    ASSERT_TRUE(board.UntilAnswers(1));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    // The ring belongs to the cut, not to the answer, so the count must stay where it was before
    // the wait.
    EXPECT_EQ(sounds.Count(SeType::CORRECT), 1) << "the answer rings no second time";
}


// The knife work in its host, 1920 x 1080 headless: the picture before the cut and its halves apart
// after it, written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
TEST(CutSpriteScreen, TheKnifeCutsThePictureInItsHostAndTheTaskMovesOn) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player{TestWork::AllContents()};
    ASSERT_TRUE(player.Open(WorkId("cut_sprite_2"), MissionNumber(2))) << player.Failure();
    // The task is given time to come up before the controller is looked for under the task root.
    player.Step(60);
    auto* work = player.TaskRoot()->GetComponentInChildren<CutSprite2Controller>();
    ASSERT_NE(work, nullptr);
    // Saves what was last drawn, so the player has to be stepped before each call for the picture
    // to show the wanted moment.
    auto shoot = [&](const char* name) {
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / name).string());
    };
    shoot("cut_sprite_knife_before.png");
    // The strokes go in through the main camera, as a finger on the real screen would, so the
    // guide has to be in view and within reach.
    player.TraceStrokes(*work->Renderer(), *Platform::Camera::main());
    // Long enough for the cut and a visible gap between the halves, yet taken before the host goes
    // on to the next task and the work is gone.
    player.Step(40);
    ASSERT_EQ(work->Halves().size(), 2u);
    for (const auto& half : work->Halves()) EXPECT_GT(half->GetComponent<Platform::MeshFilter>()->sharedMesh()->GetTriangles(0).size(), 0u);
    shoot("cut_sprite_knife_after.png");
    // Reaching task 2 shows that the answer got through to the host, which the halves alone do not
    // prove.
    EXPECT_TRUE(player.WaitUntil([&] { return player.CurrentTaskNumber() == 2; }, 200000, "the next task")) << player.Failure();
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
