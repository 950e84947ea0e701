/*
 * Runs the steps that prepare the app before its first scene and checks what they leave behind: an
 * open tap gate, tagged counters, a background checker that outlives scene loads, and the emphasis
 * text style. A last test feeds the attribution service different settings and checks when it
 * starts. The settings, counters, tap gate and style sheet are reached through static calls and
 * outlive a single test, so the tests undo the settings, the log echo and the style they change.
 */
#include "Base/Scripts/System/GlobalInstance/AppStartup.h"
#include <gtest/gtest.h>
#include <string>
#include "Base/Scripts/System/BackgroundChecker/ApplicationBackgroundChecker.h"
#include "Base/Scripts/System/GlobalInstance/AttributionInitializer.h"
#include "Base/Scripts/System/Const/AppSettings.h"
#include "Base/Scripts/System/ServiceSettings/ServiceSettings.h"
#include "Base/Scripts/System/ReferenceCounters/ReferenceCounters.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Packages/Sorvel.ReferenceCounter/Runtime/ReferenceCounter.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Device/InstallAttribution.h"
#include "Platform/Text/RichTextParser.h"
#include "Platform/Text/TextStyleSheet.h"
#include "Tests/Base/Scripts/System/SaveData/SaveDataTestSupport.h"

namespace MyProject {
namespace {

TEST(AppStartup, PreparesTheCountersTheCheckerAndAnOpenTapGate) {
    Platform::Engine engine;
    SaveDataTest::DataFolder folder;
    AppSettings::Load("{}");
    // The handle stays in scope to the end of the test, so the gate can only be open afterwards
    // because the start-up opened it, not because the block was released.
    auto leftOver = TapBlocker::Block("from an earlier run");
    // The address is taken before the start-up and compared after it, which shows that the same
    // object is kept and not an equal new one.
    Sorvel::ReferenceCounter* network = &ReferenceCounters::Network();

    Platform::Log::SetEcho(false);
    AppStartup::RunBeforeFirstScene();
    Platform::Log::SetEcho(true);

    EXPECT_FALSE(TapBlocker::IsBlock());
    EXPECT_EQ(ReferenceCounters::Network().Tag(), "Network");
    EXPECT_EQ(ReferenceCounters::Transition().Tag(), "Transition");
    EXPECT_EQ(&ReferenceCounters::Network(), network) << "a counter someone watches is never replaced";
    bool checker = false;
    // Looks through the roots of the scene that survives loads; a checker placed in an ordinary
    // scene would not be found here.
    for (auto* node : engine.Scenes().KeepAliveScene()->GetRootNodes())
        checker |= node->GetComponent<ApplicationBackgroundCheckerInstance>() != nullptr;
    EXPECT_TRUE(checker) << "the background checker lives across scene loads";
    AppSettings::Reset();
}

TEST(AppStartup, TheWorksEmphasisStyleColoursItsWordsWithoutShowingTheMarkup) {
    AppStartup::RegisterTextStyles();
    const Platform::RichText text = Platform::RichTextParser::Parse("○に <style=em>はいる</style> ひらがな");
    EXPECT_EQ(text.parsedText, "○に はいる ひらがな");
    // The markup takes no places: two characters, a space, three emphasised ones, a space and four
    // more make 11. Index 3 is the first emphasised character and index 7 the first one after the
    // second space.
    ASSERT_EQ(text.characters.size(), 11u);
    EXPECT_FALSE(text.characters[0].hasColor);
    EXPECT_TRUE(text.characters[3].hasColor) << "the emphasised word is drawn in its own colour";
    EXPECT_FALSE(text.characters[7].hasColor);
    Platform::TextStyleSheet::Remove("em");
}

TEST(AttributionInitializer, StartsOnlyWithTheBuildsKeyAndNeverFromCode) {
    Platform::Engine engine;
    SaveDataTest::DataFolder folder;
    Platform::Log::SetEcho(false);
    // The appId is the same in the three loads, so the different results come from devKey alone.
    AppSettings::Load(R"({"installAttribution": {"devKey": "", "appId": "123456789"}})");
    EXPECT_FALSE(AttributionInitializer::Initialize());
    AppSettings::Load(R"({"installAttribution": {"devKey": "short", "appId": "123456789"}})");
    EXPECT_FALSE(AttributionInitializer::Initialize()) << "a key of the wrong form is refused by the service";
    AppSettings::Load(R"({"installAttribution": {"devKey": "AbCdEfGhIjKlMnOpQrStUv", "appId": "123456789"}})");
    EXPECT_TRUE(AttributionInitializer::Initialize());
    EXPECT_TRUE(Platform::InstallAttribution::Get().IsStarted());
    Platform::Log::SetEcho(true);
    AppSettings::Reset();
}

}  // namespace
}  // namespace MyProject
