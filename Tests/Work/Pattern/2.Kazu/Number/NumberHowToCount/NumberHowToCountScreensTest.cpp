// The counter-word and colour-to-equal-counts screens played in the host scene, 1920 x 1080 headless:
// every part stands inside the work area under the header, and the taps, drags and misses behave as a
// child meets them. The frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkAreaFit.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Host/HostScreenFixture.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/NumberHowToCount2/NumberPanel.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/NumberHowToCount3/TextButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberOrganize/Scripts/NumberOrganize1/WiredSpriteRenderer.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberHowToCount/NumberHowToCountFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberOrganize/NumberOrganizeFinders.h"

namespace MyProject {
namespace {

using TestSupport::ExpectInsideWorkArea;

class HowToCountScreen : public TestSupport::HostScreen {
protected:
    void Tap(Platform::Node* node, int frames = 30) {
        Platform::UITestInput::Tap(node);
        player->Step(frames);
    }
};

std::string NumberOn(SpriteButtonWithNumberSimple* button) {
    Platform::TextMesh* text = button->GetNode()->GetComponentInChildren<Platform::TextMesh>(true);
    return text && text->GetNode()->ActiveInHierarchy() ? text->text() : std::string();
}

// The last mission holds the largest counts and the widest boards.
TEST_F(HowToCountScreen, EveryScreenFitsTheWorkArea) {
    for (const char* workId : {"number_how_to_count_1", "number_how_to_count_2", "number_how_to_count_3", "number_how_to_count_4",
                               "number_how_to_count_5", "number_organize_1"}) {
        SCOPED_TRACE(workId);
        Platform::Node* task = Open(workId, 10);
        ASSERT_TRUE(task);
        Shoot(std::string(workId) + "_mission10");
        ExpectInsideWorkArea(task, workId);
    }
}

// Counting taps give the next number on a picture's first tap and the same one after; they are no
// answer. A wrong reading is one miss and the task stays; the right one ends it.
TEST_F(HowToCountScreen, PicturesCountByTouchAndOnlyTheRightReadingEndsTheTask) {
    Platform::Node* task = Open("number_how_to_count_1", 10);
    ASSERT_TRUE(task);
    std::vector<SpriteButtonWithNumberSimple*> pictures = task->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false);
    ASSERT_GE(pictures.size(), 1u);
    Tap(pictures[0]->GetNode());
    EXPECT_EQ(NumberOn(pictures[0]), "1");
    Tap(pictures[0]->GetNode());
    EXPECT_EQ(NumberOn(pictures[0]), "1") << "a second tap keeps the number";
    if (pictures.size() > 1) {
        Tap(pictures.back()->GetNode());
        EXPECT_EQ(NumberOn(pictures.back()), "2");
    }
    EXPECT_EQ(player->MissCount(), 0);
    const WorkPlayerSupport::AnswerFinder finder = NumberHowToCountFinders::RightReading();
    ASSERT_TRUE(finder.answer(*player, task, false));
    player->Step(90);
    EXPECT_EQ(player->MissCount(), 1);
    EXPECT_EQ(player->CurrentTaskNumber(), 1);
    Shoot("number_how_to_count_1_counted");
    ASSERT_TRUE(finder.answer(*player, task, true));
    EXPECT_TRUE(player->WaitUntil([&] { return player->CurrentTaskNumber() == 2; }, 600, "the next task"));
}

// The hidden row shows an aqua "?" among readings in black, and as many pictures as its number.
TEST_F(HowToCountScreen, TheHiddenRowShowsAQuestionMarkAndItsNumberOfPictures) {
    Platform::Node* task = Open("number_how_to_count_2", 1);
    ASSERT_TRUE(task);
    using Panel = NumberHowToCount::NumberHowToCount2::NumberPanel;
    int hidden = 0, hiddenRows = 0;
    for (Panel* panel : task->GetComponentsInChildren<Panel>(false)) {
        const bool isHidden = panel->HowToCountText()->text() == "?";
        const Platform::Color expected = CommonSpriteColorTypeExtensionMethods::GetColor(isHidden ? CommonSpriteColorType::AQUA : CommonSpriteColorType::BLACK);
        EXPECT_EQ(panel->HowToCountText()->color().ToVec4(), expected.ToVec4()) << panel->m_numberText->text();
        if (isHidden) {
            ++hiddenRows;
            hidden = std::stoi(panel->m_numberText->text());
        }
    }
    EXPECT_EQ(hiddenRows, 1);
    // The column reads the row's counts from the top (mission 1: 1 to 5).
    std::vector<Panel*> panels = task->GetComponentsInChildren<Panel>(false);
    std::ranges::sort(panels, [](Panel* a, Panel* b) { return a->GetNode()->Position().y > b->GetNode()->Position().y; });
    std::vector<std::string> numbers;
    for (Panel* panel : panels) numbers.push_back(panel->m_numberText->text());
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    int pictures = 0;
    for (Platform::SpriteRenderer* renderer : task->Find("Pictures")->GetComponentsInChildren<Platform::SpriteRenderer>(false))
        pictures += renderer->GetNode()->ActiveInHierarchy() ? 1 : 0;
    EXPECT_EQ(pictures, hidden);
    EXPECT_EQ(task->GetComponentsInChildren<ClickableCharacterText>(false).size(), 2u);
}

// Exactly one of the ten readings uses another counter; tapping a rightly read one is a miss.
TEST_F(HowToCountScreen, TappingARightlyReadNumberIsAMissAndTheWrongOneEndsTheTask) {
    Platform::Node* task = Open("number_how_to_count_3", 1);
    ASSERT_TRUE(task);
    using Button = NumberHowToCount::NumberHowToCount3::TextButton;
    const std::vector<Button*> buttons = task->GetComponentsInChildren<Button>(false);
    ASSERT_EQ(buttons.size(), 10u);
    for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->m_numberText->text(), std::to_string(i + 1));
    const WorkPlayerSupport::AnswerFinder finder = NumberHowToCountFinders::WrongReading();
    ASSERT_TRUE(finder.answer(*player, task, false));
    player->Step(90);
    EXPECT_EQ(player->MissCount(), 1);
    EXPECT_EQ(player->CurrentTaskNumber(), 1);
    ASSERT_TRUE(finder.answer(*player, task, true));
    player->Step(40);
    Shoot("number_how_to_count_3_answered");
    EXPECT_TRUE(player->WaitUntil([&] { return player->CurrentTaskNumber() == 2; }, 600, "the next task"));
}

// A picture tapped again keeps its number and does not move the count on; the task ends on the tap
// that counts the tenth picture, never with a miss.
TEST_F(HowToCountScreen, TheTenthDifferentPictureEndsTheCount) {
    Platform::Node* task = Open("number_how_to_count_4", 1);
    ASSERT_TRUE(task);
    std::vector<SpriteButtonWithNumberSimple*> pictures = task->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false);
    ASSERT_EQ(pictures.size(), 10u);
    Platform::TextMesh* reading = task->Find("Reading")->GetComponent<Platform::TextMesh>();
    EXPECT_EQ(reading->text(), "");
    for (size_t k = 0; k < 9; ++k) Tap(pictures[k]->GetNode());
    Tap(pictures[3]->GetNode());
    EXPECT_EQ(NumberOn(pictures[3]), "4") << "tapped again";
    EXPECT_EQ(player->CurrentTaskNumber(), 1) << "nine pictures counted";
    Shoot("number_how_to_count_4_nine");
    Tap(pictures[9]->GetNode(), 10);
    EXPECT_EQ(NumberOn(pictures[9]), "10");
    EXPECT_EQ(reading->color().ToVec4(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED).ToVec4());
    EXPECT_TRUE(player->WaitUntil([&] { return player->CurrentTaskNumber() == 2; }, 600, "the next task"));
    EXPECT_EQ(player->MissCount(), 0);
}

// A stroke begun on an empty cell paints every cell it crosses, one begun on a painted cell erases;
// when every column holds its count the unpainted cells go, the painted ones settle at the bottom.
TEST_F(HowToCountScreen, StrokesPaintOrEraseAndAMatchedGraphSettlesAtTheBottom) {
    Platform::Node* task = Open("number_organize_1", 1);
    ASSERT_TRUE(task);
    using Cell = NumberOrganize::NumberOrganize1::WiredSpriteRenderer;
    std::vector<Cell*> cells = task->Find("Table")->GetComponentsInChildren<Cell>(false);
    ASSERT_GE(cells.size(), 6u);
    // The first column, top cell first.
    std::vector<Cell*> column;
    for (Cell* cell : cells)
        if (cell->Normal()->sprite() == cells[0]->Normal()->sprite()) column.push_back(cell);
    ASSERT_EQ(column.size(), 3u) << "mission 1: three cells a column";
    auto painted = [](Cell* cell) { return cell->Normal()->GetNode()->LocalScale().x > 0.5f; };
    Platform::UITestInput::DragTo(column[0]->GetNode(), column[2]->GetNode(), 20);
    player->Step(40);
    EXPECT_TRUE(painted(column[0]) && painted(column[1]) && painted(column[2])) << "a stroke over the column paints it all";
    Platform::UITestInput::DragTo(column[2]->GetNode(), column[1]->GetNode(), 20);
    player->Step(40);
    EXPECT_TRUE(painted(column[0]));
    EXPECT_FALSE(painted(column[1]) || painted(column[2])) << "a stroke begun on a painted cell erases";
    Tap(column[0]->GetNode());
    EXPECT_FALSE(painted(column[0])) << "a tap on a painted cell erases it";
    Tap(column[1]->GetNode());
    EXPECT_TRUE(painted(column[1]));
    Shoot("number_organize_1_painting");
    EXPECT_EQ(player->MissCount(), 0);
    const WorkPlayerSupport::AnswerFinder finder = NumberOrganizeFinders::EqualCounts();
    ASSERT_TRUE(finder.answer(*player, task, true));
    player->Step(150);
    Shoot("number_organize_1_settled");
    // Every column's painted cells stand one above the other from one common bottom row.
    std::map<const Platform::Sprite*, std::vector<float>> paintedY;
    for (Cell* cell : cells)
        if (painted(cell)) paintedY[cell->Normal()->sprite().get()].push_back(cell->GetNode()->LocalPosition().y);
    ASSERT_GE(paintedY.size(), 2u);
    std::vector<float> bottoms;
    for (auto& [sprite, ys] : paintedY) {
        std::ranges::sort(ys);
        bottoms.push_back(ys.front());
        for (size_t k = 1; k < ys.size(); ++k) EXPECT_NEAR(ys[k] - ys[k - 1], 1.84f, 0.01f) << "no gap in a column";
    }
    for (float bottom : bottoms) EXPECT_NEAR(bottom, bottoms.front(), 0.01f) << "one bottom row for all columns";
    EXPECT_TRUE(player->WaitUntil([&] { return player->CurrentTaskNumber() == 2; }, 900, "the next task"));
    EXPECT_EQ(player->MissCount(), 0);
}

}  // namespace
}  // namespace MyProject
