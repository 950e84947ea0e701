/*
 * Pins down the include rules with small hand-written inputs, so a wrong rule shows up here and
 * not as a puzzling result on the real tree. Tables of including file, target and expected verdict
 * go row by row through a checker, while the parser, the check for folder pairs and the report
 * text are tested directly. No test calls ReadIncludes: the paths are plain text handed to the
 * functions. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "Layering/IncludeRules.h"

using namespace Layering;

namespace {

// The line is fixed at 1 because the table tests only count violations and never look at where
// they are.
std::vector<Include> One(const char* file, const char* target) { return {{file, 1, target}}; }

// One include and whether the rule under test refuses it.
struct Case {
    // Both paths are already relative to the source root, the form ParseIncludes returns, so these
    // rows say nothing about resolving relative targets.
    const char* file;
    const char* target;
    // True means exactly one violation: a rule that reported the same include twice would fail the
    // row.
    bool violation;
};

// N is deduced from the array, so a row added to a table runs without a count to update. Each row
// is a separate call with a one-include list, which suits rules that judge an include by itself.
// CheckEngineFolderCycles needs both directions in one list and so has its own test.
template <class Rule, size_t N>
void ExpectEach(Rule rule, const Case (&cases)[N]) {
    // EXPECT lets the remaining rows run after a failure. The streamed pair is what identifies the
    // row, since the reported source line is the same for all of them.
    for (const Case& c : cases) EXPECT_EQ(rule(One(c.file, c.target)).size(), c.violation ? 1u : 0u) << c.file << " -> " << c.target;
}

TEST(IncludeRules, ReadsQuotedIncludesOutsideComments) {
    const char* text =
        "#include \"Platform/Core/Node.h\"\n"
        "  #  include \"Platform/Core/Ref.h\"  // why\n"
        "#include <vector>\n"
        "// #include \"Base/Commented.h\"\n"
        "/* #include \"Base/Block.h\"\n"
        "#include \"Base/StillInTheBlock.h\" */ #include \"Platform/Core/AfterTheBlock.h\"\n"
        "#include \"Sibling.h\"\n"
        "#include \"../../Base/Up.h\"\n"
        "#define X \"#include \\\"Base/NotAnInclude.h\\\"\"\n";
    // The file name is the starting point for relative targets: from Platform/Core, "Sibling.h"
    // becomes "Platform/Core/Sibling.h" and "../../Base/Up.h" climbs two folders to "Base/Up.h".
    const auto found = ParseIncludes("Platform/Core/Node.cpp", text);
    struct Expected {
        int line;
        const char* target;
    } expected[] = {{1, "Platform/Core/Node.h"}, {2, "Platform/Core/Ref.h"}, {6, "Platform/Core/AfterTheBlock.h"},
                    {7, "Platform/Core/Sibling.h"}, {8, "Base/Up.h"}};
    // Must be an ASSERT: the loop runs to found.size() and would read past the end of expected if
    // the parser returned too many.
    ASSERT_EQ(found.size(), std::size(expected));
    // Matching by index also requires the includes to come back in the order of the text.
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].file, "Platform/Core/Node.cpp");
        EXPECT_EQ(found[i].line, expected[i].line) << expected[i].target;
        EXPECT_EQ(found[i].target, expected[i].target);
    }
}

TEST(IncludeRules, LayersIncludeOnlyDownward) {
    // Several rows come in opposite directions: App may include Base but Base may not include App,
    // and a test level may include the works but not the reverse. Two packages may include each
    // other's headers, being on the same level.
    const Case cases[] = {
        {"Platform/Core/Node.cpp", "Packages/Sorvel.Library/Runtime/X.h", true},
        {"Platform/Core/Node.cpp", "Base/Scripts/System/X.h", true},
        {"Platform/Core/Node.cpp", "App/Main.h", true},
        {"Platform/Core/Node.cpp", "Platform/Tasks/Task.h", false},
        {"Packages/Sorvel.Library/Runtime/X.h", "Base/Scripts/System/X.h", true},
        {"Packages/Sorvel.Library/Runtime/X.h", "App/Main.h", true},
        {"Packages/Sorvel.Library/Runtime/X.h", "Packages/Sorvel.GZipCompressor/Runtime/Y.h", false},
        {"Packages/Sorvel.Library/Runtime/X.h", "Platform/Core/Node.h", false},
        {"Base/Scripts/System/X.h", "Packages/Sorvel.Library/Runtime/X.h", false},
        {"App/Main.cpp", "Base/Scripts/System/X.h", false},
        {"Base/Scenes/WorkMixScene/WorkMixScene.cpp", "Work/Scripts/Common/X.h", true},
        {"Base/Scripts/System/X.h", "App/Main.h", true},
        {"Work/Scripts/Pattern/X.cpp", "Base/Scripts/Work/Common/IWorkMixScene.h", false},
        {"Work/Scripts/Pattern/X.cpp", "ComprehensionTest/Common/X.h", true},
        {"ComprehensionTest/Common/X.cpp", "Work/Scripts/Common/X.h", false},
        // Only the folder named, not one that starts with the same letters.
        {"PlatformTools/X.cpp", "Base/Scripts/System/X.h", false},
        {"Platform/Core/X.cpp", "BaseLine/X.h", false},
    };
    ExpectEach(CheckLayers, cases);
}

TEST(IncludeRules, BaseLeavesKeepOffTheUiAndTheGlobalInstance) {
    // The pair decides, not the target alone: Base/Scripts/UI/X.h is refused from Base/Master but
    // accepted from Base/Scenes.
    const Case cases[] = {
        {"Base/Scripts/System/Fade/Fade.cpp", "Base/Scripts/UI/Dialog/DialogAnimation.h", true},
        {"Base/Scripts/System/Fade/Fade.cpp", "Base/Scripts/System/GlobalInstance/InstanceSlot.h", true},
        {"Base/Scripts/Audio/Player/BgmPlayer.cpp", "Base/Scripts/System/GlobalInstance/InstanceSlot.h", true},
        {"Base/Master/X.cpp", "Base/Scripts/UI/X.h", true},
        {"Base/Scripts/Work/Header/X.cpp", "Base/Scripts/UI/X.h", false},
        {"Base/Scripts/System/Fade/Fade.cpp", "Base/Scripts/System/TapBlocker/TapBlocker.h", false},
        // The UI, the global instance and the folders that put the app together may.
        {"Base/Scripts/UI/Dialog/Dialog.cpp", "Base/Scripts/UI/ButtonEvent/ButtonEvent.h", false},
        {"Base/Scripts/UI/Dialog/Dialog.cpp", "Base/Scripts/System/GlobalInstance/InstanceSlot.h", false},
        {"Base/Scripts/System/GlobalInstance/GlobalInstance.cpp", "Base/Scripts/UI/X.h", false},
        {"Base/Scripts/System/ErrorHandling/ErrorHandlingManager.cpp", "Base/Scripts/UI/X.h", false},
        {"Base/Scenes/TitleScene/TitleScene.cpp", "Base/Scripts/UI/X.h", false},
        {"Base/Scripts/Scene/SceneBase.h", "Base/Scripts/System/GlobalInstance/X.h", false},
        // Folder names are whole: "UIKit" is neither the UI nor one of its users.
        {"Base/Scripts/UIKit/X.cpp", "Base/Scripts/UI/X.h", true},
        {"Base/Scripts/System/Fade/Fade.cpp", "Base/Scripts/UIKit/X.h", false},
        {"Base/Scripts/System/GlobalInstanceTools/X.cpp", "Base/Scripts/System/GlobalInstance/X.h", true},
        {"Base/Scripts/System/Fade/Fade.cpp", "Base/Scripts/System/GlobalInstanceTools/X.h", false},
        // The rule is the base's own; the engine and the packages have theirs.
        {"Packages/Sorvel.Library/Runtime/X.h", "Base/Scripts/UI/X.h", false},
    };
    ExpectEach(CheckBaseLeaves, cases);
}

TEST(IncludeRules, WorkFamiliesIncludeOnlyThemselvesAndTheCommonWorkLayer) {
    // The family is the folder directly below Pattern, however deep the file lies: 1.Moji/Kanji
    // may use 1.Moji/0.Core. An equal name elsewhere gives no membership, so
    // ComprehensionTest/Pattern/3.Chie is refused the works' 3.Chie.
    const Case cases[] = {
        {"Work/Scripts/Pattern/1.Moji/Kanji/X.cpp", "Work/Scripts/Common/Core/GridMazeCore/X.h", false},
        {"Work/Scripts/Pattern/1.Moji/Kanji/X.cpp", "Work/Scripts/Pattern/1.Moji/0.Core/X.h", false},
        {"Work/Scripts/Pattern/1.Moji/Kanji/X.cpp", "Base/Scripts/Work/Common/X.h", false},
        {"Work/Scripts/Pattern/1.Moji/Kanji/X.cpp", "Work/Scripts/Pattern/3.Chie/GridMazeWorkFrame/X.h", true},
        {"Work/Scripts/Pattern/2.Kazu/X.cpp", "Work/Scripts/Pattern/1.Moji/X.h", true},
        {"Work/Scripts/Pattern/4.Outsourcing/Maze/X.cpp", "Work/Scripts/Pattern/4.Outsourcing/Maze/Y.h", false},
        // Family names are whole folders: "1.Moji" is not "1.MojiExtra".
        {"Work/Scripts/Pattern/1.Moji/X.cpp", "Work/Scripts/Pattern/1.MojiExtra/X.h", true},
        // Anything of the works outside the common layer counts as another family's.
        {"Work/Scripts/Pattern/1.Moji/X.cpp", "Work/Scripts/Other/X.h", true},
        // The common layer stands below every family.
        {"Work/Scripts/Common/Common/X.cpp", "Work/Scripts/Common/Maze/X.h", false},
        {"Work/Scripts/Common/Core/X.cpp", "Work/Scripts/Pattern/1.Moji/X.h", true},
        // The test levels stand on the common layer as a family does, never on a family.
        {"ComprehensionTest/Common/X.cpp", "Work/Scripts/Pattern/1.Moji/X.h", true},
        {"ComprehensionTest/Pattern/3.Chie/X.cpp", "Work/Scripts/Pattern/3.Chie/Misc/X.h", true},
        {"ComprehensionTest/Pattern/3.Chie/X.cpp", "Work/Scripts/Common/Core/DrawPoint/X.h", false},
        {"ComprehensionTest/Pattern/3.Chie/X.cpp", "ComprehensionTest/Common/X.h", false},
        // The base's reach into the works is the layers' rule, not this one.
        {"Base/Scenes/X.cpp", "Work/Scripts/Pattern/1.Moji/X.h", false},
    };
    ExpectEach(CheckWorkFamilies, cases);
}

TEST(IncludeRules, EngineFoldersThatIncludeEachOtherAreNamedWithEveryIncludeOfThePair) {
    // Core includes Tasks once and Tasks includes Core twice, which makes the three violations
    // expected below. The last check picks entries 3 and 4 by index, so new rows belong at the
    // end.
    const std::vector<Include> includes = {
        {"Platform/Core/Node.cpp", 3, "Platform/Tasks/CancellationToken.h"},
        {"Platform/Tasks/Task.h", 4, "Platform/Core/Exceptions.h"},
        {"Platform/Tasks/Waits.h", 5, "Platform/Core/Exceptions.h"},
        {"Platform/Render/Sprite.h", 6, "Platform/Core/Node.h"},  // one way only
        {"Platform/Text/Text.h", 7, "Platform/Render/Image.h"},
        {"Platform/Render/Image.cpp", 8, "Platform/Render/Image.h"},  // inside one folder
        {"Platform/Version.h", 9, "Platform/Core/Node.h"},            // no folder
        {"Base/Scripts/X.cpp", 10, "Platform/Core/Node.h"},
    };
    const auto found = CheckEngineFolderCycles(includes);
    ASSERT_EQ(found.size(), 3u) << Describe(found);
    for (const Violation& v : found) {
        EXPECT_TRUE(v.file.starts_with("Platform/Core/") || v.file.starts_with("Platform/Tasks/")) << v.file;
        // Both folders must be named whichever side the include is on; their order in the text is
        // left open.
        EXPECT_NE(v.rule.find("Platform/Core"), std::string::npos) << v.rule;
        EXPECT_NE(v.rule.find("Platform/Tasks"), std::string::npos) << v.rule;
    }
    // A longer loop is not a pair: Text -> Render -> Core is one way each.
    EXPECT_TRUE(CheckEngineFolderCycles({includes[3], includes[4]}).empty());
}

TEST(IncludeRules, AViolationNamesTheFileTheLineAndTheInclude) {
    // The whole text is compared, including the newline that ends the entry. The Violation is
    // filled by position, so reordering its fields would break this.
    EXPECT_EQ(Describe({{"Platform/Core/Node.cpp", 12, "Base/X.h", "the engine layer includes nothing above it"}}),
              "Platform/Core/Node.cpp:12 includes \"Base/X.h\": the engine layer includes nothing above it\n");
}

}  // namespace
