// The solid works: the load check of their rows, the colour a task takes, the solids made in code, a
// solid's spin and its turn into the fixed pose, and each screen on its shipped template and row.
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/LayerNames.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/RenderTexture.h"
#include "Platform/UI/RawImage.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSolid/Master/Generated/Scripts/Runtime/WorkNumberSolid1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSolid/Scripts/Common/NumberSolidRows.h"
#include "Work/Scripts/Common/Common/Utils/RenderTextureTeardown.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSolid/Scripts/Common/NumberSolidSetting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSolid/Scripts/Common/SolidNode.h"
#include "Work/Scripts/Common/Common/Component/SolidShapeMesh/SolidShapeMesh.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSolid/Scripts/NumberSolid/NumberSolidController.h"

namespace MyProject {
namespace {

using NumberSolid::NumberSolidController;
using NumberSolid::SolidNode;

// Carries nothing but a task id, so GetColor can be asked about any id without loading a work row.
struct AtTask final : IHasTaskId {
    explicit AtTask(int id) : id(id) {}
    int TaskId() const override { return id; }
    int id;
};

// Each case spoils one thing in an otherwise valid set of rows. Throwing is not enough: the
// message must also contain the table's name, the row's position and its id, so that the faulty
// row can be found from the error alone.
TEST(NumberSolidRows, ASolidPairedWithItselfAnEmptyColourListOrAMissingRowFailsTheLoadNamingTheRow) {
    const std::vector<WorkNumberSolid1TemplatePatternMaster> templates{WorkNumberSolid1TemplatePatternMaster("cube"),
                                                                       WorkNumberSolid1TemplatePatternMaster("cone")};
    // Three angles with ids 1 to 3 match the three that Check is told a screen shows. Id 9 in the
    // cases below is therefore unknown, and the list {1, 2, 2} has just two different angles.
    const std::vector<WorkNumberSolid1RotatePatternMaster> angles{WorkNumberSolid1RotatePatternMaster(1, 20, 0),
                                                                  WorkNumberSolid1RotatePatternMaster(2, 20, 45),
                                                                  WorkNumberSolid1RotatePatternMaster(3, 20, 90)};
    // This valid row goes first in the pattern lists, which puts a faulty one at position 1.
    // Positions count from zero and are separate from ids, hence "row 1 (pattern id 5)".
    const WorkNumberSolid1PatternMaster good(1, "cube", "cone", {1, 2, 3});
    struct Case {
        std::vector<WorkNumberSolid1PatternMaster> patterns;
        std::vector<WorkNumberSolid1Master> tasks;
        int colours;
        const char* named;
        const char* why;
    };
    // The last flag marks the task as coloured. That is harmless in the cases with three colours
    // and is the very fault in the last case, which has none.
    const std::vector<WorkNumberSolid1Master> tasks{WorkNumberSolid1Master(1, {1}, false, false, true)};
    const std::vector<Case> cases{
        {{good, WorkNumberSolid1PatternMaster(5, "cube", "cube", {1, 2, 3})}, tasks, 3, "Master/p: row 1 (pattern id 5)", "one solid twice"},
        {{good, WorkNumberSolid1PatternMaster(5, "cube", "ball", {1, 2, 3})}, tasks, 3, "Master/p: row 1 (pattern id 5)", "no such solid"},
        {{good, WorkNumberSolid1PatternMaster(5, "cube", "cone", {1, 2, 9})}, tasks, 3, "Master/p: row 1 (pattern id 5)", "no such angle"},
        {{good, WorkNumberSolid1PatternMaster(5, "cube", "cone", {1, 2, 2})}, tasks, 3, "Master/p: row 1 (pattern id 5)",
         "fewer different angles than the screen shows"},
        {{good}, {WorkNumberSolid1Master(1, {1, 4}, false, false, false)}, 3, "Master/t: row 0 (task id 1)", "no such pattern"},
        {{good}, tasks, 0, "Master/t: row 0 (task id 1)", "a coloured task on a screen without colours"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Reaching ADD_FAILURE means that Check accepted the bad rows. An exception of another
        // type is not caught here and fails the test as well.
        try {
            NumberSolid::NumberSolidRows::Check({"Master/t", &c.tasks, "Master/p", &c.patterns, "Master/s", &templates, "Master/a", &angles},
                                                c.colours, 3);
            ADD_FAILURE() << "accepted";
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
    const std::vector<WorkNumberSolid1PatternMaster> patterns{good};
    const std::vector<WorkNumberSolid1Master> white{WorkNumberSolid1Master(1, {1}, true, true, false)};
    // The same call with no colours passes once the task's last flag is false, which shows that
    // the colour count matters for coloured tasks and is not a general demand.
    EXPECT_NO_THROW(NumberSolid::NumberSolidRows::Check({"Master/t", &white, "Master/p", &patterns, "Master/s", &templates, "Master/a", &angles},
                                                        0, 3))
        << "white solids need no colours";
}

TEST(NumberSolidSetting, TasksStepThroughTheColoursAndWrapAndNoColourIsWhite) {
    NumberSolid::NumberSolidSetting setting;
    // The flag decides before the list matters: without it an empty list still gives white, while
    // asking for a colour from an empty list throws.
    EXPECT_EQ(setting.GetColor(AtTask(3), false), Platform::Color::White()) << "an empty list, no colour asked";
    EXPECT_THROW(setting.GetColor(AtTask(3), true), Platform::ArgumentOutOfRangeException);
    const Platform::Color red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1);
    setting.m_colors = {red, green, blue};
    struct Case {
        int taskId;
        Platform::Color expected;
    };
    // Ids start at 1, so task 1 takes the first entry. Tasks 1, 2 and 3 use up the list and task 4
    // begins again at red.
    for (const Case& c : {Case{1, red}, Case{2, green}, Case{3, blue}, Case{4, red}, Case{50, green}, Case{51, red}})
        EXPECT_EQ(setting.GetColor(AtTask(c.taskId), true), c.expected) << "task " << c.taskId;
    // White is returned even with a filled list, where task 2 would otherwise be green.
    EXPECT_EQ(setting.GetColor(AtTask(2), false), Platform::Color::White());
}

TEST(SolidShapeMesh, EveryShapeIsClosedAroundItsCentreWithUnitNormalsFacingOut) {
    struct Case {
        const char* shape;
        int sides;
    };
    // The prism and the pyramid are tried with two side counts each, since their outline depends
    // on it. The round shapes pass 0.
    for (const Case& c : {Case{"box", 4}, Case{"prism", 3}, Case{"prism", 6}, Case{"pyramid", 3}, Case{"pyramid", 4}, Case{"cylinder", 0},
                          Case{"cone", 0}, Case{"sphere", 0}}) {
        SCOPED_TRACE(std::string(c.shape) + " " + std::to_string(c.sides));
        const auto mesh = SolidShapeMesh::Make(c.shape, {1.2f, 1.4f, 1.0f}, c.sides);
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        // Normals are looked up with the same index as vertices below, so the two arrays must be
        // equally long before the loop may run.
        ASSERT_EQ(n.size(), v.size());
        ASSERT_FALSE(mesh->triangles().empty());
        const Platform::Bounds b = mesh->bounds();
        EXPECT_LT(glm::length(b.center), 1e-4f) << "centred on its node";
        // Indices come in threes, one triangle at a time. The normal of the first corner stands
        // for the whole triangle in both checks.
        for (size_t t = 0; t < mesh->triangles().size(); t += 3) {
            const uint32_t i = mesh->triangles()[t];
            EXPECT_NEAR(glm::length(n[i]), 1.0f, 1e-4f);
            // In a convex solid around its centre, the way from the centre to a face's middle runs
            // along the outward normal. A top face at height h with normal (0, 1, 0) gives a dot
            // product of h, while a flipped normal gives -h and fails.
            const glm::vec3 middle = (v[i] + v[mesh->triangles()[t + 1]] + v[mesh->triangles()[t + 2]]) / 3.0f;
            // Out from the centre: a face turned inwards would be lit from behind.
            EXPECT_GT(glm::dot(n[i], middle - b.center), 0.0f) << "triangle " << t / 3;
        }
    }
    // Bad requests must throw instead of returning a mesh: first an unknown shape name, then a
    // prism with two sides, which cannot enclose a volume.
    EXPECT_THROW(SolidShapeMesh::Make("star", {1, 1, 1}, 5), Platform::InvalidDataException);
    EXPECT_THROW(SolidShapeMesh::Make("prism", {1, 1, 1}, 2), Platform::InvalidDataException);
}

// A solid of the shipped templates on its own, in an engine of its own.
struct SolidBoard : KanaCoreTest::KanaCoreBoard {
    // Copies the template as a root node and steps the engine once before handing over the
    // setting. The setting has to be in place before the tests call Setup, because the spin and
    // the closing turn take their durations from it.
    SolidNode* Solid(const char* id, NumberSolid::NumberSolidSetting setting) {
        Platform::Node* node = Platform::Instantiate(*library->GetTemplate(std::string("SolidNodes/") + id), nullptr);
        engine.Step();
        auto* solid = node->GetComponent<SolidNode>();
        solid->SetSetting(setting);
        return solid;
    }
    // Degrees the spin has turned about its axis, from where the solid's front looks.
    static float SpinY(SolidNode* solid) {
        // Turns the forward vector and measures where it points: a quarter turn about y carries
        // (0, 0, 1) to (1, 0, 0), which reads as 90. Results lie between -180 and 180. The local
        // rotation is used so that the viewing angle set on the solid's own node is not counted.
        const glm::vec3 front = solid->RotateForeverTransform()->LocalRotation() * glm::vec3(0, 0, 1);
        return glm::degrees(std::atan2(front.x, front.z));
    }
};

// The tests below rely on these numbers: four seconds for a full turn of the spin, and half a
// second to reach the pose (20, 30, 0).
NumberSolid::NumberSolidSetting TurnSetting() {
    NumberSolid::NumberSolidSetting setting;
    setting.m_updateRotateDuration = 4.0f;
    setting.m_correctRotateEndValue = {20, 30, 0};
    setting.m_correctRotateDuration = 0.5f;
    return setting;
}

TEST(SolidNode, SpinsOnlyWhenAskedEachTheWayAskedFromItsOwnPointOfTheTurn) {
    SolidBoard board;
    SolidNode* still = board.Solid("cube", TurnSetting());
    // Setup has two overloads: the vector sets the viewing angle about x and y, and the pair of
    // flags says whether to spin and which way.
    still->Setup(glm::ivec2(20, 45));
    EXPECT_EQ(still->GetNode()->Layer(), Sorvel::LayerNames::NameToLayer("3D")) << "on the solid cameras' layer";
    EXPECT_NEAR(still->GetNode()->LocalEulerAngles().x, 20.0f, 1e-3f);
    EXPECT_NEAR(still->GetNode()->LocalEulerAngles().y, 45.0f, 1e-3f);
    // With the first flag false the direction has no effect, so the spin angle must still be 0 at
    // the end.
    still->Setup(false, true);
    SolidNode* forwards = board.Solid("cube", TurnSetting());
    SolidNode* backwards = board.Solid("cube", TurnSetting());
    forwards->Setup(true, true);
    backwards->Setup(true, false);
    board.engine.Step();
    const float forwardsAt = SolidBoard::SpinY(forwards), backwardsAt = SolidBoard::SpinY(backwards);
    board.engine.Step(6);
    EXPECT_FALSE(still->IsSpinning());
    EXPECT_NEAR(SolidBoard::SpinY(still), 0.0f, 1e-3f);
    // A tenth of a second of a four-second turn is 9 degrees, up for +360 and down for -360.
    auto turned = [](float from, float to) { return std::fmod(to - from + 540.0f, 360.0f) - 180.0f; };
    // The helper brings a difference into the range -180 to 180, so passing the seam does no harm:
    // from 175 to -176 is -351, plus 540 is 189, less 180 is 9. The limit of 3 leaves room below
    // the expected 9 degrees.
    EXPECT_GT(turned(forwardsAt, SolidBoard::SpinY(forwards)), 3.0f);
    EXPECT_LT(turned(backwardsAt, SolidBoard::SpinY(backwards)), -3.0f);

    // Solids spun up in one frame start at different points of the turn.
    std::set<int> starts;
    // Each angle is read straight after Setup with no step between, so a difference comes from the
    // starting point and not from time spent spinning. Rounding to whole degrees keeps tiny float
    // differences from counting as different starts.
    for (int i = 0; i < 6; ++i) {
        SolidNode* solid = board.Solid("cone", TurnSetting());
        solid->Setup(true, true);
        starts.insert(static_cast<int>(std::lround(SolidBoard::SpinY(solid))));
    }
    EXPECT_GT(starts.size(), 1u);
}

TEST(SolidNode, ARightAnswerStopsTheSpinAndTurnsEverySolidToTheOneWorldPose) {
    SolidBoard board;
    // The two solids differ in shape, viewing angle and spin, and the second is never given the
    // spin flags. Ending in the same pose therefore cannot come from a shared start.
    SolidNode* spinning = board.Solid("cube", TurnSetting());
    spinning->Setup(glm::ivec2(35, -60));
    spinning->Setup(true, false);
    SolidNode* neverSpun = board.Solid("cone", TurnSetting());
    neverSpun->Setup(glm::ivec2(-20, 110));
    board.engine.Step(10);
    auto turn = NumberSolid::SolidNodeExtensionMethods::PlayCorrectAsync({spinning, neverSpun});
    ASSERT_TRUE(board.Finish(turn));
    turn.GetResult();
    EXPECT_FALSE(spinning->IsSpinning());
    // A quaternion and its negative describe the same rotation, so the dot product is compared by
    // its absolute value. A value of 0.9999 allows a deviation of about 1.6 degrees.
    const glm::quat pose = glm::quat(glm::radians(glm::vec3(20, 30, 0)));
    // World rotations are compared, on the solid's node as well as on its spin and axis nodes, so
    // a leftover angle on one of the three shows up.
    for (SolidNode* solid : {spinning, neverSpun})
        for (Platform::Node* node : {solid->GetNode(), solid->RotateForeverTransform(), solid->AxisTransform()})
            EXPECT_GT(std::abs(glm::dot(node->Rotation(), pose)), 0.9999f) << node->Name();
}

// A solid screen on its shipped template and row.
struct SolidScreen : KanaCoreTest::KanaCoreBoard {
    // The row must be loaded before Place, because the template path is built from it. Setup is
    // awaited, so the caller gets a controller that is ready to be questioned.
    NumberSolidController* Open(const std::string& workId, int taskId) {
        shipped = std::make_unique<TestSupport::ShippedWorkRow>(workId);
        auto* work = Place<NumberSolidController>(WorkPatternTemplatePath());
        Await(work->SetupAsync(shipped->Attach(SetupData(taskId))));
        return work;
    }
    // Fills the "{screen}" placeholder of the kind's path with the row's own "screen" value. A
    // path without the placeholder makes find return npos, and replace then throws
    // std::out_of_range.
    std::string WorkPatternTemplatePath() const {
        std::string path = shipped->Row().Kind().templatePath;
        const std::string key = "{screen}";
        path.replace(path.find(key), key.size(), shipped->Row().String("screen"));
        return path;
    }
    // The panel and its Image child must exist, since the result of Find is used unchecked.
    Platform::RawImage* Image(const char* panel) const { return task->Find(std::string(panel) + "/Image")->GetComponent<Platform::RawImage>(); }
    // A solid's node is named after the template it was copied from, so names can be compared with
    // the controller's template ids.
    static std::string Shown(SolidNode* solid) { return solid->GetNode()->Name(); }
    // Returns the whole table, whichever task is open. Entry 0 is task 1, so task 11 is found at
    // index 10.
    const std::vector<WorkNumberSolid1Master>& Tasks() const {
        return shipped->Attach(SetupData(1)).Tables().Get<WorkNumberSolid1Master>("tasks").All();
    }
    // Empty until Open has run; Tasks and WorkPatternTemplatePath both need it.
    std::unique_ptr<TestSupport::ShippedWorkRow> shipped;
};

TEST(NumberSolidScreens, TheShippedRowsPassTheirCheckOnTheirScreens) {
    for (const char* id : {"number_solid_1", "number_solid_shadow_1", "number_solid_2", "number_solid_3"}) {
        SCOPED_TRACE(id);
        SolidScreen screen;
        NumberSolidController* work = nullptr;
        // If Open throws, work stays null and the assertion after it ends the test before the task
        // table is read.
        EXPECT_NO_THROW(work = screen.Open(id, 1));
        ASSERT_NE(work, nullptr);
        EXPECT_EQ(screen.Tasks().size(), 50u);
    }
}

TEST(NumberSolidScreens, EachScreenPutsItsAnswerWhereItsQuestionSays) {
    // Fixed seeds make the random layouts repeatable, and seed n opens task n + 1, so tasks 2 to 7
    // are covered. The four screens of a round draw on one random sequence, which makes their
    // order part of what a seed produces. Each block closes its screen before the next opens.
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Sorvel::RandomUtils::InitState(seed);
        {
            SolidScreen screen;
            NumberSolidController* work = screen.Open("number_solid_1", 1 + seed);
            const auto& ids = work->ChoiceTemplateIds();
            ASSERT_EQ(ids.size(), 2u);
            EXPECT_NE(ids[0], ids[1]) << "the two choices never share a solid";
            // Choices first, the sample last.
            ASSERT_EQ(work->Solids().size(), 3u);
            // The sample at index 2 must show the solid of the correct choice. The first check
            // ties it to the template ids, the second to what is really placed in the choice
            // panel.
            EXPECT_EQ(SolidScreen::Shown(work->Solids()[2]), ids[static_cast<size_t>(work->CorrectIndex())]);
            EXPECT_EQ(SolidScreen::Shown(work->Solids()[static_cast<size_t>(work->CorrectIndex())]), SolidScreen::Shown(work->Solids()[2]));
        }
        {
            SolidScreen screen;
            NumberSolidController* work = screen.Open("number_solid_shadow_1", 1 + seed);
            const auto& ids = work->ChoiceTemplateIds();
            ASSERT_EQ(ids.size(), 2u);
            EXPECT_EQ(ids[0], ids[1]) << "both choices are the sample's solid";
            // With the same solid in both panels, the angle alone tells the right choice from the
            // wrong one. It must match the sample's, and the other must not.
            EXPECT_EQ(work->ChoiceAngleIds()[static_cast<size_t>(work->CorrectIndex())], work->SampleAngleId());
            EXPECT_NE(work->ChoiceAngleIds()[0], work->ChoiceAngleIds()[1]);
            EXPECT_EQ(screen.Image("Sample")->color(), Platform::Color::Black()) << "the sample is a silhouette";
        }
        {
            SolidScreen screen;
            NumberSolidController* work = screen.Open("number_solid_2", 1 + seed);
            const auto& ids = work->ChoiceTemplateIds();
            ASSERT_EQ(ids.size(), 3u);
            // For ids cube, cone, cube the answer is cone: it occurs once, and the set holds two
            // different ids. Three different solids would pass the first check but give a set of
            // three.
            const std::string& odd = ids[static_cast<size_t>(work->CorrectIndex())];
            EXPECT_EQ(std::count(ids.begin(), ids.end(), odd), 1) << "the answer is the one solid of its kind";
            EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 2u) << "the other two share theirs";
        }
        {
            SolidScreen screen;
            NumberSolidController* work = screen.Open("number_solid_3", 1 + seed);
            const auto& ids = work->ChoiceTemplateIds();
            ASSERT_EQ(ids.size(), 2u);
            // Whether the pair matches varies with the draw, so the expected value is worked out
            // from the ids instead of being fixed.
            EXPECT_EQ(work->IsSame(), ids[0] == ids[1]);
            EXPECT_NE(work->ChoiceAngleIds()[0], work->ChoiceAngleIds()[1]) << "seen from two angles";
        }
    }
}

TEST(NumberSolidScreens, WhiteTasksStayWhiteAndColouredOnesTakeTheTaskColourOnEveryImage) {
    SolidScreen screen;
    // Mission 3 of the first work shows white solids, mission 1 coloured ones.
    NumberSolidController* white = screen.Open("number_solid_1", 11);
    // These two checks guard the choice of tasks: if the shipped rows changed, they would fail
    // here instead of letting the colour checks run on the wrong kind of task.
    ASSERT_FALSE(screen.Tasks()[10].UseColor());
    ASSERT_TRUE(screen.Tasks()[0].UseColor());
    for (const char* panel : {"Sample", "Choice1", "Choice2"}) EXPECT_EQ(screen.Image(panel)->color(), Platform::Color::White()) << panel;
    SolidScreen coloured;
    NumberSolidController* work = coloured.Open("number_solid_1", 1);
    // Without this, a task colour of white would let the loop below pass on images that were never
    // coloured.
    EXPECT_NE(work->TaskColor(), Platform::Color::White());
    for (const char* panel : {"Sample", "Choice1", "Choice2"}) EXPECT_EQ(coloured.Image(panel)->color(), work->TaskColor()) << panel;
    EXPECT_NE(white, nullptr);
}

TEST(NumberSolidScreens, AWrongPickIsAMissThatLeavesTheTaskOpenAndARightOneAnswersOnce) {
    SolidScreen screen;
    NumberSolidController* work = screen.Open("number_solid_2", 1);
    const int right = work->CorrectIndex();
    // Adding one and wrapping at three gives an index other than the right one: 0 gives 1, and 2
    // gives 0.
    const int wrong = (right + 1) % 3;
    // Indices count from 0 and panels from 1, so index 0 presses Choice1.
    auto press = [&](int i) {
        Platform::Node* panel = screen.task->Find("Choice" + std::to_string(i + 1));
        panel->GetComponent<ButtonEvent>()->Click();
    };
    press(wrong);
    // The miss is reported to the host as a false answer, and the task must stay open for the
    // second press to count.
    ASSERT_TRUE(screen.UntilAnswers(1));
    EXPECT_FALSE(screen.host->answers.front());
    screen.engine.Step(30);
    press(right);
    ASSERT_TRUE(screen.UntilAnswers(2, 1200));
    EXPECT_TRUE(screen.host->answers.back());
    for (SolidNode* solid : work->Solids()) EXPECT_FALSE(solid->IsSpinning());
    // A further press on the right panel must add nothing. The 240 steps give a late second answer
    // time to arrive before the count is read.
    press(right);
    screen.engine.Step(240);
    EXPECT_EQ(screen.host->answers.size(), 2u) << "answered once";
}

TEST(RenderTextureTeardown, ClearsAndDestroysWhatExistsAndEmptiesEverySlot) {
    Platform::Engine engine;
    auto texture = Platform::RenderTexture::Create(8, 8);
    auto* camera = Platform::Node::Create("Camera")->AddComponent<Platform::Camera>();
    camera->SetTargetTexture(texture);
    // A Ref notices when its component is destroyed, so this slot is not a plain null but a
    // reference whose target has gone. Teardown has to cope with both.
    const Platform::Ref<Platform::Camera> gone(Platform::Node::Create("Gone")->AddComponent<Platform::Camera>());
    Platform::DestroyImmediate(gone->GetNode());
    // A live camera, an empty slot and one destroyed already.
    std::vector<Platform::Ref<Platform::Camera>> cameras{camera, nullptr, gone};
    CameraExtensionMethods::TeardownRenderTextureIfNotNull(&cameras);
    for (const auto& slot : cameras) EXPECT_FALSE(slot);
    // The slots are already empty, so a Ref of its own is needed to follow the component. It is
    // read after an engine step, by which time the destruction must have taken effect.
    const Platform::Ref<Platform::Camera> kept(camera);
    engine.Step();
    EXPECT_FALSE(kept) << "the camera component is destroyed";

    auto* image = Platform::Node::Create("Image")->AddComponent<Platform::RawImage>();
    image->SetTexture(texture);
    std::vector<Platform::Ref<Platform::RawImage>> images{image, nullptr};
    RawImageExtensionMethods::TeardownRenderTextureIfNotNull(&images);
    // No step comes before this check: the image must drop its texture during the call itself. It
    // is read through the plain pointer because the slots no longer lead to it.
    EXPECT_EQ(image->texture(), nullptr) << "cleared at once";
    for (const auto& slot : images) EXPECT_FALSE(slot);

    std::vector<std::shared_ptr<Platform::RenderTexture>> textures{texture, nullptr};
    RenderTextureExtensionMethods::TeardownRenderTextureIfNotNull(&textures);
    for (const auto& slot : textures) EXPECT_EQ(slot, nullptr);
    // A count of 1 leaves just the local variable, so any share taken by the camera, the image or
    // the vector's slot has been given up.
    EXPECT_EQ(texture.use_count(), 1) << "nothing of the work holds the texture";
    // A second teardown of the emptied arrays, and of none, does nothing.
    CameraExtensionMethods::TeardownRenderTextureIfNotNull(&cameras);
    // The cast gives the null pointer the type of a camera array, and the call must return without
    // touching it.
    CameraExtensionMethods::TeardownRenderTextureIfNotNull(static_cast<std::vector<Platform::Ref<Platform::Camera>>*>(nullptr));
}

}  // namespace
}  // namespace MyProject
