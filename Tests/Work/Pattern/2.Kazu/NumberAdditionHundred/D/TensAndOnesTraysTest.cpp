// The keypad screen of tens and single ones keeps every picture on its tray: the first number's
// bundles over its ones on the left tray, the second number's ones on the right, for the most ones and
// the most bundles the shipped row's problems put on either tray (a second row of ones hung below the
// left tray). Headless at 960 x 540 with the built picture bundles.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/ScreenBoxes.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit42/NumberAddition2Digit42Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionHundredPictures.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionStep.h"

namespace MyProject {
namespace {

using Problem = WorkNumberAddition1PatternMaster;
using Screen42 = NumberAddition2Digit::NumberAddition2Digit42::NumberAddition2Digit42Controller;

constexpr const char* kWork = "number_addition_up_to_hundred_42_1";

// Which tray is fullest: a problem's measure of it (the larger, the fuller).
struct Fullest {
    const char* name;
    std::function<int(const Problem&, int step)> of;
};
const Fullest kFullest[] = {
    {"MostOnesLeft", [](const Problem& p, int step) { return p.LeftNumber() % step * 100 + p.LeftNumber() / step; }},
    {"MostOnesRight", [](const Problem& p, int step) { return p.RightNumber() % step * 100 + p.RightNumber() / step; }},
    {"MostBundlesLeft", [](const Problem& p, int step) { return p.LeftNumber() / step * 100 + p.LeftNumber() % step; }},
    {"MostBundlesRight", [](const Problem& p, int step) { return p.RightNumber() / step * 100 + p.RightNumber() % step; }},
};

class TensAndOnesTrays : public AdditionCoreTest::CoreShot, public ::testing::WithParamInterface<Fullest> {};

// The part of each picture that shows (the bundle or the single one, not its hidden count).
std::vector<TestSupport::ScreenBox> Shown(const std::vector<SpriteButtonWithNumberSimple*>& pictures) {
    std::vector<TestSupport::ScreenBox> boxes;
    for (SpriteButtonWithNumberSimple* picture : pictures)
        for (Platform::SpriteRenderer* renderer : picture->GetNode()->GetComponentsInChildren<Platform::SpriteRenderer>(false))
            if (const TestSupport::ScreenBox box = TestSupport::VisibleBoxOf(renderer->GetNode()); !box.IsEmpty()) boxes.push_back(box);
    return boxes;
}

TEST_P(TensAndOnesTrays, EveryPictureOfTheFullestProblemStaysOnItsTray) {
    work = std::make_unique<TestSupport::ShippedWorkRow>(kWork);
    const WorkRow& row = work->Row();
    const int step = row.Int("step");
    const auto source = NumberAdditionHundredPictures::SourceOf(row);
    ASSERT_EQ(source, NumberAdditionHundredPictures::Source::TensAndOnes);
    WorkRowTables tables(row);
    const WorkMixPatternSetupData check = work->Attach(WorkMixPatternSetupData(nullptr, WorkId("tray_test"), MissionNumber(1), 1, 1, false, false));
    std::vector<Problem> drawable;
    for (const Problem& p : tables.GetObject<WorkNumberAddition1PatternMasterTableObject>("problems").All()) {
        try {
            NumberAdditionStep::CheckDrawable(check, p.LeftNumber(), p.RightNumber(), step, true);
            drawable.push_back(p);
        } catch (const Platform::InvalidOperationException&) {
        }
    }
    ASSERT_FALSE(drawable.empty());
    const auto of = GetParam().of;
    const Problem& p = *std::max_element(drawable.begin(), drawable.end(), [&](const Problem& a, const Problem& b) { return of(a, step) < of(b, step); });
    SCOPED_TRACE(std::to_string(p.LeftNumber()) + " + " + std::to_string(p.RightNumber()));

    // The pictures are drawn from the catalogue: the same ones each run.
    Sorvel::RandomUtils::InitState(1);
    Sorvel::EnumerableExtensionMethods::Random() = Sorvel::SequenceRandom(1);
    AdditionCoreTest::Board& b = MakeBoard();
    Screen42* screen = b.Make<Screen42>(WorkPatternTemplate::PathOf(row));
    ASSERT_NE(screen, nullptr);
    auto setup = screen->SetupAsync(work->Attach(b.Setup()), Problem(p.LeftNumber(), p.RightNumber()), step, source);
    b.Await(setup);
    // The pictures come in with an overshoot: measure them where they settle.
    b.Seconds(2.0f);
    Write(std::string("trays_") + GetParam().name + ".png");
    struct Tray {
        const char* name;
        std::vector<SpriteButtonWithNumberSimple*> pictures;
        size_t count;
    };
    std::vector<SpriteButtonWithNumberSimple*> left = screen->LeftSpriteButtons(), right = screen->RightSpriteButtons();
    left.insert(left.end(), screen->LeftOneSpriteButtons().begin(), screen->LeftOneSpriteButtons().end());
    right.insert(right.end(), screen->RightOneSpriteButtons().begin(), screen->RightOneSpriteButtons().end());
    for (const Tray& tray : {Tray{"LeftTray", left, left.size()}, Tray{"RightTray", right, right.size()}}) {
        const TestSupport::ScreenBox on = TestSupport::VisibleBoxOf(b.root->Find(tray.name));
        ASSERT_FALSE(on.IsEmpty()) << tray.name;
        const std::vector<TestSupport::ScreenBox> shown = Shown(tray.pictures);
        ASSERT_EQ(shown.size(), tray.count) << tray.name << ": a picture drew nothing to measure";
        for (const TestSupport::ScreenBox& box : shown) EXPECT_TRUE(on.Holds(box)) << tray.name << " " << on << " lets a picture out: " << box;
    }
}

INSTANTIATE_TEST_SUITE_P(Problems, TensAndOnesTrays, ::testing::ValuesIn(kFullest), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace MyProject
