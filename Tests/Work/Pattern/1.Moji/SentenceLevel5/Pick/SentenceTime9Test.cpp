// The time-word sentence choice: the other option the screen draws beside the asked row, and the
// screen on its shipped template: the title names the asked time word and speaks it before the
// question, a wrong tap is one miss, the right one colours the sentences and answers a second later
// without reading a sentence or stopping the title.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Time.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/Pick/SentencePickFinders.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentenceRowFixture.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceTime/Scripts/SentenceTime9/SentenceTime9Controller.h"

namespace MyProject {
namespace {

using namespace SentenceRowFixtureTest;
using SentenceTime::SentenceTime9::SentenceTime9Controller;
using SentenceTime::SentenceTime9::TimeRow;
namespace TimeTypes = SentenceTime::TimeTypeExtensionMethods;

// Checks the drawing of the two options on a small made-up table, then plays one shipped row on
// its real template. Row fills in the same subject and target each time, so the fixture rows
// differ in picture, time word, verb and the row they name as wrong. The screen test works out the
// title and colours it expects from the stored pattern, then taps the wrong option before the
// right one; the list of answers and the unchanged texts it checks depend on that order.
TimeRow Row(int id, const std::string& picture, const std::string& time, const std::string& verb, int wrong) {
    return TimeRow(id, "fixture", picture, time, "ぼくは", "こうえんに", verb, wrong, "fixture/" + picture + ".ogg", false);
}

// The other option has the time word of the row IncorrectPatternId names and another picture; that row
// itself is one of those it may be.
TEST(SentenceTime9, TheOtherOptionHasTheWrongRowsTimeWordAndAnotherPicture) {
    // Row 1 is asked and names row 2, whose time word is KINOU. Rows 2, 3 and 4 share that word,
    // but row 4 has the asked picture, park, and falls out; row 5 has another time word. That
    // leaves 2 and 3.
    const MasterTableObject<TimeRow> table({Row(1, "park", "ASHITA", "いく", 2), Row(2, "pool", "KINOU", "およいだ", 1),
                                            Row(3, "zoo", "KINOU", "いった", 1), Row(4, "park", "KINOU", "あそんだ", 1),
                                            Row(5, "shop", "SAKKI", "かった", 1)});
    // A reference into the table, because the draw is checked by address: options.correct must
    // point at this very row, and the loop tells the right option from the other in the same way.
    const TimeRow& asked = table.All().front();
    ASSERT_EQ(SentenceTime::SentenceTime9::OptionsFault(table, asked), "");
    std::set<int> others;
    std::set<size_t> rightPlaces;
    // One draw shows one other row and one place for the right one, so many are made to collect
    // them all; with even chances, 200 draws that miss one of two outcomes are practically
    // impossible.
    for (int draw = 0; draw < 200; ++draw) {
        const SentenceTime::SentenceTime9::TimeOptions options = SentenceTime::SentenceTime9::Draw(table, asked);
        EXPECT_EQ(options.correct, &asked);
        for (size_t i = 0; i < 2; ++i) {
            const TimeRow& row = *options.rows[i];
            EXPECT_EQ(options.sentences[i], row.Subject() + "  " + row.Target() + "\n" + ColorTagExtensionMethods::MarkAsRed(row.Verb()));
            if (&row == &asked)
                rightPlaces.insert(i);
            else
                others.insert(row.PatternId());
        }
    }
    EXPECT_EQ(others, (std::set<int>{2, 3}));
    EXPECT_EQ(rightPlaces, (std::set<size_t>{0, 1}));
}

TEST(SentenceTime9, TheTitleNamesTheTimeWordAWrongTapMissesAndTheRightOneColoursAndAnswersWithoutReading) {
    const nlohmann::json pattern = ShippedPatterns("work_sentence_time_1_pattern")[1];
    const SentenceRowFixture fixture("moji_sentence_pick.json", "sentence_time_9_1", {pattern["a"].get<int>()});
    SentenceRowBoard<SentenceTime9Controller> board(fixture, "Work/SentenceLevel5/SentenceTime9");
    auto* work = board.Open();

    const SentenceTime::TimeType time = TimeTypes::Parse(pattern["d"].get<std::string>());
    const WorkTitle title = WorkRowTitleFormat::Format(fixture.Row().Title(), {{"time", TimeTypes::GetText(time), TimeTypes::GetVoiceFileName(time)}});
    EXPECT_EQ(board.host->title.text, title.text);
    // With start position 0, rfind can match at the very beginning alone, so this is a prefix
    // test.
    EXPECT_EQ(board.host->title.text.rfind("<style=em>" + TimeTypes::GetText(time) + "</style>", 0), 0u) << "the time word comes first, emphasised";
    // An ASSERT, since the next lines index both voices.
    ASSERT_EQ(board.host->title.voiceFileNames.size(), 2u);
    EXPECT_EQ(board.host->title.voiceFileNames[0], TimeTypes::GetVoiceFileName(time)) << "the time word is spoken before the question";
    EXPECT_EQ(board.host->title.voiceFileNames[1], fixture.Row().Title().voices[1]);

    const std::vector<std::string> before = {work->m_texts[0]->text(), work->m_texts[1]->text()};
    for (const std::string& text : before) EXPECT_NE(text.find("<color"), std::string::npos) << "each verb is red before the answer";

    const WorkPlayerSupport::AnswerFinder finder = SentencePickFinders::TimeSentences();
    board.TapNode(finder.wrong(board.task));
    ASSERT_TRUE(board.UntilFree(60));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false}));
    EXPECT_EQ((std::vector<std::string>{work->m_texts[0]->text(), work->m_texts[1]->text()}), before) << "a wrong tap changes no text";

    Platform::Node* right = finder.right(board.task);
    // Stays at 2 when neither button is the finder's node, and the ASSERT then stops the test
    // before the colours are judged by it.
    size_t index = 0;
    while (index < 2 && work->m_buttons[index]->GetNode() != right) ++index;
    ASSERT_LT(index, 2u);
    board.TapNode(right);
    // The start of the delay measured below. No frame is stepped between here and the wait, so the
    // colours checked next are already set when TapNode returns.
    const double tapped = Platform::Time::time();
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(work->m_texts[i]->text().find('<'), std::string::npos) << "the marks are gone from both sentences";
        // With the tags gone the colour belongs to the whole text: if button 1 was tapped, text 1
        // is red and text 0 black.
        EXPECT_EQ(work->m_texts[i]->GetColor(),
                  CommonSpriteColorTypeExtensionMethods::GetColor(i == index ? CommonSpriteColorType::RED : CommonSpriteColorType::BLACK));
    }
    ASSERT_TRUE(board.UntilAnswers(2, 60 * 5));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    // Three frames of 1/60 s are allowed either way, so 0.95 to 1.05 s passes.
    EXPECT_NEAR(Platform::Time::time() - tapped, 1.0, 3.0 / 60.0) << "the answer follows a second after the tap";
    EXPECT_EQ(board.host->stops, 0) << "no sentence is read and the title is never stopped";
}

}  // namespace
}  // namespace MyProject
