// A problem that leaves a kana core without a right answer is refused at setup instead of leaving the
// child a task that can never end.
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Diagnostics/Exceptions.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/CharacterIncorrectCore/CharacterIncorrectCore1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/DragCharacterCore/DragCharacterCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/FillCharacterCore/FillCharacterCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/LongVowelSmallCharacter/Scripts/SentenceCore/Sentence1CoreController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

// Runs one bad problem per case on a new board and expects the setup task to end in an
// InvalidOperationException with taps left free. The cases differ in the core they place and in
// the one value that makes the problem unsolvable. Each setup is handed back as a task, so one
// loop can wait for it and look at its failure.
constexpr const char* kDog = "1";  // いぬ

TEST(KanaCoreRefusal, AProblemWithoutARightAnswerIsRefusedAtSetup) {
    struct Case {
        const char* what;
        std::function<Platform::Task<>(KanaCoreBoard&)> setup;
    };
    const std::vector<Case> cases{
        {"a mirrored kana the name lacks",
         [](KanaCoreBoard& b) {
             return b.Place<CharacterIncorrectCore1Controller>("Work/Common/CharacterIncorrectCore/CharacterIncorrectCore1")
                 ->SetupAsync(b.SetupData(), "ま", KanaCoreBoard::Picture(kDog));
         }},
        {"a circle the name lacks",
         [](KanaCoreBoard& b) {
             return b.Place<FillCharacterCoreController>("Work/Common/FillCharacterCore/FillCharacterCore")
                 ->SetupAsync(b.SetupData(), "ま", false, {"ま", "さ"}, KanaCoreBoard::Picture(kDog));
         }},
        {"choices without the circle's kana",
         [](KanaCoreBoard& b) {
             // ぬ is in いぬ, so the circle itself can be placed; the refusal has to come from the
             // choices ま and さ.
             return b.Place<FillCharacterCoreController>("Work/Common/FillCharacterCore/FillCharacterCore")
                 ->SetupAsync(b.SetupData(), "ぬ", false, {"ま", "さ"}, KanaCoreBoard::Picture(kDog));
         }},
        {"a gap past the end of the name",
         [](KanaCoreBoard& b) {
             // Positions count from zero: いぬ has 0 and 1, so 2 is the first one past the end.
             return b.Place<DragCharacterCoreController>("Work/Common/DragCharacterCore/DragCharacterCore")
                 ->SetupAsync(b.SetupData(), KanaCoreBoard::Picture(kDog), 2, "ぬ", "ね");
         }},
        {"a wrong character past the end of the sentence",
         [](KanaCoreBoard& b) -> Platform::Task<> {
             // This Setup is a plain call, not a task. Making the lambda a coroutine stores what
             // it throws in the returned task, so the loop treats it like the other cases. The
             // sentence has seven characters with its space, at 0 to 6, so 7 is just past the end.
             b.Place<Sentence1CoreController>("Work/Common/SentenceCore/Sentence1Core")->Setup(b.SetupData(), nullptr, 7, "が", "いぬか はしる", "");
             co_return;
         }},
    };
    for (const Case& c : cases) {
        KanaCoreBoard board;
        Platform::Task<> setup = c.setup(board);
        ASSERT_TRUE(board.Finish(setup)) << c.what;
        // Finish waits for the end of the task without looking at its outcome; the stored
        // exception comes out here, at GetResult.
        EXPECT_THROW(setup.GetResult(), Platform::InvalidOperationException) << c.what;
        // A refused setup must not leave the tap block on, since the block is shared state that
        // would outlast this board.
        EXPECT_FALSE(TapBlocker::IsBlock()) << c.what;
    }
}

}  // namespace
}  // namespace MyProject
