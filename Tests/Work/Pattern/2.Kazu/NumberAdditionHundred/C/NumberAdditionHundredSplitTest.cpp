// The split-the-total screens of both families: the choices around the other part, a wrong tap that
// only shakes, and a right one that splits the total's pictures into the two parts.
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/Common/NumberAdditionRoundNumberUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber19/NumberAdditionRoundNumber19Controller.h"

namespace MyProject {
namespace {

using Split = NumberAdditionRoundNumber::NumberAdditionRoundNumber19::NumberAdditionRoundNumber19Controller;

// What differs between the two templates of the split screen: where the total, the known part and
// the answer box sit, and whether the numbers move by tens. The flag also decides which picture
// containers the test counts.
struct Family {
    const char* work;
    const char* templateName;
    bool isRoundTen;
    const char* total;
    const char* left;
    const char* question;
};
const Family kFamilies[] = {
    {"number_addition_round_number_19", "NumberAdditionRoundNumber19_round_number", true, "Total", "Message/Left", "Message/Right"},
    {"number_addition_up_to_hundred_20", "NumberAdditionRoundNumber19_up_to_hundred", false, "Formula/Total", "Formula/Left", "Formula/Question"},
};

struct SplitBoard : NumberAdditionTest::CoreBoard {
    // The row is loaded here because Task attaches its data through it.
    explicit SplitBoard(const Family& f) : CoreBoard(TemplatePath{"Work/Common/NumberAdditionHundred/" + std::string(f.templateName)}) {
        kindRow = std::make_unique<TestSupport::ShippedWorkRow>(std::string(f.work) + "_1");
    }
    WorkMixPatternSetupData Task(int taskId) {
        return kindRow->Attach(WorkMixPatternSetupData(&host, WorkId("number_addition_test"), MissionNumber(1), taskId, 2, false, false));
    }
    int Shown(const char* path) const { return std::stoi(TextOf(path)); }
    // Inactive pictures are left out, so the counts follow what is on screen before and after the
    // split. The path has to exist in the template, since the node found is used directly.
    std::vector<SpriteButtonWithNumberSimple*> Pictures(const char* path) const {
        std::vector<SpriteButtonWithNumberSimple*> out;
        for (auto* p : task->Find(path)->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false))
            if (p->GetNode()->ActiveInHierarchy()) out.push_back(p);
        return out;
    }
    int Count(const char* path) const { return static_cast<int>(Pictures(path).size()); }
};

// The button's text must start with a number, otherwise the conversion throws and the test fails.
int NumberOf(const NumberButton* b) { return std::stoi(b->NumberText()->text()); }

// The wrong tap and the right one happen on the same board, in that order, so the recorded answers
// grow from one false to false and true.
TEST(NumberAdditionHundredSplit, TheChoicesSitAroundTheOtherPartAndOnlyTheRightOneSplitsTheTotal) {
    for (const Family& f : kFamilies) {
        for (int taskId = 1; taskId <= 3; ++taskId) {
            SCOPED_TRACE(std::string(f.work) + " task " + std::to_string(taskId));
            SplitBoard board(f);
            auto* screen = board.Core<Split>();
            ASSERT_NE(screen, nullptr);
            board.Finish(screen->SetupAsync(board.Task(taskId)));
            const int total = board.Shown(f.total);
            const int left = board.Shown(f.left);
            const int right = total - left;
            // Read before any tap, to compare with the box after the miss.
            const std::string question = board.TextOf(f.question);
            EXPECT_EQ(board.host.title.text, "<style=em>" + std::to_string(total) + "</style> は  <style=em>いくつと  いくつ</style>に  わけられるかな？");
            // The voice for the total comes first, then the sentence, matching the order of the
            // title.
            EXPECT_EQ(board.host.title.voices, (std::vector<std::string>{VoiceUtils::GetVoiceFileName(total), "work_header/191_work_header.ogg"}));

            const int step = f.isRoundTen ? 10 : 1;
            std::set<int> choices;
            // After the loop, wrong holds the last button that does not show the other part.
            // Either pointer stays null when no button fits, and the asserts below catch that
            // before a tap uses it.
            NumberButton* wrong = nullptr;
            NumberButton* rightButton = nullptr;
            for (NumberButton* b : screen->NumberButtons()) {
                const int n = NumberOf(b);
                choices.insert(n);
                EXPECT_EQ(n % step, 0) << n;
                // Two steps are needed at the ends of the range: for a part of 10 nothing lower is
                // allowed, so the other choices have to reach up to 30.
                EXPECT_LE(std::abs(n - right), 2 * step) << n;
                // The choices run from 10 to 90 for round tens and from 1 to 9 for ones, so
                // neither zero nor a full hundred is offered.
                EXPECT_TRUE(n >= step && n <= 9 * step) << n;
                (n == right ? rightButton : wrong) = b;
            }
            EXPECT_EQ(screen->NumberButtons().size(), 3u);
            // The set drops repeats, so three entries here together with three buttons above mean
            // three different numbers.
            EXPECT_EQ(choices.size(), 3u) << "no number twice";
            ASSERT_NE(rightButton, nullptr) << "the other part " << right << " is offered";
            ASSERT_NE(wrong, nullptr);
            // Before the split a round total of 70 shows seven pictures in one group, while 47
            // shows four tens and seven ones in two groups.
            if (f.isRoundTen) {
                EXPECT_EQ(board.Count("TotalPictures"), total / 10);
            } else {
                EXPECT_EQ(board.Count("TotalTens"), total / 10);
                EXPECT_EQ(board.Count("TotalOnes"), total % 10);
            }

            board.Tap(wrong);
            board.Settle();
            // The whole list is compared, so a second miss or an early correct answer would fail
            // here as well.
            EXPECT_EQ(board.host.answers, std::vector<bool>{false}) << "one miss; the task stays open";
            EXPECT_EQ(board.TextOf(f.question), question) << "the answer box keeps its text";

            board.Tap(rightButton);
            board.Settle();
            EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
            EXPECT_EQ(board.TextOf(f.question), std::to_string(right));
            if (f.isRoundTen) {
                EXPECT_EQ(board.Count("LeftPictures"), left / 10);
                EXPECT_EQ(board.Count("RightPictures"), right / 10);
                // The total's own group must end up empty, which shows that its pictures moved to
                // the parts and were not merely copied.
                EXPECT_EQ(board.Count("TotalPictures"), 0);
            } else {
                // The second part is made of ones alone: 47 split into 42 and 5 leaves four tens
                // and two ones on the left and five ones on the right. These counts hold because
                // taking the second part away does not cross a ten.
                EXPECT_EQ(board.Count("LeftTens"), total / 10) << "the tens all belong to the first part";
                EXPECT_EQ(board.Count("LeftOnes"), left % 10);
                EXPECT_EQ(board.Count("RightOnes"), right);
            }
        }
    }
}

// The round-ten rule the layout uses: a second part of 10 is always offered with 20 and 30.
TEST(NumberAdditionHundredSplit, ARoundTenSecondPartOfTenIsOfferedWithTwentyAndThirty) {
    // The choices are drawn afresh each time, so one good draw would prove little. They are sorted
    // because the order on the buttons is not what is tested.
    for (int draw = 0; draw < 20; ++draw) {
        std::vector<int> choices = NumberAdditionRoundNumber::ChoiceNumbers(10, 10);
        std::sort(choices.begin(), choices.end());
        EXPECT_EQ(choices, (std::vector<int>{10, 20, 30}));
    }
}

// The total's number stands the same distance left of the first picture whatever the grid's width.
TEST(NumberAdditionHundredSplit, TheRoundTenTotalFollowsTheFirstPicture) {
    // Both sets gather over several tasks: totals shows that the grids really differed, and
    // offsets must still collapse to a single value.
    std::set<int> totals;
    std::set<float> offsets;
    for (int taskId = 1; taskId <= 6; ++taskId) {
        SplitBoard board(kFamilies[0]);
        board.Finish(board.Core<Split>()->SetupAsync(board.Task(taskId)));
        const auto pictures = board.Pictures("TotalPictures");
        ASSERT_FALSE(pictures.empty());
        // The first picture is the one furthest left on screen, which need not be the first found.
        // Index 0 on the returned iterator is that element, and the assert above makes sure there
        // is one.
        const float first = std::min_element(pictures.begin(), pictures.end(), [](auto* a, auto* b) {
                                return a->GetNode()->Position().x < b->GetNode()->Position().x;
                            })[0]->GetNode()->Position().x;
        totals.insert(board.Shown("Total"));
        // Rounded to a thousandth so that float noise does not split one distance into two
        // entries: -1.2503 and -1.2504 both become -1.25.
        offsets.insert(std::round((board.task->Find("Total")->Position().x - first) * 1000.0f) / 1000.0f);
    }
    // With a single total the offset would match trivially, so the test refuses to pass on that.
    ASSERT_GT(totals.size(), 1u) << "the draws gave one total only";
    EXPECT_EQ(offsets.size(), 1u);
    // The offset is the number's x less the picture's x, so a negative value puts the number on
    // the left.
    EXPECT_LT(*offsets.begin(), 0.0f) << "left of the pictures";
}

}  // namespace
}  // namespace MyProject
