// Every work of these layouts on its template, set up from its row and played in, the frames written
// to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at. Without asset bundles the
// pictures load empty, so the shot gives them the built-in sample picture.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/AsyncMessageBroker.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/HeadlessRenderFixture.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Resources/Resources.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionCoreBoard.h"
#include "Tests/Work/Pattern/4.Outsourcing/Maze/WorkMaze/MazeTestHost.h"
#include "Work/Scripts/Common/Common/Component/HalfSprite/HalfSprite.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

using namespace RenderTest;

namespace {

class NumberAdditionHundredCShot : public HeadlessRender {
protected:
    // The sampling loops in the test repeat this size as literals, so the two have to change
    // together.
    NumberAdditionHundredCShot() : HeadlessRender(960, 540) {}
};

}  // namespace

// Each pass builds one work from its template, waits for its setup, replaces the pictures, starts
// the play-in and then saves and checks a frame.
TEST_F(NumberAdditionHundredCShot, EveryWorkPlayedIn) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    // Added ahead of the loads below, so that they can search the generated folder too.
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    MyProject::AssetLoader::IsEditor = true;
    auto library = Platform::TemplateLibrary::FromFolder((NumberAdditionTest::Repo() / "Resources").string());
    // The built pictures of one thing; the sample picture where they are not generated.
    const auto sample = Platform::Resources::Load<Platform::Sprite>("common_sprite/id1");
    // The sample is the fallback for both pictures, so the test stops here if even that is absent.
    ASSERT_NE(sample, nullptr);
    auto ten = Platform::Resources::Load<Platform::Sprite>("Sprites/up_to_hundred_sprite/apple_ten");
    auto one = Platform::Resources::Load<Platform::Sprite>("Sprites/up_to_hundred_sprite/apple_one");
    if (!ten) ten = sample;
    if (!one) one = sample;
    const std::vector<std::string> works{"round_number_12", "round_number_13", "round_number_14", "round_number_19", "round_number_22",
                                         "round_number_24", "up_to_hundred_13", "up_to_hundred_20", "up_to_hundred_22", "up_to_hundred_24"};
    for (const std::string& work : works) {
        SCOPED_TRACE(work);
        // All works share one fixture, so the scene is emptied first to keep the previous work out
        // of this frame.
        ClearScene();
        // This colour comes back below as bytes: 0.97, 0.95 and 0.9 of 255 are about 247, 242 and
        // 230. If it changes here without changing there, bare background would count as drawn.
        Camera* camera = MakeCamera({0, 0, -10}, Color(0.97f, 0.95f, 0.9f, 1));
        camera->SetOrthographicSize(5.4f);
        MazeTest::MazeTestHost host(camera);
        // The row id is the work's name plus a suffix, for example
        // number_addition_round_number_12_1.
        const TestSupport::ShippedWorkRow row("number_addition_" + work + "_1");
        Platform::Node* task = Platform::Instantiate(*library->GetTemplate(MyProject::WorkPatternTemplate::PathOf(row.Row())));
        const MyProject::WorkMixPatternSetupData data =
            row.Attach(MyProject::WorkMixPatternSetupData(&host, MyProject::WorkId("number_addition_" + work), MyProject::MissionNumber(1), 1, 1, false, true));
        auto setup = task->GetComponent<MyProject::IWorkMixPatternBase>()->SetupAsync(data);
        // The limit of 600 makes a setup that does not finish fail under this work's trace instead
        // of hanging the run. The result is taken only after completion.
        ASSERT_TRUE(engine().RunUntil([&] { return setup.IsCompleted(); }, 600));
        setup.GetResult();
        // A picture of ten lies turned upright in its holder.
        for (auto* picture : task->GetComponentsInChildren<MyProject::SpriteButtonWithNumberSimple>(false)) {
            Platform::Node* drawn = picture->GetNode()->Find("Holder/Picture");
            // The quaternion takes w first, so (1, 0, 0, 0) is no rotation. Any other value marks
            // a ten, and a picture without the Holder/Picture node is treated as a one.
            const bool isTen = drawn && drawn->LocalRotation() != glm::quat(1, 0, 0, 0);
            MyProject::SpriteButtonWithNumberSimpleExtensionMethods::Setup({picture}, isTen ? ten : one);
        }
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the name begins with round_number.
        const bool isRoundTen = work.rfind("round_number", 0) == 0;
        // The current on state is passed back in, so changing the picture does not alter which
        // halves are switched on.
        for (auto* half : task->GetComponentsInChildren<MyProject::HalfSprite>(false)) half->Setup(isRoundTen ? ten : one, half->IsOn());
        Sorvel::MessageBroker::Send(MyProject::AfterPlayInSignal{});
        auto playIn = Sorvel::AsyncMessageBroker::SendAsync(MyProject::AfterPlayInAsyncSignal{});
        // The frame is taken after a fixed 90 steps, whether or not the play-in has completed by
        // then.
        engine().Step(90);
        const Image frame = Frame();
        // Saved before the check below, so the picture is there to look at even when that check
        // fails.
        frame.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / ("number_addition_" + work + ".png")).string());
        // Drawn: anything that is not the camera's clear colour (the pale panels count too).
        const Color32 clear(247, 242, 230);
        // Every sixth pixel in each direction is sampled, 160 by 90, which makes 14400 samples for
        // a full frame.
        int drawn = 0, seen = 0;
        for (int y = 0; y < 540; y += 6)
            for (int x = 0; x < 960; x += 6, ++seen) {
                const Color32 p = frame.GetPixel(x, y);
                // A sample counts once any one channel is more than 8 away from the background,
                // which leaves room for rounding of the clear colour.
                drawn += (std::abs(p.r - clear.r) > 8 || std::abs(p.g - clear.g) > 8 || std::abs(p.b - clear.b) > 8) ? 1 : 0;
            }
        // Multiplying avoids an integer division that would round down to zero. Of 14400 samples
        // at least 145 must be drawn, as 144 is exactly one percent and does not pass.
        EXPECT_GT(drawn * 100, seen) << "under one percent drawn";
    }
}
