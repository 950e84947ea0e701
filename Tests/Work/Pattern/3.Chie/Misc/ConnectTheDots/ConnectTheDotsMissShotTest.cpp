// The dot-to-dot work in its host: a stroke from dot 1 that runs into dot 3 is a miss the child sees
// and hears (the dot throbs, the wrong-answer sound plays) and the host counts, while the finger is
// still down. MYPROJECT_WORK_SHOTS=<folder> keeps the frame.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/Utils/AudioMasterRows.h"
#include "Base/Scripts/Audio/Audio/Utils/AudioResourceName.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayedDevices.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Marker/MarkerGroup.h"

namespace MyProject {
namespace {

using ConnectTheDots::Marker;

Marker* Dot(Platform::Node* task, int number) {
    for (Marker* marker : task->GetComponentsInChildren<Marker>(false))
        if (marker->GetNode()->ActiveInHierarchy() && marker->Number() == number) return marker;
    return nullptr;
}

glm::vec2 OnScreen(const Marker* marker) { return glm::vec2(Platform::Camera::main()->WorldToScreenPoint(marker->Circle()->Position())); }

// The frame is kept from the 1920 x 1080 screen; the mouse of a 1280 x 720 window and the touch screen
// carry the same stroke through the app's own event translation.
TEST(ConnectTheDotsMissShot, AStrokeIntoAWrongDotThrobsItPlaysTheWrongSoundAndCountsOneMiss) {
    Platform::Log::SetEcho(false);
    for (int device = -1; device < static_cast<int>(kPlayedDeviceCount); ++device) {
        SCOPED_TRACE(device < 0 ? "input queue" : kPlayedDevices[device].name);
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player{TestWork::AllContents()};
        if (device >= 0) player.PlayAs(kPlayedDevices[device].device);
        player.HearSound();
        ASSERT_TRUE(player.Open(WorkId("connect_the_dots_1"), MissionNumber(1))) << player.Failure();
        player.Step(90);
        Platform::Node* task = player.TaskRoot();
        Marker* first = Dot(task, 1);
        Marker* wrong = Dot(task, 3);
        ASSERT_TRUE(first && wrong);
        const glm::vec3 rest = wrong->GetNode()->LocalScale();
        Platform::AudioMixer& mixer = player.Engine().GetSystem<Platform::AudioSystem>().Mixer();
        mixer.StartRecord();

        // Down on dot 1, then straight into dot 3 in ten frames, and held there.
        const glm::vec2 from = OnScreen(first), to = OnScreen(wrong);
        Platform::UITestInput::Press(from, 0, 0);
        for (int k = 1; k <= 10; ++k) Platform::UITestInput::MoveTo(from + (to - from) * (static_cast<float>(k) / 10.0f), 0, k);
        float largest = rest.x;
        for (int frame = 0; frame < 16; ++frame) {
            player.Step();
            largest = std::max(largest, wrong->GetNode()->LocalScale().x);
            if (frame == 14 && device < 0)
                window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "connect_the_dots_miss.png").string());
        }
        EXPECT_GT(largest, rest.x * 1.2f) << "the wrong dot throbs";
        EXPECT_EQ(player.MissCount(), 1);
        const auto wrongSound = AudioSeam::FindBySeType(AudioSeam::SeType::IN_CORRECT);
        ASSERT_TRUE(wrongSound);
        const std::string wanted = AudioResourceName(wrongSound->AudioClipPath);
        const auto& spans = mixer.Record().spans;
        EXPECT_TRUE(std::any_of(spans.begin(), spans.end(), [&](const Platform::VoiceSpan& s) {
            const std::string heard = AudioResourceName(s.clip);
            return heard.size() >= wanted.size() && heard.compare(heard.size() - wanted.size(), wanted.size(), wanted) == 0;
        })) << "no wrong-answer sound";
        player.Step(30);
        EXPECT_NEAR(wrong->GetNode()->LocalScale().x, rest.x, 1e-3f) << "and settles back";
        Platform::UITestInput::Release(to, 0, 0);
        player.Step(5);
        EXPECT_EQ(player.MissCount(), 1);
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
