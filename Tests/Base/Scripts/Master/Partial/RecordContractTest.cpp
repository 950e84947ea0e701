/*
 * Checks the helper functions that work on any row type offering a small interface, such as a task
 * id, a pattern id, a background flag or a sprite file name. The three structs below implement
 * those interfaces with as little as possible, so the results depend on the helpers and not on a
 * real table. The searches return pointers into the list they were given, and the tests compare
 * addresses to see which row was chosen.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Partial/Interface/IHasBackgroundExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasSpriteDirectoryNameFileNameExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileNameExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/Sprite.h"

using namespace MyProject;

namespace {

// One id answers for both the task and the pattern, so the same rows serve both kinds of search.
// The tag tells apart rows that share an id.
struct TaskRow final : IHasTaskIdMaster, IHasPatternIdMaster, IHasBackground {
    TaskRow(int id, std::string tag, bool background = false) : id(id), tag(std::move(tag)), background(background) {}
    int TaskId() const override { return id; }
    int PatternId() const override { return id; }
    bool HasBackground() const override { return background; }
    int id;
    std::string tag;
    bool background;
};

// Has a task id but is not a table row. It shows that a search can take such an object in place of
// the number.
struct TaskSetup final : IHasTaskId {
    int TaskId() const override { return 7; }
};

// The path is made once in the constructor by passing the half-built object to GetSpritePath,
// which reads the directory and file name back from it. This works only because both strings are
// already set at that point.
struct SpriteFile final : IHasSpriteDirectoryNameFileName {
    SpriteFile(std::string d, std::string f) : d(std::move(d)), f(std::move(f)), path(IHasSpriteDirectoryNameFileNameExtensionMethods::GetSpritePath(*this)) {}
    const std::string& SpriteDirectoryName() const override { return d; }
    const std::string& SpriteFileName() const override { return f; }
    const std::string& SpritePath() const override { return path; }
    // Members are initialised in the order declared here. The path must stay last, or it would be
    // built from strings that do not exist yet.
    std::string d, f, path;
};

}  // namespace

TEST(FindByTaskId, FirstMatchWinsOverValuesPointersAndSetupData) {
    const std::vector<TaskRow> rows{{3, "a"}, {7, "first"}, {7, "second"}};
    EXPECT_EQ(IHasTaskIdMasterExtensionMethods::FindByTaskId(rows, 7), &rows[1]);
    EXPECT_EQ(IHasTaskIdMasterExtensionMethods::FindByTaskId(rows, TaskSetup{}), &rows[1]);
    EXPECT_EQ(IHasTaskIdMasterExtensionMethods::FindByTaskId(rows, 9), nullptr);
    // The list is a temporary, so a pointer into it would be dead after this line. Comparing the
    // result with nullptr is all that can be done with it.
    EXPECT_EQ(IHasTaskIdMasterExtensionMethods::FindByTaskId(std::vector<TaskRow>{}, 3), nullptr);
    const std::vector<std::shared_ptr<TaskRow>> shared{std::make_shared<TaskRow>(7, "shared")};
    EXPECT_EQ(IHasTaskIdMasterExtensionMethods::FindByTaskId(shared, 7)->tag, "shared");
}

// The result follows the order of the ids and not that of the rows. The unknown id 99 gives a
// nullptr in the middle, so each result can still be paired with its id by position.
TEST(FindByPatternIds, OneEntryPerIdInIdOrder) {
    const std::vector<TaskRow> rows{{1, "one"}, {2, "two"}, {3, "three"}};
    const std::vector<int> ids{3, 99, 1};
    const auto found = IHasPatternIdMasterExtensionMethods::FindByPatternIds(rows, ids);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], &rows[2]);
    EXPECT_EQ(found[1], nullptr);
    EXPECT_EQ(found[2], &rows[0]);
    EXPECT_TRUE(IHasPatternIdMasterExtensionMethods::FindByPatternIds(rows, std::vector<int>{}).empty());
}

TEST(ListHelpers, MapInOrderAndNegate) {
    const std::vector<TaskRow> rows{{1, "a", true}, {2, "b", false}};
    EXPECT_EQ(IHasBackgroundExtensionMethods::HasBackground(rows), (std::vector<bool>{true, false}));
    EXPECT_EQ(IHasBackgroundExtensionMethods::HasNotBackground(rows), (std::vector<bool>{false, true}));
    EXPECT_TRUE(IHasBackgroundExtensionMethods::HasBackground(std::vector<TaskRow>{}).empty());
}

// What counts is the part after the last slash and before the extension, and it must not be blank.
// So common/.ogg fails, while yattane passes with neither a directory nor an extension. In a.b/c
// the dot belongs to the directory and must not be taken for the start of an extension.
TEST(HasVoiceFileName, NeedsAFileNameBesidesDirectoryAndExtension) {
    struct Case {
        const char* path;
        bool expected;
    };
    for (const Case& c : {Case{"", false}, Case{"   ", false}, Case{"common/.ogg", false}, Case{"common/ .ogg", false}, Case{"common/", false},
                          Case{"common/040_common.ogg", true}, Case{"yattane", true}, Case{"a.b/c", true}}) {
        EXPECT_EQ(IHasVoiceFileNameExtensionMethods::HasVoiceFileName(c.path), c.expected) << '"' << c.path << '"';
    }
}

TEST(GetSpritePath, OneSlashAndAlwaysPng) {
    EXPECT_EQ(SpriteFile("animal", "cat").SpritePath(), "Sprites/animal/cat.png");
    // The extension is added without looking at the name, so the stored file name has to come
    // without one.
    EXPECT_EQ(SpriteFile("animal", "cat.png").SpritePath(), "Sprites/animal/cat.png.png");
}

TEST(LoadSprites, EmptyListCompletesAtOnceAndMissingOwnerIsCancelled) {
    Platform::Engine engine;
    auto empty = ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>{}, nullptr);
    ASSERT_TRUE(empty.IsCompleted());
    EXPECT_TRUE(empty.GetResult().empty());
    const SpriteFile sprite("animal", "cat");
    // A missing owner does not make the call itself throw. It returns a finished task, and the
    // cancellation appears when the result is read.
    auto load = ILoadableSpriteExtensionMethods::LoadSpriteAsync(sprite, static_cast<const Platform::Component*>(nullptr));
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_THROW(load.GetResult(), Platform::OperationCanceledException);
}
