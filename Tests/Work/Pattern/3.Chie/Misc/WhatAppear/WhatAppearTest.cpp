// The emerging-picture works: the load check of their rows, the mosaic's and the squares' pace on the
// shipped templates (a wrong tap leaves the reveal running, a right one finishes it at its own pace
// before the hop and the answer), the squares' grid, and every shipped task, picture and title.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WhatAppear/WhatAppearFinders.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WhatAppear/Master/Generated/Scripts/Runtime/WorkWhatAppearMasters.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WhatAppear/Scripts/WhatAppear1/WhatAppear1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WhatAppear/Scripts/WhatAppear2/WhatAppear2Controller.h"

namespace MyProject {
namespace {

using WhatAppear::WhatAppear1::WhatAppear1Controller;
using WhatAppear::WhatAppear2::WhatAppear2Controller;
using Task = WorkWhatAppear1Master;
using Pattern = WorkWhatAppear1PatternMaster;

TEST(WhatAppearRows, ARowIsRefusedWhenItsGradeSetsOrButtonsCannotMakeATask) {
    const std::vector<Pattern> patterns{Pattern(1, 1, {"a", "b", "c", "d"}), Pattern(2, 2, {"a", "b"})};
    const std::vector<int> toOne{64, 8, 1}, none, withZero{8, 0, 1};
    const std::string task = "Master/t task 4: ";
    struct Case {
        const char* what;
        Task task;
        WhatAppear::Needs needs;
        std::string refusal;  // empty: taken
    };
    const std::vector<Case> cases{
        {"four buttons of four pictures", {4, 1, 4, 3, false}, {.readsSize = true}, ""},
        {"one button", {4, 1, 1, 3, false}, {}, task + "1 picture buttons leave nothing wrong to tap"},
        {"more buttons than a layout of the grid holds", {4, 1, 5, 3, false}, {}, task + "no layout of 5 buttons within 2 x 2"},
        {"no picture set of the grade", {4, 3, 2, 3, false}, {}, task + "no picture set of grade 3"},
        {"a set with fewer pictures than buttons", {4, 2, 3, 3, false}, {}, task + "picture set 2 has 2 pictures for 3 buttons"},
        {"no squares where they are read", {4, 1, 2, 0, false}, {.readsSize = true}, task + "a size of 0 squares a side"},
        {"no squares where they are not read", {4, 1, 2, 0, false}, {}, ""},
        // The mosaic's sizes are the template's: a fault there names it whatever the rows say.
        {"mosaic sizes down to 1", {4, 1, 2, 3, false}, {.mosaicSizes = &toOne, .templatePath = "Work/M"}, ""},
        {"no mosaic size", {4, 1, 2, 3, false}, {.mosaicSizes = &none, .templatePath = "Work/M"}, "Work/M: no mosaic cell sizes"},
        {"a mosaic size of 0", {4, 1, 2, 3, false}, {.mosaicSizes = &withZero, .templatePath = "Work/M"}, "Work/M: a mosaic cell size of 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Task> tasks{c.task};
        std::string refusal;
        try {
            WhatAppear::Check("Master/t", tasks, patterns, ColumnRowData(2, 2), {}, c.needs);
        } catch (const Platform::InvalidOperationException& e) {
            refusal = e.what();
        }
        EXPECT_EQ(refusal, c.refusal);
    }
}

struct Screen {
    template <class Work>
    Work* SetUp(const std::string& patternId, int taskId, std::function<void(Work&)> adjust = {}) {
        shipped = std::make_unique<TestSupport::ShippedWorkRow>(patternId);
        auto* work = b.Make<Work>(shipped->Row().Kind().templatePath);
        if (!work) return nullptr;
        if (adjust) adjust(*work);
        auto setup = work->SetupAsync(shipped->Attach(WorkMixPatternSetupData(&b.host, WorkId(shipped->Row().Id()), MissionNumber((taskId - 1) / 5 + 1),
                                                                             taskId, (taskId - 1) % 5 + 1, false, false)));
        // The reveal starts in the frame the set-up ends, once the pictures have loaded.
        EXPECT_TRUE(b.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        setup.GetResult();
        start = Platform::Time::time();
        Sorvel::MessageBroker::Send(AfterPlayInSignal{});
        playIn = Sorvel::AsyncMessageBroker::SendAsync(m_playInSignal);
        return work;
    }
    bool IsClear() const { return b.root->Find("Picture/Default")->ActiveSelf() && !b.root->Find("Picture/Mosaic")->ActiveSelf(); }
    void Tap(bool isRight) { Platform::UITestInput::Tap(WhatAppearFinders::Button(b.root, isRight)); }
    // Frames until that many seconds of the frame clock have passed since the set-up began (the reveal
    // starts there).
    void Until(float seconds) { b.engine.RunUntil([&] { return Platform::Time::time() - start >= seconds - 1e-4; }, 100'000); }
    AdditionCoreTest::Board b;
    std::unique_ptr<TestSupport::ShippedWorkRow> shipped;
    double start = 0.0;
    AfterPlayInAsyncSignal m_playInSignal;
    Platform::Task<> playIn;
};

// Four cell sizes a second each: indices 0, 1 and 2 last 4/3 s, the clear picture takes over at 4 s. A wrong
// tap is one miss and leaves the pace; a right one at index 2 runs the rest, 2 to 3, in (4 - 2) x 0.25 s.
TEST(WhatAppear1Screen, TheMosaicStepsAtItsPaceAndARightTapFinishesItInTheRemainingSteps) {
    Screen s;
    auto* work = s.SetUp<WhatAppear1Controller>("what_appear_1", 1, [](WhatAppear1Controller& w) {
        w.m_mosaicPixelSizes = {24, 12, 6, 1};
        w.m_mosaicDuration = 1.0f;
        w.m_correctMosaicDuration = 0.25f;
    });
    ASSERT_NE(work, nullptr);
    s.Until(1.2f);
    EXPECT_EQ(work->MosaicPixelSizeIndex(), 0);
    s.Tap(false);
    s.Until(1.45f);
    EXPECT_EQ(s.b.host.answers, std::vector<bool>{false});
    EXPECT_EQ(work->MosaicPixelSizeIndex(), 1) << "the wrong tap left the pace";
    s.Until(2.75f);
    EXPECT_EQ(work->MosaicPixelSizeIndex(), 2);
    EXPECT_FALSE(s.IsClear());
    s.Tap(true);
    s.Until(2.75f + 0.4f);
    EXPECT_FALSE(s.IsClear()) << "the rest takes two steps of 0.25 s";
    s.Until(2.75f + 0.6f);
    EXPECT_TRUE(s.IsClear());
    EXPECT_EQ(s.b.host.answers, std::vector<bool>{false}) << "the answer waits for the delay";
    s.b.engine.RunUntil([&] { return s.b.host.answers.size() == 2; }, 600);
    EXPECT_EQ(s.b.host.answers, (std::vector<bool>{false, true}));
}

// The template's mosaic sizes are checked with the rows as the first task is set up.
TEST(WhatAppear1Screen, MosaicSizesThatCouldNotSharpenThePictureFailTheFirstTaskNamingTheTemplate) {
    struct Case {
        std::vector<int> sizes;
        std::string fault;
    };
    for (const Case& c : {Case{{}, "no mosaic cell sizes"}, Case{{24, 0, 1}, "a mosaic cell size of 0"}}) {
        SCOPED_TRACE(c.fault);
        Screen s;
        std::string refusal;
        try {
            s.SetUp<WhatAppear1Controller>("what_appear_1", 1, [&](WhatAppear1Controller& w) { w.m_mosaicPixelSizes = c.sizes; });
        } catch (const Platform::InvalidOperationException& e) {
            refusal = e.what();
        }
        EXPECT_EQ(refusal, s.shipped->Row().Kind().templatePath + ": " + c.fault);
    }
}

// Once the mosaic is done the picture stays clear, and a right tap still waits one quick step and the delay.
TEST(WhatAppear1Screen, ARightTapAfterTheMosaicEndedStillWaitsOneQuickStep) {
    Screen s;
    auto* work = s.SetUp<WhatAppear1Controller>("what_appear_1", 6, [](WhatAppear1Controller& w) {
        w.m_mosaicPixelSizes = {8, 1};
        w.m_mosaicDuration = 0.5f;
        w.m_correctMosaicDuration = 0.5f;
    });
    ASSERT_NE(work, nullptr);
    s.Until(3.0f);
    EXPECT_TRUE(s.IsClear());
    s.Tap(true);
    s.Until(3.0f + 0.5f + 0.9f);
    EXPECT_TRUE(s.b.host.answers.empty()) << "one step of 0.5 s and the delay come before the answer";
    s.b.engine.RunUntil([&] { return !s.b.host.answers.empty(); }, 600);
    EXPECT_EQ(s.b.host.answers, std::vector<bool>{true});
}

// The squares' grid spans the same width for every size: 4 a side stand 1.28 apart, 8 a side 0.64.
// Black on the odd missions, white on the even ones.
TEST(WhatAppear2Screen, TheSquaresCoverThePictureInAGridOfTheSameWidthForEverySize) {
    struct Case {
        int taskId;
        int size;
        float apart;
    };
    for (const Case& c : {Case{11, 4, 1.28f}, Case{46, 8, 0.64f}}) {
        SCOPED_TRACE(c.taskId);
        Screen s;
        auto* work = s.SetUp<WhatAppear2Controller>("what_appear_2", c.taskId);
        ASSERT_NE(work, nullptr);
        ASSERT_EQ(work->Squares().size(), static_cast<size_t>(c.size * c.size));
        std::set<long> xs;
        for (Platform::SpriteRenderer* square : work->Squares()) xs.insert(std::lround(square->GetNode()->Position().x * 100.0f));
        ASSERT_EQ(xs.size(), static_cast<size_t>(c.size));
        std::vector<long> columns(xs.begin(), xs.end());
        for (size_t i = 1; i < columns.size(); ++i) EXPECT_NEAR(static_cast<float>(columns[i] - columns[i - 1]) / 100.0f, c.apart, 0.02f);
        const bool white = ((c.taskId - 1) / 5 + 1) % 2 == 0;
        const Platform::Color colour = work->Squares().front()->color();
        const Platform::Color expected = white ? Platform::Color(1, 1, 1, 1) : CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::BLACK);
        EXPECT_EQ(colour, expected);
    }
}

// The squares go at a steady pace whatever a wrong tap does; a right tap after all are gone still waits
// the whole quick duration before the hop and the answer.
TEST(WhatAppear2Screen, TheSquaresGoSteadilyAndARightTapWaitsTheWholeQuickDuration) {
    Screen s;
    auto* work = s.SetUp<WhatAppear2Controller>("what_appear_2", 11, [](WhatAppear2Controller& w) {
        w.m_blackDuration = 4.0f;
        w.m_correctBlackDuration = 1.0f;
    });
    ASSERT_NE(work, nullptr);
    s.Until(1.0f);
    s.Tap(false);
    s.Until(2.02f);
    EXPECT_EQ(s.b.host.answers, std::vector<bool>{false});
    EXPECT_EQ(work->InvisibleCount(), 8) << "half of 16 squares after half the duration";
    int off = 0;
    for (Platform::SpriteRenderer* square : work->Squares()) off += !square->Enabled();
    EXPECT_EQ(off, 8);
    s.Until(4.5f);
    EXPECT_EQ(work->InvisibleCount(), 16);
    s.Tap(true);
    s.Until(4.5f + 1.0f + 0.9f);
    EXPECT_EQ(s.b.host.answers, std::vector<bool>{false}) << "the whole second and the delay come first";
    s.b.engine.RunUntil([&] { return s.b.host.answers.size() == 2; }, 600);
    EXPECT_EQ(s.b.host.answers, (std::vector<bool>{false, true}));
}

// Every shipped task of both works passes the load check with its template's grid and mosaic sizes, each work has ten
// missions of five, every picture of the sets loads, and the title is heard.
TEST(WhatAppearContent, EveryShippedTaskPassesItsCheckAndEveryPictureAndTitleResolve) {
    AdditionCoreTest::Board b;
    std::set<std::string> paths;
    for (const char* id : {"what_appear_1", "what_appear_2"}) {
        SCOPED_TRACE(id);
        const TestSupport::ShippedWorkRow shipped(id);
        WorkRowTables tables(shipped.Row());
        const auto& tasks = tables.Get<Task>("tasks").All();
        const auto& patterns = tables.Get<Pattern>("patterns").All();
        auto* screen = b.Make<WhatAppear::WhatAppearControllerBase>(shipped.Row().Kind().templatePath);
        ASSERT_NE(screen, nullptr);
        const auto* mosaic = dynamic_cast<const WhatAppear1Controller*>(screen);
        const WhatAppear::Needs needs{.readsSize = std::string(id) == "what_appear_2", .mosaicSizes = mosaic ? &mosaic->m_mosaicPixelSizes : nullptr};
        EXPECT_NO_THROW(WhatAppear::Check(shipped.Row().TablePath("tasks"), tasks, patterns, screen->m_maxColumnRowData.Data(), screen->m_excludeLayoutNames, needs));
        std::set<int> ids;
        for (const Task& t : tasks) ids.insert(t.TaskId());
        EXPECT_EQ(ids.size(), tasks.size());
        EXPECT_EQ(ids.size(), 50u);
        EXPECT_EQ(*ids.rbegin(), 50);
        for (const Pattern& p : patterns)
            for (const std::string& path : p.SpritePaths()) paths.insert("Sprites/" + path + ".png");
        for (const std::string& voice : shipped.Row().Title().voices) {
            const std::string heard = TestSupport::HeardVoice(voice);
            EXPECT_EQ(heard.find("(no voice"), std::string::npos) << voice << ": " << heard;
            EXPECT_FALSE(heard.empty()) << voice;
        }
    }
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        auto load = ILoadableSpriteExtensionMethods::LoadSpriteAsync(path, b.camera);
        ASSERT_TRUE(b.engine.RunUntil([&] { return load.IsCompleted(); }, 10'000)) << path;
        EXPECT_NO_THROW(EXPECT_NE(load.GetResult(), nullptr) << path) << path;
    }
}

}  // namespace
}  // namespace MyProject
