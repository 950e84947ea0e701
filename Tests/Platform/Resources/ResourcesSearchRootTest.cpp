/*
 * Lays out small text files under several scratch directories and checks which copy a resource
 * name resolves to. The main root is tried first, then the added search roots in the order they
 * were added, and listing merges them all. Setting the root again drops the added ones, so they
 * have to be added after it.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TextAsset.h"
#include "ResourcesTestSupport.h"

using Platform::Resources;
using Platform::TextAsset;
using ResourcesTest::ScratchDir;
namespace fs = std::filesystem;

namespace {
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test loads it.
    std::ofstream(file) << text;
}
}  // namespace

TEST(ResourcesSearchRoot, FilesTheRootLacksComeFromTheSearchRootsInOrder) {
    ScratchDir dir;
    Write(dir / "main/Text/both.txt", "main");
    Write(dir / "gen/Text/both.txt", "generated");
    Write(dir / "gen/Text/only.txt", "generated only");
    Write(dir / "late/Text/only.txt", "later root");
    Write(dir / "late/Text/late.txt", "late");
    // Declared after dir, so it is destroyed first, before the scratch directory object goes.
    ResourcesTest::RootScope scope(dir / "main");
    Resources::AddSearchRoot((dir / "gen").string());
    Resources::AddSearchRoot((dir / "late/").string());
    // The trailing slash given for "late/" is gone from the stored path.
    EXPECT_EQ(Resources::SearchRoots(), (std::vector<std::string>{(dir / "gen").string(), (dir / "late").string()}));
    EXPECT_EQ(Resources::Load<TextAsset>("Text/both")->text(), "main") << "the root wins";
    EXPECT_EQ(Resources::Load<TextAsset>("Text/only")->text(), "generated only");
    EXPECT_EQ(Resources::Load<TextAsset>("Text/late")->text(), "late");
    // Names found under several roots are listed once, sorted and without their extension,
    // whichever root holds them.
    EXPECT_EQ(Resources::FindAll("Text", typeid(TextAsset)), (std::vector<std::string>{"Text/both", "Text/late", "Text/only"}));
}

TEST(ResourcesSearchRoot, SettingTheRootForgetsTheSearchRoots) {
    ScratchDir dir;
    Write(dir / "gen/Text/only.txt", "generated only");
    ResourcesTest::RootScope scope(dir / "main");
    Resources::AddSearchRoot((dir / "gen").string());
    // Proves the file loads through the search root first; otherwise the null below could pass for
    // the wrong reason.
    ASSERT_TRUE(Resources::Load<TextAsset>("Text/only"));
    // Passing the same path again still clears the list, and the asset loaded above must not be
    // served from earlier.
    Resources::SetRoot((dir / "main").string());
    EXPECT_TRUE(Resources::SearchRoots().empty());
    EXPECT_EQ(Resources::Load<TextAsset>("Text/only"), nullptr);
    EXPECT_TRUE(Resources::FindAll("", typeid(TextAsset)).empty());
}

TEST(ResourcesSearchRoot, TheBuildsPicturesAreASearchRootBesideTheExecutable) {
    EXPECT_EQ(fs::path(Resources::DefaultGeneratedRoot()).filename(), "GeneratedResources");
    EXPECT_EQ(fs::path(Resources::DefaultGeneratedRoot()).parent_path(), fs::path(Resources::DefaultRoot()).parent_path());
}
