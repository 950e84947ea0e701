/*
 * Checks which cells of a cut are free and how holes and tray pieces are drawn from them. The
 * first test compares FreeCells with exact lists, order included. The second calls Draw twenty
 * times per case and checks rules instead of one fixed result, so any valid choice of holes and
 * decoys passes. Its free lists are written by hand, so it does not depend on FreeCells.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Work/Scripts/Common/Common/Component/FitPiece/FitPieces.h"

using namespace MyProject;

TEST(FitPieces, FreeCellsAreTheCellsOfTheCutOutsideTheExcludedOnesInOrder) {
    struct Case {
        int width, height;
        std::vector<int> excluded, free;
    };
    // Cells are numbered from 0 to width * height - 1: a 3x2 cut has 0 to 5, and taking out 0, 2
    // and 5 leaves 1, 3, 4.
    const std::vector<Case> cases = {
        {2, 2, {}, {0, 1, 2, 3}},
        {3, 2, {0, 2, 5}, {1, 3, 4}},
        {3, 1, {7, 1}, {0, 2}},  // a cell outside the cut takes nothing away
        {2, 1, {0, 1}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitPieces::FreeCells(c.width, c.height, c.excluded), c.free) << c.width << "x" << c.height;
}

TEST(FitPieces, HolesAreDistinctFreeCellsAndTheTrayHoldsThemWithDecoysOddCellsFirst) {
    Platform::Engine engine;
    struct Case {
        std::string name;
        std::vector<int> free;
        int holes;
        std::vector<int> decoyPool;
        int decoys;
        // Decoys expected once the holes are taken out of the pool: four cells with three holes
        // leave one, even when five are asked for.
        size_t trayDecoys;
    };
    const std::vector<Case> cases = {
        {"decoys from the free cells", {1, 2, 4, 5, 7, 8}, 2, {1, 2, 4, 5, 7, 8}, 3, 3},
        // An excluded cell may still lie on the tray as a decoy.
        {"decoys from every cell", {3, 4, 5}, 3, {0, 1, 2, 3, 4, 5}, 2, 2},
        {"more decoys asked than cells left", {0, 1, 2, 3}, 3, {0, 1, 2, 3}, 5, 1},
        {"every cell a hole", {0, 1, 2, 3, 4, 5}, 6, {0, 1, 2, 3, 4, 5}, 0, 0},
    };
    for (const Case& c : cases)
        for (int round = 0; round < 20; ++round) {
            const FitPieces::Layout layout = FitPieces::Draw(c.free, c.holes, c.decoyPool, c.decoys);
            ASSERT_EQ(layout.Holes.size(), static_cast<size_t>(c.holes)) << c.name;
            const std::set<int> holes(layout.Holes.begin(), layout.Holes.end());
            EXPECT_EQ(holes.size(), layout.Holes.size()) << c.name << ": a cell drawn twice";
            for (int h : holes) EXPECT_NE(std::find(c.free.begin(), c.free.end(), h), c.free.end()) << c.name << ": hole " << h;
            ASSERT_EQ(layout.Tray.size(), holes.size() + c.trayDecoys) << c.name;
            const std::set<int> tray(layout.Tray.begin(), layout.Tray.end());
            EXPECT_EQ(tray.size(), layout.Tray.size()) << c.name << ": a piece twice on the tray";
            for (int h : holes) EXPECT_TRUE(tray.contains(h)) << c.name << ": hole " << h << " has no card";
            for (int t : tray)
                EXPECT_TRUE(holes.contains(t) || std::find(c.decoyPool.begin(), c.decoyPool.end(), t) != c.decoyPool.end()) << c.name << ": " << t;
            // With no even cell on the tray firstEven is the end and the empty range passes. A
            // tray 1, 5, 2, 4 passes; 1, 2, 5 fails at the 5.
            const auto firstEven = std::find_if(layout.Tray.begin(), layout.Tray.end(), [](int t) { return t % 2 == 0; });
            EXPECT_TRUE(std::all_of(firstEven, layout.Tray.end(), [](int t) { return t % 2 == 0; })) << c.name << ": an odd cell after an even one";
        }
}
