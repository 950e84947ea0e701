// The walk-through scene played through its scene file.
#include <gtest/gtest.h>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <nlohmann/json.hpp>
#include "Base/Scenes/Parent/WalkThroughScene/Scripts/WalkThroughScene.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/UI/Navigation/Dot.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/HeardVoice.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Base/Scenes/Parent/AppSceneTestSupport.h"

namespace MyProject {
namespace {

using AppSceneTest::App;

// A fixture that signs an account in with one child, loads the walk-through scene into the app and
// keeps its component in `scene` for the tests to question. Input goes in through taps on node
// paths or key presses, and results are read from the nodes' visibility and from the component. A
// test has to load the scene, through Open or by hand, before it uses `scene`, which starts as
// null.
class WalkThroughSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.layer->SignIn();
        app.layer->AddChild("はな");
    }
    // Returns void because GoogleTest's ASSERT macros need a void function, so the component comes
    // back through `scene`.
    void Open(std::shared_ptr<WalkThroughSceneData> data) {
        WalkThroughScene::Load(std::move(data));
        ASSERT_TRUE(app.StepUntil([&] { return app.Find("WalkThroughScene") != nullptr; }));
        // The node can be found before the scene is ready for input, so more steps run before a
        // test touches it.
        app.Step(40);
        scene = app.Find("WalkThroughScene")->GetComponent<WalkThroughScene>();
    }
    // The dots that are lit, as a string of 0 and 1 in page order.
    std::string LitDots() const {
        std::string lit;
        Platform::Node* dots = app.Find("Canvas/Dots");
        for (int i = 0; i < dots->ChildCount(); ++i) {
            Platform::Node* dot = dots->GetChild(i);
            // Inactive dots are left out, so the string's length is the number of dots in use.
            // With four active dots and the first lit the result is "1000", and a fifth active dot
            // would fail that comparison.
            if (!dot->ActiveSelf()) continue;
            lit += dot->GetChild(1)->GetComponent<Platform::UI::Image>()->Enabled() ? '1' : '0';
        }
        return lit;
    }
    bool PageShown(int page) const { return app.Shown("Canvas/Pages/Page" + std::to_string(page)); }

    App app;
    WalkThroughScene* scene = nullptr;
};

TEST_F(WalkThroughSceneTest, PagesForwardAndBackWithOneDotPerPageAndNoRegisterButton) {
    Open(std::make_shared<WalkThroughSceneData>());
    ASSERT_EQ(scene->Count(), 4);
    EXPECT_EQ(LitDots(), "1000");
    EXPECT_FALSE(app.Shown("Canvas/PrevButton")) << "no previous page on the first";
    EXPECT_TRUE(PageShown(0));
    // The picture may be enabled some steps after its page is shown, so this polls instead of
    // checking once.
    EXPECT_TRUE(app.StepUntil([&] { return app.Find("Canvas/Pages/Page0")->GetComponent<Platform::UI::Image>()->Enabled(); }))
        << "the page's picture loads";

    // Two taps by two different buttons take the index from 0 to 2, which is why the third dot is
    // the lit one in "0010".
    app.Tap("Canvas/NextButton");
    app.Tap("Canvas/ScreenButton");  // the page itself turns it too
    EXPECT_EQ(scene->SelectedIndex(), 2);
    EXPECT_EQ(LitDots(), "0010");
    EXPECT_TRUE(PageShown(2));
    EXPECT_FALSE(PageShown(0));
    EXPECT_TRUE(app.Shown("Canvas/PrevButton"));

    // Index 3 is Count() - 1, the last page, so both ways of going forward must disappear.
    app.Tap("Canvas/NextButton");
    EXPECT_EQ(scene->SelectedIndex(), 3);
    EXPECT_FALSE(app.Shown("Canvas/NextButton")) << "on the last page only Back and previous remain";
    EXPECT_FALSE(app.Shown("Canvas/ScreenButton"));
    EXPECT_TRUE(app.Shown("Canvas/PrevButton"));
    // Compared with null instead of asked through Shown, so a register button that is merely
    // hidden would still fail.
    EXPECT_EQ(app.Find("Canvas/RegisterButton"), nullptr);
    app.Step(20);
    auto image = app.window->Device().ReadBackBuffer();
    image.WritePng((TestSupport::ShotFolder("MYPROJECT_SETUP_SHOTS") / "walk-through-scene.png").string());

    app.Tap("Canvas/PrevButton");
    EXPECT_EQ(scene->SelectedIndex(), 2);
    EXPECT_EQ(LitDots(), "0010");
}

TEST_F(WalkThroughSceneTest, EveryPageTurnStartsThatPagesVoice) {
    Open(std::make_shared<WalkThroughSceneData>());
    EXPECT_TRUE(app.StepUntil([&] { return scene->IsVoicePlaying(); })) << "the first page speaks";
    // Starts at 1 because the first page's voice was checked above without a tap; four pages make
    // three taps.
    for (int page = 1; page < scene->Count(); ++page) {
        app.Tap("Canvas/NextButton");
        EXPECT_TRUE(app.StepUntil([&] { return scene->IsVoicePlaying(); })) << "page " << page;
    }
}

// A page's caption says what its voice says (and so names nothing the page does not show), in the
// walk-through scene and in both walk-throughs of the setup.
TEST_F(WalkThroughSceneTest, EveryPagesCaptionSaysWhatItsVoiceSays) {
    // Captions and voices may differ in spacing and punctuation, so both sides are stripped before
    // they are compared: "はい、どうぞ。" becomes "はいどうぞ". Marks outside this list, such as a question
    // mark, still have to match.
    auto bare = [](std::string text) {
        for (const char* mark : {" ", "\u3000", "、", "。", "！"}) text = MasterText::ReplaceAll(text, mark, "");
        return text;
    };
    int pages = 0;
    for (const char* file : {"WalkThroughScene", "SetupScene"}) {
        std::ifstream in(MasterTest::RepoDir() / "Resources" / "Scenes" / (std::string(file) + ".scene.json"));
        // The last two arguments let the parser throw on bad input and skip comments in the file.
        // A missing or broken scene file therefore fails the test by exception.
        const nlohmann::json scene = nlohmann::json::parse(in, nullptr, true, true);
        // The walk-through component names its page pictures by path; each picture's Caption child speaks for it.
        std::map<std::string, std::string> captions;
        // One entry per walk-through component: its picture paths and its voice file names,
        // matched by index.
        std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> walkThroughs;
        // Held in a std::function because the lambda calls itself by name. `path` is the node's
        // full path from its root, in the form the components use to name their pictures.
        std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node, const std::string& path) {
            for (const auto& c : node.value("components", nlohmann::json::array())) {
                // The caption is stored under its parent's path, so text found at "A/B/Caption" is
                // filed as "A/B", the key that the picture's own path will look up.
                if (c["type"] == "Text" && node["name"] == "Caption") captions[path.substr(0, path.rfind('/'))] = c["m_text"];
                if (c["type"] == "WalkThroughPanel" || c["type"] == "WalkThroughScene") {
                    std::vector<std::string> images;
                    for (const auto& image : c["m_images"]) images.push_back(image["node"]);
                    walkThroughs.emplace_back(images, c["m_voiceFileNames"].get<std::vector<std::string>>());
                }
            }
            for (const auto& child : node.value("children", nlohmann::json::array()))
                walk(child, path.empty() ? child["name"].get<std::string>() : path + "/" + child["name"].get<std::string>());
        };
        // The whole tree is walked before anything is compared, since a walk-through component can
        // be reached before the captions below it.
        for (const auto& root : scene["roots"]) walk(root, root["name"].get<std::string>());
        // Without this a file in which no walk-through was found would pass, as the loop below
        // would have nothing to check.
        ASSERT_FALSE(walkThroughs.empty()) << file;
        for (const auto& [images, voices] : walkThroughs) {
            // Needed before the loop, which uses one index for both lists.
            ASSERT_EQ(images.size(), voices.size()) << file;
            for (size_t i = 0; i < images.size(); ++i) {
                // Checked first because operator[] on the map would quietly insert an empty
                // caption for an unknown path.
                ASSERT_TRUE(captions.count(images[i])) << file << " " << images[i];
                EXPECT_EQ(bare(captions[images[i]]), bare(TestSupport::HeardVoice(voices[i]))) << file << " " << images[i];
                ++pages;
            }
        }
    }
    // The total over both files catches a page dropped from pictures and voices alike, which the
    // size comparison cannot see.
    EXPECT_EQ(pages, 9);
}

TEST_F(WalkThroughSceneTest, BackRunsTheRecordsActionElseOpensTheParentArea) {
    int backs = 0;
    // Opened as the parent area opens it, through the fade: Back is not taken before the fade-in has ended.
    WalkThroughScene::LoadWithFade(std::make_shared<WalkThroughSceneData>([&] { ++backs; }));
    // Open is not used here, since its forty extra steps would use up the fade that this test
    // needs to catch in progress.
    ASSERT_TRUE(app.StepUntil([&] { return app.Find("WalkThroughScene") != nullptr; }));
    app.Step(3);
    scene = app.Find("WalkThroughScene")->GetComponent<WalkThroughScene>();
    // Pressed three steps after the scene appears, while the fade-in still runs, so the count has
    // to stay at 0.
    Platform::UITestInput::PressKey(Platform::KeyCode::Escape);
    app.Step(2);
    EXPECT_EQ(backs, 0);
    // Long enough for the fade-in to end; the same key must now run the action exactly once.
    app.Step(90);
    Platform::UITestInput::PressKey(Platform::KeyCode::Escape);
    app.Step(2);
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(scene->IsVoicePlaying()) << "Back stops the page's voice";
    EXPECT_TRUE(app.parentalRecords.empty()) << "the action and nothing else";

    // The second case loads the scene with a record that carries no action, so Back has to fall
    // through to the parent area.
    Open(std::make_shared<WalkThroughSceneData>());
    app.Tap("Canvas/BackButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.parentalRecords.empty(); }));
    // An empty callback and null user data show that the parent area was opened with nothing
    // handed over from this scene.
    EXPECT_FALSE(app.parentalRecords.back()->OnBack);
    EXPECT_EQ(app.parentalRecords.back()->UserData, nullptr) << "the parent area with its default record";
}

}  // namespace
}  // namespace MyProject
