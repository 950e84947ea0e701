// The selection screens as a child touches them in the host: a picture keeps the number of its first
// touch, the two kinds of a mixed group are counted apart, and a right block shape counts both shapes.
#include <map>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSelect/NumberSelectFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/BlockButton/BlockButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"

namespace {

using namespace MyProject;

// Opens a work in the player, touches its pictures and reads back the numbers they show. Log echo
// is off while a test body runs, and the destructor turns it on again even when an assertion ends
// the test early.
class SelectTouch : public ::testing::Test {
protected:
    SelectTouch() { Platform::Log::SetEcho(false); }
    ~SelectTouch() override { Platform::Log::SetEcho(true); }

    // Returns void because the ASSERT macros leave the function with a plain return. The 60 frames
    // after the task is ready let the screen run on before the first touch.
    void Open(const char* workId, int mission) {
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(mission))) << player.Failure();
        ASSERT_TRUE(player.IsTaskReady(1)) << player.Failure();
        player.Step(60);
    }
    // The list follows the order of the component search, so an index names a picture by its place
    // in the tree, not by its position on the screen.
    std::vector<SpriteButtonWithNumberSimple*> Pictures() {
        std::vector<SpriteButtonWithNumberSimple*> out;
        for (auto* picture : player.TaskRoot()->Find("Pictures")->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false))
            if (picture->GetNode()->ActiveInHierarchy()) out.push_back(picture);
        return out;
    }
    // The four frames give the tap time to be handled and the number time to appear before a test
    // reads it.
    void Touch(Platform::Component* picture) {
        Platform::UITestInput::Tap(picture->GetNode());
        player.Step(4);
    }
    // An inactive effect counts as showing nothing, whatever text it still holds.
    static std::string Shown(SpriteButtonWithNumberSimple* picture) {
        Platform::Node* node = picture->NumberEffect()->GetNode();
        return node->ActiveInHierarchy() ? picture->NumberEffect()->Text()->text() : "";
    }

    // Members are built before the constructor's body runs, so the player is created while log
    // echo is still on.
    WorkPlayerSupport::WorkPlayer player{TestWork::AllContents()};
};

TEST_F(SelectTouch, APictureKeepsTheNumberOfItsFirstTouch) {
    // Mission 6 counts 3 to 6 pictures.
    Open("number_select_number_1", 6);
    const std::vector<SpriteButtonWithNumberSimple*> pictures = Pictures();
    ASSERT_GE(pictures.size(), 3u);
    Touch(pictures[2]);
    Touch(pictures[0]);
    // The second touch of the same picture is the point of the test: it must still show 1, not 3,
    // after the other picture took 2.
    Touch(pictures[2]);
    EXPECT_EQ(Shown(pictures[2]), "1");
    EXPECT_EQ(Shown(pictures[0]), "2");
    EXPECT_EQ(Shown(pictures[1]), "") << "an untouched picture shows no number";
    EXPECT_EQ(player.MissCount(), 0) << "counting by touch is no answer";
}

TEST_F(SelectTouch, EachKindOfTheMixedGroupIsCountedFromOneOnItsOwn) {
    Open("number_select_count_3", 10);
    // The map is ordered by sprite address, so which kind comes first is arbitrary. The checks
    // below therefore have to hold with the kinds either way round.
    std::map<const Platform::Sprite*, std::vector<SpriteButtonWithNumberSimple*>> kinds;
    for (auto* picture : Pictures()) kinds[picture->SpriteRenderer()->sprite().get()].push_back(picture);
    ASSERT_EQ(kinds.size(), 2u);
    auto first = kinds.begin()->second, second = kinds.rbegin()->second;
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    Touch(first[0]);
    Touch(second[0]);
    EXPECT_EQ(Shown(first[0]), "1");
    EXPECT_EQ(Shown(second[0]), "1") << "the other kind starts again at 1";
    // The kind that came first may have only one picture. When it has more, its second touch must
    // give 2, not 3, although the other kind was touched in between.
    if (first.size() > 1) {
        Touch(first[1]);
        EXPECT_EQ(Shown(first[1]), "2");
    }
}

TEST_F(SelectTouch, TheRightBlockShapeCountsBothShapesBeforeTheTaskEnds) {
    Open("number_select_count_2", 10);
    using NumberHalf::NumberBoxCount1::ShapeButton;
    // Held by reference: a task that ended uncounted destroys them.
    std::vector<Platform::Ref<ShapeButton>> shapes;
    for (auto* shape : player.TaskRoot()->GetComponentsInChildren<ShapeButton>(false))
        if (shape->GetNode()->ActiveInHierarchy()) shapes.emplace_back(shape);
    ASSERT_EQ(shapes.size(), 2u);
    // True once all the number effects in a shape are active and have text. A destroyed shape
    // gives false, so a task that ends too early fails the wait below instead of reading a dead
    // object.
    const auto lastCounted = [](const Platform::Ref<ShapeButton>& ref) {
        ShapeButton* shape = ref.Get();
        if (!shape) return false;
        int blocks = 0, counted = 0;
        for (auto* effect : shape->GetNode()->GetComponentsInChildren<CorrectNumberEffect>(false)) {
            ++blocks;
            if (effect->GetNode()->ActiveInHierarchy() && !effect->Text()->text().empty()) ++counted;
        }
        // Without the first condition a shape with no effects would pass as 0 == 0.
        return blocks > 0 && counted == blocks;
    };
    Platform::Node* right = NumberSelectFinders::ShapeOfCount().right(player.TaskRoot());
    ASSERT_NE(right, nullptr);
    Platform::UITestInput::Tap(right);
    // Both shapes must be fully counted at the same check. If one finished and was destroyed
    // before the other, the condition would stay false until the 600 limit and the test would
    // fail.
    EXPECT_TRUE(player.WaitUntil([&] { return lastCounted(shapes[0]) && lastCounted(shapes[1]); }, 600, "both shapes counted"))
        << player.Failure();
    EXPECT_EQ(player.MissCount(), 0);
}

}  // namespace
