// The fill-the-name core on the shipped template and a fake host, with the pictures and reference
// patterns of the bundles the build packs: the blanked name, the samples, the title by the kind of the
// character, and the answer flow written through the event system.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/Const/AppSettings.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkHeaderTitleText.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterTestHost.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/1.Moji/DrawCharacter/DrawCharacterFillCore/Scripts/DrawCharacterFillCoreController.h"

namespace MyProject {
namespace {

using DrawCharacterTest::Host;

// An empty component, needed because the bundle manager's initialization is given a component as
// its owner.
struct Owner final : Platform::Component {};

// しまうま: ま is its second and its fourth character.
constexpr const char* kZebra = "29";

// Builds the whole scene in the constructor, so a test starts with an instantiated task and calls
// Setup, then Write, then steps the engine until the canvas or the host shows the result. The host
// records titles and answers, which is where the tests read the outcome.
class DrawCharacterFillCoreTest : public ::testing::Test {
protected:
    DrawCharacterFillCoreTest() {
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        // The settings are global to the program, so the destructor resets them before the next
        // test.
        AppSettings::Load(R"({"strokeData": {"host": ""}})");  // no upload
        // The bundles beside the test program, as the app reads them.
        AssetLoaderHooks::Install();
        AssetBundleSetting::SetIsUseAssetPack(false);
        Platform::Node* eye = Platform::Node::Create("WorkCamera");
        eye->SetLocalPosition({0, 0, -10});
        camera = eye->AddComponent<Platform::Camera>();
        host = std::make_unique<Host>(camera);
        owner = Platform::Node::Create("Owner")->AddComponent<Owner>();
        auto init = AssetBundleManager::InitializeAsync(owner);
        // EXPECT is used because gtest's fatal assertions return from the function and cannot
        // stand in a constructor.
        EXPECT_TRUE(Finish(init));
        init.GetResult();
        library = Platform::TemplateLibrary::FromFolder((WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources").string());
        root = Platform::Node::Create("Task");
        task = Platform::Instantiate(*library->GetTemplate("Work/Common/DrawCharacterFillCore/DrawCharacterFillCore"), root);
        core = task->GetComponent<DrawCharacterFillCoreController>();
        // Gives the new task one frame before a test sets it up.
        engine.Step();
    }
    // The task goes before the host its voice player stops.
    ~DrawCharacterFillCoreTest() override {
        // Runs in the destructor body, while every member, the host included, is still alive.
        Platform::DestroyImmediate(root);
        AppSettings::Reset();
    }

    // A template, since the tasks awaited here need not share a result type. It returns false when
    // the limit is reached, so callers check it.
    template <class T>
    bool Finish(const Platform::Task<T>& t) {
        // Bundle assets arrive on later frames.
        return engine.RunUntil([&] { return t.IsCompleted(); }, 1'000'000);
    }
    // May be called again on the same core, as the first test does. Setup data is held in a member
    // and not a local, so it stays alive while the test goes on to write and wait for the answer.
    void Setup(const std::string& character, std::vector<std::string> samples, const char* pictureId = kZebra) {
        setupData = std::make_unique<WorkMixPatternSetupData>(host.get(), WorkId("W_FILL_TEST"), MissionNumber(1), 1, 1, false, true);
        auto setup = core->SetupAsync(*setupData, character, std::move(samples), CommonSpriteMasterTable::FindByCommonSpriteId(pictureId));
        // A failed fatal assertion leaves only this helper; the calling test carries on.
        ASSERT_TRUE(Finish(setup)) << character;
        setup.GetResult();
    }
    // The reference strokes of the character on the sheet through the input events, then complete (no
    // event system here to take a tap).
    void Write(const std::string& character) {
        // The strokes are placed by the sheet under root, so Setup has to come first. An empty
        // list would make the completion below test nothing.
        const auto strokes = DrawCharacterWorks::StrokesOnSheet(root, character);
        ASSERT_FALSE(strokes.empty()) << character;
        WorkPlayerSupport::DrawStrokes(engine, strokes);
        ASSERT_TRUE(task->Find("DrawCharacter/Root/CompleteButton")->GetComponent<ButtonEvent>()->Click());
    }
    // Dereferences without a check: the path must exist in the template and carry a text mesh.
    const Platform::TextMesh& Text(const char* path) { return *task->Find(path)->GetComponent<Platform::TextMesh>(); }
    DrawCharacterComponent& Canvas() { return *core->m_drawCharacterComponent.Get(); }

    // Declared first, so the engine exists before the constructor body creates nodes and is
    // destroyed after all the other members.
    Platform::Engine engine;
    // The shipped tables are in place before the constructor body runs, and Setup looks its
    // picture up in them.
    MasterTest::RootScope tables{MasterTest::ShippedRoot()};
    Platform::Camera* camera = nullptr;
    // Stands before setupData, which holds a raw pointer to the host and is therefore destroyed
    // first.
    std::unique_ptr<Host> host;
    Owner* owner = nullptr;
    std::shared_ptr<Platform::TemplateLibrary> library;
    Platform::Node* root = nullptr;
    Platform::Node* task = nullptr;
    DrawCharacterFillCoreController* core = nullptr;
    std::unique_ptr<WorkMixPatternSetupData> setupData;
};

TEST_F(DrawCharacterFillCoreTest, TheFirstOccurrenceIsBlankedAndTheTitleFollowsTheKindOfTheCharacter) {
    // One picture for both: the kind of the character alone picks the name's form and the title.
    struct Case { const char* character; const char* before; const char* after; const char* name; const char* title; const char* voice; };
    // In しまうま the first ま is blanked, leaving し, the circle and うま; the later ま stays readable.
    // The katakana case gives シ, the circle and ウマ from the same picture.
    for (const Case c : {Case{"ま", "し", "うま", "しまうま", "○ に  <style=em>はいる</style>  ひらがなを  かいてね", "work_header/223_work_header.ogg"},
                         Case{"マ", "シ", "ウマ", "シマウマ", "○ に  <style=em>はいる</style>  カタカナを  かいてね", "work_header/222_work_header.ogg"}}) {
        // The second case sets up the same core again, so texts, title and active states must all
        // be replaced and not added to.
        Setup(c.character, {"む", c.character, "み"});
        EXPECT_EQ(Text("Name/DefaultName").text(), c.before + ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, "○") + c.after);
        EXPECT_TRUE(task->Find("Name/DefaultName")->ActiveSelf()) << c.character;
        // The full name is already filled in during setup but stays inactive, ready to take the
        // place of the blanked one.
        EXPECT_EQ(Text("Name/CorrectName").text(), c.name);
        EXPECT_FALSE(task->Find("Name/CorrectName")->ActiveSelf()) << c.character;
        // The index counts characters from zero, not bytes: し takes three bytes in UTF-8, so a
        // byte offset would be 3.
        EXPECT_EQ(core->FillIndex(), 1) << c.character;
        EXPECT_EQ(Text("Samples/Text").text(), std::string("む") + c.character + "み");
        EXPECT_EQ(host->title.text, c.title);
        EXPECT_EQ(host->title.voiceFileNames, std::vector<std::string>{c.voice});
        EXPECT_TRUE(task->Find("Picture")->GetComponent<Platform::SpriteRenderer>()->sprite()) << "the picture is shown";
        // Three samples with one pattern each would give exactly 3, so more than that is expected.
        EXPECT_GT(Canvas().PatternCount(), 3u) << "every sample competes";
    }
}

TEST_F(DrawCharacterFillCoreTest, ANameWithoutTheCharacterStaysWhole) {
    // Starts at 0 so that the -1 below proves BlankName wrote it.
    int index = 0;
    EXPECT_EQ(DrawCharacterFillCoreController::BlankName("いぬ", "あ", &index), "いぬ");
    EXPECT_EQ(index, -1);
}

// Plays one task through a miss and a hit. The steps build on each other: the second character is
// written on the canvas that the first one left in retry.
TEST_F(DrawCharacterFillCoreTest, AnotherSampleIsAWrongCharacterAndTheAskedOneFillsTheNameBeforeTheAnswer) {
    Setup("ま", {"ま", "み", "む"});
    Write("み");
    // Both conditions matter: the retry flag alone could be set while taps are still blocked, and
    // the next completion needs them free.
    ASSERT_TRUE(engine.RunUntil([&] { return Canvas().IsRetry() && !TapBlocker::IsBlock(); }, 2000)) << "one more try over the model";
    EXPECT_TRUE(host->answers.empty());
    EXPECT_TRUE(task->Find("Name/DefaultName")->ActiveSelf()) << "the blank stays";

    Write("ま");
    // Stops as soon as the full name appears, which lets the check below catch the moment between
    // the filled name and the answer.
    ASSERT_TRUE(engine.RunUntil([&] { return task->Find("Name/CorrectName")->ActiveSelf(); }, 600)) << "the right character fills the blank";
    EXPECT_FALSE(task->Find("Name/DefaultName")->ActiveSelf());
    EXPECT_TRUE(host->answers.empty()) << "the feedback comes before the answer";
    ASSERT_TRUE(engine.RunUntil([&] { return !host->answers.empty(); }, 2000));
    // A single true: the earlier miss is never reported to the host.
    EXPECT_EQ(host->answers, std::vector<bool>{true});
}

}  // namespace
}  // namespace MyProject
