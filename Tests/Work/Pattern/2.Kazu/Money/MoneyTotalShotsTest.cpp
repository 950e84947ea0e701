// The money total screens as a child sees them, headless at 960 x 540 over the full 19.2 x 10.8 view:
// pieces count up by touch and one of three amount buttons is the total. The frames go to $MYPROJECT_WORK_SHOTS (else the test's data
// folder).
#include <cmath>
#include <set>
#include <string>
#include <vector>
#include <memory>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/Text.h"
#include "Tests/Base/Scripts/Audio/AudioTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Money/MoneyWorkFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyAmountText.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyCoinCount.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinSelectCorrect/MoneyCoinSelectCorrect1Controller.h"

namespace {

using namespace MyProject;

TEST(MoneyCoinCount, CountsUpInTheOrderOfTouchAndKeepsATouchedPiecesTotal) {
    MoneyCoinCount count(MoneyMasterTable::FindByValues(std::vector<int>{100, 10, 1}));
    struct Touch {
        int piece, total;
    };
    for (const Touch& t : {Touch{1, 10}, Touch{2, 11}, Touch{0, 111}, Touch{1, 10}, Touch{0, 111}}) EXPECT_EQ(count.Get(t.piece), t.total) << t.piece;
    EXPECT_THROW(count.Get(3), Platform::IndexOutOfRangeException);
}

class MoneyTotalShot : public AdditionCoreTest::CoreShot {
protected:
    // The row of the work last set up, held so its tables outlive the task.
    template <class Controller>
    Controller* SetUpTask(const std::string& templatePath, const char* workId, int mission, int taskId, bool isFirst = false) {
        // One board a test: a later task puts the last one's screen away, as the host does.
        if (board) {
            board->root->SetActive(false);
            board->host.answers.clear();
        }
        AdditionCoreTest::Board& b = board ? *board : MakeBoard();
        auto* screen = b.Make<Controller>(templatePath);
        if (!screen) throw std::runtime_error("no screen " + templatePath);
        work = std::make_unique<TestSupport::ShippedWorkRow>(std::string(workId) + "_1");
        auto setup = screen->SetupAsync(work->Attach(WorkMixPatternSetupData(&b.host, WorkId(workId), MissionNumber(mission), taskId, 5, false, isFirst)));
        b.Await(setup);
        b.Seconds(1.5f);
        return screen;
    }

    // The host draws a task 0.9 below the screen's centre: in the task's own units its header begins at
    // 3.6 + 0.9 and the screen ends at -5.4 + 0.9.
    static constexpr float kHostOffset = 0.9f;

    // The shown pieces under path, each checked inside the view.
    std::vector<Platform::Node*> Pieces(const std::string& path) {
        std::vector<Platform::Node*> out;
        for (MoneyButton* button : board->root->Find(path)->GetComponentsInChildren<MoneyButton>(false)) {
            Platform::Node* node = button->GetNode();
            if (!node->ActiveInHierarchy()) continue;
            const glm::vec3 at = node->Position();
            EXPECT_LT(std::abs(at.x) + 1.2f, 9.6f) << path << ": a piece reaches past the side";
            EXPECT_LE(at.y + 1.1f, 3.6f + kHostOffset) << path << ": a piece reaches under the header";
            EXPECT_GT(at.y - 1.1f, -5.4f + kHostOffset) << path << ": a piece reaches past the bottom";
            out.push_back(node);
        }
        return out;
    }
    static std::string TextOf(Platform::Node* node) { return node->GetComponent<Platform::TextBase>()->text(); }
    static std::string NameOf(Platform::Node* piece) { return TextOf(piece->Find("Name")); }
};

// Counting touches show the running total on each piece; a wrong amount is a miss; the right one ends
// the task after the voice and the wait.
TEST_F(MoneyTotalShot, CountingAndPickingTheTotalAmount) {
    SetUpTask<MoneyCoinSelectCorrect1Controller>("Work/Common/Money/MoneyCoinSelectCorrect1", "money_coin_select_correct_1", 4, 1);
    AdditionCoreTest::Board& b = *board;
    EXPECT_EQ(b.host.title.text, "ぜんぶで  <style=em>いくら</style>かな");
    EXPECT_EQ(b.host.title.voiceFileNames, (std::vector<std::string>{"work_header/173_work_header.ogg"}));
    const std::vector<Platform::Node*> pieces = Pieces("Pieces");
    ASSERT_GE(pieces.size(), 2u);
    std::vector<int> values;
    int sum = 0;
    for (Platform::Node* piece : pieces) {
        values.push_back(MoneyWorkFinders::YenOf(NameOf(piece)));
        sum += values.back();
    }
    std::set<std::string> amounts;
    Platform::Node* right = nullptr;
    Platform::Node* wrong = nullptr;
    for (int k = 1; k <= 3; ++k) {
        Platform::Node* button = b.root->Find("Amounts/Amount" + std::to_string(k));
        amounts.insert(TextOf(button));
        (TextOf(button) == MoneyAmountText::Of(sum) ? right : wrong) = button;
    }
    EXPECT_EQ(amounts.size(), 3u) << "three different amounts";
    ASSERT_TRUE(right && wrong);

    // The last piece first shows its own value, the first then adds to it, the last again shows its own.
    b.Tap(pieces.back());
    b.Seconds(0.2f);
    EXPECT_EQ(MoneyWorkFinders::YenOf(NameOf(pieces.back())), values.back());
    b.Tap(pieces.front());
    b.Seconds(0.2f);
    EXPECT_EQ(MoneyWorkFinders::YenOf(NameOf(pieces.front())), values.back() + values.front());
    Write("MoneyCoinSelectCorrect1_counting.png");
    EXPECT_TRUE(b.host.answers.empty()) << "counting is no answer";

    b.Tap(wrong);
    b.Seconds(2.0f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false}));
    b.Tap(right);
    b.Seconds(3.0f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(b.host.blockedAtRightAnswer);
}

// Both total screens have the voice of every coin and note at hand before the child can touch one.
TEST_F(MoneyTotalShot, EveryMoneyVoiceIsLoadedWithTheScreen) {
    for (bool grid : {false, true}) {
        VoicePlayer* voices = AudioTest::InstallVoicePlayer(2);
        if (grid)
            SetUpTask<MoneyCoinSelectCorrect2Controller>("Work/Common/Money/MoneyCoinSelectCorrect2", "money_coin_select_correct_2", 1, 1, true);
        else
            SetUpTask<MoneyCoinSelectCorrect1Controller>("Work/Common/Money/MoneyCoinSelectCorrect1", "money_coin_select_correct_1", 4, 1);
        for (const MoneyMaster& money : MoneyMasterTable::All())
            EXPECT_TRUE(voices->IsLoaded(VoicePlayer::GetAudioClipPath(money))) << money.Value() << (grid ? " on the grid" : "");
    }
}

// A group of the grid leaves its empty places empty; groups drawn since the first task are not drawn
// again while others are left.
TEST_F(MoneyTotalShot, TheGridWorkLeavesEmptyPlacesAndDrawsEveryGroupOnce) {
    std::set<std::vector<int>> drawn;
    for (int k = 0; k < 5; ++k) {
        SetUpTask<MoneyCoinSelectCorrect2Controller>("Work/Common/Money/MoneyCoinSelectCorrect2", "money_coin_select_correct_2", 1, 1, k == 0);
        if (k == 0) Write("MoneyCoinSelectCorrect2.png");
        std::vector<int> places;
        const auto buttons = board->root->Find("Pieces")->GetComponentsInChildren<MoneyButton>(true);
        // The first is the template the places are copied from.
        for (size_t i = 1; i < buttons.size(); ++i)
            places.push_back(buttons[i]->GetNode()->ActiveSelf() ? MoneyWorkFinders::YenOf(NameOf(buttons[i]->GetNode())) : 0);
        EXPECT_EQ(places.size(), 10u) << "one place per entry";
        EXPECT_TRUE(drawn.insert(places).second) << "draw " << k << " repeats a group";
    }
    EXPECT_EQ(MoneyCoinSelectCorrect2Controller::UsedValues().size(), 5u);
    // All five drawn: only the last one is avoided, and the memory starts again from it.
    const std::vector<int> last = MoneyCoinSelectCorrect2Controller::UsedValues().back();
    SetUpTask<MoneyCoinSelectCorrect2Controller>("Work/Common/Money/MoneyCoinSelectCorrect2", "money_coin_select_correct_2", 1, 1, false);
    ASSERT_EQ(MoneyCoinSelectCorrect2Controller::UsedValues().size(), 2u);
    EXPECT_EQ(MoneyCoinSelectCorrect2Controller::UsedValues()[0], last);
    EXPECT_NE(MoneyCoinSelectCorrect2Controller::UsedValues()[1], last);
}

}  // namespace
