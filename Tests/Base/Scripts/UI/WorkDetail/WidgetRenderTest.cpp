// Draws the work detail dialog and the play-time panel headless; MYPROJECT_WIDGET_PNG_DIR=<folder>
// also keeps the pictures there (a temporary folder otherwise).
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/UI/Player/PlayTimePanel.h"
#include "Base/Scripts/UI/Work/WorkFileButton.h"
#include "Base/Scripts/UI/WorkDetail/WorkDetailDialog.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/CanvasScaler.h"
#include "Support/TempFolder.h"
#include "Tests/Base/Scripts/UI/Common/UITestCanvas.h"
#include "Tests/Platform/UI/UITestSupport.h"

namespace MyProject {
namespace {

// 380 seconds are 6.33 minutes, which the panel test expects to see as "7": a started minute
// counts as a whole one. The remainder lies below the 10-minute limit.
struct Child {
    bool IsTimeLimitOnceUnlimited() const { return false; }
    double LeftPlayTimeSeconds() const { return 380; }
    int TimeLimitOnceMinutes() const { return 10; }
};

// A work with progress and no thumbnail, so the dialog can be drawn without a thumbnail picture.
// Progress and ProgressAmount are separate constants and must be changed together: 4 of 10 is 0.4.
struct KazuWork {
    std::string WorkId() const { return "kazu_0012"; }
    int WorkLevel() const { return 2; }
    Platform::Color WorkTypeColor() const { return Platform::Color(0x75 / 255.0f, 0xD4 / 255.0f, 0xE5 / 255.0f, 1); }
    std::string WorkTypeName() const { return "かず"; }
    std::string WorkNameWithoutNewLine() const { return "10までの  かず"; }
    std::string WorkDetail() const { return "えを  みて、いくつ  あるか\nかぞえて  みよう。"; }
    int Progress() const { return 4; }
    float ProgressAmount() const { return 0.4f; }
    bool HasThumbnail() const { return false; }
    std::string ThumbnailSpriteResourcesPath() const { return {}; }
    float ThumbnailScale() const { return 1; }
};

// Renders real widgets into a small window and reads pixels back. It replaces the static resource
// roots while a test runs, so SetUp saves them and TearDown puts them back.
class WidgetRender : public UITest::UIRender {
protected:
    // Half the 1920 by 1080 reference resolution set below, so two canvas units make one pixel.
    // The pixel positions in the tests rest on this ratio and on the centre at (480, 270).
    glm::ivec2 WindowSize() const override { return {960, 540}; }
    void SetUp() override {
        UIRender::SetUp();
        // Must be read before SetRoot and AddSearchRoot change them, or TearDown would restore the
        // test's own folders.
        m_oldRoot = Platform::Resources::Root();
        m_oldSearchRoots = Platform::Resources::SearchRoots();
        Platform::Resources::SetRoot(Testing::RepoResources().string());
        // The widgets' pictures are rendered by the build, not kept under Resources/.
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        UITest::MakeEventSystem();
        canvas = UITest::MakeCanvas();
        auto* scaler = canvas->GetNode()->AddComponent<Platform::CanvasScaler>();
        scaler->SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1920, 1080});
        // getenv gives null when the variable is unset, and the pictures then go to the temporary
        // folder.
        const char* dir = std::getenv("MYPROJECT_WIDGET_PNG_DIR");
        outDir = dir ? std::filesystem::path(dir) : temp.Path();
    }
    void TearDown() override {
        // The root goes back first, then the saved search roots in their old order.
        Platform::Resources::SetRoot(m_oldRoot);
        for (const std::string& root : m_oldSearchRoots) Platform::Resources::AddSearchRoot(root);
        UIRender::TearDown();
    }
    // This name hides the free function inside the fixture, so the call below needs its Platform::
    // prefix.
    Platform::Node* Instantiate(const char* path) {
        return Platform::Instantiate(*Platform::Resources::Templates()->GetTemplate(path), canvas->GetNode());
    }
    // Runs 60 steps before taking the frame, so the widgets have time to reach their resting look.
    // A frame taken straight after Setup or Open could miss pictures.
    Platform::Image Settle() {
        for (int i = 0; i < 60; ++i) engine().Step();
        return Frame();
    }

    Platform::Canvas* canvas = nullptr;
    // A member, so the folder lasts as long as the fixture and the PNG can be written at any point
    // in a test.
    TestSupport::TempFolder temp{"myproject-widget-png"};
    std::filesystem::path outDir;
    std::string m_oldRoot;
    std::vector<std::string> m_oldSearchRoots;
};

TEST_F(WidgetRender, WorkDetailDialog) {
    Platform::Node* background = UITest::MakeRect("Background", canvas->GetNode(), 0, 0, 1920, 1080);
    background->AddComponent<Platform::UI::Image>()->SetColor(Platform::Color(0.99f, 0.93f, 0.8f, 1));
    background->Rect()->SetAnchorMax({1, 1});
    // Size delta is added to the area between the anchors, so zero makes the background follow
    // that area without any margin.
    background->Rect()->SetSizeDelta({0, 0});
    auto* dialog = Instantiate("UI/WorkDetail/WorkDetailDialog")->GetComponent<WorkDetailDialog>();
    // The work is a temporary that ends with this statement; the steps and the drawing that follow
    // run without it.
    dialog->Open(KazuWork());
    Platform::Image frame = Settle();
    // Written before the pixel checks, so the picture is there to look at when one of them fails.
    frame.WritePng((outDir / "work_detail_dialog.png").string());
    // Backdrop dims the screen at the corner; the window is white; the close button orange.
    const Platform::Color32 corner = frame.GetPixel(10, 10);
    // The background's red is 0.99, about 252 of 255, so a value below 160 can only come from
    // something dark drawn over it.
    EXPECT_LT(corner.r, 160) << "dimmed backdrop";
    EXPECT_TRUE(UITest::PixelIs(frame, 580, 200, UITest::kWhite, 10)) << "window panel";
    // Counted from the frame's centre: (780, 420), which is 600 and 300 canvas units away from it.
    // High red with low blue fits orange and rules out the white of the window.
    const Platform::Color32 close = frame.GetPixel(480 + 330 - 30, 270 + 180 - 30);
    EXPECT_GT(close.r, 200);
    EXPECT_LT(close.b, 120);
}

TEST_F(WidgetRender, PlayTimePanel) {
    Platform::Node* background = UITest::MakeRect("Background", canvas->GetNode(), 0, 0, 1920, 1080);
    background->AddComponent<Platform::UI::Image>()->SetColor(Platform::Color(0.6f, 0.85f, 0.95f, 1));
    background->Rect()->SetAnchorMax({1, 1});
    background->Rect()->SetSizeDelta({0, 0});
    Platform::Node* panelNode = Instantiate("UI/Player/PlayTimePanel");
    // Static, so it outlives the panel, which keeps running for 60 steps after Setup.
    static const Child child;
    panelNode->GetComponent<PlayTimePanel>()->Setup(child);
    Platform::Image frame = Settle();
    frame.WritePng((outDir / "play_time_panel.png").string());
    EXPECT_EQ(panelNode->Find("Base/Time")->GetComponent<Platform::Text>()->text(), "7");
    EXPECT_TRUE(UITest::PixelIs(frame, 480 - 80, 270 + 20, UITest::kWhite, 10)) << "panel face";
}

// An aggregate filled by position: type, progress, new flag, speaker flag. Reordering the fields
// would silently change the meaning of the rows in the test below.
struct GridWork {
    MyProject::WorkType type;
    int progress;
    bool isNew, isSpeaker;
    MyProject::WorkType WorkType() const { return type; }
    int WorkLevel() const { return 3; }
    bool IsCompleted() const { return progress == 10; }
    bool IsNew() const { return isNew; }
    bool IsUpdate() const { return false; }
    bool IsSpeaker() const { return isSpeaker; }
    bool HasThumbnail() const { return false; }
    std::string ThumbnailSpriteResourcesPath() const { return {}; }
    float ThumbnailScale() const { return 1; }
};

TEST_F(WidgetRender, WorkFileButtons) {
    // One card per state: new and not started, complete with a speaker, and in progress without
    // any badge.
    static const GridWork works[] = {{WorkType::MOJI, 0, true, false}, {WorkType::KAZU, 10, false, true}, {WorkType::CHIE, 4, false, false}};
    for (int i = 0; i < 3; ++i) {
        Platform::Node* card = Instantiate("UI/Work/WorkFileButton");
        // Gives x = -320, 0 and 320 canvas units, which are pixels 320, 480 and 640. The checks
        // below look at the middle card, i = 1.
        card->Rect()->SetAnchoredPosition({-320.0f + 320.0f * static_cast<float>(i), 0});
        card->GetComponent<WorkFileButton>()->Setup(works[i]);
    }
    Platform::Image frame = Settle();
    frame.WritePng((outDir / "work_file_buttons.png").string());
    // The middle card: its cream face, the rendered frame picture's border in the kazu colour, and
    // the frame's white window (the cream would show through if the picture were missing).
    EXPECT_TRUE(UITest::PixelIs(frame, 422, 270, UITest::Color32(0xFF, 0xF8, 0xEC, 255), 6)) << "the middle card's face";
    const Platform::Color32 border = frame.GetPixel(427, 270);
    // The kazu colour used by KazuWork has red 0x75 and blue 0xE5, 112 apart, so a margin of 60
    // leaves room for blending. The cream face has less blue than red and would fail.
    EXPECT_GT(border.b, border.r + 60) << "the kazu frame's border";
    EXPECT_TRUE(UITest::PixelIs(frame, 480, 270, UITest::kWhite, 6)) << "the frame's window";
}

}  // namespace
}  // namespace MyProject
