/*
 * Runs the whole application without a visible window and checks its command line options, its
 * event handling, its pacing and the ways it ends. A test builds an app through Headless, places
 * nodes or pushes SDL events, and then drives it with Run, RunFrame or PumpEvents. Events go into
 * SDL's own queue and come out as engine notices or input events when the app next pumps. Signals,
 * the SDL queue and the data path belong to the process and not to one app, so tests that change
 * them put them back or use them up.
 */
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include "Platform/App/Application.h"
#include "Platform/App/StartupMarks.h"
#include "Platform/App/Input.h"
#include "Platform/App/InputEvents.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/AppControl.h"
#include "Platform/Device/AppPaths.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/RenderSystem.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Render/Window.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tween/Tweens.h"
#include "Tests/Support/TempFolder.h"

using namespace Platform;

namespace {

// Puts --headless before the test's own options and builds the app. A failure is recorded and null
// returned, since a helper with a result can't use a fatal assertion; callers stop on
// ASSERT_TRUE(app).
std::unique_ptr<Application> Headless(std::vector<std::string> args) {
    args.insert(args.begin(), "--headless");
    try {
        return std::make_unique<Application>(ParseCommandLine(args));
    } catch (const std::exception& e) {
        ADD_FAILURE() << "No OpenGL ES 3 context on SDL's offscreen driver (Mesa should provide one): " << e.what();
        return nullptr;
    }
}

// Records the app notices components get.
class NoticeRecorder final : public Component {
public:
    // Kept in arrival order, so tests can check the sequence as well as which notices came.
    std::vector<std::string> notices;
    void OnApplicationFocus(bool focus) override { notices.push_back(focus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { notices.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { notices.push_back("quit"); }
};

// SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
// number on error. The assertion leaves this function alone, not the calling test.
void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

SDL_Event WindowEvent(Uint8 event) {
    // Zeroed first, so the fields a test doesn't set have known values.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

SDL_Event Of(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

}  // namespace

TEST(Application, HeadlessRunStopsAfterTheFramesAndWritesTheScreenshot) {
    std::string shot = ::testing::TempDir() + "app_screenshot.png";
    // A picture left by an earlier run would otherwise pass for this one's.
    std::filesystem::remove(shot);
    auto app = Headless({"--frames", "3", "--screenshot", shot, "--width", "320", "--height", "180"});
    ASSERT_TRUE(app);
    EXPECT_TRUE(app->GetWindow().IsOffscreen());
    Node* eye = Node::Create("Camera");
    // The camera stands back along z and nothing is drawn before it, so the screenshot shows the
    // plain background colour.
    eye->SetLocalPosition({0, 0, -10});
    eye->AddComponent<Camera>()->SetBackgroundColor(Color::Green());
    auto* recorder = Node::Create("Recorder")->AddComponent<NoticeRecorder>();

    EXPECT_EQ(app->Run(), 0);
    EXPECT_EQ(app->FramesRun(), 3);
    EXPECT_EQ(app->GetEngine().GetClock().frameCount, 3);
    EXPECT_NEAR(app->GetEngine().GetClock().time, 3.0 / 60.0, 1e-9) << "headless steps a fixed 1/60 s";
    EXPECT_EQ(recorder->notices, std::vector<std::string>{"quit"});
    EXPECT_FALSE(app->RunFrame()) << "a finished app stays finished";

    Image image = Image::Load(shot);
    EXPECT_EQ(image.width, 320);
    EXPECT_EQ(image.height, 180);
    // With an otherwise empty scene any pixel would do; this one must be the camera's green, fully
    // opaque.
    EXPECT_EQ(image.GetPixel(10, 10), Color32(0, 255, 0, 255));
}

// A data folder from an earlier build holds the record files readable by others: the start narrows each
// to its owner, keeps what it holds and leaves a file that is not the app's as it is.
TEST(Application, TheRecordFilesAnEarlierBuildLeftOpenAreNarrowedAtStart) {
    namespace fs = std::filesystem;
    TestSupport::TempFolder folder{"app-records"};
    // Set before the app is built, because the narrowing happens at start and has to find this
    // folder.
    AppPaths::SetPersistentDataPath(folder.Path());
    struct Case {
        const char* name;
        unsigned before, after;
    };
    // Three record files with different extra read or write bits must all end at 0600; notes.txt
    // is the control that keeps 0644.
    const Case cases[] = {
        {"analytics.jsonl", 0644, 0600},
        {"crash-report.jsonl", 0664, 0600},
        {"attribution.jsonl", 0604, 0600},
        {"notes.txt", 0644, 0644},
    };
    for (const Case& c : cases) {
        std::ofstream(folder.Path() / c.name) << "{\"kept\": true}\n";
        // The mode is set after the file exists, because the mode at creation also depends on the
        // process's umask.
        fs::permissions(folder.Path() / c.name, fs::perms(c.before));
    }
    {
        // The inner scope destroys the app before the files are checked, so the checks see what a
        // full start and end leave behind.
        auto app = Headless({"--frames", "1"});
        ASSERT_TRUE(app);
    }
    for (const Case& c : cases) {
        const fs::path file = folder.Path() / c.name;
        // The mask keeps the permission bits and drops the rest before comparing; std::oct prints
        // a failing mode in the usual notation.
        EXPECT_EQ(static_cast<unsigned>(fs::status(file).permissions() & fs::perms::mask), c.after) << std::oct << c.name;
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "{\"kept\": true}\n") << c.name;
    }
    // The data path is shared by the process, so it goes back before the temporary folder
    // disappears.
    AppPaths::Reset();
}

// The mix file holds exactly what the mixer played on the frame clock: 1/60 s of sound a frame.
TEST(Application, AudioOutWritesTheMixOfTheRun) {
    const std::string wav = ::testing::TempDir() + "app_mix.wav";
    std::filesystem::remove(wav);
    auto app = Headless({"--frames", "30", "--audio-out", wav, "--width", "160", "--height", "90"});
    ASSERT_TRUE(app);
    auto& audio = app->GetEngine().GetSystem<AudioSystem>();
    EXPECT_EQ(audio.Output(), AudioOutput::FrameClock) << "the file takes the place of a device";
    const int rate = audio.SampleRate();
    // A mono tone of a quarter second at a constant 0.5, so each sample in the file can be
    // predicted.
    audio.PlayOneShot(AudioClip::Create("tone", std::vector<float>(static_cast<size_t>(rate / 4), 0.5f), 1, rate));
    EXPECT_EQ(app->Run(), 0);
    EXPECT_FALSE(audio.IsWritingOutput()) << "the file is complete once the run ends";

    auto mix = AudioClip::LoadFromFile(wav);
    EXPECT_EQ(mix->channels(), 2);
    EXPECT_EQ(mix->frequency(), rate);
    // 30 frames at 1/60 s are half a second: at a rate of 48000 that is 24000 samples a channel,
    // of which the tone fills the first 12000.
    ASSERT_EQ(mix->samples(), 30 * rate / 60);
    // The data is interleaved stereo, so it needs two floats for each sample position.
    std::vector<float> samples(static_cast<size_t>(mix->samples()) * 2);
    ASSERT_TRUE(mix->GetData(samples, 0));
    EXPECT_FLOAT_EQ(samples[0], 0.5f);
    // Position rate / 4 - 1 is the tone's last, and + 1 picks its right channel. At a rate of
    // 48000 that is index 23999; the next check reads index 24000, the left channel of the first
    // silent position.
    EXPECT_FLOAT_EQ(samples[static_cast<size_t>(rate / 4 - 1) * 2 + 1], 0.5f);
    EXPECT_FLOAT_EQ(samples[static_cast<size_t>(rate / 4) * 2], 0.0f) << "the tone ends where it should";
    EXPECT_FLOAT_EQ(samples.back(), 0.0f);
    std::filesystem::remove(wav);
}

// Marks the start-up as ready once it has run that many frames.
class ReadyAfter final : public Component {
public:
    int frames = 5;
    void Update() override {
        // Compared with exactly 0, so the mark is set in one update, the fifth by default, and not
        // again as the count goes below zero.
        if (--frames == 0) StartupMarks::Mark(StartupMarks::READY);
    }
};

TEST(Application, QuitWhenReadyEndsTheRunAtTheReadyMarkWithTheFiguresInOrder) {
    auto app = Headless({"--quit-when-ready", "--width", "160", "--height", "90"});
    ASSERT_TRUE(app);
    Node* eye = Node::Create("Camera");
    eye->SetLocalPosition({0, 0, -10});
    eye->AddComponent<Camera>();
    Node::Create("Ready")->AddComponent<ReadyAfter>();
    // The figures are printed to standard output, so capturing starts before the run and is read
    // right after it.
    testing::internal::CaptureStdout();
    EXPECT_EQ(app->Run(), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(app->FramesRun(), 5) << "the frame that marked ready is the last";
    const auto first = StartupMarks::Get(StartupMarks::FIRST_FRAME);
    const auto ready = StartupMarks::Get(StartupMarks::READY);
    ASSERT_TRUE(first && ready);
    EXPECT_GT(*first, 0.0);
    // The first frame can't come after the ready mark, though the two may be equal.
    EXPECT_LE(*first, *ready);
    EXPECT_GT(StartupMarks::PeakMemoryMiB(), 1.0);
    EXPECT_NE(out.find("myproject: start-up first_frame_ms="), std::string::npos) << out;
    EXPECT_NE(out.find(" ready_ms="), std::string::npos) << out;
    EXPECT_NE(out.find("peak_memory_mib="), std::string::npos) << out;
    // A later mark of the same name keeps the first moment.
    StartupMarks::Mark(StartupMarks::READY);
    // Compares with the value read before the second mark, so a mark that overwrote the first
    // would show here.
    EXPECT_EQ(StartupMarks::Get(StartupMarks::READY), ready);
}

TEST(Application, SystemEventsBecomeEngineNotices) {
    auto app = Headless({});
    ASSERT_TRUE(app);
    auto* recorder = Node::Create("Recorder")->AddComponent<NoticeRecorder>();
    int lowMemory = 0;
    app->GetEngine().lowMemory.Subscribe([&] { ++lowMemory; });
    // Five events go in before a single frame, which must handle them all and keep their order.
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    Push(Of(SDL_APP_WILLENTERBACKGROUND));
    Push(Of(SDL_APP_DIDENTERFOREGROUND));
    Push(Of(SDL_APP_LOWMEMORY));
    EXPECT_TRUE(app->RunFrame());
    // Low memory reaches subscribers of the engine's own event and adds no notice to the
    // component's list.
    EXPECT_EQ(recorder->notices, (std::vector<std::string>{"blur", "focus", "pause", "resume"}));
    EXPECT_EQ(lowMemory, 1);

    Push(Of(SDL_QUIT));
    EXPECT_FALSE(app->RunFrame()) << "quit ends the loop after drawing that frame";
    EXPECT_EQ(recorder->notices.back(), "quit");
    // The frame that saw the quit event still counts, so the total is 2 although RunFrame returned
    // false.
    EXPECT_EQ(app->FramesRun(), 2);
}

TEST(Application, PointerKeyAndTextEventsReachTheQueueInScreenPixels) {
    auto app = Headless({"--width", "400", "--height", "300"});
    ASSERT_TRUE(app);
    auto& queue = app->GetEngine().GetSystem<InputEventQueue>();

    SDL_Event down = Of(SDL_MOUSEBUTTONDOWN);
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 10;
    down.button.y = 20;
    Push(down);
    SDL_Event synthetic = down;
    synthetic.button.which = SDL_TOUCH_MOUSEID;  // SDL's mouse copy of a touch
    Push(synthetic);
    SDL_Event finger = Of(SDL_FINGERDOWN);
    // SDL's finger ids can be large and arbitrary, so a big one shows that they are mapped to
    // small ids.
    finger.tfinger.fingerId = 987654321;
    // SDL gives touches as fractions of the window from the top left: 0.25 * 400 = 100 across, and
    // (1 - 0.75) * 300 = 75 counted from the bottom.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.75f;
    Push(finger);
    SDL_Event second = finger;
    second.tfinger.fingerId = 42;
    Push(second);
    SDL_Event key = Of(SDL_KEYDOWN);
    key.key.keysym.sym = SDLK_AC_BACK;
    Push(key);
    SDL_Event text = Of(SDL_TEXTINPUT);
    // SDL's text field is a fixed array; snprintf keeps within it and ends the string. The
    // character takes several UTF-8 bytes and must arrive whole.
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "ね");
    Push(text);
    SDL_Event wheel = Of(SDL_MOUSEWHEEL);
    wheel.wheel.preciseY = 1.5f;
    Push(wheel);

    // Pumps without running a frame, so the queue can be inspected before the engine reads it.
    app->PumpEvents();
    const auto& events = queue.Events();
    // Seven events were pushed and six remain.
    ASSERT_EQ(events.size(), 6u) << "the touch's mouse copy is dropped";
    using T = InputEvent::Type;
    EXPECT_EQ(events[0].type, T::PointerDown);
    EXPECT_EQ(events[0].pointerId, kMousePointerId);
    EXPECT_EQ(events[0].button, 0);
    // SDL counts y from the top: 300 - 20 - 0.5 = 279.5, and 10 + 0.5 = 10.5 across.
    EXPECT_EQ(events[0].position, glm::vec2(10.5f, 279.5f)) << "the centre of the pixel, counted from the bottom";
    EXPECT_EQ(events[1].pointerId, 0) << "fingers get small ids";
    EXPECT_EQ(events[1].position, glm::vec2(100, 75));
    EXPECT_EQ(events[2].pointerId, 1);
    EXPECT_EQ(events[3].type, T::KeyDown);
    EXPECT_EQ(events[3].key, KeyCode::Back);
    EXPECT_EQ(events[4].type, T::TextInput);
    EXPECT_EQ(events[4].text, "ね");
    EXPECT_EQ(events[5].type, T::Scroll);
    EXPECT_EQ(events[5].delta, glm::vec2(0, 1.5f));

    // The frame reads them; a lifted finger frees its id for the next one.
    app->GetEngine().Step();
    // The key was queued as Back, yet asking for Escape finds it, so code that handles Escape also
    // hears the system's back button.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::touchCount(), 3) << "two fingers and the mouse's left button";
    // Lifts the first finger while the second stays down, so id 0 is free and id 1 is still taken.
    SDL_Event up = Of(SDL_FINGERUP);
    up.tfinger.fingerId = 987654321;
    Push(up);
    SDL_Event third = finger;
    third.tfinger.fingerId = 7;
    Push(third);
    app->PumpEvents();
    // The six earlier events are gone after the step; these are the lift and the new touch, which
    // takes over id 0.
    ASSERT_EQ(queue.Events().size(), 2u);
    EXPECT_EQ(queue.Events()[0].pointerId, 0);
    EXPECT_EQ(queue.Events()[1].pointerId, 0);
}

TEST(Application, OnlyACountedHeadlessRunStepsWithoutPacing) {
    // A run with a frame limit can go as fast as the machine allows; one without a limit keeps
    // real time even when headless.
    struct Case {
        std::vector<std::string> args;
        bool paced;
    };
    const Case cases[] = {
        {{"--frames", "5"}, false},
        {{"--screenshot", ::testing::TempDir() + "paced.png"}, false},  // a counted run too
        {{}, true},
    };
    for (const Case& c : cases) {
        auto app = Headless(c.args);
        ASSERT_TRUE(app);
        EXPECT_EQ(app->IsPaced(), c.paced) << (c.args.empty() ? "no options" : c.args[0]);
        // Whole-number division: 1,000,000,000 / 60 gives 16,666,666 ns, and the 30 frame rate
        // below gives 33,333,333 ns.
        EXPECT_EQ(app->FramePeriod(), std::chrono::nanoseconds(1'000'000'000 / 60));
        // The new rate shows in the period at once, with no frame run in between.
        app->GetEngine().SetTargetFrameRate(30);
        EXPECT_EQ(app->FramePeriod(), std::chrono::nanoseconds(1'000'000'000 / 30)) << "the shell's frame rate";
    }
}

namespace {
// A coroutine that does nothing but wait, so it can hold the frame rate up without touching the
// picture.
Task<void> WaitFrames(int frames) { co_await DelayFrame(frames); }
}  // namespace

// A still picture is presented once and the loop slows down; whatever may change the picture soon keeps
// the full rate.
TEST(Application, AStillScreenIdlesUntilSomethingMayChange) {
    // Each case first lets the app go idle, then does one thing and says whether the app may stay
    // idle after it.
    struct Case {
        const char* label;
        std::function<void(Application&, Node*)> keep;  // done once the screen is idle
        bool staysIdle;
    };
    const Case cases[] = {
        {"nothing", [](Application&, Node*) {}, true},
        {"a picture that changes", [](Application&, Node* square) { square->SetLocalPosition({1, 0, 0}); }, false},
        {"a coroutine waiting on frames", [](Application&, Node*) { WaitFrames(1000).Forget(); }, false},
        {"a playing tween", [](Application&, Node* square) {
             // The square already stands at the origin and the delay is 50 s, so nothing moves
             // during the test; a tween that is merely playing must be enough to keep the full
             // rate.
             DOLocalMove(square, {0, 0, 0}, 100.0f).SetDelay(50.0f);
         }, false},
        {"input", [](Application&, Node*) {
             SDL_Event key = Of(SDL_KEYDOWN);
             key.key.keysym.sym = SDLK_a;
             Push(key);
         }, false},
    };
    for (const Case& c : cases) {
        auto app = Headless({"--width", "64", "--height", "48"});
        ASSERT_TRUE(app);
        ASSERT_TRUE(app->IsPaced());
        Node* eye = Node::Create("Camera");
        eye->SetLocalPosition({0, 0, -10});
        eye->AddComponent<Camera>();
        Node* square = Node::Create("Square");
        // A plain white square gives the camera a real picture that stays the same from frame to
        // frame.
        square->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(Texture2D::whiteTexture(), {0.5f, 0.5f}, 1.0f));
        int frames = 0;
        // Waits for 12 idle frames, and the limit of 100 turns an app that won't settle into a
        // failure instead of a hang.
        while (app->IdleFrames() < 12 && frames < 100) {
            ASSERT_TRUE(app->RunFrame());
            ++frames;
        }
        ASSERT_GE(app->IdleFrames(), 12) << c.label;
        // Many frames have run by now, but unchanged ones aren't presented again.
        EXPECT_EQ(app->FramesPresented(), 1) << c.label << ": a still picture is presented once";
        // The full rate is about 16.7 ms a frame, so a period over 50 ms can only be the slowed
        // loop.
        EXPECT_GT(app->FramePeriod(), std::chrono::milliseconds(50)) << c.label << ": the loop slows down";

        c.keep(*app, square);
        // One frame has to be enough to notice the change and return to the full rate.
        ASSERT_TRUE(app->RunFrame());
        EXPECT_EQ(app->IdleFrames() > 0, c.staysIdle) << c.label;
        EXPECT_EQ(app->FramePeriod() > std::chrono::milliseconds(50), c.staysIdle) << c.label;
        // SDL's queue outlives this round, so it is emptied before the next case builds its app
        // and expects stillness.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
}

TEST(Application, TerminationEndsTheRunAfterTheCurrentFrame) {
    for (int signal : {SIGTERM, SIGINT}) {
        auto app = Headless({});
        ASSERT_TRUE(app);
        auto* recorder = Node::Create("Recorder")->AddComponent<NoticeRecorder>();
        // A frame runs before the signal, so the app is known to be going and the end can be put
        // down to the signal.
        ASSERT_TRUE(app->RunFrame());
        // The app takes the signal as an end; the default action would kill the process instead.
        ASSERT_EQ(std::raise(signal), 0);
        // The signal doesn't cut the loop short: this frame is run and counted, making 2, and the
        // false result then ends the run.
        EXPECT_FALSE(app->RunFrame()) << "signal " << signal;
        EXPECT_EQ(app->FramesRun(), 2);
        EXPECT_EQ(recorder->notices, std::vector<std::string>{"quit"}) << "signal " << signal;
    }
}

// However a run ends, one log line says why.
TEST(Application, EveryEndWritesOneLogLineSayingWhy) {
    // Pairs a way of ending with the exact reason expected; cause may be empty when the options
    // alone end the run.
    struct Case {
        std::vector<std::string> args;
        std::function<void()> cause;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {{"--frames", "3"}, nullptr, "the run's frames (--frames) are done"},
        {{}, [] { AppControl::Quit("Back on the title"); }, "Back on the title"},
        {{}, [] { AppControl::Quit(); }, "the app asked to end"},
        {{}, [] { Push(Of(SDL_QUIT)); }, "the window was closed"},
        {{}, [] { Push(Of(SDL_APP_TERMINATING)); }, "the system ends the app"},
        {{}, [] { std::raise(SIGTERM); }, "signal SIGTERM"},
        {{}, [] { std::raise(SIGINT); }, "signal SIGINT"},
        {{}, [] { std::raise(SIGHUP); }, "signal SIGHUP"},
    };
    for (const Case& c : cases) {
        auto app = Headless(c.args);
        ASSERT_TRUE(app);
        std::vector<std::string> ends;
        // Keeps only messages that start with the end line's prefix, so other log lines written
        // during the run don't matter. It captures ends by reference and is removed while that
        // list still exists.
        const uint64_t id = Log::Subscribe([&](const std::string& message, const std::string&, LogType) {
            if (message.rfind("The app ends: ", 0) == 0) ends.push_back(message);
        });
        // One normal frame comes first, so the cause acts on a running app; even the counted case
        // has frames left here.
        ASSERT_TRUE(app->RunFrame());
        if (c.cause) c.cause();
        int frames = 0;
        // Runs on until the app says it has ended. The limit keeps a cause that had no effect from
        // looping forever.
        while (app->RunFrame() && ++frames < 10) {}
        Log::Unsubscribe(id);
        EXPECT_FALSE(app->RunFrame()) << c.reason << ": the run ended";
        // Comparing the whole list catches a missing line, a wrong reason and a second line alike.
        EXPECT_EQ(ends, std::vector<std::string>{"The app ends: " + c.reason});
        EXPECT_EQ(app->EndReason(), c.reason);
    }
}
