/*
 * Checks the sentence levels whose missing word is the verb, from their tables up to a screen that
 * has been set up. The rows cases run the shared check over the shipped content and pin the layout
 * of one hand-built row. The creator cases instantiate level 1's template and use the creator on
 * it to make questions for levels 1, 4 and 5, then compare each question with the row it was drawn
 * from, so a random draw needs no fixed expected word. The Board stands before any question is
 * made, because it supplies the questions the creator takes. The last case reads the texts of a
 * level screen before any tap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceChoiceScreens.h"
#include "ComprehensionTest/Common/SentenceWord/SentenceWordLevels.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceVerb/Scripts/SetupData/SentenceVerbSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/ComprehensionTest/SentenceWord/SentenceWordTesting.h"

namespace MyProject {
namespace {

using namespace SentenceVerb;
using SentenceWord::Form;
using SentenceWord::Row;
using ComprehensionTestSupport::Board;
using SentenceWordTesting::Screen;

// The key selects the family's rules in FindSource and in the load check; the two paths are the
// level and pattern tables loaded with it.
constexpr const char* kSource = "verb";
constexpr const char* kLevels = "Master/comprehension_test_sentence_verb_level";
constexpr const char* kPatterns = "Master/work_sentence_verb_1_pattern";

// Expected texts take their colour tags from the helper itself, so a change to the tag's spelling
// doesn't have to be repeated here.
std::string Red(const std::string& text) { return ColorTagExtensionMethods::MarkAsRed(text); }

TEST(SentenceVerbRows, TheShippedRowsPassTheLoadCheckAndEveryVoiceALevelPlaysIsSpoken) {
    Board board;
    // The three voice numbers belong to levels 1, 2 and 4 in that order; the check leaves level 5
    // before it reads a voice. 130 becomes
    // comprehension_test_header/130_comprehension_test_header.ogg.
    SentenceWordTesting::ExpectShipped({kSource, kLevels, kPatterns, "sentence_verb", "SentenceVerb", {130, 131, 131}});
}

TEST(SentenceVerbRows, TheVerbEndsEverySentenceAndTheCircleCountsTheWordsBeforeIt) {
    Row row;
    row.m_patternId = 1;
    row.m_word = "よむ";
    row.m_wrongs = {"のむ", "あむ"};
    row.m_parts = {"いぬが", "ほんを"};
    // A row built by hand has no source until one is attached, and the calls below go through it.
    row.m_source = &SentenceWord::FindSource(kSource);
    EXPECT_EQ(row.m_source->sentence(row, Form::Choice, Red("よむ")), "いぬが  ほんを  " + Red("よむ")) << "one line";
    // Outside the choice form the verb stands on a line of its own, and the word put in may be a
    // wrong one: the layout doesn't depend on which verb is passed.
    for (const Form form : {Form::Card, Form::Cell, Form::Dialog, Form::Write, Form::CellWrite})
        EXPECT_EQ(row.m_source->sentence(row, form, Red("のむ")), "いぬが  ほんを\n" + Red("のむ"));
    // Three and three characters, two spaces and a line break before the verb: hide index 1 is character 10.
    EXPECT_EQ(SentenceWord::CircleIndex(row, 1), 10);
    EXPECT_EQ(row.m_source->labels(row, "よむ"), (std::vector<std::string>{"いぬが  ほんを", "よむ"}));
    // The draw is random, so the set gathers what 40 draws give. If both wrong verbs are equally
    // likely, the chance of missing one is 2 in 2^40.
    std::set<std::string> drawn;
    for (int k = 0; k < 40; ++k) drawn.insert(row.m_source->writeWrong(row));
    EXPECT_EQ(drawn, (std::set<std::string>{"のむ", "あむ"})) << "the written level may draw either wrong verb, so the load check holds both";
}

TEST(SentenceVerbCreators, ChoicesAndCardsTakeTheRowsOwnWrongVerbs) {
    Board board;
    // Level 1's template is enough for the whole case, since its creator also makes the questions
    // of level 4.
    Platform::Node* level = Platform::Instantiate(Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/Controller/SentenceVerbController1")->Get());
    auto* creator = level->Find("SetupDataCreator")->GetComponent<SentenceWord::SetupDataCreator>();
    ASSERT_NE(creator, nullptr);
    for (int task = 1; task <= 5; ++task) {
        SCOPED_TRACE(task);
        const SetupData1 one = creator->Create1(board.Question("sentence_verb_1", task));
        const Row& row = *one.m_patternMaster;
        ASSERT_EQ(one.m_choiceWords.size(), 3u);
        // With three choices and the right verb counted exactly once, the other two have to be
        // found among the row's own wrong verbs.
        EXPECT_EQ(std::count(one.m_choiceWords.begin(), one.m_choiceWords.end(), row.m_word), 1);
        for (const std::string& word : one.m_choiceWords) {
            if (word != row.m_word) {
                EXPECT_NE(std::find(row.m_wrongs.begin(), row.m_wrongs.end(), word), row.m_wrongs.end()) << word;
            }
        }

        const SetupData4 four = creator->Create4(board.Question("sentence_verb_4", task));
        ASSERT_EQ(four.m_patternMasters.size(), 2u);
        EXPECT_NE(four.m_patternMasters[0]->m_patternId, four.m_patternMasters[1]->m_patternId);
        for (size_t i = 0; i < 2; ++i) {
            const Row& card = *four.m_patternMasters[i];
            // The card layout is spelled out here, two spaces between the words and a line break
            // before the verb, so the expectation doesn't lean on the source's sentence function.
            const std::string words = card.m_parts[0] + "  " + card.m_parts[1] + "\n";
            // With a correct index of 0, card 0 must end in its own verb and card 1 in one of card
            // 1's wrong verbs, never one borrowed from card 0's row.
            if (static_cast<int>(i) == four.m_correctIndex) {
                EXPECT_EQ(four.m_choiceSentences[i], words + Red(card.m_word));
                continue;
            }
            const bool ownWrong = std::any_of(card.m_wrongs.begin(), card.m_wrongs.end(), [&](const std::string& w) { return four.m_choiceSentences[i] == words + Red(w); });
            EXPECT_TRUE(ownWrong) << four.m_choiceSentences[i];
        }
    }
    Platform::DestroyImmediate(level);
}

// The written level gives back its own record when reviewed and asks a new verb over a review of another
// level's record; the choice levels keep failing on a record not theirs.
TEST(SentenceVerbCreators, TheWrittenLevelDrawsAnewOverAReviewOfAnotherKind) {
    Board board;
    Platform::Node* level = Platform::Instantiate(Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/Controller/SentenceVerbController1")->Get());
    auto* creator = level->Find("SetupDataCreator")->GetComponent<SentenceWord::SetupDataCreator>();
    ASSERT_NE(creator, nullptr);
    // This one status goes on every record below, even the one wrapping level 1's data. What tells
    // the records apart is therefore the type of the setup data inside, not the level id.
    const ComprehensionTestWorkPatternStatus status("sentence_verb_5", WorkType::MOJI, 1, false);
    const SetupData5 five = creator->Create5(board.Question("sentence_verb_5", 1));
    const SetupData1 one = creator->Create1(board.Question("sentence_verb_1", 1));

    // The row, the characters and the hidden index are compared together, because a new draw could
    // match the old one in any single part.
    const SetupData5 again = creator->Create5(board.Question("sentence_verb_5", 1, ChoiceIndexResultDataCreator::Create(status, true, five, 0)));
    EXPECT_EQ(again.m_patternMaster, five.m_patternMaster);
    EXPECT_EQ(again.m_choiceCharacters, five.m_choiceCharacters);
    EXPECT_EQ(again.m_hideIndex, five.m_hideIndex);

    // Seeded with the first question's verb, so tasks 2 to 4 must each add an id and the set ends
    // with four.
    std::set<int> asked{five.m_patternMaster->m_patternId};
    for (int task = 2; task <= 4; ++task) {
        SCOPED_TRACE(task);
        // Declared outside the assertion, whose macro gives the statement a scope of its own; the
        // checks below still need the value.
        SetupData5 fresh = five;
        ASSERT_NO_THROW(fresh = creator->Create5(board.Question("sentence_verb_5", task, ChoiceIndexResultDataCreator::Create(status, true, one, 0))));
        const Row& row = *fresh.m_patternMaster;
        EXPECT_TRUE(asked.insert(row.m_patternId).second) << "a new verb, not one asked before";
        ASSERT_EQ(fresh.m_choiceCharacters.size(), 2u);
        // The verb is split by character, not by byte, as a kana takes several bytes in UTF-8. For
        // よむ with hidden index 1, the right choice must be む.
        EXPECT_EQ(fresh.m_choiceCharacters.at(static_cast<size_t>(fresh.m_correctIndex)),
                  Sorvel::StringExtensionMethods::SplitByOneCharacter(row.m_word).at(static_cast<size_t>(fresh.m_hideIndex)));
    }
    EXPECT_THROW(creator->Create1(board.Question("sentence_verb_1", 2, ChoiceIndexResultDataCreator::Create(status, true, five, 0))),
                 Platform::InvalidCastException);
    EXPECT_THROW(creator->Create4(board.Question("sentence_verb_4", 2, ChoiceIndexResultDataCreator::Create(status, true, five, 0))),
                 Platform::InvalidCastException);
    Platform::DestroyImmediate(level);
}

TEST(SentenceVerbLevels, TheFrameHoldsTheVerbAfterTheWords) {
    Screen screen("SentenceVerbController1");
    ASSERT_TRUE(screen.ready);
    auto* controller = screen.root->GetComponent<SentenceBlankController>();
    ASSERT_NE(controller->Record<SentenceWord::SetupData1>(), nullptr);
    const Row& row = *controller->Record<SentenceWord::SetupData1>()->m_patternMaster;
    // The words' text must hold the two parts and nothing more; a verb left in it would give the
    // answer away.
    EXPECT_EQ(screen.root->Find("Sentence/Words")->GetComponent<Platform::TextMesh>()->text(), row.m_parts[0] + "  " + row.m_parts[1]);
    EXPECT_EQ(controller->BlankText()->text(), "？");
}

}  // namespace
}  // namespace MyProject
