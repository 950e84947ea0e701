/*
 * Checks the use-of-thing choice family from its shipped table rows up to its result dialog. The
 * row tests load the three tables through the paths a creator component holds, then feed broken
 * copies to the load check. The picker tests ask the creators for questions on a Board and compare
 * each question with separately loaded tables, sending InitializeWorkSceneSignal where a new run
 * must begin. The last tests set up level screens, and build records by hand to see which picture
 * and sentence the result cells and their dialog show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "ComprehensionTest/Common/PictureChoice/PictureChoiceControllers.h"
#include "ComprehensionTest/Common/PictureChoice/PictureChoiceResult.h"
#include "ComprehensionTest/Pattern/3.Chie/UseThingSelect/Scripts/SetupDataCreator/UseThingSelectSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/ComprehensionTest/PictureChoice/PictureChoiceTesting.h"
#include "Tests/ComprehensionTest/Support/ChoiceLevelTesting.h"

namespace MyProject {
namespace {

using namespace UseThingSelect;
using L = ComprehensionTestLevelChoiceCountMaster;
using ComprehensionTestSupport::Board;
using ComprehensionTestSupport::IsSpoken;
using ComprehensionTestSupport::LevelWithTemplate;

// The order and the spelling both count: tests take entries 0 and 1 as the levels drawn by
// SetupDataCreator1 and entry 2 as the one drawn by SetupDataCreator5, and the row test reads the
// last character of a name to tell level 5 from the others.
const std::vector<std::string> kTemplates{"UseThingSelectController1", "UseThingSelectController2", "UseThingSelectController5"};

// Adds a real creator to a node just to read its three table paths, so the tests load the same
// tables the creator names and hold no second copy of the paths. Each caller puts up its Board
// first.
Tables Shipped() {
    const auto* creator = Platform::Node::Create("Creator")->AddComponent<SetupDataCreator1>();
    return Load(creator->m_masterTable, creator->m_patternMasterTable, creator->m_commonSpriteMasterTable);
}

// Goes from template name to level id to level row. The template must belong to a level and that
// level must have a row, since the lookups are dereferenced straight away. The reference points
// into the given tables, which must outlive it.
const L& LevelRow(const Tables& tables, const std::string& templateName) {
    const std::string id = LevelWithTemplate(templateName)->ComprehensionTestId();
    return *std::find_if(tables.levels->begin(), tables.levels->end(), [&](const L& row) { return row.ComprehensionTestId() == id; });
}

// --- rows -------------------------------------------------------------------------------------------------

TEST(UseThingSelectRows, TheShippedRowsPassTheLoadCheckAndEveryUsePictureAndTitleIsSpoken) {
    Board board;
    Tables tables;
    // The tables are declared before the macro because the load happens inside its statement and
    // the checks below still need the result.
    ASSERT_NO_THROW(tables = Shipped());
    // The marked sentences say the same words as the plain ones.
    const std::regex tags("<[^>]*>");
    // The pattern takes out everything from a "<" to the next ">", so "<b>cup</b>" becomes "cup".
    // What is left must equal the plain sentence character by character, line breaks of the
    // multiline form included.
    for (const auto& use : *tables.uses) {
        EXPECT_TRUE(IsSpoken(use.VoiceFileName())) << use.Text();
        EXPECT_EQ(std::regex_replace(use.SentenceWithColorTag(), tags, ""), use.Text());
        EXPECT_EQ(std::regex_replace(use.MultilineSentenceWithColorTag(), tags, ""), use.MultilineSentence());
    }
    // The walk goes over the links, not over the pictures: a picture that no use refers to is not
    // asked for a voice here.
    for (const auto& link : *tables.pictures) {
        const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(link.CommonSpriteId());
        // Stops the test on a link to no picture, because the next line reads through the pointer.
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(IsSpoken(picture->VoiceFileName())) << picture->Name();
    }
    std::vector<std::string> levelIds;
    for (const std::string& name : kTemplates) {
        SCOPED_TRACE(name);
        // Must come before LevelRow below, which reads through the same lookup without a check of
        // its own.
        ASSERT_NE(LevelWithTemplate(name), nullptr);
        levelIds.push_back(LevelWithTemplate(name)->ComprehensionTestId());
        // Five questions without a repeated choice (level 5: and its wrong captions).
        const L& row = LevelRow(tables, name);
        // With 3 choices a level needs at least 5 * 3 = 15 uses. Level 5 needs 5 * 3 * 2 = 30, as
        // its wrong buttons also take their sentences from uses that are not on the screen. A
        // shorter list could not fill five questions without a repeat.
        EXPECT_GE(static_cast<int>(row.PatternIds().size()), 5 * row.ChoiceCount() * (name.back() == '5' ? 2 : 1));
        EXPECT_TRUE(PictureChoiceTesting::IsLevelRow(name)) << "every level is a row (its title voices: ShippedLevelRows)";
    }
    ChoiceLevelTesting::ExpectOneFolderHolds(levelIds);
}

// Each case breaks one thing and expects a message of the form "table row id: fault". The words of
// the message are part of what is tested, so a new wording in the load check has to be followed
// here.
TEST(UseThingSelectRows, TheLoadCheckNamesTheTableTheRowAndTheFault) {
    Board board;
    const Tables shipped = Shipped();
    // A level id the catalogue knows, so that a case fails for its own fault and not for a missing
    // catalogue row.
    const std::string level = LevelWithTemplate("UseThingSelectController5")->ComprehensionTestId();
    // The three references point into the table held by shipped. Their things must differ from one
    // another, or the good row below would itself be refused for two uses of one thing.
    const WorkThingPatternMaster& first = shipped.uses->All().at(0);
    const WorkThingPatternMaster& second = shipped.uses->All().at(1);
    const WorkThingPatternMaster& third = shipped.uses->All().at(2);
    // Takes the use id first and the thing second, while the row's constructor wants the thing
    // first. The sentence fills two fields, so passing an empty one leaves neither of them filled.
    // The defaults give a use that has a voice and a sentence.
    auto use = [](int id, int thing, std::string voice = "v.ogg", std::string sentence = "s") {
        return WorkThingPatternMaster(thing, id, "t", sentence, "m", sentence, "h", {}, voice);
    };
    // Level rows hold their use ids as text, so the numbers are turned into strings.
    auto ids = [](std::vector<int> list) {
        std::vector<std::string> out;
        for (int id : list) out.push_back(std::to_string(id));
        return out;
    };
    const std::string three[] = {std::to_string(first.PatternId()), std::to_string(second.PatternId()), std::to_string(third.PatternId())};
    struct Case {
        const char* what;
        Tables tables;
        std::string table, row, fault;
    };
    // Swaps in only the tables a case gives; a null pointer means the shipped table stays. A case
    // about levels thus runs against whole uses and pictures.
    auto with = [&](std::vector<L> levels, std::shared_ptr<const UseTable> uses = nullptr, std::shared_ptr<const PictureTable> pictures = nullptr) {
        return Tables{std::make_shared<const LevelTable>(std::move(levels)), uses ? uses : shipped.uses, pictures ? pictures : shipped.pictures};
    };
    // Three uses for two choices is the shortest list that passes, since the uses must outnumber
    // the choices. It serves the cases whose fault lies in another table.
    const std::vector<L> good{L(level, 2, {three[0], three[1], three[2]})};
    // The cases also fix the order of the checks. A table with the single use 1 cannot hold all
    // three uses the good row lists, yet the fault expected is that of uses row 1, so uses are
    // checked before levels. In the last case the one link leaves shipped things without a
    // picture, yet the pictures row is named, so links come before uses. In "two uses of one
    // thing" the list has 3 uses for 2 choices, which gets it past the count check.
    const Case cases[] = {
        {"no more uses than choices", with({L(level, 2, {three[0], three[1]})}), "levels", level, "2 uses are not more than the 2 choices"},
        {"no choice", with({L(level, 0, {three[0], three[1], three[2]})}), "levels", level, "is no choice"},
        {"a level the catalogue lacks", with({L("use_thing_select_9", 2, {three[0], three[1], three[2]})}), "levels", "use_thing_select_9", "no catalogue row"},
        {"an id without use", with({L(level, 2, {three[0], three[1], "999"})}), "levels", level, "use 999 is not in uses"},
        {"two uses of one thing",
         with({L(level, 2, ids({1, 2, 3}))},
              std::make_shared<const UseTable>(std::vector<WorkThingPatternMaster>{use(1, first.ThingPatternId()), use(2, first.ThingPatternId()),
                                                                                   use(3, second.ThingPatternId())})),
         "levels", level, "two uses of thing"},
        {"a use without voice", with(good, std::make_shared<const UseTable>(std::vector<WorkThingPatternMaster>{use(1, first.ThingPatternId(), "")})), "uses", "1",
         "has no voice"},
        {"a use without sentence", with(good, std::make_shared<const UseTable>(std::vector<WorkThingPatternMaster>{use(1, first.ThingPatternId(), "v.ogg", "")})),
         "uses", "1", "has no sentence"},
        {"a thing without picture", with(good, std::make_shared<const UseTable>(std::vector<WorkThingPatternMaster>{use(1, 999)})), "uses", "1",
         "thing 999 has no picture"},
        {"a link to no picture", with(good, nullptr, std::make_shared<const PictureTable>(std::vector<WorkThingCommonSpriteMaster>{{7, "no_such_picture", 1}})),
         "pictures", "7", "picture no_such_picture is not in"},
    };
    // The unbroken tables must pass, otherwise the refusals below would say nothing about the part
    // each case breaks.
    EXPECT_NO_THROW(Validate(with(good), "levels", "uses", "pictures"));
    EXPECT_NO_THROW(Validate(with({L(level, 1, {three[0], three[1], three[2]})}), "levels", "uses", "pictures")) << "one choice: the asked use alone";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // Reaching the line after this call means the broken row was let through. An exception
            // of another type is not caught here and fails the test as well.
            Validate(c.tables, "levels", "uses", "pictures");
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix check. The colon after the row id keeps row "1" from being satisfied by a
            // message about row "10".
            EXPECT_EQ(message.rfind(c.table + " row " + c.row + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
}

// --- question pickers -------------------------------------------------------------------------------------

TEST(UseThingSelectCreators, FiveQuestionsRepeatNoUseEachPictureIsItsUsesThingAndTheRightOneStandsAnywhere) {
    // The tables loaded here are the yardstick; the creator loads its own. Pictures are therefore
    // compared by id further down and not by address.
    Board board;
    const Tables tables = Shipped();
    auto* creator = Platform::Node::Create("Creator")->AddComponent<SetupDataCreator1>();
    for (const std::string& name : {kTemplates[0], kTemplates[1]}) {
        SCOPED_TRACE(name);
        const L& row = LevelRow(tables, name);
        // Gathers the places of the right choice over all twelve runs, as five questions alone
        // could easily miss one.
        std::set<int> rightAt;
        // Twelve runs of five questions give 60 draws for each level. If three places are equally
        // likely, the chance that one of them is missed is about 3 * (2/3)^60, far below one in a
        // billion.
        for (int run = 0; run < 12; ++run) {
            // Begins a new run for the creator, in step with the new set below: a use may come
            // back in the next run but not within one.
            Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
            std::set<const WorkThingPatternMaster*> seen;
            for (int k = 1; k <= 5; ++k) {
                const SetupData1 q = creator->Create1(board.Question(row.ComprehensionTestId(), k));
                ASSERT_EQ(static_cast<int>(q.m_choicePatternMasters.size()), row.ChoiceCount());
                // at() throws when the index is outside the list, and a negative index turns into
                // a huge one, so a bad index fails the test instead of reading past the end.
                EXPECT_EQ(q.m_correctPatternMaster, q.m_choicePatternMasters.at(static_cast<size_t>(q.m_correctIndex)));
                EXPECT_EQ(q.m_correctCommonSpriteMaster, q.m_choiceCommonSpriteMasters.at(static_cast<size_t>(q.m_correctIndex)));
                for (size_t i = 0; i < q.m_choicePatternMasters.size(); ++i) {
                    // insert reports false when the row is already in the set. Every choice goes
                    // in, not just the right one, so with 3 choices a run must show 15 different
                    // uses.
                    EXPECT_TRUE(seen.insert(q.m_choicePatternMasters[i]).second) << q.m_choicePatternMasters[i]->Text() << " again within a run";
                    // A thing may be linked to more than one picture, so any link that joins this
                    // thing and this picture will do.
                    const bool linked = std::any_of(tables.pictures->begin(), tables.pictures->end(), [&](const auto& link) {
                        return link.ThingPatternId() == q.m_choicePatternMasters[i]->ThingPatternId() &&
                               link.CommonSpriteId() == q.m_choiceCommonSpriteMasters[i]->CommonSpriteId();
                    });
                    EXPECT_TRUE(linked) << q.m_choiceCommonSpriteMasters[i]->Name() << " is not a picture of " << q.m_choicePatternMasters[i]->Text();
                }
                rightAt.insert(q.m_correctIndex);
            }
        }
        EXPECT_EQ(static_cast<int>(rightAt.size()), row.ChoiceCount()) << "the right choice never stands somewhere";
    }
}

// At level 5 each button has a picture and a caption, and the player looks for the button where
// both belong together. A wrong caption must therefore belong to none of the things on the screen,
// or the question would have a second plausible answer.
TEST(UseThingSelectCreators, AtLevel5OnlyTheRightButtonShowsItsOwnSentenceAndAWrongOneAUseNotOnTheScreen) {
    Board board;
    const Tables tables = Shipped();
    const L& row = LevelRow(tables, kTemplates[2]);
    auto* creator = Platform::Node::Create("Creator")->AddComponent<SetupDataCreator5>();
    for (int run = 0; run < 12; ++run) {
        Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
        // Holds the wrong captions of one run. The right ones are left out: they are tested
        // against their own use instead.
        std::set<std::string> captions;
        for (int k = 1; k <= 5; ++k) {
            const SetupData5 q = creator->Create5(board.Question(row.ComprehensionTestId(), k));
            ASSERT_EQ(static_cast<int>(q.m_choiceSentences.size()), row.ChoiceCount());
            // Filled from all the buttons before any caption is judged, because a wrong caption
            // may match neither its own button nor a neighbour.
            std::set<std::string> own;
            for (const auto* use : q.m_patternMasters) own.insert(use->MultilineSentenceWithColorTag());
            for (size_t i = 0; i < q.m_choiceSentences.size(); ++i) {
                const bool right = static_cast<int>(i) == q.m_correctIndex;
                if (right) {
                    EXPECT_EQ(q.m_choiceSentences[i], q.m_patternMasters[i]->MultilineSentenceWithColorTag());
                } else {
                    EXPECT_EQ(own.count(q.m_choiceSentences[i]), 0u) << q.m_choiceSentences[i] << " belongs to a button on the screen";
                    // With 3 choices each question adds 2 wrong captions, so a run ends with 10
                    // different ones.
                    EXPECT_TRUE(captions.insert(q.m_choiceSentences[i]).second) << q.m_choiceSentences[i] << " captioned twice in a run";
                }
            }
        }
    }
}

TEST(UseThingSelectCreators, AReviewRebuildsTheVeryQuestionAtEveryLevel) {
    Board board;
    const Tables tables = Shipped();
    // One status serves for the records of both levels, although it names level 1. What has to
    // come back is the question stored in the record.
    const ComprehensionTestWorkPatternStatus status("use_thing_select_1", WorkType::CHIE, 1, false);
    auto* one = Platform::Node::Create("Creator")->AddComponent<SetupDataCreator1>();
    auto* five = Platform::Node::Create("Creator")->AddComponent<SetupDataCreator5>();
    const std::string level1 = LevelRow(tables, kTemplates[0]).ComprehensionTestId();
    const std::string level5 = LevelRow(tables, kTemplates[2]).ComprehensionTestId();
    const SetupData1 asked1 = one->Create1(board.Question(level1, 1));
    const SetupData5 asked5 = five->Create5(board.Question(level5, 1));
    // A creator that drew afresh might hit the same question once by luck, hardly five times in a
    // row.
    for (int k = 0; k < 5; ++k) {
        // The record says a wrong answer with index 0 tapped; neither may change the rebuilt
        // question. The lists compared below hold pointers, so equal means the same row objects in
        // the same order.
        const SetupData1 again1 = one->Create1(board.Question(level1, 1, ChoiceIndexResultDataCreator::Create(status, false, asked1, 0)));
        EXPECT_EQ(again1.m_choicePatternMasters, asked1.m_choicePatternMasters);
        EXPECT_EQ(again1.m_choiceCommonSpriteMasters, asked1.m_choiceCommonSpriteMasters);
        EXPECT_EQ(again1.m_correctIndex, asked1.m_correctIndex);
        const SetupData5 again5 = five->Create5(board.Question(level5, 1, ChoiceIndexResultDataCreator::Create(status, false, asked5, 0)));
        EXPECT_EQ(again5.m_choiceSentences, asked5.m_choiceSentences);
        EXPECT_EQ(again5.m_patternMasters, asked5.m_patternMasters);
        EXPECT_EQ(again5.m_commonSpriteMasters, asked5.m_commonSpriteMasters);
        EXPECT_EQ(again5.m_correctIndex, asked5.m_correctIndex);
    }
}

// --- level screens ----------------------------------------------------------------------------------------

TEST(UseThingSelectLevels, OneTapAnswersAfterItsWaitOnlyTheRightChoiceIsRightAndTheTitleIsTheRows) {
    PictureChoiceTesting::ExpectOneTapAnswersEachLevel(kTemplates);
}

// Sets the index the controller reports and the text on the screen against the record of a forced
// right answer, so all three must speak of the same question.
TEST(UseThingSelectLevels, Level1ShowsTheRightUsesSentenceAboveTheRowAndItsTitleSpeaksOnlyTheTitle) {
    ComprehensionTestSupport::LevelScreen screen(kTemplates[0]);
    ASSERT_TRUE(screen.ready);
    const auto* controller = screen.root->GetComponentInChildren<PictureChoiceController1>(true);
    ASSERT_NE(controller, nullptr);
    const PictureChoice::ShownQuestion shown = controller->Shown();
    const auto* text = screen.root->Find("Sentence")->GetComponent<Platform::TextMesh>();
    ASSERT_NE(text, nullptr);
    const auto& forced = *std::dynamic_pointer_cast<const ChoiceIndexResultData<SetupData1>>(screen.forced.ForceCorrectData());
    const SetupData1& record = forced.SetupData();
    EXPECT_EQ(record.m_correctIndex, shown.correctIndex);
    // The comparison includes the colour tags: the text component must have been given the marked
    // sentence, not the plain one.
    EXPECT_EQ(text->text(), record.m_correctPatternMaster->SentenceWithColorTag());
    // The sentence is shown, not spoken.
    for (const std::string& voice : screen.board.host.titleVoices) EXPECT_NE(voice, record.m_correctPatternMaster->VoiceFileName());
}

// --- result cells and dialog ------------------------------------------------------------------------------

TEST(UseThingSelectResultCells, EachCellShowsItsPictureAndSentenceAndItsDialogEveryChoiceWithItsTrueSentence) {
    Board board;
    const Tables tables = Shipped();
    const auto& uses = tables.uses->All();
    // Three rows are needed: the right use, the tapped one, and one that is on no button.
    ASSERT_GE(uses.size(), 3u);
    // Finds a use's picture through the first link of its thing, or null when there is none.
    auto picture = [&](const WorkThingPatternMaster& use) {
        for (const auto& link : *tables.pictures)
            if (link.ThingPatternId() == use.ThingPatternId()) return CommonSpriteMasterTable::FindByCommonSpriteId(link.CommonSpriteId());
        // The cast gives this return the same type as the one above; a bare nullptr would stop the
        // compiler from deducing the lambda's return type.
        return static_cast<const CommonSpriteMaster*>(nullptr);
    };
    const WorkThingPatternMaster& right = uses[0];
    const WorkThingPatternMaster& tapped = uses[1];
    const WorkThingPatternMaster& stranger = uses[2];
    const ComprehensionTestWorkPatternStatus status("use_thing_select_1", WorkType::CHIE, 2, false);
    // Choices and pictures are parallel lists, and the leading 0 makes the first choice the right
    // one.
    const SetupData1 record1(0, {&right, &tapped}, {picture(right), picture(tapped)});
    // Level 5: the right button at 0; button 1 captioned with a use not on the screen.
    const SetupData5 record5(0, {right.MultilineSentenceWithColorTag(), stranger.MultilineSentenceWithColorTag()}, {&right, &tapped},
                             {picture(right), picture(tapped)});
    // An answer counts as right exactly when index 0 is tapped, matching both records above. The
    // cells below all use index 1, so they show wrong answers.
    auto result1 = [&](int index) { return ChoiceIndexResultDataCreator::Create(status, index == 0, record1, index); };
    auto result5 = [&](int index) { return ChoiceIndexResultDataCreator::Create(status, index == 0, record5, index); };
    // What the dialog must list: each choice with its own sentence. The stranger's sentence is
    // absent, even though the level 5 cell shows it as the caption that was tapped.
    const std::vector<std::string> dialog{right.MultilineSentenceWithColorTag(), tapped.MultilineSentenceWithColorTag()};
    // The first two entries use the same result and differ only in the cell: one puts the asked
    // sentence beside the tapped picture, the other the tapped use's sentence. The third shows the
    // caption as it stood on the button, which belongs to neither picture.
    PictureChoiceTesting::ExpectCellsAndTheirDialog({{"1: the tapped picture with the asked sentence", "UseThingSelectResultCell1", result1(1), 1,
                                                      right.MultilineSentenceWithColorTag()},
                                                     {"2: the shown picture with the tapped sentence", "UseThingSelectResultCell2", result1(1), 1,
                                                      tapped.MultilineSentenceWithColorTag()},
                                                     {"5: the tapped picture with the sentence it showed", "UseThingSelectResultCell5", result5(1), 1,
                                                      stranger.MultilineSentenceWithColorTag()}},
                                                    dialog, {1, 1});
}

}  // namespace
}  // namespace MyProject
