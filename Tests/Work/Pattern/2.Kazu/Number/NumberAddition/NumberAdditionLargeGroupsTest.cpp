// The screens whose groups grow with the sum, set up with the largest groups the shipped rows ask (a
// left number from 10 and a right one up to 9, totals up to 19) and with small ones for comparison:
// what each part covers on the screen is read from the drawn sprites and texts. The first case of each
// screen goes to $MYPROJECT_WORK_SHOTS (else the test's data folder) as number_addition_large_NN.png.
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Platform/Render/Bounds.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore1/NumberAdditionCore1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore3/NumberAdditionCore3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore32/NumberAdditionCore32Controller.h"

namespace {

using namespace AdditionCoreTest;
using MyProject::NumberEffectSpeedType;
using MyProject::SpriteButtonWithNumberSimple;
using Row = MyProject::WorkNumberAddition1PatternMaster;
namespace NA = MyProject::NumberAdditionCore;

// The screen's rectangle under the header (the board's work area).
const Platform::Bounds kWorkArea = Platform::Bounds::FromMinMax({-9.6f, -5.4f, -1.0f}, {9.6f, 3.6f, 1.0f});

// What the renderers of type T under a node cover together, on x and y; none when nothing is drawn.
template <class T>
std::optional<Platform::Bounds> Covered(const std::vector<Platform::Node*>& nodes) {
    std::optional<Platform::Bounds> out;
    for (Platform::Node* node : nodes)
        for (T* r : node->GetComponentsInChildren<T>())
            if (r->GetNode()->ActiveInHierarchy()) {
                const Platform::Bounds b = r->bounds();
                if (!out) out = b;
                out->Encapsulate(b.min());
                out->Encapsulate(b.max());
            }
    return out;
}
std::optional<Platform::Bounds> Covered(const std::vector<SpriteButtonWithNumberSimple*>& pictures) {
    std::vector<Platform::Node*> nodes;
    for (auto* p : pictures) nodes.push_back(p->GetNode());
    return Covered<Platform::SpriteRenderer>(nodes);
}
bool Overlap(const Platform::Bounds& a, const Platform::Bounds& b) {
    return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
}
bool Inside(const Platform::Bounds& inner, const Platform::Bounds& outer) {
    constexpr float kSlack = 0.01f;
    return inner.min().x >= outer.min().x - kSlack && inner.max().x <= outer.max().x + kSlack && inner.min().y >= outer.min().y - kSlack &&
           inner.max().y <= outer.max().y + kSlack;
}

class NumberAdditionLargeGroups : public CoreShot {
protected:
    // Writes the frame when asked and empties the scene for the next case.
    void EndCase(const std::string& shotName) {
        if (!shotName.empty()) Write(shotName + ".png");
        ClearScene();
        board.reset();
    }
};

struct Case {
    int left, right;
};
const Case kCases[] = {{18, 1}, {10, 9}, {1, 18}, {4, 3}};

// Two groups side by side: each stays in its tray and clear of its count, whatever its size.
TEST_F(NumberAdditionLargeGroups, TheTwoGroupsScreenKeepsEachGroupInItsTrayOverItsCount) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.left) + "+" + std::to_string(c.right));
        Board& board = MakeBoard();
        const TestSupport::ShippedWorkRow work("number_addition_up_to_twenty_1_1");
        auto* core = board.Make<NA::NumberAdditionCore1::NumberAdditionCore1Controller>(work.Row().Kind().templatePath);
        const MyProject::WorkMixPatternSetupData data = work.Attach(board.Setup());
        auto setup = core->SetupAsync(data, Row(c.left, c.right), {c.left + c.right, 2, 3}, NumberEffectSpeedType::FAST);
        board.Await(setup);
        board.Seconds(1.5f);
        std::optional<Platform::Bounds> groups[2];
        for (int side = 0; side < 2; ++side) {
            const std::string name = side == 0 ? "Left" : "Right";
            groups[side] = Covered(Shown<SpriteButtonWithNumberSimple>(board.root->Find(name + "Group")));
            ASSERT_TRUE(groups[side]) << name;
            const auto tray = Covered<Platform::SpriteRenderer>({board.root->Find(name + "Tray")});
            const auto count = Covered<Platform::TextMesh>({board.root->Find(name + "Number")});
            ASSERT_TRUE(tray && count);
            EXPECT_TRUE(Inside(*groups[side], *tray)) << name << " group inside its tray";
            EXPECT_FALSE(Overlap(*groups[side], *count)) << name << " group clear of its count";
        }
        EXPECT_FALSE(Overlap(*groups[0], *groups[1]));
        if (c.left <= 10 && c.right <= 10) {
            EXPECT_FLOAT_EQ(board.root->Find("LeftGroup")->LocalScale().x, 0.55f) << "up to ten the group keeps its drawn size";
        }
        EndCase(&c == &kCases[0] ? "number_addition_large_1" : "");
    }
}

// The total over the left group: two rows of the total stay clear of the left group, under the header,
// and the left group clear of the sentence.
TEST_F(NumberAdditionLargeGroups, TheHowManyMoreScreenKeepsTheTotalsRowsClearOfTheLeftGroup) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.left) + "+" + std::to_string(c.right));
        Board& board = MakeBoard();
        auto* core = board.Make<NA::NumberAdditionCore32::NumberAdditionCore32Controller>("Work/Common/NumberAddition/NumberAdditionCore32");
        auto setup = core->SetupAsync(board.Setup(), Row(c.left, c.right), {c.right, c.right + 1, c.right + 2}, NumberEffectSpeedType::FAST);
        board.Await(setup);
        board.Seconds(1.5f);
        const auto total = Covered(core->TotalSpriteButtons());
        const auto left = Covered(core->LeftSpriteButtons());
        const auto sentence = Covered<Platform::TextMesh>({board.root->Find("Sentence")});
        ASSERT_TRUE(total && left && sentence);
        EXPECT_FALSE(Overlap(*total, *left));
        EXPECT_FALSE(Overlap(*left, *sentence));
        EXPECT_TRUE(Inside(*total, kWorkArea)) << "under the header";
        std::vector<int> shown;
        for (auto* button : core->NumberButtons()) shown.push_back(std::stoi(TextOf(button->NumberText())));
        EXPECT_EQ(shown, (std::vector<int>{c.right, c.right + 1, c.right + 2})) << "the choices outlive the pictures' load";
        for (size_t i = 0; i < core->LeftSpriteButtons().size(); ++i)
            EXPECT_NEAR(core->LeftSpriteButtons()[i]->GetNode()->Position().x, core->TotalSpriteButtons()[i]->GetNode()->Position().x, 1e-4)
                << "each left picture stands under its total picture";
        EndCase(&c == &kCases[0] ? "number_addition_large_32" : "");
    }
}

// Two formula cards: a left number above ten keeps the numbers and both groups on the card, apart, and
// the card on the screen.
TEST_F(NumberAdditionLargeGroups, TheFormulaCardsHoldTheirNumbersAndGroups) {
    struct Pair {
        Row correct, incorrect;
    };
    const Pair pairs[] = {{Row(18, 1), Row(17, 1)}, {Row(10, 9), Row(11, 7)}, {Row(3, 4), Row(2, 4)}};
    for (const Pair& p : pairs) {
        SCOPED_TRACE(std::to_string(p.correct.LeftNumber()) + "+" + std::to_string(p.correct.RightNumber()));
        Board& board = MakeBoard();
        auto* core = board.Make<NA::NumberAdditionCore3::NumberAdditionCore3Controller>("Work/Common/NumberAddition/NumberAdditionCore3");
        auto setup = core->SetupAsync(board.Setup(), p.correct, p.incorrect, NumberEffectSpeedType::FAST);
        board.Await(setup);
        board.Seconds(1.5f);
        const auto cards = Shown<NA::NumberAdditionCore3::NumberButton>(board.root);
        ASSERT_EQ(cards.size(), 2u);
        for (auto* card : cards) {
            Platform::Node* node = card->GetNode();
            const auto panel = Covered<Platform::SpriteRenderer>({node->Find("Panel")});
            const auto numbers = Covered<Platform::TextMesh>({node->Find("Content/MoveBase")});
            const auto left = Covered(Shown<SpriteButtonWithNumberSimple>(node->Find("Content/LeftGroup")));
            const auto right = Covered(Shown<SpriteButtonWithNumberSimple>(node->Find("Content/RightGroup")));
            ASSERT_TRUE(panel && numbers && left && right);
            EXPECT_TRUE(Inside(*panel, kWorkArea)) << "the card stays on the screen";
            for (const auto* part : {&*numbers, &*left, &*right}) EXPECT_TRUE(Inside(*part, *panel)) << "on the card";
            EXPECT_FALSE(Overlap(*left, *right));
            EXPECT_FALSE(Overlap(*numbers, *left));
            EXPECT_FALSE(Overlap(*numbers, *right));
        }
        EndCase(&p == &pairs[0] ? "number_addition_large_3" : "");
    }
}

}  // namespace
