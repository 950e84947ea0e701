// The touch-counting core on its shipped template and rows: numbers by first touch, the answer a second
// after the last new picture, taps blocked until then, and the task ids of the first work.
#include <memory>
#include <set>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/BasicNumber/Scripts/BasicNumberCore/BasicNumberCoreController.h"

namespace MyProject {
namespace {

using BasicNumberCore::BasicNumberCoreController;

// Fixture for the touch-counting screen. Unlike a fixture for one work, it takes the row id,
// because several rows share this controller.
struct Board : KanaCoreTest::KanaCoreBoard {
    BasicNumberCoreController* Open(const char* rowId, int taskId) {
        shipped = std::make_unique<TestSupport::ShippedWorkRow>(rowId);
        auto* core = Place<BasicNumberCoreController>(shipped->Row().Kind().templatePath);
        Await(core->SetupAsync(shipped->Attach(SetupData(taskId))));
        return core;
    }
    // A number whose node is inactive reads as empty, even if its text is already set, so the
    // tests see only what a player sees.
    static std::string Shown(SpriteButtonWithNumberSimple* picture) {
        Platform::Node* number = picture->NumberEffect()->GetNode();
        return number->ActiveInHierarchy() ? number->GetComponent<Platform::TextMesh>()->text() : "";
    }
    std::unique_ptr<TestSupport::ShippedWorkRow> shipped;
};

// The pictures are touched in the order 2, 0, 1, so numbers given by list position instead of by
// touch would fail.
TEST(BasicNumberCore, FirstTouchesNumberThePicturesAndTheLastNewOneAnswersASecondLater) {
    Board board;
    auto* core = board.Open("basic_number_2", 3);
    const auto& pictures = core->SpriteButtons();
    ASSERT_EQ(pictures.size(), 3u);
    struct Touch {
        size_t picture;
        const char* shows;
    };
    // The second touch of picture 2 must neither change its "1" nor use up a number: picture 0
    // gets "2" afterwards, not "3".
    for (const Touch& t : {Touch{2, "1"}, Touch{2, "1"}, Touch{0, "2"}}) {
        board.TapNode(pictures[t.picture]->GetNode());
        board.engine.Step(10);
        EXPECT_EQ(Board::Shown(pictures[t.picture]), t.shows) << "picture " << t.picture;
        EXPECT_TRUE(board.host->answers.empty());
        EXPECT_FALSE(TapBlocker::IsBlock()) << "taps are free while pictures are left";
    }
    board.TapNode(pictures[1]->GetNode());
    // Read without stepping a frame: the number and the block must both be there as soon as the
    // tap is handled.
    EXPECT_EQ(Board::Shown(pictures[1]), "3");
    EXPECT_TRUE(TapBlocker::IsBlock()) << "blocked from the last first touch";
    board.engine.Step(30);
    EXPECT_TRUE(board.host->answers.empty()) << "the second is not over";
    ASSERT_TRUE(board.UntilAnswers(1, 120));
    EXPECT_TRUE(board.host->answers.front());
    EXPECT_TRUE(board.UntilFree());
    // Counted again once taps are free, so a second answer sent in the meantime would show up.
    EXPECT_EQ(board.host->answers.size(), 1u);
}

TEST(BasicNumberCore, OnePictureIsSolvedByItsFirstTouchAndTheTitleNamesACountingPicture) {
    Board board;
    auto* core = board.Open("basic_number_2", 1);
    ASSERT_EQ(core->SpriteButtons().size(), 1u);
    // Names repeat in the catalogue: one counting row must give the title.
    const CommonSpriteMaster* picture = nullptr;
    // Builds the title each counting row would give, from its name and voice file, and looks for
    // one equal to the title shown.
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All())
        if (row.IsUseWorkNumber() && board.host->title.text == board.shipped->Title({{"name", row.Name(), row.VoiceFileName()}}).text) picture = &row;
    EXPECT_NE(picture, nullptr) << board.host->title.text;
    board.TapNode(core->SpriteButtons()[0]->GetNode());
    EXPECT_EQ(Board::Shown(core->SpriteButtons()[0]), "1");
    ASSERT_TRUE(board.UntilAnswers(1, 120));
}

TEST(BasicNumberCore, TheFirstWorkTakesItsNumberFromTheTaskIdOrADrawWithoutRepeats) {
    Board board;
    // A multiset keeps duplicates, so a number drawn twice stays visible and the comparison fails,
    // where a set would only look short.
    std::multiset<size_t> few, many;
    // The loop variable only counts the opens; the task id is the same each time. Five opens must
    // give 1 to 5 once each, and the other id 6 to 10, so the used numbers have to be remembered
    // from one opened screen to the next.
    for (int task = 1; task <= 5; ++task) few.insert(board.Open("basic_number_1", 12345)->SpriteButtons().size());
    for (int task = 1; task <= 5; ++task) many.insert(board.Open("basic_number_1", 67890)->SpriteButtons().size());
    EXPECT_EQ(few, (std::multiset<size_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(many, (std::multiset<size_t>{6, 7, 8, 9, 10}));
    // A task id in the range is itself the number of pictures.
    EXPECT_EQ(board.Open("basic_number_1", 7)->SpriteButtons().size(), 7u);
    // Done by hand instead of through Open, because this setup is meant to fail. Finish runs it to
    // its end, and GetResult then throws the error it stopped with. The row is the one left by the
    // Open above.
    auto* core = board.Place<BasicNumberCoreController>(board.shipped->Row().Kind().templatePath);
    auto setup = core->SetupAsync(board.shipped->Attach(board.SetupData(11)));
    ASSERT_TRUE(board.Finish(setup));
    EXPECT_THROW(setup.GetResult(), Platform::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace MyProject
