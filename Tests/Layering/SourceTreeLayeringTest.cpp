#include <gtest/gtest.h>

#include "Layering/IncludeRules.h"

using namespace Layering;

namespace {

const std::vector<Include>& SourceIncludes() {
    static const std::vector<Include> includes = ReadIncludes(MYPROJECT_SOURCE_DIR, {"Platform", "Packages", "Base", "App"});
    return includes;
}

size_t CountUnder(const std::string& top) {
    size_t n = 0;
    for (const Include& i : SourceIncludes()) n += i.file.starts_with(top) ? 1 : 0;
    return n;
}

// Today's offenders of the base rule, waited for while their contracts move out of the UI and the
// global instance. This list must only shrink: take an entry out once its include is gone (the test
// names the stale ones), never add one.
const std::vector<WaitingEntry> kBaseLeafWaitingList = {
    {"Base/Scripts/Audio/Audio/Player/BgmPlayer.cpp", "Base/Scripts/System/GlobalInstance/InstanceSlot.h"},
    {"Base/Scripts/Audio/Audio/Player/SePlayer.cpp", "Base/Scripts/System/GlobalInstance/InstanceSlot.h"},
    {"Base/Scripts/Audio/Audio/Player/VoicePlayer.cpp", "Base/Scripts/System/GlobalInstance/InstanceSlot.h"},
    {"Base/Scripts/System/CellView/CellGridViewBase.h", "Base/Scripts/UI/ScreenHelpers/IHasNormalizedPosition.h"},
    {"Base/Scripts/System/CellView/CellScrollRectBase.h", "Base/Scripts/UI/ScreenHelpers/IHasNormalizedPosition.h"},
    {"Base/Scripts/System/ContactPage/ContactPage.cpp", "Base/Scripts/System/GlobalInstance/ServiceSettings.h"},
    {"Base/Scripts/System/Data/IHasSealIdExtensionMethods.h", "Base/Scripts/UI/SealSelect/IHasSealId.h"},
    {"Base/Scripts/System/Data/MissionData.h", "Base/Scripts/UI/SealSelect/IHasSealId.h"},
    {"Base/Scripts/System/Data/ThemeWorkStageData.h", "Base/Scripts/UI/SealSelect/IHasSealId.h"},
    {"Base/Scripts/System/Fade/Fade.cpp", "Base/Scripts/System/GlobalInstance/InstanceSlot.h"},
    {"Base/Scripts/System/LayoutRule/SafeAreaPanelRule.h", "Base/Scripts/UI/Layout/SafeAreaPanel.h"},
    {"Base/Scripts/System/LayoutRule/WorkCategoryColorImageBase.h", "Base/Scripts/UI/Setup/ISetup.h"},
    {"Base/Scripts/System/PlayerRestTimeChecker/RestStartDialog.h", "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"},
    {"Base/Scripts/System/PlayerRestTimeChecker/RestStartDialog.h", "Base/Scripts/UI/Dialog/DialogAnimation.h"},
    {"Base/Scripts/System/PlayerRestTimeChecker/RestStartDialog.h", "Base/Scripts/UI/TextId/TextIdComponent.h"},
    {"Base/Scripts/System/Store/OpenStorePage.cpp", "Base/Scripts/System/GlobalInstance/ServiceSettings.h"},
    {"Base/Scripts/System/TweenExtensions/TweenTextAnimatorExtensionMethods.cpp", "Base/Scripts/UI/CharTween/CharTweenAnimator.h"},
    {"Base/Scripts/System/TweenExtensions/TweenTextExtensionMethods.cpp", "Base/Scripts/UI/CharTween/CharTweenAnimator.h"},
};

TEST(SourceTreeLayering, TheWholeTreeIsRead) {
    // A wrong root would pass every rule below with nothing to check.
    for (const char* top : {"Platform/", "Packages/", "Base/", "App/"}) EXPECT_GT(CountUnder(top), 0u) << top;
    EXPECT_GT(SourceIncludes().size(), 1000u);
}

TEST(SourceTreeLayering, TheEngineAndThePackagesIncludeNothingAboveThem) {
    const auto found = CheckLayers(SourceIncludes());
    EXPECT_TRUE(found.empty()) << Describe(found);
}

TEST(SourceTreeLayering, EngineFoldersIncludeEachOtherOneWayOnly) {
    const auto found = CheckEngineFolderCycles(SourceIncludes());
    EXPECT_TRUE(found.empty()) << Describe(found);
}

TEST(SourceTreeLayering, BaseLeafFoldersLeaveTheUiAndTheGlobalInstanceAlone) {
    const Waited waited = ApplyWaitingList(CheckBaseLeaves(SourceIncludes()), kBaseLeafWaitingList);
    EXPECT_TRUE(waited.remaining.empty()) << Describe(waited.remaining);
    for (const WaitingEntry& w : waited.stale)
        ADD_FAILURE() << w.file << " no longer includes \"" << w.target << "\": take it off the waiting list";
}

}  // namespace
