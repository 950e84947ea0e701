// The same-pair core on its shipped template, driven as a wanted-picture work drives it: a caller
// picks the doubled row, a pool and a board size, and the core builds the board and judges each tap.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectSameSpriteCore/SelectSameSpriteCoreController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using SelectSameSpriteCore::SelectSameSpriteCoreController;

// Start places this template anew on each call.
constexpr const char* kTemplate = "Work/Common/SelectSameSpriteCore/SelectSameSpriteCore";
// Markup and double spaces are part of the text. The test compares it whole, so the core may not
// trim or rewrite it.
constexpr const char* kTitle = "<style=em>2 つ</style>ある  ものを  えらんでね";
constexpr const char* kTitleVoice = "work_header/140_work_header.ogg";

// A picture row of another table: no name to show and no voice to speak.
struct PlainPicture final : ILoadableSprite {
    // Implements the sprite interface only and is no CommonSpriteMaster, so it offers neither a
    // name nor a voice to look up.
    explicit PlainPicture(std::string path) : path(std::move(path)) {}
    const std::string& SpritePath() const override { return path; }
    std::string path;
};

// The caller of the core, as a task of a work would be.
struct Board : KanaCoreBoard {
    // Returns the running setup instead of awaiting it. Tests that expect a failure, or that check
    // that the setup finishes, call this one; the others go through Setup.
    Platform::Task<> Start(const ILoadableSprite* correct, const std::vector<const ILoadableSprite*>& pool, int totalCount) {
        core = Place<SelectSameSpriteCoreController>(kTemplate);
        return core->SetupAsync(SetupData(), correct, pool, totalCount, kTitle, kTitleVoice);
    }
    void Setup(const ILoadableSprite* correct, const std::vector<const ILoadableSprite*>& pool, int totalCount) {
        Await(Start(correct, pool, totalCount));
    }
    // Catalogue rows by id, as the pool of a caller.
    static std::vector<const ILoadableSprite*> Pictures(const std::vector<const char*>& ids) {
        std::vector<const ILoadableSprite*> out;
        for (const char* id : ids) out.push_back(Picture(id));
        return out;
    }
    // Goes through at(), so an index off the board, such as the -1 from Other, throws instead of
    // reading outside the list.
    Platform::Node* Button(int index) const { return core->SpriteButtons().at(static_cast<size_t>(index))->GetNode(); }
    std::string Label(int index) const { return Button(index)->Find("Label")->GetComponent<Platform::TextMesh>()->text(); }
    bool Checked(int index) const { return Button(index)->Find("Checkmark")->ActiveSelf(); }
    void Tap(int index) { TapNode(Button(index)); }
    // The board places of the doubled row, and one place of another row (-1 on a board of the pair).
    std::vector<int> Copies(const ILoadableSprite* correct) const {
        // Compares row addresses, so another row with the same image is not taken for a copy. The
        // places come out ascending, ready to compare with ToFind().
        std::vector<int> out;
        for (size_t i = 0; i < core->SpriteMasters().size(); ++i)
            if (core->SpriteMasters()[i] == correct) out.push_back(static_cast<int>(i));
        return out;
    }
    int Other(const ILoadableSprite* correct) const {
        const auto& rows = core->SpriteMasters();
        // The first row that is not the doubled one. Its place varies with the shuffle, so a test
        // has to ask for it after the setup.
        const auto it = std::find_if(rows.begin(), rows.end(), [&](const ILoadableSprite* row) { return row != correct; });
        return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
    }
    // Set by Start. The helpers read the board through it, so they may be called only after that,
    // and the rows only once the setup is done.
    SelectSameSpriteCoreController* core = nullptr;
};

// Leaves out 1, the row the tests double, so a board built from any stretch of this list has
// exactly two of it.
const std::vector<const char*> kPool = {"2", "6", "3", "4", "5", "7", "8", "9"};

TEST(SelectSameSpriteCore, TheBoardShowsTheCorrectRowTwiceAndEachPoolRowAtMostOnceLabelledWithItsName) {
    // The expected number of buttons is the smaller of totalCount and poolSize + 2. Asked for 8
    // with a pool of 3, the board gets 3 + 2 = 5; asked for 2, it has room for the pair only.
    struct Case { int totalCount; size_t poolSize; size_t buttons; };
    // A pool shorter than the board asks gives a smaller board with every pool row on it.
    for (const Case& c : {Case{2, 3, 2}, Case{5, 8, 5}, Case{8, 8, 8}, Case{8, 3, 5}}) {
        // The choice from the pool and the order are random, so each size is built several times.
        for (int run = 0; run < 4; ++run) {
            Board board;
            const ILoadableSprite* dog = Board::Picture("1");
            // The first poolSize ids of the list.
            const std::vector<const ILoadableSprite*> pool = Board::Pictures({kPool.begin(), kPool.begin() + static_cast<long>(c.poolSize)});
            board.Setup(dog, pool, c.totalCount);
            const auto& rows = board.core->SpriteMasters();
            ASSERT_EQ(rows.size(), c.buttons) << c.totalCount << " of a pool of " << c.poolSize;
            ASSERT_EQ(board.core->SpriteButtons().size(), c.buttons);
            const std::vector<int> copies = board.Copies(dog);
            // Fixed at two whatever the board size; a short pool is not filled up with further
            // copies.
            ASSERT_EQ(copies.size(), 2u);
            // ToFind() holds places on the board after the shuffle, not positions in the list the
            // caller passed.
            EXPECT_EQ(board.core->ToFind(), copies);
            std::set<const ILoadableSprite*> others;
            for (size_t i = 0; i < rows.size(); ++i) {
                if (rows[i] != dog) {
                    // insert reports false when the row is already in the set, which is how a
                    // repeated pool row is noticed.
                    EXPECT_TRUE(others.insert(rows[i]).second) << "a pool row shown twice";
                    EXPECT_NE(std::find(pool.begin(), pool.end(), rows[i]), pool.end());
                }
                // Every row in this test comes from the catalogue, so the cast finds a
                // CommonSpriteMaster whose name can be read.
                EXPECT_EQ(board.Label(static_cast<int>(i)), dynamic_cast<const CommonSpriteMaster*>(rows[i])->Name());
                EXPECT_TRUE(board.Button(static_cast<int>(i))->ActiveSelf());
            }
            EXPECT_EQ(board.host->title.text, kTitle) << "the title goes up unchanged";
            EXPECT_EQ(board.host->title.voiceFileNames, std::vector<std::string>{kTitleVoice});
        }
    }
}

TEST(SelectSameSpriteCore, TheCopiesStandAtEveryPlaceOfTheBoardOverManyBoards) {
    // The two copies are shuffled in with the others, not left at the end.
    std::set<int> places;
    // Stops as soon as all five places have been seen. With an even shuffle one board misses a
    // given place with chance 3/5, so 40 boards in a row missing it is about one in a billion.
    for (int run = 0; run < 40 && places.size() < 5; ++run) {
        Board board;
        const ILoadableSprite* dog = Board::Picture("1");
        // Three pool rows and the pair fill the board of five exactly, so the only thing that
        // varies is the order.
        auto setup = board.Start(dog, Board::Pictures({"2", "6", "3"}), 5);
        ASSERT_TRUE(board.Finish(setup));
        // Each board adds two places, one for each copy.
        for (int place : board.Copies(dog)) places.insert(place);
    }
    EXPECT_EQ(places.size(), 5u);
}

TEST(SelectSameSpriteCore, OneCopyIsAFindWithoutAnAnswerAndTheSecondEndsTheTaskAfterTheDelay) {
    Board board;
    const ILoadableSprite* dog = Board::Picture("1");
    // A board of two has no room for the pool row, so the places of the copies are known without
    // searching.
    board.Setup(dog, Board::Pictures({"2"}), 2);
    const std::vector<int> copies = board.Copies(dog);
    ASSERT_EQ(copies, (std::vector<int>{0, 1})) << "a board of two holds just the pair";

    const int stops = board.host->stops;
    board.Tap(0);
    ASSERT_TRUE(board.UntilFree());
    EXPECT_GT(board.host->stops, stops) << "the picture's voice starts";
    EXPECT_TRUE(board.Checked(0));
    EXPECT_FALSE(board.Checked(1));
    EXPECT_TRUE(board.host->answers.empty()) << "one copy of two does not answer";
    // The found place is removed and the other keeps its index; the list is not renumbered.
    EXPECT_EQ(board.core->ToFind(), std::vector<int>{1});

    board.Tap(1);
    // Far enough for the checkmark, but before the answer: the delay between them is what the next
    // checks look at.
    board.engine.Step(30);
    EXPECT_TRUE(board.Checked(1));
    EXPECT_TRUE(TapBlocker::IsBlock()) << "the last find holds the taps until the host moves on";
    // Place 0 was found earlier. Tapped during the wait it must neither answer nor bring the
    // answer forward.
    board.Tap(0);
    EXPECT_TRUE(board.host->answers.empty()) << "a tap meanwhile is ignored";
    // The blocked tap left nothing behind, so exactly one answer arrives once the delay is over.
    ASSERT_TRUE(board.UntilAnswers(1, 2000));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    EXPECT_TRUE(board.core->ToFind().empty());
}

TEST(SelectSameSpriteCore, WrongTapsAreOneMissEachAndAFoundCopyTappedAgainCountsNothing) {
    Board board;
    const ILoadableSprite* dog = Board::Picture("1");
    // Three pool rows with the pair give five buttons, so there are wrong ones to tap.
    board.Setup(dog, Board::Pictures({"2", "6", "3"}), 5);
    const std::vector<int> copies = board.Copies(dog);
    const int other = board.Other(dog);
    // Taken after the setup, so stops made while the title was being put up are not counted.
    const int speechStops = board.host->title.speechStops;
    // The same wrong button each time: a miss does not use the button up, and each tap counts
    // again.
    for (int miss = 0; miss < 3; ++miss) {
        board.Tap(other);
        ASSERT_TRUE(board.UntilFree());
    }
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, false}));
    EXPECT_GT(board.host->title.speechStops, speechStops) << "a tap stops the title";
    // The copies are still open and in the same places, so a wrong tap neither reveals nor moves
    // anything.
    EXPECT_EQ(board.core->ToFind(), copies) << "misses leave the board as it was";
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(board.Checked(i));

    board.Tap(copies[0]);
    ASSERT_TRUE(board.UntilFree());
    // Tapped only after the first find has been dealt with, so this checks the found state and not
    // the tap block.
    board.Tap(copies[0]);
    ASSERT_TRUE(board.UntilFree());
    EXPECT_TRUE(board.Checked(copies[0])) << "a found copy keeps its checkmark";
    // Still the three misses from before: the repeated tap is neither a fourth miss nor the second
    // find.
    EXPECT_EQ(board.host->answers.size(), 3u) << "the found copy again neither answers nor misses";
    EXPECT_EQ(board.core->ToFind(), std::vector<int>{copies[1]});
    board.Tap(copies[1]);
    // Three misses and the final answer make four. Tapping one copy twice did not stand in for the
    // second copy.
    ASSERT_TRUE(board.UntilAnswers(4, 2000));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, false, true}));
}

TEST(SelectSameSpriteCore, RowsOutsideTheCatalogueShowNoLabelAndSpeakNothingButStillAnswer) {
    Board board;
    // Takes only the path from the catalogue row. The image loads as usual, while the row itself
    // has no name or voice.
    const PlainPicture pair(Board::Picture("1")->SpritePath());
    const PlainPicture other(Board::Picture("2")->SpritePath());
    // The same object stands for both copies; the pair is one address shown twice.
    board.Setup(&pair, {&other}, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(board.Label(i), "");
    const std::vector<int> copies = board.Copies(&pair);
    // Read after the setup, so only a voice started by the two taps below could change it.
    const int stops = board.host->stops;
    board.Tap(copies[0]);
    ASSERT_TRUE(board.UntilFree());
    board.Tap(copies[1]);
    ASSERT_TRUE(board.UntilAnswers(1));
    // Starting a picture's voice raises this count, as the test with catalogue rows shows, so an
    // equal count means that none was started.
    EXPECT_EQ(board.host->stops, stops) << "no voice was started";
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
}

TEST(SelectSameSpriteCore, APictureThatDoesNotLoadFailsTheSetup) {
    Board board;
    const PlainPicture missing("common_sprite/no_such_picture.png");
    // The doubled row is the one that cannot load, so it is needed on the board whatever is drawn
    // from the pool.
    auto setup = board.Start(&missing, Board::Pictures({"2", "6"}), 4);
    // The setup has to end, not hang, when a picture fails; only then is its error read. Any
    // exception type is accepted.
    ASSERT_TRUE(board.Finish(setup));
    EXPECT_ANY_THROW(setup.GetResult());
}

}  // namespace
}  // namespace MyProject
