// The sentence-to-picture works: rows refused at load, the shipped sentences, and both screens on their
// shipped templates: the underline under the sentence, the borders, the colours without repeats, and
// wrong and right taps.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/1.Moji/Sentence/ExpectRefusal.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceCompare/Master/Generated/Scripts/Runtime/WorkSentenceCompare1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceCompare/Scripts/SentenceCompare1/SentenceCompare1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSprite/Master/Generated/Scripts/Runtime/WorkSentenceSprite1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSprite/Scripts/SentenceSprite1/SentenceSprite1Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using SentenceCompare::SentenceCompare1::SentenceCompare1Controller;
using SentenceSprite::SentenceSprite1::SentenceSprite1Controller;

// The picture check is called directly, without a template. Each refused case differs from the
// first one in a single thing, the second picture or the colour list, so its message can be put
// down to that thing alone.
TEST(SentencePicture, TwoEqualPicturesOrNoUnderlineColourAreRefusedNamingTheRow) {
    SentencePictureChoice::Parts parts;
    // No scene exists here, so the panels are two null entries: they give the list its size, and
    // nothing reached from this test may dereference them.
    parts.panels = {nullptr, nullptr};
    parts.underlineColorTypes = {CommonSpriteColorType::RED};
    // Copied after the colour was put in, so clearing the list below empties the copy and leaves
    // parts with its red.
    SentencePictureChoice::Parts colourless = parts;
    colourless.underlineColorTypes.clear();
    const SentencePictureChoice::Sentence two{"Sprites/a/1.png", "Sprites/a/2.png", "s", "v.ogg"};
    const SentencePictureChoice::Sentence same{"Sprites/a/1.png", "Sprites/a/1.png", "s", "v.ogg"};
    // The cases refer to the locals above and do not copy them, so those must stay alive and
    // unchanged until the loop has ended.
    struct Case {
        const SentencePictureChoice::Sentence& sentence;
        const SentencePictureChoice::Parts& parts;
        const char* message;
    } cases[] = {{two, parts, nullptr}, {same, parts, "row 7: the right and the wrong picture are both"}, {two, colourless, "row 7: no underline colour"}};
    for (const Case& c : cases) SentenceBuildTest::ExpectRefusal([&] { SentencePictureChoice::Check(c.sentence, c.parts, "row 7"); }, c.message);
}

TEST(SentencePicture, EveryShippedTaskDrawsSentencesWithTwoPicturesAndTheMissionsAreTenOfFive) {
    KanaCoreBoard board;
    struct Work {
        const char* id;
        std::vector<std::pair<std::string, std::string>> pictures;
    };
    // These two rows are opened only to find the pattern tables; the loop further down opens them
    // again for their tasks.
    const TestSupport::ShippedWorkRow sprite("sentence_sprite_1_1"), compare("sentence_compare_1_1");
    std::vector<Work> works{{"sentence_sprite_1", {}}, {"sentence_compare_1", {}}};
    const auto sprites = WorkSentenceSprite1PatternMaster::LoadTableObject(sprite.Row().TablePath("patterns"));
    const auto compares = WorkSentenceCompare1PatternMaster::LoadTableObject(compare.Row().TablePath("patterns"));
    // The pictures are filled in by position: entry 0 of works is the sprite work and entry 1 the
    // compare work, so the order of that list must match these two loops.
    for (const auto& row : *sprites) works[0].pictures.emplace_back(row.SpritePath(), row.IncorrectSpritePath());
    for (const auto& row : *compares) works[1].pictures.emplace_back(row.SpritePath(), row.IncorrectSpritePath());
    for (const Work& work : works) {
        SCOPED_TRACE(work.id);
        // A row id is the work id and a number: sentence_sprite_1 gives sentence_sprite_1_1.
        const TestSupport::ShippedWorkRow shipped(std::string(work.id) + "_1");
        const auto tasks = WorkTaskPatternMaster::LoadTableObject(shipped.Row().TablePath("tasks"));
        KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(work.id, tasks->All());
        for (const WorkTaskPatternMaster& task : *tasks) EXPECT_GE(task.PatternIds().size(), 5u);
        // The shipped data must keep the same rule that the check enforces at load: a right
        // picture never equals its wrong one.
        for (const auto& [right, wrong] : work.pictures) EXPECT_NE(right, wrong);
    }
}

// A board with one controller placed and fully set up from a shipped row. It works for both
// screens because each controller has the same Screen(), with its parts and its correct index.
template <class Controller>
struct Screen : KanaCoreBoard {
    TestSupport::ShippedWorkRow shipped;
    Controller* work = nullptr;
    Screen(const char* rowId, const char* templatePath) : shipped(rowId) {
        work = Place<Controller>(templatePath);
        // Setup is awaited inside the constructor, so the texts, the panels and the correct index
        // are settled before a test reads them.
        Await(work->SetupAsync(shipped.Attach(SetupData(1))));
    }
    const SentencePictureChoice::Parts& Parts() const { return work->Screen().ScreenParts(); }
    // There are two panels, so 1 - right is the other one: right 0 gives 1, and right 1 gives 0.
    Platform::Node* Panel(bool isRight) const {
        const int right = work->Screen().CorrectIndex();
        return Parts().panels[static_cast<size_t>(isRight ? right : 1 - right)];
    }
};

TEST(SentenceSprite1, TheSentenceIsUnderlinedAsWideAsItIsAndTheBordersFollowTheRow) {
    Screen<SentenceSprite1Controller> screen("sentence_sprite_1_1", "Work/SentenceLevel5/SentenceSprite1");
    EXPECT_EQ(screen.host->title.text, screen.shipped.Title({}).text);
    EXPECT_EQ(screen.host->title.voiceFileNames, screen.shipped.Title({}).voices);
    const auto& parts = screen.Parts();
    EXPECT_EQ(parts.sentenceText->text(), screen.work->Row()->Sentence());
    EXPECT_FLOAT_EQ(parts.underline->GetNode()->LocalPosition().x, parts.sentenceText->GetNode()->LocalPosition().x);
    // The offset is read from the placed controller, so the expected width follows the template:
    // the text's preferred width plus that offset.
    EXPECT_NEAR(parts.underline->size().x, Sorvel::TextExtensionMethods::GetPreferredSize(parts.sentenceText).x + screen.work->m_underlineSizeOffset, 1e-3);
    const auto& colours = screen.work->m_underlineColorTypes;
    // The colour is drawn, so no fixed one can be expected; it only has to be one of the
    // template's own.
    EXPECT_NE(std::find(colours.begin(), colours.end(), screen.work->Screen().UnderlineColor()), colours.end());
    for (const auto& border : screen.work->m_borders) EXPECT_EQ(border->ActiveSelf(), screen.work->Row()->IsBorder());
    for (Platform::Node* panel : parts.panels) EXPECT_NE(panel->GetComponentInChildren<Platform::SpriteRenderer>()->sprite(), nullptr);
}

// Each pass places a new controller, so the test holds only if the colours already drawn are
// remembered beyond the life of one controller.
TEST(SentenceSprite1, TheUnderlineColourDoesNotComeAgainUntilEveryColourHasCome) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("sentence_sprite_1_1");
    std::vector<CommonSpriteColorType> drawn;
    size_t count = 0;
    for (int k = 0; k < 14; ++k) {
        auto* work = board.Place<SentenceSprite1Controller>("Work/SentenceLevel5/SentenceSprite1");
        // The argument runs 1, 2, 3, 4, 5 and then starts again at 1.
        board.Await(work->SetupAsync(shipped.Attach(board.SetupData(1 + k % 5))));
        drawn.push_back(work->Screen().UnderlineColor());
        count = work->m_underlineColorTypes.size();
    }
    // With a single colour two neighbouring draws could not differ, so the checks below need at
    // least two.
    ASSERT_GE(count, 2u);
    for (size_t i = 1; i < drawn.size(); ++i) EXPECT_NE(drawn[i], drawn[i - 1]) << i;
    // Whatever the run drew before, some stretch of count draws holds every colour once.
    bool allOnce = false;
    // The run may begin in the middle of a round, with at most count - 1 colours left over. A
    // whole round then ends within 2 * count - 1 draws, so 14 draws are enough for up to seven
    // colours: 2 * 7 - 1 = 13.
    for (size_t from = 0; from + count <= drawn.size(); ++from)
        allOnce = allOnce || std::set<CommonSpriteColorType>(drawn.begin() + static_cast<long>(from), drawn.begin() + static_cast<long>(from + count)).size() == count;
    EXPECT_TRUE(allOnce);
}

TEST(SentenceCompare1, AWrongPictureIsOneMissAndTheRightOneReadsTheSentenceAndAnswers) {
    Screen<SentenceCompare1Controller> screen("sentence_compare_1_1", "Work/SentenceLevel5/SentenceCompare1");
    EXPECT_EQ(screen.Parts().sentenceText->text(), screen.work->Row()->Sentence());
    screen.TapNode(screen.Panel(false));
    // The miss has to be over before the next tap, or the tap on the right panel could fall into
    // the blocked time.
    ASSERT_TRUE(screen.UntilFree());
    EXPECT_EQ(screen.host->answers, std::vector<bool>{false});
    screen.TapNode(screen.Panel(true));
    EXPECT_TRUE(TapBlocker::IsBlock());
    // The sentence tap is blocked while the right answer is read.
    screen.TapNode(screen.Parts().sentenceButton->GetNode());
    // The count includes the earlier miss, so this waits for one more answer. The limit is
    // generous because the sentence is read before the answer is given.
    ASSERT_TRUE(screen.UntilAnswers(2, 3000));
    // The whole list is compared, so an extra answer from the tap on the sentence would show here.
    EXPECT_EQ(screen.host->answers, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace MyProject
