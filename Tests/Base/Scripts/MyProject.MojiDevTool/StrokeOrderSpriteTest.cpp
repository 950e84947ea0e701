/*
 * Checks how a character is turned into the path of its stroke-order picture and how a picture
 * node behaves once given a character. The first two tests query the loader's static table and
 * compare it with the picture manifest in both directions. The fixture tests pack a few pictures
 * into a bundle in SetUp, build a node from a JSON template, run SetupAsync to its end and only
 * then read the node's scale, place and active state. A character without a name and a name
 * without a picture are told apart: the first hides the node, the second fails the task.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "Base/Scripts/MyProject.MojiDevTool/StrokeOrder/StrokeOrderSpriteLoader.h"
#include "Base/Scripts/MyProject.MojiDevTool/StrokeOrder/StrokeOrderSpriteRenderer.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Base/Scripts/MyProject.MojiDevTool/HandwritingBundleFixture.h"

namespace {

using MyProject::StrokeOrderSpriteLoader;
using MyProject::StrokeOrderSpriteRenderer;
namespace fs = std::filesystem;

TEST(StrokeOrderSpriteLoader, NamesKanaByRomanisationDigitsAndKanjiByNumber) {
    // The size covers the whole table, so an entry added or dropped shows up here even when none
    // of the samples below touches it.
    EXPECT_EQ(StrokeOrderSpriteLoader::Table().size(), 232u);
    struct Case {
        const char* character;
        const char* name;
    };
    // ぢ and ヅ expect di and du, not the ji and zu of Hepburn spelling, which じ and ズ share and
    // which would therefore make two characters point at one name.
    for (const Case& c : {Case{"あ", "hiragana/a"}, Case{"を", "hiragana/wo"}, Case{"ん", "hiragana/n"}, Case{"ぢ", "hiragana/di"}, Case{"ぽ", "hiragana/po"},
                          Case{"ア", "katakana/a"}, Case{"ヅ", "katakana/du"}, Case{"ポ", "katakana/po"}, Case{"0", "number/0"}, Case{"7", "number/7"},
                          Case{"一", "kanji/1"}, Case{"十", "kanji/10"}, Case{"青", "kanji/68"}, Case{"村", "kanji/80"}})
        EXPECT_EQ(StrokeOrderSpriteLoader::FindName(c.character), std::optional<std::string>(c.name)) << c.character;
    // A lookup matches its text whole: "10" finds nothing although "0" has an entry. Failure is an
    // empty optional, not an empty name.
    for (const char* none : {"ゃ", "ゔ", "ー", "10", "", " ", "犬犬"}) EXPECT_FALSE(StrokeOrderSpriteLoader::FindName(none).has_value()) << none;
    EXPECT_EQ(StrokeOrderSpriteLoader::FindSpritePath("7"), std::optional<std::string>("Sprites/stroke_order/number/7.png"));
}

TEST(StrokeOrderSpriteLoader, EveryPictureItNamesIsInThePictureManifest) {
    std::ifstream in(AssetLoaderTest::RepoDir() / "Resources" / "Pictures" / "manifest.json");
    const nlohmann::json manifest = nlohmann::json::parse(in);
    std::set<std::string> drawn;
    // Manifest paths carry no ending, so ".png" is appended to make them comparable with what
    // FindSpritePath returns.
    for (const auto& p : manifest.at("pictures"))
        if (p.value("shape", "") == "strokeOrder") drawn.insert(p.at("path").get<std::string>() + ".png");
    for (const auto& [character, name] : StrokeOrderSpriteLoader::Table()) {
        (void)name;
        EXPECT_TRUE(drawn.count(*StrokeOrderSpriteLoader::FindSpritePath(character))) << character;
    }
    // The loop shows that the table's pictures are in the manifest; equal sizes close the other
    // direction, so a drawn picture that no character uses fails here. This holds as long as no
    // two characters share a path.
    EXPECT_EQ(drawn.size(), StrokeOrderSpriteLoader::Table().size());
}

// A bundle with a few stand-in pictures at the stroke-order paths, and the picture node from a template
// (its scale 1, its place (0.5, 0.25, 2)).
class StrokeOrderRendererTest : public HandwritingTest::BundleFixture {
protected:
    void SetUp() override {
        // One image serves all three paths, since the tests look at whether a sprite is there and
        // how the node is scaled, not at what is drawn. hiragana/a is not packed, and the
        // missing-picture test depends on that.
        const fs::path apple = AssetLoaderTest::FixtureDir() / "Bundles" / "sprites" / "Sprite" / "apple.png";
        for (const char* name : {"number/7", "hiragana/ga", "hiragana/ka"}) {
            const fs::path to = dir / "pictures" / "Sprites" / "stroke_order" / (std::string(name) + ".png");
            // copy_file does not create folders, so the parent has to exist first.
            fs::create_directories(to.parent_path());
            fs::copy_file(apple, to);
        }
        Pack({{"stroke_order", dir / "pictures", ""}});
    }
    // The flag is spliced into the template as a JSON literal, so it is already set when the
    // component is enabled and applies its scale. Each call makes a separate node.
    StrokeOrderSpriteRenderer* Make(bool autoScaling) {
        auto t = Platform::Template::Parse(std::string(R"({"name": "Picture", "position": [0.5, 0.25, 2], "components": [{"type": "SpriteRenderer"},
            {"type": "StrokeOrderSpriteRenderer", "m_isAutoScaling": )") + (autoScaling ? "true" : "false") + "}]}", "picture");
        return Platform::Instantiate(*t, ownerNode)->GetComponent<StrokeOrderSpriteRenderer>();
    }
    void Setup(StrokeOrderSpriteRenderer* picture, const std::string& character) {
        auto task = picture->SetupAsync(character);
        // An ASSERT inside a helper leaves only the helper, not the calling test. GetResult then
        // rethrows what a faulted setup stored, so such a failure still ends the test.
        ASSERT_TRUE(Finish(task)) << character;
        task.GetResult();
    }
};

TEST_F(StrokeOrderRendererTest, ANumberShowsItsPictureAndACharacterWithoutOneHidesTheNode) {
    StrokeOrderSpriteRenderer* picture = Make(true);
    Platform::Node* node = picture->GetNode();
    EXPECT_FLOAT_EQ(node->LocalScale().x, StrokeOrderSpriteRenderer::kScale) << "auto scaling on enable";
    auto seven = picture->SetupAsync(7);
    ASSERT_TRUE(Finish(seven));
    seven.GetResult();
    EXPECT_TRUE(picture->IsVisible());
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_TRUE(picture->SpriteRenderer()->sprite());
    EXPECT_EQ(node->LocalPosition(), glm::vec3(0.5f, 0.25f, 2.0f)) << "no offset row: the template's place";

    // ゃ has no table entry, so there is nothing to load: the setup succeeds and switches the node
    // off.
    Setup(picture, "ゃ");
    EXPECT_FALSE(picture->IsVisible());
    EXPECT_FALSE(node->ActiveSelf());
}

TEST_F(StrokeOrderRendererTest, WithoutAutoScalingOnlyKanaWithAVoicingMarkShrink) {
    StrokeOrderSpriteRenderer* ka = Make(false);
    Setup(ka, "か");
    EXPECT_FLOAT_EQ(ka->GetNode()->LocalScale().x, 1.0f);
    StrokeOrderSpriteRenderer* ga = Make(false);
    Setup(ga, "が");
    EXPECT_FLOAT_EQ(ga->GetNode()->LocalScale().x, StrokeOrderSpriteRenderer::kScale);
    EXPECT_FLOAT_EQ(ga->GetNode()->LocalScale().y, StrokeOrderSpriteRenderer::kScale);
    // The shrink is flat: x and y take kScale while z keeps the template's 1.
    EXPECT_FLOAT_EQ(ga->GetNode()->LocalScale().z, 1.0f);
}

TEST_F(StrokeOrderRendererTest, APictureMissingFromTheBundlesFailsTheSetup) {
    StrokeOrderSpriteRenderer* picture = Make(true);
    // あ has a name and so a path, but its picture was not packed. The error is kept in the task
    // and comes out at GetResult, not at the SetupAsync call.
    auto task = picture->SetupAsync(std::string("あ"));
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(task.Status(), Platform::TaskStatus::Faulted);
    EXPECT_ANY_THROW(task.GetResult());
}

}  // namespace
