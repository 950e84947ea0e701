// The shape reveal work: the load check of its task rows, the shipped tasks, and the screen played on its
// template and row: the shape lies on the picture where its row says, the tap fades it in, draws its
// outline on a material of its own, slides the two apart, shows the name and answers once.
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/DrawPoint/DrawPointScreenBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/BasicStudyShape/Master/Generated/Scripts/Runtime/WorkBasicStudyShape3Master.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/BasicStudyShape/Scripts/BasicStudyShape1/BasicStudyShape1Controller.h"

namespace MyProject::BasicStudyShape1 {
namespace {

using Row = WorkBasicStudyShape3Master;
using BasicStudyShape::ShapeOutlineSpriteRenderer;

TEST(BasicStudyShape1Rows, ATaskIsRefusedNamingItWhenItsPictureOrShapeOrColourDoesNotFit) {
    AdditionCoreTest::Board b;
    // Shipped picture ids: 1 a red circle, 101 a named triangle.
    struct Case {
        const char* what;
        Row row;
        // An empty text marks a row that must be accepted.
        const char* refusal;
    } cases[] = {
        {"a named triangle", Row(1, 101, ShapeType::TRIANGLE, CommonSpriteColorType::RED, 0.1f, -0.2f), ""},
        {"a plain circle", Row(2, 1, ShapeType::CIRCLE, CommonSpriteColorType::BLUE, 0, 0), ""},
        {"no picture row", Row(3, 999, ShapeType::CIRCLE, CommonSpriteColorType::RED, 0, 0), "task 3: no picture 999"},
        {"the picture is of another shape", Row(4, 101, ShapeType::SQUARE, CommonSpriteColorType::RED, 0, 0), "task 4: picture 101 is not a"},
        {"no shape", Row(5, 101, ShapeType::NONE, CommonSpriteColorType::RED, 0, 0), "task 5: no shape"},
        {"no colour", Row(6, 101, ShapeType::TRIANGLE, CommonSpriteColorType::NONE, 0, 0), "task 6: no colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string refusal;
        try {
            // A table of one row, so a refusal can come from no other task.
            BasicStudyShape1Controller::Validate(BasicStudyShape1Controller::TaskTable(std::vector<Row>{c.row}), "Master/t");
        } catch (const Platform::InvalidOperationException& e) {
            // Stays empty when nothing is thrown, which is how acceptance is told from refusal
            // below.
            refusal = e.what();
        }
        if (std::string(c.refusal).empty()) {
            EXPECT_EQ(refusal, "");
        } else {
            // A part of the message is enough, which lets the case of task 4 stop at "is not a"
            // and leave the shape's name open. The table path has to stand directly before the
            // text.
            EXPECT_NE(refusal.find(std::string("Master/t ") + c.refusal), std::string::npos) << refusal;
        }
    }
}

TEST(BasicStudyShape1Rows, TheShippedTasksPassTheirCheckAndNoThingComesTwiceInAMission) {
    AdditionCoreTest::Board b;
    const TestSupport::ShippedWorkRow shipped("basic_study_shape_1");
    const std::string path = shipped.Row().TablePath("tasks");
    const auto tasks = Row::LoadTableObject(path);
    EXPECT_NO_THROW(BasicStudyShape1Controller::Validate(*tasks, path));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("basic_study_shape_1", tasks->All());
    std::map<int, int> missionOf;
    // Task numbers are counted within a work, so rows of other works would overwrite entries with
    // the same number.
    for (const WorkMissionMaster& mission : WorkMissionMasterTable::All())
        if (mission.WorkId() == "basic_study_shape_1") missionOf[mission.TaskId()] = mission.MissionNumber();
    // One set of picture ids for each mission: a picture may come back in another mission, but not
    // in the same one.
    std::map<int, std::set<int>> seen;
    std::set<ShapeType> shapes;
    for (const Row& row : *tasks) {
        // Ends the test before the lookups below, where operator[] would quietly enter a missing
        // task under mission 0.
        ASSERT_TRUE(missionOf.count(row.TaskId())) << "task " << row.TaskId() << " in no mission";
        // insert reports false in second when the id is already there, so two tasks of one mission
        // that both use picture 101 fail at the later one.
        EXPECT_TRUE(seen[missionOf[row.TaskId()]].insert(row.ShapeSpriteId()).second) << "picture " << row.ShapeSpriteId() << " twice, task " << row.TaskId();
        // Stricter than the load check, which accepts a plain circle as the cases above show; the
        // shipped tasks must show named things.
        EXPECT_TRUE(ShapeSpriteMasterTable::FindByShapeSpriteId(row.ShapeSpriteId())->HasName()) << "a thing, not a plain shape: task " << row.TaskId();
        shapes.insert(row.GetShapeType());
    }
    EXPECT_GE(shapes.size(), 3u) << "the things hide more than one or two shapes";
}

// Every shipped task builds its screen (picture, shape and outline pictures, colour), and what the work
// speaks, its title and the shapes' names, is said.
TEST(BasicStudyShape1Content, EveryTaskBuildsItsScreenAndNoVoiceIsSilent) {
    const TestSupport::ShippedWorkRow shipped("basic_study_shape_1");
    const auto tasks = Row::LoadTableObject(shipped.Row().TablePath("tasks"));
    // A copy of the title's voices, to which the loop adds the voice of each task's shape. A shape
    // used by several tasks is entered several times, which merely repeats its check.
    std::vector<std::string> voices = shipped.Row().Title().voices;
    ASSERT_FALSE(voices.empty());
    for (const Row& row : *tasks) {
        SCOPED_TRACE("task " + std::to_string(row.TaskId()));
        // A new board for each task, so a picture left by the previous screen cannot pass for this
        // one's.
        AdditionCoreTest::Board b;
        ASSERT_NE(DrawPoint::ScreenBoard::SetUpTask<BasicStudyShape1Controller>(b, shipped, shipped.Row().Id(), row.TaskId()), nullptr);
        EXPECT_NE(b.root->Find("Stage/Picture/Sprite")->GetComponent<Platform::SpriteRenderer>()->sprite(), nullptr);
        voices.push_back(ShapeTypeExtensionMethods::GetVoiceFileName(row.GetShapeType()));
    }
    std::ifstream in(WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources" / "Voice" / "voice_table.json");
    const nlohmann::json table = nlohmann::json::parse(in)["voices"];
    for (std::string voice : voices) {
        // Cuts the file extension, since the table's keys have none: "name.ext" becomes "name". A
        // name without a dot stays whole, because rfind then gives npos and substr takes
        // everything.
        voice = voice.substr(0, voice.rfind('.'));
        // Must stop the test here: the table is const, and reading a missing key of a const JSON
        // object is undefined.
        ASSERT_TRUE(table.contains(voice)) << voice << " is not in the voice table";
        EXPECT_FALSE(table[voice].get<std::string>().empty()) << voice << " says nothing";
    }
}

TEST(BasicStudyShape1Screen, TheTapRevealsTheShapeWhereTheRowSaysAndAnswersOnce) {
    const TestSupport::ShippedWorkRow shipped("basic_study_shape_1");
    const auto tasks = Row::LoadTableObject(shipped.Row().TablePath("tasks"));
    // A thing whose shape lies off its centre, so the offset shows.
    const Row* found = nullptr;
    // The first task with a vertical offset is taken. The pointer leads into the table, so tasks
    // has to live as long as row is used.
    for (const Row& candidate : *tasks)
        if (!found && candidate.OffsetY() != 0.0f) found = &candidate;
    ASSERT_NE(found, nullptr);
    const Row& row = *found;
    AdditionCoreTest::Board b;
    BasicStudyShape1Controller* controller =
        DrawPoint::ScreenBoard::SetUpTask<BasicStudyShape1Controller>(b, shipped, shipped.Row().Id(), row.TaskId());
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(b.host.title.text, shipped.Row().Title().text);
    Platform::Node* picture = b.root->Find("Stage/Picture");
    Platform::Node* shape = b.root->Find("Stage/Shape");
    ShapeOutlineSpriteRenderer* outline = controller->m_shapeOutline.Get();
    ASSERT_TRUE(picture && shape && outline);
    const ChieShapeMaster* master = ShapeTypeExtensionMethods::GetMaster(row.GetShapeType());
    // The name is in the text from set-up on, so this checks the wording and not when the name
    // appears.
    EXPECT_EQ(controller->m_messageText->text(), master->Name());

    // Before the tap: the shape sits on the picture, unseen; the outline is hidden, on its own material.
    EXPECT_FLOAT_EQ(shape->LocalPosition().x, row.OffsetX());
    EXPECT_FLOAT_EQ(shape->LocalPosition().y, row.OffsetY());
    // The shape is hidden by its alpha while the outline is hidden by an inactive node, hence the
    // two kinds of check.
    EXPECT_FLOAT_EQ(controller->m_shapeSpriteRenderer->GetColor().a, 0.0f);
    EXPECT_FALSE(outline->GetNode()->ActiveSelf());
    ASSERT_NE(outline->MaterialCopy(), nullptr);
    // The drawing of the outline changes values on the material, and on the shared one those
    // changes would reach other users of it.
    EXPECT_NE(outline->MaterialCopy(), outline->m_materialSource.Get()) << "the outline draws on a copy, not the shared material";
    EXPECT_EQ(outline->m_spriteRenderer->sharedMaterial().get(), outline->MaterialCopy());

    // Played in steps of time: the board's tap would wait out the whole reveal.
    Platform::UITestInput::Tap(picture);
    b.Seconds(0.5f);
    // Falls in the middle of the reveal on purpose. Were it accepted, a second reveal would start
    // and a second answer would turn up at the end.
    Platform::UITestInput::Tap(picture);
    EXPECT_FLOAT_EQ(controller->m_shapeSpriteRenderer->GetColor().a, 0.0f) << "unseen through the correct pause";
    // Together with the first half second this is 1.475 seconds after the first tap. By then the
    // shape must be fully visible while the picture has not yet moved.
    b.Seconds(0.5f + 0.375f + 0.1f);
    EXPECT_NEAR(controller->m_shapeSpriteRenderer->GetColor().a, 1.0f, 1e-3f) << "faded in after the correct pause";
    EXPECT_FLOAT_EQ(picture->LocalPosition().x, 0.0f) << "no slide before the outline";
    // The outline's length is read from the component, so a new duration needs no change here. The
    // plain numbers in these steps do not follow the controller and must be adjusted by hand when
    // its timing changes.
    b.Seconds(0.25f + outline->m_duration + 0.1f);
    EXPECT_TRUE(outline->GetNode()->ActiveSelf());
    // The arc is an angle in degrees, so 360 is the closed outline.
    EXPECT_FLOAT_EQ(outline->MaterialCopy()->GetFloat("_Arc1"), 360.0f) << "the outline is drawn all the way round";
    b.Seconds(BasicStudyShape1Controller::kSlideSeconds + 0.1f);
    // The two move the same distance to opposite sides. The ends are fixed places: the row's
    // horizontal offset, which set where the shape began, no longer counts.
    EXPECT_NEAR(picture->LocalPosition().x, -BasicStudyShape1Controller::kSlideX, 1e-3f);
    EXPECT_NEAR(shape->LocalPosition().x, BasicStudyShape1Controller::kSlideX, 1e-3f);
    EXPECT_TRUE(b.host.answers.empty()) << "the name is shown before the answer";
    // Long enough for the rest of the reveal. The exact list is compared next, so a late second
    // answer would show as well as a missing one.
    b.Seconds(6.0f);
    EXPECT_EQ(b.host.answers, std::vector<bool>{true}) << "the second tap, during the reveal, changed nothing";
    EXPECT_NEAR(shape->LocalPosition().y, row.OffsetY(), 1e-3f) << "the slide and the hop keep the shape's height";
    // A tap after the task is answered, unlike the earlier one made during the reveal; the wait
    // after it gives a further answer time to arrive.
    b.Tap(picture);
    b.Seconds(6.0f);
    EXPECT_EQ(b.host.answers.size(), 1u) << "answered once";
}

}  // namespace
}  // namespace MyProject::BasicStudyShape1
