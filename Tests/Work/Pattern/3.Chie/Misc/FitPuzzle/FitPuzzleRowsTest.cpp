// The fit works' rows: every row that could not be built is refused when read, naming its task.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/FitPuzzleMasters.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/FitPuzzle/Scripts/FitPuzzle/FitPuzzleRows.h"

namespace MyProject {
namespace {

using Task = WorkFitPuzzleMaster;
using Picture = WorkFitPuzzlePatternMaster;

// A picture of the shipped catalogue, so the catalogue rule has one to find.
constexpr const char* CATALOGUE_ID = "1";

Picture Cut(int id, int width, int height, std::vector<int> kept = {}, std::string path = "Sprites/fit/own.png", std::string catalogueId = CATALOGUE_ID) {
    return Picture(id, std::move(path), std::move(catalogueId), width, height, std::move(kept), Platform::Color(), 0.5f, Platform::Color());
}

const std::vector<glm::ivec2> TRAYS{{2, 2}, {3, 2}};

std::string Refusal(const Task& bad, const FitPuzzle::PatternTable& pictures, const FitPuzzle::Rules& rules) {
    try {
        FitPuzzle::Validate(FitPuzzle::Table({Task(1, {1}, 1, 0), bad}), "fit rows", pictures, TRAYS, rules);
    } catch (const Platform::InvalidOperationException& e) {
        return e.what();
    }
    return {};
}

TEST(FitPuzzleRows, ARowThatCouldNotBeBuiltIsRefusedNamingItsTask) {
    const FitPuzzle::PatternTable pictures({Cut(1, 2, 2), Cut(2, 2, 2, {0, 1, 2}), Cut(3, 4, 4), Cut(4, 2, 2, {4}), Cut(5, 0, 2),
                                            Cut(6, 2, 2, {}, ""), Cut(7, 2, 2, {}, "x", "no-such-picture"), Cut(8, 3, 2, {5})});
    const FitPuzzle::Rules counted{false, false}, catalogue{false, true}, everyCell{true, true};
    struct Case {
        Task bad;
        FitPuzzle::Rules rules;
        const char* why;
    };
    const std::vector<Case> cases = {
        {Task(9, {}, 1, 0), counted, "no picture to draw"},
        {Task(9, {1}, 0, 0), counted, "no hole to fill"},
        {Task(9, {1}, 1, -1), counted, "a negative count of decoys"},
        {Task(9, {1, 42}, 1, 0), counted, "no picture row 42"},
        {Task(9, {3}, 1, 0), counted, "picture row 3 has no tray for a cut of 4 by 4"},
        {Task(9, {4}, 1, 0), counted, "picture row 4 keeps cell 4 outside its cut"},
        {Task(9, {5}, 1, 0), counted, "picture row 5 cuts 0 by 2"},
        {Task(9, {6}, 1, 0), counted, "picture row 6 names no picture"},
        {Task(9, {7}, 1, 0), catalogue, "picture row 7 names no picture of the catalogue (\"no-such-picture\")"},
        // One cell left free, two holes asked: the draw could never end.
        {Task(9, {1, 2}, 2, 0), counted, "2 holes in picture row 2, which has 1 free cells"},
        {Task(9, {8}, 6, 0), counted, "6 holes in picture row 8, which has 5 free cells"},
        // Every cell a hole: a kept cell leaves a hole with nothing to draw.
        {Task(9, {8}, 0, 0), everyCell, "picture row 8 keeps cells, yet every cell is a hole"},
    };
    for (const Case& c : cases) {
        const std::string message = Refusal(c.bad, pictures, c.rules);
        EXPECT_NE(message.find("fit rows task 9: "), std::string::npos) << c.why << ": " << (message.empty() ? "accepted" : message);
        EXPECT_NE(message.find(c.why), std::string::npos) << message;
    }
}

TEST(FitPuzzleRows, RowsThatCanBeBuiltPass) {
    const FitPuzzle::PatternTable pictures({Cut(1, 2, 2), Cut(2, 2, 2, {0, 1, 2}), Cut(3, 3, 2, {}, "")});
    // As many holes as free cells, decoys beyond what is left (fewer are laid), and a work that makes
    // every cell a hole whatever the counts say.
    EXPECT_NO_THROW(FitPuzzle::Validate(FitPuzzle::Table({Task(1, {1, 2}, 1, 9), Task(2, {1}, 4, 0)}), "fit rows", pictures, TRAYS, {false, false}));
    EXPECT_NO_THROW(FitPuzzle::Validate(FitPuzzle::Table({Task(1, {1, 3}, 0, -1)}), "fit rows", pictures, TRAYS, {true, true}));
    EXPECT_EQ(FitPuzzle::HoleCount(Task(1, {3}, 2, 1), pictures.All()[2], {true, true}), 6);
    EXPECT_EQ(FitPuzzle::DecoyCount(Task(1, {3}, 2, 1), {true, true}), 0);
    EXPECT_EQ(FitPuzzle::HoleCount(Task(1, {3}, 2, 1), pictures.All()[2], {false, true}), 2);
}

}  // namespace
}  // namespace MyProject
