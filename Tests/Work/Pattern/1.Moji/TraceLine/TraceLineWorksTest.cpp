// The two line tracing works on their shipped templates and rows: the picture and title each task
// gets, the answer once the last stroke is traced, the rocket's stars and colours; and the pieces they
// are made of (the frame animation, the star, the rocket pictures).
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Tests/Support/SoundLog.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/AudioMasterRows.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/LineRendererController.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupTracer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/TraceLineTaskController.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceTemplate.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Tests/Base/Scripts/System/SplineGroup/SplineFigure.h"
#include "Tests/Work/Pattern/1.Moji/TraceLine/TraceLineBoard.h"
#include "Base/Master/TraceLineMaster/Master/Generated/Scripts/Runtime/TraceLineMasters.h"
#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/Common/SpriteAnimation.h"
#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/TraceLine1/TraceLineController.h"
#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/TraceLine2/RocketSpriteSetting.h"
#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/TraceLine2/TraceLine2Controller.h"

namespace MyProject {
namespace {

using TraceLineTest::LineBoard;
using Type = CommonSpriteColorType;

// Needs a work that is already set up, as neither the picture nor its renderer is checked before
// use.
SplineGroup::SplineGroupRenderer& RendererOf(TraceLine::TraceLineController& work) {
    return *work.Picture()->GetComponentInChildren<SplineGroup::SplineGroupRenderer>();
}

// The finger along stroke `index` of the renderer's group, lifting at its end.
void TraceStroke(LineBoard& board, SplineGroup::SplineGroupRenderer& renderer, size_t index) {
    // The index counts from 0, while the group's own steps count from 1.
    SplineFigureTest::FollowWithFinger(board.engine, renderer.GetNode(), renderer.GetSplineGroup()->PointsList()[index]);
}

using TestSupport::SoundLog;

TEST(TraceLine, EachMissionAndTaskShowsItsOwnPictureAndTitle) {
    LineBoard board;
    TestSupport::ShippedWorkRow shipped("trace_line_1_1");
    // The expected rows come from the same shipped table the work reads, so a changed title or
    // picture in the data doesn't break the test. Task 1-1 serves only to reach the table.
    const auto& table = shipped.Attach(board.Task(1, 1, 1)).Tables().Get<TraceLineTaskMaster>("tasks");
    std::set<std::string> pictures;
    // The four pairs take in the first and last task of a mission and the last mission. All open
    // on one board, so each check also shows that the new task replaced the title of the one
    // before.
    for (const auto& [mission, task] : {std::pair{1, 1}, {1, 5}, {4, 3}, {10, 5}}) {
        auto* work = board.Open<TraceLine::TraceLineController>(shipped, mission, task);
        const TraceLineTaskMaster& row = TraceLine::TraceLineController::TaskRow(table, "tasks", mission, task);
        ASSERT_NE(work->Picture(), nullptr);
        EXPECT_EQ(work->Picture()->Name(), row.TemplateName()) << mission << "-" << task;
        EXPECT_EQ(board.host->title.text, row.TitleText());
        // Comparing the whole list also catches a second voice file or one left over from the task
        // before.
        EXPECT_EQ(board.host->title.voiceFileNames, std::vector<std::string>{row.SpeechFile()});
        pictures.insert(row.TemplateName());
    }
    // A set drops repeats, so four names mean that no two of these tasks share a picture. Without
    // this, a lookup that gave the same row for every task would pass the checks above.
    EXPECT_EQ(pictures.size(), 4u);
}

TEST(TraceLine, OnlyTheLastPointOfTheStrokeAnswersAndOnlyOnce) {
    LineBoard board;
    TestSupport::ShippedWorkRow shipped("trace_line_1_1");
    auto* work = board.Open<TraceLine::TraceLineController>(shipped, 3, 3);
    SplineGroup::SplineGroupRenderer& renderer = RendererOf(*work);
    const auto& stroke = renderer.GetSplineGroup()->PointsList().front();
    // With 40 points half is 20: the first pass covers points 0 to 19, and the second begins again
    // at 19, where the finger was lifted. The shared point makes the second touch land where the
    // trace stopped.
    const long half = static_cast<long>(stroke.size() / 2);
    SplineFigureTest::FollowWithFinger(board.engine, renderer.GetNode(), {stroke.begin(), stroke.begin() + half});
    board.engine.Step(10);
    EXPECT_TRUE(board.host->answers.empty()) << "half a line is no answer";
    // The finger takes up the line where it left it.
    SplineFigureTest::FollowWithFinger(board.engine, renderer.GetNode(), {stroke.begin() + half - 1, stroke.end()});
    board.engine.Step(10);
    // Comparing with the whole list checks both that the answer is right and that there is just
    // one.
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    // Going over the finished stroke again must not send a second answer.
    TraceStroke(board, renderer, 0);
    board.engine.Step(10);
    EXPECT_EQ(board.host->answers.size(), 1u);
}

TEST(TraceLine, TheInkTakesTheRunsColourAndTheRoadStaysPale) {
    LineBoard board;
    TestSupport::ShippedWorkRow shipped("trace_line_1_1");
    std::vector<Platform::Color> inks;
    // Both tasks open on the same board, as the colours are compared between tasks of one run. A
    // new board for each would leave the last check without a run to look at.
    for (int task = 1; task <= 2; ++task) {
        auto* work = board.Open<TraceLine::TraceLineController>(shipped, 2, task);
        const auto& layers = RendererOf(*work).RendererControllersList();
        // Layer 0 is the road and layer 1 the ink drawn over it. The size is asserted first
        // because both are indexed below.
        ASSERT_EQ(layers.size(), 2u);
        const Platform::Color road = layers[0].front()->GetNode()->GetComponent<Platform::LineRenderer>()->startColor();
        const Platform::Color ink = layers[1].front()->GetNode()->GetComponent<Platform::LineRenderer>()->startColor();
        // The drawn colour is compared with each allowed type's colour, since the line renderer
        // holds a colour and not its type.
        EXPECT_TRUE(std::any_of(TraceTemplate::COLOR_TYPES.begin(), TraceTemplate::COLOR_TYPES.end(),
                                [&](Type type) { return CommonSpriteColorTypeExtensionMethods::GetColor(type) == ink; }));
        EXPECT_FALSE(road == ink);
        inks.push_back(ink);
    }
    EXPECT_FALSE(inks[0] == inks[1]) << "the run's picker never hands one colour twice in a row";
}

TEST(TraceLine, AMissionWithoutItsRowFailsNamingTheTable) {
    LineBoard board;
    TestSupport::ShippedWorkRow shipped("trace_line_1_1");
    auto* work = board.Place<TraceLine::TraceLineController>(shipped.Row().Kind().templatePath);
    // The rows end at mission 10, so mission 11 has none; 51 is its running number, (11 - 1) * 5 +
    // 1. Setup is started here and not through Open, so that the failed task can be kept and its
    // exception looked at.
    auto setup = work->SetupAsync(shipped.Attach(board.Task(11, 1, 51)));
    // The setup must have finished before GetResult is called, which then rethrows what went wrong
    // inside it.
    ASSERT_TRUE(board.Finish(setup));
    try {
        setup.GetResult();
        FAIL() << "a mission past the rows was set up";
    } catch (const Platform::InvalidOperationException& e) {
        // The message has to carry the table's path, so that whoever edits the data can find the
        // table that lacks the row.
        EXPECT_NE(std::string(e.what()).find(shipped.Row().TablePath("tasks")), std::string::npos) << e.what();
    }
}

TEST(TraceLine2, APictureIsItsPatternIdInThreeDigits) {
    // Shorter ids are filled with zeros on the left: 7 becomes 007 and 12 becomes 012, while 123
    // already has its three digits.
    for (const auto& [id, path] : {std::pair{7, "Work/TraceLine2/007"}, {12, "Work/TraceLine2/012"}, {123, "Work/TraceLine2/123"}})
        EXPECT_EQ(TraceLine2::TraceLine2Controller::TemplatePath(id), path);
}

TEST(TraceLine2, EveryRocketColourHasItsOwnPictureFileAndOtherColoursFail) {
    LineBoard board;  // the built pictures are found from here
    struct Case { Type type; const char* file; };
    // Each type is paired with its file by hand, so a swapped pair in the setting shows up here,
    // which a check for existing files alone would miss.
    const Case cases[] = {{Type::RED, "rocket_aka.png"},          {Type::GREEN, "rocket_midori.png"},   {Type::BLUE, "rocket_ao.png"},
                          {Type::YELLOW, "rocket_kiiro.png"},     {Type::ORANGE, "rocket_daidai.png"},  {Type::YELLOW_GREEN, "rocket_kimidori.png"},
                          {Type::AQUA, "rocket_mizuiro.png"},     {Type::PURPLE, "rocket_murasaki.png"}, {Type::BLACK, "rocket_kuro.png"},
                          {Type::PINK, "rocket_pink.png"},        {Type::BROWN, "rocket_chairo.png"},   {Type::GRAY, "rocket_haiiro.png"}};
    std::set<std::string> folders;
    for (const Case& c : cases) {
        const std::string path = TraceLine2::RocketSpriteSetting::GetRocketSpritePath(c.type);
        // Splits the path at its last slash: the file name is compared with the case, and the
        // folder goes into the set that must end with one entry.
        const size_t slash = path.rfind('/');
        EXPECT_EQ(path.substr(slash + 1), c.file) << static_cast<int>(c.type);
        folders.insert(path.substr(0, slash));
        // A correct name is not enough; the picture must also be found among the resources under
        // the path the loader makes of it.
        EXPECT_TRUE(Platform::Resources::Exists<Platform::Sprite>(AssetLoader::ResourcesPathOf(path))) << path;
    }
    EXPECT_EQ(folders.size(), 1u) << "the rockets share one folder";
    // NONE and the value 13 have no rocket and must throw, not fall back to some picture. Reaching
    // the line after the call is therefore the failure.
    for (Type outside : {Type::NONE, static_cast<Type>(13)}) {
        try {
            TraceLine2::RocketSpriteSetting::GetRocketSpritePath(outside);
            ADD_FAILURE() << "colour " << static_cast<int>(outside) << " has a rocket";
        } catch (const Platform::ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find("colorType"), std::string::npos);
        }
    }
}

// Mission 1 draws one-stroke pictures, mission 8 three-stroke ones.
TEST(TraceLine2, EachStrokeEndsAtAStarThatPlaysWhenTheStrokeIsDone) {
    for (const auto& [mission, strokes] : {std::pair{1, 1}, {8, 3}}) {
        // Board and sound log are new for each mission, so the counts of answers and sounds start
        // from nothing.
        LineBoard board;
        SoundLog sounds;
        TestSupport::ShippedWorkRow shipped("trace_line_2_1");
        auto* work = board.Open<TraceLine2::TraceLine2Controller>(shipped, mission, 2);
        SplineGroup::SplineGroupRenderer& renderer = *work->m_splineGroupRenderer.Get();
        const SplineGroup::SplineGroup& group = *renderer.GetSplineGroup();
        // The stroke count is asserted against the data first, as the loops below index stars and
        // strokes by it.
        ASSERT_EQ(group.NumberOfSplines(), strokes);
        ASSERT_EQ(work->Stars().size(), static_cast<size_t>(strokes));
        for (int k = 1; k <= strokes; ++k) {
            // Steps count from 1 and the stars' list from 0, so the star of step k is at k - 1.
            const glm::vec3 end = group.GetEndPointOfStep(k);
            // The star's local position is compared with the group's point directly, so both must
            // be in the same space. A star placed under a moved or scaled parent would fail here.
            const glm::vec3 star = work->Stars()[static_cast<size_t>(k - 1)]->GetNode()->LocalPosition();
            EXPECT_NEAR(star.x, end.x, 1e-4f);
            EXPECT_NEAR(star.y, end.y, 1e-4f);
        }
        for (int k = 1; k <= strokes; ++k) {
            TraceStroke(board, renderer, static_cast<size_t>(k - 1));
            board.engine.Step(5);
            // All stars are looked at after each stroke, not just the newest. With three strokes,
            // after the second the first two are played and the third still waits, so a star that
            // plays too early is caught as well.
            for (int s = 1; s <= strokes; ++s) EXPECT_EQ(work->Stars()[static_cast<size_t>(s - 1)]->IsPlayed(), s <= k) << "star " << s << " after stroke " << k;
            // The answer comes with the last stroke only: for three strokes the counts are 0, 0
            // and 1.
            EXPECT_EQ(board.host->answers.size(), k == strokes ? 1u : 0u) << "after stroke " << k;
        }
        // Three strokes give two sounds and a single stroke gives none, as the last stroke brings
        // the answer instead.
        EXPECT_EQ(sounds.Count(SeType::CORRECT), strokes - 1) << "only the strokes before the last end with the sound";
        // The stars hide only when their jump is over, so the test waits before it looks at them.
        board.engine.Step(60);
        for (const auto* star : work->Stars()) EXPECT_FALSE(star->GetNode()->ActiveSelf()) << "a played star jumps away and hides";
    }
}

TEST(TraceLine2, TasksInARowFlyRocketsOfAnotherColourWithStarsOfTheirOwn) {
    LineBoard board;
    TestSupport::ShippedWorkRow shipped("trace_line_2_1");
    std::vector<Type> colours;
    // The board is kept over all five tasks, since the rule under test is about the colours of one
    // run.
    for (int task = 1; task <= 5; ++task) {
        auto* work = board.Open<TraceLine2::TraceLine2Controller>(shipped, 2, task);
        const Type colour = work->ColorType();
        EXPECT_NE(std::find(work->m_colorTypes.begin(), work->m_colorTypes.end(), colour), work->m_colorTypes.end());
        // The first task has no colour before it to differ from.
        if (!colours.empty()) {
            EXPECT_NE(colour, colours.back());
        }
        // The rocket must show the very sprite loaded for the colour the work reports, so the
        // reported colour and the picture can't drift apart.
        EXPECT_EQ(work->m_rocketSpriteRenderer->sprite(),
                  Platform::Resources::Load<Platform::Sprite>(AssetLoader::ResourcesPathOf(TraceLine2::RocketSpriteSetting::GetRocketSpritePath(colour))));
        // The stars take the same colour as the rocket, and a star left from the task before would
        // show the old one.
        for (const auto* star : work->Stars()) EXPECT_EQ(star->m_spriteRenderer->GetColor(), CommonSpriteColorTypeExtensionMethods::GetColor(colour));
        colours.push_back(colour);
    }
    // Five different colours in five tasks is stricter than the check on neighbours above: red,
    // blue, red would pass that one but fails here.
    EXPECT_EQ(std::set<Type>(colours.begin(), colours.end()).size(), 5u) << "colours not drawn yet come before any again";
}

TEST(TraceLine2Star, AStarSpinsUntilPlayedThenJumpsAwayOnce) {
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("Star");
    // The sprite sits on a child, so the spin can be read from the picture's angle while hiding is
    // read from the star's own node.
    Platform::Node* picture = Platform::Node::Create("Picture", node);
    auto* star = node->AddComponent<TraceLine2::Star>();
    // The renderer is set by hand, as no template fills it in here, and it must be there before
    // Setup gives it the colour.
    star->m_spriteRenderer = picture->AddComponent<Platform::SpriteRenderer>();
    star->Setup(Type::BLUE);
    EXPECT_EQ(star->m_spriteRenderer->GetColor(), CommonSpriteColorTypeExtensionMethods::GetColor(Type::BLUE));
    engine.Step(60);
    EXPECT_NE(picture->LocalEulerAngles().z, 0.0f) << "it spins while it waits";
    star->Play();
    // The second call comes while the first animation is still running and must not disturb it:
    // the star still has to be hidden after the same 60 frames.
    star->Play();
    // Read before any frame has run, so a star that hid at once inside Play would fail.
    EXPECT_TRUE(node->ActiveSelf()) << "the animation runs before it hides";
    engine.Step(60);
    EXPECT_FALSE(node->ActiveSelf());
    // The star also fades, so by the time it is hidden its colour has no alpha left; the tolerance
    // allows for rounding in the animation.
    EXPECT_NEAR(star->m_spriteRenderer->GetColor().a, 0.0f, 1e-3f);
}

TEST(SpriteAnimation, ThreeFramesCycleEveryHalfSecondAndAStoppedOneNeverChanges) {
    Platform::Engine engine;
    for (bool isLoop : {true, false}) {
        Platform::Node* node = Platform::Node::Create("Twinkle");
        auto* animation = node->AddComponent<TraceLine::SpriteAnimation>();
        animation->spriteRenderer = node->AddComponent<Platform::SpriteRenderer>();
        // Three empty sprites are enough, as the test reads only the index and never the picture
        // shown.
        animation->sprites.resize(3);
        animation->isLoop = isLoop;
        std::vector<int> shown;
        for (int i = 0; i < 8; ++i) {
            // The time is passed in by hand, so the result does not depend on the engine's frame
            // length. After two calls the total is 0.52 and the index 1, after four 1.04 and 2,
            // after six 1.56 and back to 0.
            animation->Advance(0.26f);  // every second call crosses half a second
            shown.push_back(animation->CurrentSpriteIndex());
        }
        // The looping one wraps from 2 to 0 at the sixth call. Without the loop flag the index
        // stays at 0 for all eight calls.
        EXPECT_EQ(shown, isLoop ? std::vector<int>({0, 1, 1, 2, 2, 0, 0, 1}) : std::vector<int>(8, 0)) << isLoop;
    }
}

// Every shipped line picture loads with what its work takes from it.
TEST(TraceLineContent, EveryTaskOfBothWorksHasAPictureItsWorkCanTrace) {
    LineBoard board;
    TestSupport::ShippedWorkRow first("trace_line_1_1");
    const auto& lines = first.Attach(board.Task(1, 1, 1)).Tables().Get<TraceLineTaskMaster>("tasks");
    for (int mission = 1; mission <= 10; ++mission)
        for (int task = 1; task <= 5; ++task) {
            // Walks all 50 pairs of ten missions and five tasks, so a missing row fails here and
            // not first when a child opens that task.
            const TraceLineTaskMaster& row = TraceLine::TraceLineController::TaskRow(lines, "tasks", mission, task);
            auto asset = Platform::Resources::Load<Platform::TemplateAsset>(row.TemplatePath());
            // Stops at the first picture that can't be loaded, as the asset is dereferenced on the
            // next line; the path in the message tells which.
            ASSERT_TRUE(asset) << row.TemplatePath();
            Platform::Node* picture = Platform::Instantiate(*asset, nullptr);
            // The controller is looked for on the picture's root, while the tracer may sit on a
            // node below it.
            EXPECT_NE(picture->GetComponent<TraceLine::TraceLineTaskController>(), nullptr) << row.TemplatePath();
            EXPECT_NE(picture->GetComponentInChildren<SplineGroup::SplineGroupTracer>(), nullptr) << row.TemplatePath();
            // Destroyed at once, so that the pictures don't pile up on the board while the loop
            // runs.
            Platform::DestroyImmediate(picture);
        }
    TestSupport::ShippedWorkRow second("trace_line_2_1");
    const auto& tasks = second.Attach(board.Task(1, 1, 1)).Tables().Get<WorkTaskPatternMaster>("tasks");
    // Ten missions of five tasks, the same numbering as in Open; a dropped or doubled row changes
    // the count.
    ASSERT_EQ(tasks.All().size(), 50u);
    std::set<int> ids;
    // A task can name several patterns and tasks can share one, so the set makes sure that each
    // picture is loaded only once.
    for (const WorkTaskPatternMaster& task : tasks) ids.insert(task.PatternIds().begin(), task.PatternIds().end());
    for (int id : ids) {
        auto asset = Platform::Resources::Load<Platform::TemplateAsset>(TraceLine2::TraceLine2Controller::TemplatePath(id));
        ASSERT_TRUE(asset) << id;
        Platform::Node* picture = Platform::Instantiate(*asset, nullptr);
        // Here the group must be on the root itself, unlike the tracer of the first work's
        // pictures.
        const auto* group = picture->GetComponent<SplineGroup::SplineGroup>();
        ASSERT_NE(group, nullptr) << id;
        // A picture with no stroke would load but could never be traced to its end, so at least
        // one is required.
        EXPECT_GE(group->NumberOfSplines(), 1) << id;
        Platform::DestroyImmediate(picture);
    }
}

}  // namespace
}  // namespace MyProject
