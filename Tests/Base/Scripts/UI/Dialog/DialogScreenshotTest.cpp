// Renders the shipped dialogs headless; MYPROJECT_DIALOG_SHOTS=<folder> keeps the pictures there
// (otherwise the test process's own data folder).
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include "Base/Scripts/UI/CloseDialog/CloseDialogInstance.h"
#include "Base/Scripts/UI/ErrorDialog/ErrorDialogInstance.h"
#include "Base/Scripts/UI/ParentalGate/Hard/HardParentalGateDialog.h"
#include "Base/Scripts/UI/ParentalGate/NormalParentalGateDialog.h"
#include "Base/Scripts/UI/ParentalGate/ParentalGateLock.h"
#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Scripts/UI/SealSelect/SealSelectDialog.h"
#include "Base/Scripts/UI/TitleSelectDialog/TitleSelectDialog.h"
#include "Base/Scripts/UI/YesNoDialog/YesNoDialogInstance.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/Image.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/SealSelect/SealDialogTestSupport.h"

namespace MyProject {
namespace {

using Platform::Node;

// Used both to paint the backdrop and to work out its expected dimmed colour, so the two stay in
// step when it changes.
const Platform::Color kScreenColor(0.55f, 0.8f, 0.95f, 1.0f);

// A headless 1280 x 720 window; the dialogs sit on a plain sky-blue screen.
class DialogScreenshotTest : public ::testing::Test {
protected:
    // The window comes before the engine. DialogScreen is told not to make its own engine, because
    // it would then also force the screen size to 1920 x 1080; the engine is made here instead,
    // and Build must follow it.
    void SetUp() override {
        Platform::WindowSettings settings;
        settings.headless = true;
        settings.width = 1280;
        settings.height = 720;
        try {
            window = Platform::Window::Create(settings);
        } catch (const std::exception& e) {
            // FAIL returns from SetUp with screen still null. GoogleTest then skips the test body
            // but still runs TearDown, where resetting the empty pointers does nothing.
            FAIL() << "No OpenGL ES context on SDL's offscreen driver: " << e.what();
        }
        screen = std::make_unique<DialogTest::DialogScreen>(false);
        screen->engine = std::make_unique<Platform::Engine>();
        screen->Build();
        DialogTest::AddBackdrop(screen->canvas, kScreenColor);
        folder = TestSupport::ShotFolder("MYPROJECT_DIALOG_SHOTS");
    }
    void TearDown() override {
        // The screen owns the engine, so it goes while the window and its graphics device still
        // exist.
        screen.reset();
        window.reset();
    }
    Platform::Image Shoot(const std::string& name) {
        // 25 frames outlast the dialogs' 0.2 s opening, which is 12 frames at 60 per second, so
        // the picture shows the settled state. The file name is the given name plus ".png", so
        // names must differ between shots or a later one overwrites an earlier one.
        screen->Step(25);
        auto image = window->Device().ReadBackBuffer();
        image.WritePng((folder / (name + ".png")).string());
        return image;
    }
    // Reads at a point given in reference units from the screen's centre (y up).
    static Platform::Color32 At(const Platform::Image& image, float x, float y) {
        // At 1280 pixels wide the scale is 2/3. The point (-900, -500) becomes x = 640 - 600 = 40
        // and y = 360 - 333.3, cut to 26. The y is not flipped, so row 0 is the bottom of the
        // picture.
        const float scale = image.width / 1920.0f;
        return image.GetPixel(static_cast<int>(image.width / 2 + x * scale), static_cast<int>(image.height / 2 + y * scale));
    }
    // Each colour channel must lie within the tolerance on its own; alpha is not compared.
    static bool Near(Platform::Color32 a, Platform::Color32 b, int tolerance = 10) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    // 127.5 is half of 255, so this is the colour seen through half-opaque black. The screen
    // colour (0.55, 0.8, 0.95) gives (70, 102, 121).
    static Platform::Color32 Dimmed(Platform::Color c) {
        return Platform::Color32(static_cast<uint8_t>(c.r * 127.5f), static_cast<uint8_t>(c.g * 127.5f), static_cast<uint8_t>(c.b * 127.5f), 255);
    }
    // Pixels that differ from the window's white face in a box: text ink.
    static int Ink(const Platform::Image& image, float x, float y, float w, float h) {
        // The box is given by its centre and full size in reference units. For (0, 70, 900, 200)
        // on a 1280-wide picture it spans x 340 to 940 and y 340 to about 473.
        const float scale = image.width / 1920.0f;
        int ink = 0;
        // Only red is tested, so a strongly red or orange pixel such as (255, 153, 56) does not
        // count as ink, while dark or blue ones do.
        for (int py = static_cast<int>(image.height / 2 + (y - h / 2) * scale); py < image.height / 2 + (y + h / 2) * scale; ++py)
            for (int px = static_cast<int>(image.width / 2 + (x - w / 2) * scale); px < image.width / 2 + (x + w / 2) * scale; ++px)
                if (image.GetPixel(px, py).r < 160) ++ink;
        return ink;
    }

    // Declared before the screen, so that even without TearDown the window would be destroyed
    // after it.
    std::unique_ptr<Platform::Window> window;
    std::unique_ptr<DialogTest::DialogScreen> screen;
    std::filesystem::path folder;
};

TEST_F(DialogScreenshotTest, CommonDialogsShowAPanelOverADimmedScreen) {
    struct Case {
        const char* path;
        const char* message;
        float buttonX, buttonY;  // a button's centre, reference units
    };
    for (const Case c : {Case{"UI/Dialog/CloseDialog", "データを ほぞんしました。", 0, -200},
                         Case{"UI/Dialog/ChildCloseDialog", "きょうは ここまで！\nまた あそぼうね", 0, -215},
                         Case{"UI/Dialog/YesNoDialog", "この こどもの データを\nけしても よろしいですか？", 230, -200}}) {
        SCOPED_TRACE(c.path);
        Node* node = screen->Instantiate(c.path);
        // The component found decides the case: a node without CloseDialogInstance is taken to be
        // the yes/no dialog. CompleteOpen skips the animation in both.
        if (auto* close = node->GetComponent<CloseDialogInstance>()) {
            close->MessageText()->SetText(c.message);
            close->Animation()->CompleteOpen();
        } else {
            auto* yesNo = node->GetComponent<YesNoDialogInstance>();
            yesNo->MessageText()->SetText(c.message);
            yesNo->Animation()->CompleteOpen();
        }
        const auto image = Shoot(std::filesystem::path(c.path).filename().string());
        // This point is near the lower-left corner, outside the window, so it shows the backdrop
        // dimmed by the dialog.
        EXPECT_TRUE(Near(At(image, -900, -500), Dimmed(kScreenColor)));
        EXPECT_GT(Ink(image, 0, 70, 900, 200), 300);
        // The wider tolerance of 30 demands a clearly coloured button, not just a slightly grey
        // white.
        EXPECT_FALSE(Near(At(image, c.buttonX, c.buttonY), Platform::Color32(255, 255, 255, 255), 30));
        // Removed at once, so the next dialog is not drawn over this one.
        Platform::DestroyImmediate(node);
    }
}

TEST_F(DialogScreenshotTest, ErrorDialogShowsItsRichMessage) {
    // Created without a parent, while the other dialogs go under the screen's dialog parent.
    Node* node = Platform::Instantiate(*DialogTest::DialogScreen::Template("UI/Dialog/ErrorDialog"));
    auto* dialog = node->GetComponent<ErrorDialogInstance>();
    dialog->MessageText()->SetText(
        "問題が発生しました。\nタイトルに戻ります。\n<size=0%> </size>\nこの問題が何度も発生する場合は\nアプリを再起動するかお問い合わせください。");
    dialog->Animation()->CompleteOpen();
    const auto image = Shoot("ErrorDialog");
    EXPECT_TRUE(Near(At(image, -900, -500), Dimmed(kScreenColor)));
    EXPECT_GT(Ink(image, 0, 90, 1000, 400), 600);
}

TEST_F(DialogScreenshotTest, GatesShowTheirQuestionAndAnswers) {
    auto* normal = screen->Instantiate("UI/ParentalGate/NormalParentalGateDialog")->GetComponent<NormalParentalGateDialog>();
    auto normalRun = normal->OpenAsync();
    screen->Step(25);
    // Set after the opening has run, so that the picture shows a gauge that is partly filled.
    normal->Gauge()->SetFillAmount(0.6f);
    auto image = Shoot("NormalParentalGateDialog");
    EXPECT_GT(Ink(image, 0, 200, 1100, 100), 300);
    EXPECT_FALSE(Near(At(image, -420, -180), Platform::Color32(224, 227, 237, 255)));  // filled part of the gauge
    // A tap beside the window ends the run; waiting for the task gets this gate out of the way
    // before the next one is opened.
    screen->TapBackdrop();
    screen->StepUntilDone(normalRun);

    auto* hard = screen->Instantiate("UI/ParentalGate/HardParentalGateDialog")->GetComponent<HardParentalGateDialog>();
    auto hardRun = hard->OpenAsync();
    image = Shoot("HardParentalGateDialog");
    EXPECT_GT(Ink(image, -300, 200, 500, 120), 300);
    EXPECT_FALSE(Near(At(image, -460, -48), Platform::Color32(255, 255, 255, 255), 30));  // the first digit key
}

TEST_F(DialogScreenshotTest, ShutGatesShowTheWaitInsteadOfTheirQuestion) {
    // Must come before the gates open. This one failure shuts both of them, so it is not repeated
    // for the second gate.
    ParentalGateLock::Fail();
    auto* normal = screen->Instantiate("UI/ParentalGate/NormalParentalGateDialog")->GetComponent<NormalParentalGateDialog>();
    auto normalRun = normal->OpenAsync();
    auto image = Shoot("NormalParentalGateDialogWait");
    EXPECT_GT(Ink(image, 0, 40, 1100, 300), 600);  // the two lines of the message
    // Same sample points as in the test of the open gates, where they must not match the gauge's
    // grey or the white face. White here therefore means that the gauge or key is gone.
    EXPECT_TRUE(Near(At(image, -420, -180), Platform::Color32(255, 255, 255, 255)));  // no gauge
    EXPECT_TRUE(Near(At(image, -400, 10), Platform::Color32(255, 255, 255, 255)));  // no answer button
    screen->TapBackdrop();
    screen->StepUntilDone(normalRun);

    auto* hard = screen->Instantiate("UI/ParentalGate/HardParentalGateDialog")->GetComponent<HardParentalGateDialog>();
    auto hardRun = hard->OpenAsync();
    image = Shoot("HardParentalGateDialogWait");
    EXPECT_GT(Ink(image, 0, 40, 1100, 300), 600);
    EXPECT_TRUE(Near(At(image, -460, -48), Platform::Color32(255, 255, 255, 255)));  // no digit key
    screen->TapBackdrop();
    screen->StepUntilDone(hardRun);
}

TEST_F(DialogScreenshotTest, TitleSelectDialogListsTheTitlesWithTheChoiceMarked) {
    auto* dialog = screen->Instantiate("UI/TitleSelectDialog/TitleSelectDialog")->GetComponent<TitleSelectDialog>();
    auto task = dialog->OpenAsync("はなこ", nullptr);
    screen->Step(20);
    // Index 3 is the fourth row. The tap has to wait for the 20 frames above, because taps are
    // dropped while the dialog opens.
    screen->Tap(dialog->Buttons()->Elements()->at(3)->GetNode());
    const auto image = Shoot("TitleSelectDialog");
    EXPECT_GT(Ink(image, 0, 370, 800, 70), 200);
    // The fourth row wears the chosen look; the first does not.
    EXPECT_TRUE(Near(At(image, -250, -158), Platform::Color32(255, 153, 56, 255), 12));
    // The two sample heights, 238 and -158, are 396 units apart, which is 132 for each of the
    // three steps from the first row to the fourth. Both need new values if the row spacing
    // changes.
    EXPECT_FALSE(Near(At(image, -250, 238), Platform::Color32(255, 153, 56, 255), 12));
}

// Seal pictures come from the picture build; without them the seals are blank, the layout still shows.
TEST_F(DialogScreenshotTest, SealSelectDialogShowsPositionsAndSeals) {
    DialogTest::OpenSealDialog seal(*screen);
    const auto image = Shoot("SealSelectDialog");
    // Only the text at the top is checked, so the test passes with or without the seal pictures.
    EXPECT_GT(Ink(image, 0, 350, 900, 70), 200);
}

}  // namespace
}  // namespace MyProject
