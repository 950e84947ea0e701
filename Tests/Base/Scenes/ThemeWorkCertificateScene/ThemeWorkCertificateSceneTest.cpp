// The certificate from its scene file over the real account layer: when skip and Back work, what
// the certificate shows, and where Back leads. MYPROJECT_SCREENSHOT_DIR=<folder> keeps its picture.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Base/Scenes/ThemeWorkCertificateScene/Scripts/ThemeWorkCertificateScene.h"
#include "Base/Scenes/ThemeWorkSelectScene/ThemeWorkSelectSceneData.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Screen.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/CanvasGroup.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scenes/TitleScene/TitleSceneTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WaitFrames.h"

namespace MyProject::TitleTest {

// Takes the place of the real select scene behind Back. It does no more here than pass on the
// record it was loaded with, which the last Back test then reads from the fixture's select.
class ThemeWorkSelectScene final : public StandIn<ThemeWorkSelectSceneData> {};

namespace {

constexpr const char* kTheme = "theme_moji_1";
constexpr const char* kBody = "Canvas/Certificate";
// Well past the whole sequence with its voice.
constexpr int kSequenceFrames = 60 * 60;

// Bases are built in the order they are listed, so holding the window in a first base makes it
// exist before the engine in TitleFixture and outlive it on the way down.
struct WindowFirst {
    WindowFirst(int width, int height) : window(DialogTest::HeadlessWindow(width, height)) {}
    std::unique_ptr<Platform::Window> window;
};

class CertificateTest : public WindowFirst, public TitleFixture {
protected:
    explicit CertificateTest(int width = 1920, int height = 1080) : WindowFirst(width, height) {
        RegisterFile("ThemeWorkCertificateScene");
        engine.Scenes().Register("ThemeWorkSelectScene", [this](Platform::Scene&) {
            Platform::Node::Create("ThemeWorkSelectScene")->AddComponent<ThemeWorkSelectScene>()->catcher = &select;
        });
        layer.SignIn();
        // This name is what the PlayerName check later expects on the certificate.
        layer.AddChild("はな");
    }
    // The virtual key is static and outlives the fixture, so it is released here in case a test
    // ends with it still held; otherwise the next test would start with Back pressed.
    ~CertificateTest() override { AndroidBackKey::IsPressedVirtual() = false; }

    // Gives null both when the scene's node is missing and when it is already queued for
    // destruction. The waits below rely on this: they test Scene() before they use it, and a scene
    // that has been left counts as gone.
    MyProject::ThemeWorkCertificateScene* Scene() const {
        Platform::Node* node = Platform::UITestInput::Find("ThemeWorkCertificateScene");
        return node && !node->IsDestroyQueued() ? node->GetComponent<MyProject::ThemeWorkCertificateScene>() : nullptr;
    }
    // The scene's own fallback for Back when the record carries none.
    void Open(bool canSkip, bool withBack = true) {
        auto record = std::make_shared<ThemeWorkCertificateSceneData>();
        record->ThemeWorkId = kTheme;
        record->CanSkip = canSkip;
        // 2026-03-04 12:00 UTC: the same calendar day in every time zone from UTC-11 to UTC+11.
        record->FinishedAt = std::chrono::system_clock::from_time_t(1772625600);
        // Without this the record's OnBack stays empty, which makes the scene choose where Back
        // leads.
        if (withBack) record->OnBack = [this] { ++backs; };
        SceneBaseLoader::Load(record);
        // Loading takes many frames, so this waits until the scene exists, has started and no
        // longer blocks taps. A tap sent any earlier could be lost and make a test about skip or
        // Back pass or fail for the wrong reason.
        ASSERT_TRUE(engine.RunUntil([&] { return Scene() && Scene()->IsStarted() && !TapBlocker::IsBlock(); }, TestSupport::kWorkerWaitFrames))
            << Errors();
    }
    void PressBackKey() {
        AndroidBackKey::IsPressedVirtual() = true;
        // The key is held for two frames, so a scene that read the held state instead of the press
        // would react twice. The release is seen on the caller's next Step.
        engine.Step(2);
        AndroidBackKey::IsPressedVirtual() = false;
    }
    std::string TextAt(const std::string& path) const {
        Platform::Node* node = Platform::UITestInput::Find(path);
        auto* text = node ? node->GetComponent<Platform::Text>() : nullptr;
        // A missing node or text gives a marker string, so the comparison fails with a readable
        // message instead of a crash.
        return text ? text->text() : std::string("<missing>");
    }
    float AlphaAt(const std::string& path) const {
        Platform::Node* node = Platform::UITestInput::Find(path);
        auto* group = node ? node->GetComponent<Platform::CanvasGroup>() : nullptr;
        // Opacity lies between 0 and 1, so -1 cannot be mistaken for a real value when the node or
        // its group is missing.
        return group ? group->alpha() : -1.0f;
    }
    void Shot(const std::string& name) {
        if (!window) return;
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / name).string());
    }

    // The certificate's width and height on the screen, in pixels.
    glm::vec2 BodyOnScreen() const {
        Platform::Node* body = Platform::UITestInput::Find(kBody);
        const Platform::Rect canvas = Platform::UITestInput::Find("Canvas")->Rect()->rect();
        // Canvas units become pixels by comparing widths: a canvas 1920 units wide on a 1440 pixel
        // screen gives 0.75 pixels per unit.
        const float pixelsPerUnit = static_cast<float>(Platform::Screen::width()) / canvas.width;
        // The rect's size leaves the node's own scale out, so it is multiplied in here. The
        // certificate sits directly under the canvas, so no other scale comes between them.
        return body->Rect()->rect().size() * glm::vec2(body->LocalScale()) * pixelsPerUnit;
    }

    int backs = 0;
    Catcher<ThemeWorkSelectSceneData> select;
};

// A 4:3 screen: taller than the layout, so the width is what limits the certificate.
class CertificateOnSquarerScreenTest : public CertificateTest {
protected:
    // The shared fixture sets the app's screen to 1920 x 1080; this window is narrower.
    CertificateOnSquarerScreenTest() : CertificateTest(1440, 1080) { Platform::Screen::SetSize(1440, 1080); }
};

TEST_F(CertificateTest, ItShowsTheThemeTheChildAndTheDayOfFinishing) {
    Open(true);
    // The expected name is read from the scene's own theme, so a change of text in the tables does
    // not break the test.
    EXPECT_EQ(TextAt(std::string(kBody) + "/ThemeWorkName"), Scene()->ThemeWork()->ThemeWorkName());
    EXPECT_EQ(TextAt(std::string(kBody) + "/PlayerName"), "はな");
    const std::string comment = TextAt(std::string(kBody) + "/Comment");
    // The comment's text is a template. A left-over {0} would mean the theme's name was not filled
    // in, and the next check makes sure that the right name was.
    EXPECT_EQ(comment.find("{0}"), std::string::npos) << comment;
    EXPECT_NE(comment.find(Scene()->ThemeWork()->ThemeWorkName()), std::string::npos) << comment;
    EXPECT_EQ(TextAt(std::string(kBody) + "/FinishedAt"), "2026ねん  3がつ  4にち");
    ASSERT_NE(Scene()->VoicePlayer(), nullptr);
    // Comparing whole vectors checks the order too: the theme's own voice has to stand between the
    // two common ones.
    EXPECT_EQ(Scene()->VoicePlayer()->FileNames(),
              (std::vector<std::string>{"common/065_common.ogg", Scene()->ThemeWork()->VoiceFilePath(), "common/066_common.ogg"}));
}

TEST_F(CertificateTest, SkipJumpsToTheEndAndOnlyBackLeaves) {
    Open(true);
    engine.Step(5);
    Platform::UITestInput::Tap("Canvas/BackButton");
    engine.Step(5);
    EXPECT_EQ(backs, 0) << "Back waits for the certificate to stand";
    // Guards the steps below: had the sequence already ended by itself, the skip would prove
    // nothing.
    ASSERT_FALSE(Scene()->IsCompleted());

    Platform::UITestInput::Tap("Canvas/SkipButton");
    // Thirty frames is far below the 3600 allowed for the full sequence, so passing shows that the
    // skip ended it.
    ASSERT_TRUE(engine.RunUntil([&] { return Scene() && Scene()->IsCompleted(); }, 30)) << "skip ends the sequence at once";
    EXPECT_FLOAT_EQ(AlphaAt(kBody), 1.0f);
    EXPECT_FLOAT_EQ(AlphaAt(std::string(kBody) + "/Stamp"), 1.0f) << "every element is in its end state";
    EXPECT_FLOAT_EQ(AlphaAt(std::string(kBody) + "/FinishedAt"), 1.0f);
    // Gives a delayed exit time to happen, so that the checks below would notice it.
    engine.Step(120);
    ASSERT_NE(Scene(), nullptr) << "skip never leaves the scene";
    EXPECT_EQ(backs, 0);
    EXPECT_TRUE(select.records.empty());

    // A second skip after the end does not leave either.
    Platform::UITestInput::Tap("Canvas/SkipButton");
    engine.Step(30);
    EXPECT_EQ(backs, 0);

    Platform::UITestInput::Tap("Canvas/BackButton");
    engine.Step(5);
    EXPECT_EQ(backs, 1);
    Platform::UITestInput::Tap("Canvas/BackButton");
    engine.Step(5);
    EXPECT_EQ(backs, 1) << "one Back, one way out";
}

TEST_F(CertificateTest, TheBackKeySkipsWhereAllowedButNeverLeavesEarly) {
    Open(true);
    engine.Step(5);
    PressBackKey();
    ASSERT_TRUE(engine.RunUntil([&] { return Scene() && Scene()->IsCompleted(); }, 30)) << "the key skips";
    engine.Step(60);
    // The key was down for two frames. The first ends the sequence, and the second must not count
    // as a new press that leaves.
    EXPECT_EQ(backs, 0) << "the same press does not also leave";
    PressBackKey();
    engine.Step(5);
    EXPECT_EQ(backs, 1);
}

TEST_F(CertificateTest, WithoutSkipTheSequenceRunsToItsEnd) {
    Open(false);
    engine.Step(5);
    // All three ways out are tried while the sequence runs: the skip button, the Back key and the
    // Back button. None may end it or call OnBack when CanSkip is false.
    Platform::UITestInput::Tap("Canvas/SkipButton");
    PressBackKey();
    Platform::UITestInput::Tap("Canvas/BackButton");
    engine.Step(30);
    EXPECT_FALSE(Scene()->IsCompleted()) << "neither skip nor the Back key cuts the first sight short";
    EXPECT_EQ(backs, 0);

    // The limit is only an upper bound; the wait ends on the frame the sequence completes.
    ASSERT_TRUE(engine.RunUntil([&] { return Scene()->IsCompleted(); }, kSequenceFrames));
    engine.Step(150);
    Shot("ThemeWorkCertificateScene.png");
    PressBackKey();
    engine.Step(5);
    EXPECT_EQ(backs, 1) << "once it stands the Back key leaves";
}

TEST_F(CertificateTest, BackWithoutABackActionReturnsToThemeWorkSelectAtThisTheme) {
    // The second argument leaves OnBack empty, so the scene has to build the record for the select
    // scene itself.
    Open(true, false);
    Platform::UITestInput::Tap("Canvas/SkipButton");
    ASSERT_TRUE(engine.RunUntil([&] { return Scene() && Scene()->IsCompleted(); }, 30));
    Platform::UITestInput::Tap("Canvas/BackButton");
    ASSERT_TRUE(engine.RunUntil([&] { return select.Last() != nullptr; }, TestSupport::kWorkerWaitFrames)) << Errors();
    EXPECT_FALSE(select.Last()->IsReset) << "the level tab stays";
    EXPECT_EQ(select.Last()->SelectedThemeWorkId, kTheme);
}

// The certificate scales evenly to fill the screen's limiting side and never spills past the screen.
TEST_F(CertificateTest, TheCertificateGrowsToFillAWideScreen) {
    Open(true);
    engine.Step(2);
    const Platform::Node* body = Platform::UITestInput::Find(kBody);
    // The smaller of the two ratios wins: 1080 / 1000 = 1.08 for the height against 1920 / 1680 =
    // 1.14 for the width. With 1.14 the area would be 1143 pixels high and spill over.
    EXPECT_NEAR(body->LocalScale().x, 1.08f, 1e-3) << "the layout's 1680 x 1000 area fills the 1080 pixels of height";
    EXPECT_FLOAT_EQ(body->LocalScale().y, body->LocalScale().x) << "proportions kept";
    const glm::vec2 size = BodyOnScreen();
    EXPECT_LE(size.x, 1920.0f);
    EXPECT_LE(size.y, 1080.0f);
    Platform::UITestInput::Tap("Canvas/SkipButton");
    engine.Step(30);
    Shot("ThemeWorkCertificateScene_1920x1080.png");
}

TEST_F(CertificateOnSquarerScreenTest, OnASquarerScreenTheWidthLimitsTheCertificate) {
    Open(true);
    engine.Step(2);
    const Platform::Node* body = Platform::UITestInput::Find(kBody);
    EXPECT_FLOAT_EQ(body->LocalScale().y, body->LocalScale().x);
    const glm::vec2 size = BodyOnScreen();
    // The certificate takes 1480 of the area's 1680 units, so its width is scaled up to that of
    // the area. Filling 1440 pixels means a certificate about 1234 pixels wide.
    EXPECT_NEAR(size.x / 1480.0f * 1680.0f, 1440.0f, 1.0f) << "the layout's area spans the screen's width";
    EXPECT_LE(size.y, 1080.0f);
    // The buttons keep to their corners, on the screen.
    for (const char* button : {"Canvas/BackButton", "Canvas/SkipButton"}) {
        const glm::vec2 at = Platform::UITestInput::ScreenPosition(Platform::UITestInput::Find(button));
        EXPECT_GT(at.x, 0.0f) << button;
        EXPECT_LT(at.x, 1440.0f) << button;
    }
    Platform::UITestInput::Tap("Canvas/SkipButton");
    engine.Step(30);
    EXPECT_TRUE(Scene()->IsCompleted()) << "skip is in reach";
    Shot("ThemeWorkCertificateScene_1440x1080.png");
}

}  // namespace

}  // namespace MyProject::TitleTest
