// The erase-the-spheres screen on its shipped template and row: a tap erases a sphere and those above it
// drop a row, a wrong erasure is no miss, erasing every sphere pulses the retry button, a retry brings
// the starting stage back in the same colours with the title set again, and the erasures that leave the
// sample answer once.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/DirectionCube/DirectionCubeScreenBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/EraseSphere/EraseSphereFinder.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/EraseSphere/Scripts/EraseSphere1/EraseSphere1Controller.h"

namespace MyProject::EraseSphere::EraseSphere1 {
namespace {

const TestSupport::ShippedWorkRow& Shipped() {
    static const TestSupport::ShippedWorkRow row("erase_sphere_1");
    return row;
}

EraseSphere1Controller* SetUpTask(AdditionCoreTest::Board& b, int taskId) {
    // The stage and its sample are drawn: one seed, the same every run, draws stages whose taps below
    // never pass through the sample on the way (which would answer the task).
    Sorvel::EngineRandom::InitState(1);
    Sorvel::EnumerableExtensionMethods::Random().SetSeed(1);
    return DirectionCube::ScreenBoard::SetUpTask<EraseSphere1Controller>(b, Shipped(), "erase_sphere_1", taskId);
}

void Tap(AdditionCoreTest::Board& b, Platform::Node* node) {
    Platform::UITestInput::Tap(node);
    b.engine.Step(2);
    b.engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 3'000);
    b.Seconds(1.0f);
}

TEST(EraseSphere1Screen, ATapErasesASphereAndThoseAboveDropOneRow) {
    AdditionCoreTest::Board b;
    EraseSphere1Controller* screen = SetUpTask(b, 1);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(b.host.title.text, Shipped().Row().Title().text);
    EXPECT_EQ(b.host.title.voiceFileNames, Shipped().Row().Title().voices);
    const EraseSphereFinder::Shown start = EraseSphereFinder::Read(b.root);
    ASSERT_GT(start.column, 0);
    const int rows = static_cast<int>(start.cells.size()) / start.column;
    // A column with two spheres or more: its bottom sphere erased, every one above drops a row.
    int x = 0;
    auto count = [&](int column) {
        int n = 0;
        for (int y = 0; y < rows; ++y) n += start.cells[static_cast<size_t>(column + y * start.column)] != 0;
        return n;
    };
    while (x < start.column && count(x) < 2) ++x;
    ASSERT_LT(x, start.column) << "a column of two spheres";
    std::vector<Platform::Node*> above;
    std::vector<float> heights;
    for (int y = 0; y < rows - 1; ++y)
        if (Platform::Node* sphere = start.spheres[static_cast<size_t>(x + y * start.column)]) {
            above.push_back(sphere);
            heights.push_back(sphere->LocalPosition().y);
        }
    Tap(b, start.spheres[static_cast<size_t>(x + (rows - 1) * start.column)]);
    const EraseSphereFinder::Shown after = EraseSphereFinder::Read(b.root);
    std::vector<int> expected = EraseSphere1CoreController::Erase(start.cells, x + (rows - 1) * start.column, start.column, rows, IndexPoint{start.column});
    EXPECT_EQ(after.cells, expected);
    for (size_t k = 0; k < above.size(); ++k) EXPECT_NEAR(above[k]->LocalPosition().y, heights[k] - 1.0f, 1e-3f);
    // The top sphere of the column now: erased, nothing else moves.
    int top = 0;
    while (!after.spheres[static_cast<size_t>(x + top * start.column)]) ++top;
    std::vector<glm::vec3> places;
    for (Platform::Node* sphere : after.spheres)
        if (sphere) places.push_back(sphere->LocalPosition());
    Tap(b, after.spheres[static_cast<size_t>(x + top * start.column)]);
    size_t k = 0;
    for (Platform::Node* sphere : after.spheres) {
        if (!sphere) continue;
        if (sphere->ActiveSelf()) {
            EXPECT_NEAR(sphere->LocalPosition().y, places[k].y, 1e-3f);
        }
        ++k;
    }
    EXPECT_TRUE(b.host.answers.empty()) << "no erasure is a miss";
}

TEST(EraseSphere1Screen, ErasingEverySpherePulsesTheRetryWhichRestoresTheStageAndTitle) {
    AdditionCoreTest::Board b;
    EraseSphere1Controller* screen = SetUpTask(b, 12);
    ASSERT_NE(screen, nullptr);
    const EraseSphereFinder::Shown start = EraseSphereFinder::Read(b.root);
    Platform::Node* pulse = b.root->Find("Retry/Face");
    ASSERT_NE(pulse, nullptr);
    // Top down in each column, so no sphere moves before its tap.
    for (int i = 0; i < static_cast<int>(start.cells.size()); ++i)
        if (start.spheres[static_cast<size_t>(i)]) Tap(b, start.spheres[static_cast<size_t>(i)]);
    EXPECT_TRUE(b.host.answers.empty());
    float largest = 0.0f;
    for (int f = 0; f < 60; ++f) {
        b.engine.Step(1);
        largest = std::max(largest, pulse->LocalScale().x);
    }
    EXPECT_GT(largest, 1.05f) << "the retry button pulses once the stage is empty";

    b.host.title.text.clear();
    Tap(b, b.root->Find("Retry"));
    EXPECT_NEAR(pulse->LocalScale().x, 1.0f, 1e-3f);
    b.Seconds(1.0f);
    EXPECT_NEAR(pulse->LocalScale().x, 1.0f, 1e-3f) << "the pulse stops";
    const EraseSphereFinder::Shown again = EraseSphereFinder::Read(b.root);
    EXPECT_EQ(again.cells, start.cells) << "the starting stage in the same colours";
    EXPECT_EQ(again.target, start.target);
    EXPECT_EQ(b.host.title.text, Shipped().Row().Title().text) << "the title is set again";
}

TEST(EraseSphere1Screen, TheErasuresThatLeaveTheSampleAnswerOnce) {
    for (const int taskId : {1, 50}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        ASSERT_NE(SetUpTask(b, taskId), nullptr);
        bool found = false;
        const std::vector<Platform::Node*> erase = EraseSphereFinder::Solution(EraseSphereFinder::Read(b.root), found);
        ASSERT_TRUE(found);
        ASSERT_FALSE(erase.empty()) << "the stage is never the sample already";
        for (size_t k = 0; k + 1 < erase.size(); ++k) Tap(b, erase[k]);
        EXPECT_TRUE(b.host.answers.empty()) << "not before the last erasure";
        Tap(b, erase.back());
        b.engine.RunUntil([&] { return !b.host.answers.empty(); }, 3'000);
        EXPECT_EQ(b.host.answers, std::vector<bool>{true});
        EXPECT_EQ(EraseSphereFinder::Read(b.root).cells, EraseSphereFinder::Read(b.root).target);
    }
}

}  // namespace
}  // namespace MyProject::EraseSphere::EraseSphere1
