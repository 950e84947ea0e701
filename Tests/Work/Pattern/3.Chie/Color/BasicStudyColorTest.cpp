// The colour studies: the colours of each task id, and the patch, circle and picture screens on their
// shipped templates headless at 960 x 540 (a touch never counts as wrong; a touched button touched again
// changes nothing; the task ends after the third different one). Frames go to $MYPROJECT_WORK_SHOTS.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Tests/Work/Pattern/3.Chie/Color/SelectColorFinders.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/BasicStudyColor/BasicStudyColor1/BasicStudyColor1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/BasicStudyColor/BasicStudyColor2/BasicStudyColor2Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/BasicStudyColor/BasicStudyColor4/BasicStudyColor4Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/BasicStudyColor/Common/StudyColorButtons.h"

namespace {

using namespace MyProject;
using Color = CommonSpriteColorType;

TEST(BasicStudyColor, EachTaskIdNamesItsColoursAndOtherIdsAreRefused) {
    using List = std::vector<Color>;
    const List a{Color::RED, Color::GREEN, Color::BLUE}, d{Color::BLACK, Color::BROWN, Color::GRAY};
    EXPECT_EQ(BasicStudyColor::Study2Color(1), Color::RED);
    EXPECT_EQ(BasicStudyColor::Study2Color(12), Color::YELLOW_GREEN);
    EXPECT_EQ(BasicStudyColor::Study2Color(18), Color::GRAY);
    EXPECT_EQ(BasicStudyColor::Study1Colors(4), a);
    EXPECT_EQ(BasicStudyColor::Study1Colors(19), d);
    EXPECT_EQ(BasicStudyColor::Study4Colors(5), a);
    EXPECT_EQ(BasicStudyColor::Study4Colors(21), a) << "the second round of work 4 repeats the groups";
    EXPECT_EQ(BasicStudyColor::Study4Colors(24), d);
    for (int id : {0, 4, 5, 19, 21}) EXPECT_THROW(BasicStudyColor::Study2Color(id), Platform::ArgumentOutOfRangeException) << id;
    for (int id : {1, 5, 21, 24}) EXPECT_THROW(BasicStudyColor::Study1Colors(id), Platform::ArgumentOutOfRangeException) << id;
    for (int id : {4, 19, 25}) EXPECT_THROW(BasicStudyColor::Study4Colors(id), Platform::ArgumentOutOfRangeException) << id;
}

class BasicStudyColorShot : public AdditionCoreTest::CoreShot {
protected:
    // The screen of a study's row, set up as its host does; the row is held by the fixture.
    template <class Controller>
    Controller* SetUp(const char* patternId, int taskId) {
        // The board first: the shipped rows are read from the resources it sets up.
        AdditionCoreTest::Board& b = MakeBoard();
        work = std::make_unique<TestSupport::ShippedWorkRow>(patternId);
        auto* screen = b.Make<Controller>(work->Row().Kind().templatePath);
        auto setup = screen->SetupAsync(work->Attach(WorkMixPatternSetupData(&b.host, WorkId("basic_study_color"), MissionNumber(1), taskId, 1, false, true)));
        b.Await(setup);
        b.Seconds(1.0f);
        const WorkTitle title = work->Title({});
        EXPECT_EQ(b.host.title.text, title.text);
        EXPECT_EQ(b.host.title.voiceFileNames, title.voices);
        return screen;
    }
    template <class Controller>
    void Play(const char* patternId, int taskId, const char* shot, bool pictures) {
        SetUp<Controller>(patternId, taskId);
        AdditionCoreTest::Board& b = *board;
        const std::vector<SpriteButtonWithCheckmark*> buttons = AdditionCoreTest::Shown<SpriteButtonWithCheckmark>(b.root);
        ASSERT_EQ(buttons.size(), 3u);
        const auto colors = BasicStudyColor::ColorRows(pictures ? BasicStudyColor::Study4Colors(taskId) : BasicStudyColor::Study1Colors(taskId));
        for (size_t i = 0; i < buttons.size(); ++i) {
            SCOPED_TRACE(colors[i]->Name());
            // Katakana names carry their reading as ruby.
            EXPECT_EQ(WorkPlayerSupport::ShownText(AdditionCoreTest::TextOf(buttons[i]->GetNode()->GetComponentInChildren<Platform::TextBase>())),
                      colors[i]->Name());
            if (pictures) EXPECT_EQ(SelectColorFinders::ColorNameOfPicture(buttons[i]->SpriteRenderer()->GetNode()), colors[i]->Name());
            else EXPECT_EQ(buttons[i]->SpriteRenderer()->color(), colors[i]->Color()) << "the circle is not in its colour";
        }
        Write(shot);
        // The first button twice, the second: still open, and no touch was wrong.
        for (size_t i : {0, 0, 1}) {
            Platform::UITestInput::Tap(buttons[i]->GetNode());
            b.Seconds(2.0f);
        }
        EXPECT_TRUE(b.host.answers.empty()) << "answered before every colour was touched";
        Platform::UITestInput::Tap(buttons[2]->GetNode());
        ASSERT_TRUE(b.engine.RunUntil([&] { return !b.host.answers.empty(); }, 3'000));
        EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
        // Gone before the board's host: the screen's voice player stops the host when it goes.
        Platform::DestroyImmediate(b.root);
        b.root = nullptr;
    }
};

TEST_F(BasicStudyColorShot, TheCirclesAnswerOnceEveryColourWasTouched) {
    Play<BasicStudyColor1::BasicStudyColor1Controller>("basic_study_color_1_1", 9, "BasicStudyColor1.png", false);
}

TEST_F(BasicStudyColorShot, ThePicturesAnswerOnceEveryColourWasTouched) {
    Play<BasicStudyColor4::BasicStudyColor4Controller>("basic_study_color_4_1", 23, "BasicStudyColor4.png", true);
}

// One touch of the patch answers; a second one during the reveal changes nothing; the name, hidden
// until the touch, shrinks away after the answer.
TEST_F(BasicStudyColorShot, ThePatchAnswersAtItsFirstTouch) {
    auto* screen = SetUp<BasicStudyColor2::BasicStudyColor2Controller>("basic_study_color_2_1", 8);
    AdditionCoreTest::Board& b = *board;
    const CommonSpriteColorMaster& purple = *CommonSpriteColorMasterTable::FindByColorType(Color::PURPLE);
    EXPECT_EQ(screen->m_colorSpriteRenderer->color(), purple.Color());
    EXPECT_EQ(screen->m_colorText->text(), purple.Name());
    EXPECT_EQ(screen->m_colorText->GetNode()->LocalScale().x, 0.0f) << "the name shows before the touch";
    Write("BasicStudyColor2.png");

    Platform::UITestInput::Tap(screen->m_colorButton->GetNode());
    b.Seconds(0.2f);
    Platform::UITestInput::Tap(screen->m_colorButton->GetNode());
    b.Seconds(0.6f);
    EXPECT_GT(screen->m_colorText->GetNode()->LocalScale().x, 0.5f) << "the name is not shown";
    ASSERT_TRUE(b.engine.RunUntil([&] { return !b.host.answers.empty(); }, 3'000));
    b.Seconds(2.0f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true})) << "the second touch answered again";
    EXPECT_LT(screen->m_colorText->GetNode()->LocalScale().x, 0.1f) << "the name stays after the answer";
    Platform::DestroyImmediate(b.root);
    b.root = nullptr;
}

}  // namespace
