// The shipped debug text: what it shows while closed or open, its refresh, and its background's size;
// without the debug tools, that no setup asks for the text and nothing shows.
#include "Packages/Sorvel.UIDebugText/Runtime/DebugText.h"
#include <gtest/gtest.h>
#include <string>
#include "Platform/Core/Node.h"
#include "Support/DebugToolsBuild.h"
#include "Support/OverlayScreen.h"

namespace Sorvel {
namespace {

class DebugTextTest : public ::testing::Test {
protected:
    DebugText* NewText() { return screen.Add<DebugText>("UI/DebugMenu/DebugText"); }
    static Platform::Node* At(DebugText* text, const char* path) { return text->GetNode()->Find(path); }
    // This node is switched on or off by whether there is text to show, apart from the open state,
    // which decides whether the label is written.
    static Platform::Node* Root(DebugText* text) { return At(text, "SafeArea/Holder/Opened/Root"); }
    static Platform::Text* Label(DebugText* text) { return At(text, "SafeArea/Holder/Opened/Root/Board/Label")->GetComponent<Platform::Text>(); }

    TestSupport::OverlayScreen screen;
};

TEST_F(DebugTextTest, WhileClosedTheLabelKeepsItsTextButTheRootStillFollowsWhetherThereIsAny) {
    SKIP_WITHOUT_DEBUG_TOOLS();
    DebugText* text = NewText();
    text->SetState(false);
    std::string source = "FPS 60";
    // The getter reads source by reference, so the loop below can change the text and call Setup
    // again with the same kind of getter.
    text->Setup([&source] { return source; }, 1.0f, false);
    EXPECT_EQ(Label(text)->text(), "") << "closed: the label is left alone";
    EXPECT_TRUE(Root(text)->ActiveSelf());

    // Blank means more than empty: spaces, line breaks and tabs count, and so does the full-width
    // ideographic space U+3000.
    for (const char* blank : {"", "  \n\t", "\u3000"}) {
        source = blank;
        text->Setup([&source] { return source; }, 1.0f, false);
        EXPECT_FALSE(Root(text)->ActiveSelf()) << "blank: '" << blank << "'";
    }
}

TEST_F(DebugTextTest, OpenAndAskedToItReadsTheTextAgainEveryInterval) {
    SKIP_WITHOUT_DEBUG_TOOLS();
    // Refreshing needs both flags, so the cases are both set and each one missing in turn.
    struct Case {
        bool isOpen;
        bool isNeedUpdate;
        bool refreshes;
    };
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(::testing::Message() << "open " << c.isOpen << ", needs update " << c.isNeedUpdate);
        TestSupport::OverlayScreen run;
        auto* text = run.Add<DebugText>("UI/DebugMenu/DebugText");
        text->SetState(c.isOpen);
        int reads = 0;
        text->Setup([&reads] { return "read " + std::to_string(++reads); }, 0.5f, c.isNeedUpdate);
        // Setup itself reads once, even while closed or with no updates asked for; later reads
        // come from the interval.
        ASSERT_EQ(reads, 1);
        // At 60 frames a second the 0.5 s interval is 30 frames. 28 steps stay short of it, 32
        // pass it once and 62 pass it twice, with two frames of slack each time for float
        // rounding.
        run.Step(28);
        EXPECT_EQ(reads, 1) << "not before the interval";
        run.Step(4);
        EXPECT_EQ(reads, c.refreshes ? 2 : 1);
        run.Step(30);
        EXPECT_EQ(reads, c.refreshes ? 3 : 1);
        // While closed the label isn't written, so its text is compared only in the open cases.
        if (c.isOpen) {
            EXPECT_EQ(Label(text)->text(), "read " + std::to_string(reads));
        }
    }
}

TEST_F(DebugTextTest, TheBoardTakesTheLabelsSizePlusTheOffsetAFrameLater) {
    SKIP_WITHOUT_DEBUG_TOOLS();
    DebugText* text = NewText();
    text->SetState(true);
    text->Setup([] { return std::string("ながい テキスト\nにぎょうめ"); }, 1.0f, false);
    // The board follows the label's measured size a frame late, so a few steps let both settle.
    screen.Step(3);
    auto* label = At(text, "SafeArea/Holder/Opened/Root/Board/Label")->Rect();
    auto* board = At(text, "SafeArea/Holder/Opened/Root/Board")->Rect();
    // Without a label of real width the sums below could hold for an unmeasured text.
    ASSERT_GT(label->rect().width, 100);
    EXPECT_NEAR(board->sizeDelta().x, label->rect().width + 40, 0.5f);
    EXPECT_NEAR(board->sizeDelta().y, label->rect().height + 28, 0.5f);
}

TEST_F(DebugTextTest, WithoutTheToolsNoSetupKeepsTheGetterAndNothingShows) {
    SKIP_WITH_DEBUG_TOOLS();
    DebugText* text = NewText();
    int reads = 0;
    auto getText = [&reads] {
        ++reads;
        return std::string("FPS 60");
    };
    text->SetState(true);
    // Each way to set up a getter is tried, and the reads counter shows that none of them calls it
    // even once.
    text->Setup(getText, 0.1f, true);
    text->Setup(getText);
    text->Setup(getText, 0.1f);
    text->SetupEveryFrame(getText);
    screen.Step(30);
    EXPECT_EQ(text->GetText(), "");
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(Label(text)->text(), "");
    EXPECT_FALSE(At(text, "SafeArea")->ActiveInHierarchy());
    EXPECT_FALSE(DebugText::IsOpen());
}

}  // namespace
}  // namespace Sorvel
