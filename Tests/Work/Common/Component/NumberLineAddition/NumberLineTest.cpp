/*
 * Runs the number lines from their templates and checks which arrows play, in what order, with
 * what labels and how far apart. A test sets the line's range first, then the numbers to mark,
 * then starts the run and hands its task to Run, which steps frames and records each arrow as its
 * label appears. Positions in the lists of numerals and arrows start at 0: arrow i lies between
 * numerals i and i + 1. A value therefore maps to a numeral by (value - start) / step.
 */
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Work/Common/Component/Counting/CountingTestSupport.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberArrow.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineAddition1.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineAddition2.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineHops.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineSubtract.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineSubtractLessThan.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineSubtractSmall.h"

namespace MyProject {
namespace {

using Platform::Node;
using Platform::TaskStatus;
using CountingTest::FramesOf;
namespace ColorTypes = CommonSpriteColorTypeExtensionMethods;

// The arrows of a line in order, by the node names the templates give them.
std::vector<NumberArrow*> ArrowsOf(Node* line) { return line->GetComponentsInChildren<NumberArrow>(false); }

// One arrow's play as Run saw it. The arrow is an index into the list given to Run, and the frame
// counts from the start of Run, not from the start of the test.
struct Hop {
    int arrow;
    std::string label;
    int frame;
};

class NumberLineTest : public CountingTest::CountingTest {
protected:
    // Builds the named template under the board. T has to sit on the template's root node, since
    // only that node is asked for it.
    template <class T>
    T* Make(const std::string& kind) {
        return Instantiate("Common/NumberLine/" + kind, board)->GetComponent<T>();
    }
    static float ArrowAlpha(NumberArrow* a) { return a->ArrowSpriteRenderer()->color().a; }
    // Steps until the task ends, noting which arrow played when (its label is written as it plays)
    // and with what label; afterwards every played arrow must have faded in.
    std::vector<Hop> Run(const std::vector<NumberArrow*>& arrows, const Platform::Task<>& task, int limit = 600) {
        std::vector<Hop> hops;
        // A label stays once written, so this keeps an arrow from being recorded again in every
        // later frame.
        std::vector<bool> seen(arrows.size(), false);
        const int start = frame;
        // Takes a non-empty label as the sign that an arrow has played. Arrows that begin in the
        // same frame are listed by index, so the order of hops is only meaningful when they start
        // in different frames.
        auto look = [&] {
            for (size_t i = 0; i < arrows.size(); ++i)
                if (!seen[i] && !arrows[i]->NumberText()->text().empty()) {
                    seen[i] = true;
                    hops.push_back({static_cast<int>(i), arrows[i]->NumberText()->text(), frame - start});
                }
        };
        // Looks once before any frame passes, because the run has started before Run is called and
        // its first label may already be written. That hop gets frame 0.
        look();
        // The limit keeps a task that never completes from hanging the test.
        for (; !task.IsCompleted() && limit > 0; --limit) {
            Frames(1);
            look();
        }
        // The task can end while the last arrow is still fading in, so 30 more frames are given.
        // Arrows without a label must still be at alpha 0, which also catches one that shows
        // without being counted.
        Frames(30);
        for (size_t i = 0; i < arrows.size(); ++i) EXPECT_FLOAT_EQ(ArrowAlpha(arrows[i]), seen[i] ? 1.0f : 0.0f) << "arrow " << i;
        return hops;
    }
    static std::vector<int> ArrowIndices(const std::vector<Hop>& hops) {
        std::vector<int> out;
        for (const auto& h : hops) out.push_back(h.arrow);
        return out;
    }
    static std::vector<std::string> Labels(const std::vector<Hop>& hops) {
        std::vector<std::string> out;
        for (const auto& h : hops) out.push_back(h.label);
        return out;
    }
    static std::vector<std::string> Numerals(const std::vector<Platform::TextBase*>& texts) {
        std::vector<std::string> out;
        for (auto* t : texts) out.push_back(t->text());
        return out;
    }
    static Platform::Color Red() { return ColorTypes::GetColor(CommonSpriteColorType::RED); }
    static Platform::Color Black() { return ColorTypes::GetColor(CommonSpriteColorType::BLACK); }

    // Parent of the lines that Make creates.
    Node* board = Node::Create("Board");
};

TEST_F(NumberLineTest, ArrowsStartInvisibleAndStayOnceTheyHavePlayed) {
    auto* line = Make<NumberLineAddition1>("NumberLineAddition1");
    auto arrows = ArrowsOf(line->GetNode());
    ASSERT_EQ(arrows.size(), 10u);
    for (auto* a : arrows) {
        EXPECT_FLOAT_EQ(ArrowAlpha(a), 0.0f);
        EXPECT_FLOAT_EQ(a->NumberText()->alpha(), 0.0f);
    }
    // Plays one arrow directly, outside a line's run. The label 4 on the arrow at index 2 shows
    // that the text comes from the argument and not from the arrow's place.
    arrows[2]->Play(4);
    Frames(60);
    EXPECT_FLOAT_EQ(ArrowAlpha(arrows[2]), 1.0f);
    EXPECT_FLOAT_EQ(arrows[2]->NumberText()->alpha(), 1.0f);
    EXPECT_EQ(arrows[2]->NumberText()->text(), "4");
    EXPECT_TRUE(Spoken(4)) << "the label is read";
}

TEST_F(NumberLineTest, AnAdditionHopsFromTheLeftNumberToTheTotalThenTheTotalHops) {
    auto* line = Make<NumberLineAddition1>("NumberLineAddition1");
    line->SetStartNumber(0, 1);
    line->SetLeftNumber(3, CommonSpriteColorType::BLUE);
    line->SetTotalNumber(7);
    auto texts = line->NumberTexts();
    EXPECT_EQ(texts[3]->color(), ColorTypes::GetColor(CommonSpriteColorType::BLUE));
    EXPECT_EQ(texts[7]->color(), Red());
    Frames(90);  // the marking's own hop ends

    auto task = line->PlayAsync(0.25f);
    auto hops = Run(ArrowsOf(line->GetNode()), task);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    // From 3 to 7 the hops cross arrows 3, 4, 5 and 6. The labels count the hops from 1 and do not
    // repeat the numerals passed.
    EXPECT_EQ(ArrowIndices(hops), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(Labels(hops), (std::vector<std::string>{"1", "2", "3", "4"}));
    const int step = FramesOf(0.25);
    // The argument of PlayAsync is the time between the starts of two hops, and it is held to the
    // exact frame.
    for (size_t i = 1; i < hops.size(); ++i) EXPECT_EQ(hops[i].frame - hops[i - 1].frame, step) << "hop " << i;
    EXPECT_TRUE(Spoken(4));
}

TEST_F(NumberLineTest, ASubtractionOnTheSameLineHopsBackDownToTheTotal) {
    auto* line = Make<NumberLineAddition1>("NumberLineAddition1");
    line->SetStartNumber(0, 1);
    line->SetLeftNumber(7, CommonSpriteColorType::BLUE);
    line->SetTotalNumber(3);
    auto hops = Run(ArrowsOf(line->GetNode()), line->Play2Async(0.25f));
    // Going back from 7, the first arrow crossed is the one between 6 and 7, index 6, and the last
    // is index 3. The labels still count upwards.
    EXPECT_EQ(ArrowIndices(hops), (std::vector<int>{6, 5, 4, 3}));
    EXPECT_EQ(Labels(hops), (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(NumberLineTest, StepsOfTenLabelTheNumeralsAndTheHopsInTens) {
    auto* line = Make<NumberLineAddition1>("NumberLineAddition1");
    line->SetStartNumber(10, 10);
    EXPECT_EQ(Numerals(line->NumberTexts()),
              (std::vector<std::string>{"10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "110"}));
    // With start 10 and step 10, 30 is numeral (30 - 10) / 10 = 2 and 60 is numeral 5, so the hops
    // use arrows 2 to 4. Each label is the hop count times the step.
    line->SetLeftNumber(30, CommonSpriteColorType::BLUE);
    EXPECT_EQ(line->NumberTexts()[2]->color(), ColorTypes::GetColor(CommonSpriteColorType::BLUE)) << "30 is the third numeral";
    line->SetTotalNumber(60);
    auto hops = Run(ArrowsOf(line->GetNode()), line->PlayAsync(0.1f));
    EXPECT_EQ(ArrowIndices(hops), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(Labels(hops), (std::vector<std::string>{"10", "20", "30"}));
    EXPECT_TRUE(Spoken(30)) << "the spoken numbers are the labels";
}

TEST_F(NumberLineTest, NoHopWhenTheLeftNumberIsTheTotal) {
    auto* line = Make<NumberLineAddition1>("NumberLineAddition1");
    line->SetStartNumber(0, 1);
    line->SetLeftNumber(5, CommonSpriteColorType::BLUE);
    line->SetTotalNumber(5);
    // Lets the hop that marking the total causes come to an end. Otherwise the height checked
    // below could come from that hop instead of the closing one.
    Frames(90);
    auto* total = line->NumberTexts()[5];
    auto task = line->PlayAsync(0.25f);
    // With nothing to hop over, the task is complete as soon as PlayAsync returns. The total's
    // closing hop runs on afterwards without the task waiting for it.
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded) << "straight to the closing feedback";
    Frames(5);
    EXPECT_GT(total->AsComponent()->GetNode()->LocalPosition().y, 0.0f) << "the total hops";
    for (auto* a : ArrowsOf(line->GetNode())) EXPECT_FLOAT_EQ(ArrowAlpha(a), 0.0f);
}

TEST_F(NumberLineTest, NumbersOffTheLineAndRunsPastItsEndAreRefusedBeforeAnyHop) {
    auto* line = Make<NumberLineAddition1>("NumberLineAddition1");
    EXPECT_THROW(line->SetLeftNumber(3, CommonSpriteColorType::BLUE), Platform::InvalidOperationException) << "no step yet";
    EXPECT_THROW(line->SetStartNumber(0, 0), Platform::ArgumentOutOfRangeException);
    line->SetStartNumber(0, 1);
    // Eleven numerals from 0 in steps of 1 end at 10, so 11 is the first value past the line.
    EXPECT_THROW(line->SetTotalNumber(11), Platform::ArgumentOutOfRangeException);
    line->SetLeftNumber(8, CommonSpriteColorType::BLUE);
    line->SetTotalNumber(3);
    // Both numbers are on the line, so marking them is allowed and only the direction is refused.
    // The exception leaves the call itself and is not stored in a returned task.
    EXPECT_THROW(line->PlayAsync(0.25f), Platform::ArgumentOutOfRangeException) << "8 up to 3 is no addition";

    auto* small = Make<NumberLineSubtractSmall>("NumberLineSubtractSmall");
    // Setup accepts these values; the range is checked when the run is asked for.
    small->Setup(0, 5, 5, 1, 9, 1);  // a result larger than the line
    EXPECT_THROW(small->PlayAsync(0.1f), Platform::ArgumentOutOfRangeException);
    for (const auto& a : small->NumberArrows()) EXPECT_FLOAT_EQ(ArrowAlpha(a.Get()), 0.0f);
}

TEST_F(NumberLineTest, AUnitLineColoursItsTwoNumbersBlackAndHopsWithoutClosingFeedback) {
    auto* line = Make<NumberLineAddition2>("NumberLineAddition2");
    // This line begins at 1, so a value n is numeral n - 1: 3 and 5 are texts[2] and texts[4], and
    // the hops between them use arrows 2 and 3.
    line->Setup(3, 5);
    auto texts = line->NumberTexts();
    EXPECT_EQ(Numerals(texts), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(texts[2]->color(), Black());
    EXPECT_EQ(texts[4]->color(), Black());
    EXPECT_NE(texts[3]->color(), Black());
    auto hops = Run(ArrowsOf(line->GetNode()), line->PlayAsync());
    EXPECT_EQ(ArrowIndices(hops), (std::vector<int>{2, 3}));
    EXPECT_EQ(Labels(hops), (std::vector<std::string>{"1", "2"}));
    // PlayAsync was called without an interval, so the shared default decides the pace.
    EXPECT_EQ(hops[1].frame - hops[0].frame, FramesOf(NumberLineHops::kDefaultInterval));
    EXPECT_FLOAT_EQ(texts[4]->AsComponent()->GetNode()->LocalPosition().y, 0.0f) << "no closing hop";
}

TEST_F(NumberLineTest, TheFixedSubtractionLineHopsBackAndMarksTheResult) {
    auto* line = Make<NumberLineSubtract>("NumberLineSubtract");
    // The numerals begin at 1 here too: 5 is texts[4], and going from 9 back to 5 crosses arrows 7
    // down to 4.
    line->SetLeftNumber(9, CommonSpriteColorType::BLUE);
    line->SetResultNumber(5);
    EXPECT_EQ(line->NumberTexts()[4]->color(), Red());
    auto hops = Run(ArrowsOf(line->GetNode()), line->PlayAsync());
    EXPECT_EQ(ArrowIndices(hops), (std::vector<int>{7, 6, 5, 4}));
    EXPECT_EQ(Labels(hops), (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(NumberLineTest, ARunTimeLineHasAnArrowBetweenEachPairAndABaseLineToFit) {
    auto* line = Make<NumberLineSubtractLessThan>("NumberLineSubtractLessThan");
    // 0 to 20 in steps of 2 gives 20 / 2 + 1 = 11 numerals and one arrow fewer.
    line->Setup(0, 20, 2);
    auto texts = line->NumberTexts();
    ASSERT_EQ(texts.size(), 11u);
    EXPECT_EQ(line->NumberArrows().size(), 10u);
    EXPECT_EQ(line->GetNode()->Find("Ticks")->ChildCount(), 12) << "eleven ticks beside the template";
    EXPECT_EQ(Numerals(texts).back(), "20");
    EXPECT_EQ(texts[1]->text(), "2");
    const float spacing = 1.3f;
    auto* underline = line->GetNode()->Find("Underline")->GetComponent<Platform::SpriteRenderer>();
    // Ten gaps of 1.3 make 13, and the offset brings the base line to 13.25.
    EXPECT_FLOAT_EQ(underline->size().x, 10 * spacing + 0.25f) << "the template's offset";
    for (size_t j = 0; j < 10; ++j) {
        // Compares world positions, because local ones depend on each node's own parent.
        const float mid = (texts[j]->AsComponent()->GetNode()->Position().x + texts[j + 1]->AsComponent()->GetNode()->Position().x) / 2;
        EXPECT_NEAR(line->NumberArrows()[j]->GetNode()->Position().x, mid, 1e-4f) << "arrow " << j;
    }
}

TEST_F(NumberLineTest, TakingAwayHopsFromTheLeftNumberBackToTheResult) {
    auto* line = Make<NumberLineSubtractLessThan>("NumberLineSubtractLessThan");
    line->Setup(0, 10, 1);
    line->HighlightLeftNumberText(9);
    line->HighlightResultNumberText(5);
    EXPECT_EQ(line->NumberTexts()[9]->color(), Red());
    EXPECT_EQ(line->NumberTexts()[5]->color(), Red());
    std::vector<NumberArrow*> arrows;
    for (const auto& a : line->NumberArrows()) arrows.push_back(a.Get());
    // Four hops that end at 5 have to start at 9, so they cross arrows 8 down to 5. Here the
    // amount taken away sets the number of hops.
    auto hops = Run(arrows, line->PlayAsync(4, 5, 0.2f));
    EXPECT_EQ(ArrowIndices(hops), (std::vector<int>{8, 7, 6, 5}));
    EXPECT_EQ(Labels(hops), (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(NumberLineTest, ADifferenceHopsFromTheLeftNumberBackToTheRightNumber) {
    auto* line = Make<NumberLineSubtractSmall>("NumberLineSubtractSmall");
    // The line runs from 0 to 10 in steps of 1 and shows 9 - 4 = 5. The hops go from 9 back to 4,
    // so the last label is the difference, 5.
    line->Setup(0, 10, 9, 4, 5, 1);
    auto texts = line->NumberTexts();
    EXPECT_EQ(texts[9]->color(), Black());
    EXPECT_EQ(texts[4]->color(), Black());
    std::vector<NumberArrow*> arrows;
    for (const auto& a : line->NumberArrows()) arrows.push_back(a.Get());
    auto hops = Run(arrows, line->PlayAsync(0.2f));
    EXPECT_EQ(ArrowIndices(hops), (std::vector<int>{8, 7, 6, 5, 4}));
    EXPECT_EQ(Labels(hops), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

TEST_F(NumberLineTest, DestroyingTheLineEndsItsRun) {
    auto* line = Make<NumberLineAddition1>("NumberLineAddition1");
    line->SetStartNumber(0, 1);
    // Ten hops a quarter of a second apart take far longer than the 20 frames below, so the line
    // is destroyed in the middle of its run.
    line->SetLeftNumber(0, CommonSpriteColorType::BLUE);
    line->SetTotalNumber(10);
    auto task = line->PlayAsync(0.25f);
    Frames(20);
    Platform::Destroy(line->GetNode());
    Frames(60);
    // The task outlives the node it belonged to and must end as canceled, so that code waiting for
    // it is not left hanging.
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
}

}  // namespace
}  // namespace MyProject
