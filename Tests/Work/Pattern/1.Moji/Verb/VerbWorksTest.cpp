// The movement-word works: the task rows and their load checks, and each screen on its shipped template
// with the shipped rows, answered through the event system.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Scripts/Master/CharacterRowMaster/CharacterRowMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/1.Moji/Verb/VerbFinders.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Pattern/1.Moji/Verb/Scripts/Common/VerbTask.h"
#include "Work/Scripts/Pattern/1.Moji/Verb/Scripts/Verb1/Verb1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Verb/Scripts/Verb2/Verb2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Verb/Scripts/Verb3/Verb3Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Verb/Scripts/Verb4/Verb4Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Verb/Scripts/Verb5/Verb5Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

// Builds a verb row in memory, so a check can be tried on words chosen by the test rather than on
// shipped ones.
WorkVerbPatternMaster Verb(int id, const std::string& text, std::vector<int> wrongs = {}) {
    return WorkVerbPatternMaster(id, "", text, "x", false, 1, std::move(wrongs), {}, "", "", "");
}

// The message of the exception check throws, or empty.
template <class F>
std::string Refusal(F check) {
    // Only InvalidOperationException counts as a refusal. Another exception type passes through
    // and fails the test, so an empty result means the check accepted its input.
    try {
        check();
    } catch (const Platform::InvalidOperationException& e) {
        return e.what();
    }
    return {};
}

// The node must exist and carry a TextMesh, as neither is checked here.
std::string TextOf(Platform::Node* node) { return node->GetComponent<Platform::TextMesh>()->text(); }

const char* const kWorks[] = {"verb_1", "verb_2", "verb_3", "verb_4", "verb_5"};

TEST(VerbTask, ARowWithoutAVerbOrWithAnIdOfNoVerbIsRefusedNamingItsTask) {
    MasterTest::RootScope tables{MasterTest::ShippedRoot()};
    struct Case { std::vector<int> ids; const char* message; };
    // The empty list has no id to look up, the second case has a good id before the bad one, so
    // the check must go past the first, and the third needs ids 1 and 2 in the shipped table.
    const Case cases[] = {
        {{}, "t: task 7: no verb"},
        {{1, 9999}, "t: task 7: no verb of id 9999"},
        {{1, 2}, ""},
    };
    for (const Case& c : cases) {
        const VerbTask::Table table(std::vector<WorkVerb2Master>{WorkVerb2Master(7, c.ids)});
        EXPECT_EQ(Refusal([&] { VerbTask::Check(table, "t"); }), c.message);
    }
    // A work's own check sees every verb, named by task, id and text.
    const VerbTask::Table table(std::vector<WorkVerb2Master>{WorkVerb2Master(3, {2})});
    // Read from the table, so the expected message follows the shipped text.
    const std::string text = WorkVerbPatternMasterTable::FindByVerbPatternId(2)->Text();
    // The callback refuses whatever verb it gets, which brings out the prefix it was handed: task
    // 3 and verb 2 with its text, followed by the callback's own "no".
    EXPECT_EQ(Refusal([&] {
                  VerbTask::Check(table, "t", [](const WorkVerbPatternMaster&, const std::string& where) {
                      throw Platform::InvalidOperationException(where + "no");
                  });
              }),
              "t: task 3: verb 2 (" + text + "): no");
}

TEST(VerbTask, EveryWorkPlaysTenMissionsOfFiveFromRowsItsOwnChecksTake) {
    MasterTest::RootScope tables{MasterTest::ShippedRoot()};
    for (const char* work : kWorks) {
        // The shipped row's name is the work's name with "_1" added, so "verb_1" reads row
        // "verb_1_1".
        const TestSupport::ShippedWorkRow row(std::string(work) + "_1");
        const auto tasks = WorkVerb2Master::LoadTableObject(row.Row().TablePath("tasks"));
        KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(work, tasks->All());
        const std::string name = work;
        // Chooses the check of the work's own controller. verb_5 falls through to an empty
        // VerbCheck, so its rows get the shared checks alone. A sixth name in kWorks would take
        // that last branch too, unless it is given one of its own.
        const VerbTask::VerbCheck check = name == "verb_1"   ? VerbTask::VerbCheck(Verb1::Verb1Controller::CheckVerb)
                                          : name == "verb_2" ? VerbTask::VerbCheck(Verb2::Verb2Controller::CheckVerb)
                                          : name == "verb_3" ? VerbTask::VerbCheck(Verb::Verb3Controller::CheckVerb)
                                          : name == "verb_4" ? VerbTask::VerbCheck(Verb4::Verb4Controller::CheckWord)
                                                             : VerbTask::VerbCheck();
        EXPECT_NO_THROW(VerbTask::Check(*tasks, work, check)) << work;
        for (const WorkVerb2Master& task : *tasks) {
            // No verb comes twice in a mission of five.
            EXPECT_GE(std::set<int>(task.PatternIds().begin(), task.PatternIds().end()).size(), 5u) << work << " task " << task.TaskId();
            // Two rows of one verb would show it twice: every id is a verb of its own.
            std::set<std::string> words;
            for (int id : task.PatternIds()) {
                const WorkVerbPatternMaster* verb = WorkVerbPatternMasterTable::FindByVerbPatternId(id);
                // Stops the test before a null verb is read in the next line.
                ASSERT_NE(verb, nullptr) << work << " task " << task.TaskId() << " id " << id;
                // insert reports false in second when the text is already in the set, so two
                // different ids with the same text fail here, at the later one.
                EXPECT_TRUE(words.insert(verb->Text()).second) << work << " task " << task.TaskId() << ": " << verb->Text() << " twice";
            }
            // This work also has a check on the row as a whole, beyond the check on each verb.
            if (name == "verb_3") {
                EXPECT_NO_THROW(Verb::Verb3Controller::CheckRow(task, work));
            }
        }
    }
}

TEST(Verb1, OnlyAPlainHiraganaMayBeHiddenAndAVerbWithoutOneIsRefused) {
    struct Case { const char* character; bool isHideable; };
    // The refused characters are a voiced kana, a half-voiced one, two small ones, the long mark
    // and a katakana.
    for (const Case c : {Case{"あ", true}, Case{"ん", true}, Case{"を", true}, Case{"が", false}, Case{"ぱ", false}, Case{"ゃ", false},
                         Case{"っ", false}, Case{"ー", false}, Case{"ア", false}}) {
        EXPECT_EQ(Verb1::Verb1Controller::IsHideable(c.character), c.isHideable) << c.character;
        if (c.isHideable) {
            EXPECT_NO_THROW(CharacterRowMasterTable::GetRow(c.character, 3)) << "a hideable kana has a row: " << c.character;
        }
    }
    // ぎ is voiced, ゅ is small and ー is the long mark, so nothing is left to hide. Adding the plain
    // と in the next line's word is enough to make the verb acceptable, though its other characters
    // still cannot be hidden.
    EXPECT_EQ(Refusal([] { Verb1::Verb1Controller::CheckVerb(Verb(1, "ぎゅー"), "w: "); }), "w: no plain hiragana to hide");
    EXPECT_EQ(Refusal([] { Verb1::Verb1Controller::CheckVerb(Verb(1, "ぎゅっと"), "w: "); }), "");
}

TEST(Verb1, TheFirstOfARepeatedKanaBecomesTheCircle) {
    const std::vector<std::string> word{"た", "た", "く"};
    const int index = Verb1::Verb1Controller::FillIndexOf(word, "た");
    EXPECT_EQ(index, 0);
    // Only the character at the index is replaced: with index 0, た, た, く becomes the coloured
    // circle followed by たく, and the second た stays readable.
    EXPECT_EQ(Verb1::Verb1Controller::BlankText(word, index), ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, "○") + "たく");
}

TEST(Verb1Screen, TheVerbShowsItsCircleAtAHiddenKanaTheSamplesShareTheKanasRowAndAMissionHidesNoKanaTwice) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow row("verb_1_1");
    // Sent once ahead of the loop and not again between setups, so the five tasks follow one
    // another as one mission.
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    std::set<std::string> verbsSeen;
    for (int taskId = 1; taskId <= 5; ++taskId) {
        auto* work = board.Place<Verb1::Verb1Controller>("Work/Verb1");
        board.Await(work->SetupAsync(row.Attach(board.SetupData(taskId))));
        EXPECT_EQ(board.host->title.text, row.Title({}).text);
        const std::string word = TextOf(board.task->Find("Word/Correct"));
        // The set lives outside the loop, so a verb repeated anywhere in tasks 1 to 5 fails, not
        // just one shown twice in a row.
        EXPECT_TRUE(verbsSeen.insert(word).second) << "a verb twice in a mission: " << word;
        EXPECT_FALSE(board.task->Find("Word/Correct")->ActiveSelf()) << "the whole verb waits hidden";
        const std::string blank = TextOf(board.task->Find("Word/Hidden"));
        const std::string circle = ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, "○");
        // The circle is searched for together with its colour tag, so this also fails when the
        // circle is shown without the tag.
        const size_t at = blank.find(circle);
        ASSERT_NE(at, std::string::npos) << blank;
        // The hidden kana is the one the circle stands for, at its first place in the verb.
        const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(word);
        // The offset found is in bytes, so the text before the circle is split into characters to
        // get an index. A circle after one hiragana is at byte 3 in UTF-8, which gives index 1.
        const std::string before = blank.substr(0, at);
        const size_t index = Sorvel::StringExtensionMethods::SplitByOneCharacter(before).size();
        // Guards the access below: the circle must stand for a character that the whole verb has.
        ASSERT_LT(index, characters.size());
        const std::string hidden = characters[index];
        // FillIndexOf gives the first place of a kana, so a circle put at a later repeat would
        // give a smaller index here and fail.
        EXPECT_EQ(Verb1::Verb1Controller::FillIndexOf(characters, hidden), static_cast<int>(index));
        EXPECT_TRUE(Verb1::Verb1Controller::IsHideable(hidden)) << hidden;
        const std::vector<std::string> samples = Sorvel::StringExtensionMethods::SplitByOneCharacter(TextOf(board.task->Find("Samples/Text")));
        EXPECT_EQ(samples.size(), 3u);
        // Together with the count of three, this leaves two other places in the samples beside the
        // hidden kana.
        EXPECT_NE(std::find(samples.begin(), samples.end(), hidden), samples.end()) << "the hidden kana is a sample";
        for (const std::string& sample : samples) EXPECT_EQ(CharacterRowMasterTable::GetRow(sample), CharacterRowMasterTable::GetRow(hidden));
    }
}

// Places the panel work and finds its plates by the names shown, because the side on which the
// verb stands changes between setups.
struct PanelBoard : KanaCoreBoard {
    Verb2::Verb2Controller* Setup(int taskId) {
        auto* work = Place<Verb2::Verb2Controller>("Work/Verb2");
        Await(work->SetupAsync(row.Attach(SetupData(taskId))));
        return work;
    }
    // Takes the first panel whose name is in the verb table, or is not, as isVerb asks. Null means
    // both panels are of the same kind, so asking for both kinds proves that there is one of each.
    Platform::Node* Plate(bool isVerb) {
        for (const char* panel : {"Panel1", "Panel2"}) {
            const std::string name = TextOf(task->Find(std::string(panel) + "/Base/Name"));
            if ((WorkVerbPatternMasterTable::All().end() !=
                 std::find_if(WorkVerbPatternMasterTable::All().begin(), WorkVerbPatternMasterTable::All().end(),
                              [&](const WorkVerbPatternMaster& v) { return v.Text() == name; })) == isVerb)
                return task->Find(std::string(panel) + "/Base/Plate");
        }
        return nullptr;
    }
    TestSupport::ShippedWorkRow row{"verb_2_1"};
};

TEST(Verb2Screen, AVerbAndAThingAsLongStandEitherSideAndEveryWrongTapIsAMiss) {
    PanelBoard board;
    std::set<std::string> verbPanels;
    // Twelve runs go through tasks 1 to 5 twice and then 1 and 2 again, as run 5 gives 1 + 5 % 5 =
    // 1. The repeats give the verb several chances to appear on either side.
    for (int run = 0; run < 12; ++run) {
        board.Setup(1 + run % 5);
        const std::string a = TextOf(board.task->Find("Panel1/Base/Name")), b = TextOf(board.task->Find("Panel2/Base/Name"));
        // Lengths are compared in characters, not in bytes.
        EXPECT_EQ(Sorvel::StringExtensionMethods::SplitByOneCharacter(a).size(), Sorvel::StringExtensionMethods::SplitByOneCharacter(b).size()) << a << " " << b;
        ASSERT_NE(board.Plate(true), nullptr) << a << " " << b;
        ASSERT_NE(board.Plate(false), nullptr) << "one panel is a thing: " << a << " " << b;
        // Collects the plate's path within the task. Two different paths after the loop show that
        // both sides were used.
        verbPanels.insert(board.Plate(true)->PathFrom(board.task));
    }
    EXPECT_EQ(verbPanels.size(), 2u) << "the verb stands on either panel";

    board.Setup(2);
    for (int tap = 0; tap < 2; ++tap) {
        board.TapNode(board.Plate(false));
        // The board has to be free again before the next tap, so that each tap is judged by
        // itself.
        ASSERT_TRUE(board.UntilFree());
    }
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false})) << "two wrong taps, two misses, the task open";
    board.TapNode(board.Plate(true));
    // The two misses are already in the list, so the right tap makes the third answer.
    ASSERT_TRUE(board.UntilAnswers(3, 900));
    EXPECT_EQ(board.host->answers.back(), true);
}

// Places the line work, draws strokes between dots and finds the word panel that does or does not
// belong to a picture.
struct LineBoard : KanaCoreBoard {
    // Builds its own setup data, with the given number in both task places and the last flag true
    // for task 1 alone: Setup(5) passes 5, 5, false, false.
    Verb::Verb3Controller* Setup(int taskNumber) {
        auto* work = Place<Verb::Verb3Controller>("Work/Verb3");
        Await(work->SetupAsync(row.Attach(WorkMixPatternSetupData(host.get(), WorkId("W_KANA_CORE_TEST"), MissionNumber(1), taskNumber, taskNumber, false,
                                                                  taskNumber == 1))));
        return work;
    }
    void Line(Platform::Node* from, Platform::Node* to) {
        std::vector<glm::vec2> path;
        // The stroke goes in eighths of the way, so k = 4 is the midpoint and k = 8 the target.
        // The target is then added once more, so the stroke ends with two points on the same spot.
        for (int k = 1; k <= 8; ++k) path.push_back(At(from) + (At(to) - At(from)) * (static_cast<float>(k) / 8.0f));
        path.push_back(At(to));
        Stroke(At(from), path);
        // The result is not asserted; the callers look at the answers instead.
        UntilFree();
    }
    // The word panel whose word is (or is not) the picture's verb.
    Platform::Node* Word(const char* picture, bool isSame) {
        // Reads the picture through the same helper the Lines finder uses, so a picture that
        // matches no verb gives an empty text here, and no shown word equals it.
        const std::string verb = VerbWorks::VerbOfPicture(task->Find(std::string(picture) + "/Holder/Sprite"));
        for (const char* word : {"TextPanel1", "TextPanel2"})
            if ((TextOf(task->Find(std::string(word) + "/Body/Text")) == verb) == isSame) return task->Find(word);
        return nullptr;
    }
    TestSupport::ShippedWorkRow row{"verb_3_1"};
};

TEST(Verb3Screen, OnTaskOneAWrongWordIsAMissAndTheRightOneAnswers) {
    LineBoard board;
    auto* work = board.Setup(1);
    // One picture stands against two word panels, so a single right line completes the task and
    // the spare word can be used for a miss.
    EXPECT_EQ(work->Total(), 1);
    EXPECT_TRUE(board.task->Find("SpritePanel1")->ActiveSelf());
    EXPECT_FALSE(board.task->Find("SpritePanel2")->ActiveSelf()) << "one picture on tasks 1 to 4";
    ASSERT_NE(board.Word("SpritePanel1", true), nullptr);
    ASSERT_NE(board.Word("SpritePanel1", false), nullptr) << "the other word is a wrong verb";
    board.Line(board.task->Find("SpritePanel1/Dot"), board.Word("SpritePanel1", false)->Find("Dot"));
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    // The line starts from the same dot again, which requires the wrong line to have left the pair
    // open.
    board.Line(board.task->Find("SpritePanel1/Dot"), board.Word("SpritePanel1", true)->Find("Dot"));
    // The count includes the miss, so the right line brings the second answer.
    ASSERT_TRUE(board.UntilAnswers(2, 900));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
}

TEST(Verb3Screen, OnTheFifthTaskTheFirstPairJoinedDoesNotAnswerAndTheSecondDoes) {
    LineBoard board;
    auto* work = board.Setup(5);
    EXPECT_EQ(work->Total(), 2);
    ASSERT_TRUE(board.task->Find("SpritePanel2")->ActiveSelf()) << "two pictures on the fifth task";
    board.Line(board.task->Find("SpritePanel1/Dot"), board.Word("SpritePanel1", true)->Find("Dot"));
    // Gives a premature answer time to arrive. Without these frames the empty list below would
    // show little.
    board.engine.Step(120);
    EXPECT_TRUE(board.host->answers.empty()) << "one pair of two";
    // Count follows the pairs joined and Total the pairs needed, here 1 of 2.
    EXPECT_EQ(work->Count(), 1);
    board.Line(board.task->Find("SpritePanel2/Dot"), board.Word("SpritePanel2", true)->Find("Dot"));
    ASSERT_TRUE(board.UntilAnswers(1, 900));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
}

TEST(Verb4, TheCardsOfAWordOfThreeOrMoreNeverComeInItsOrderAndAWordOfOneKanaRepeatedIsRefused) {
    const std::vector<std::string> three{"た", "べ", "る"}, two{"き", "る"};
    bool twoInOrder = false;
    // The order is random, so one run proves little. The three-card rule must hold in each of the
    // 60 runs, while two cards need to come in the word's order just once. Were both orders
    // equally likely, missing it 60 times would have a chance of 1 in 2^60.
    for (int run = 0; run < 60; ++run) {
        EXPECT_NE(Verb4::Verb4Controller::CardCharacters(three), three);
        const auto cards = Verb4::Verb4Controller::CardCharacters(two);
        // Whatever the order, the cards must be the word's own characters, with none lost or
        // added.
        EXPECT_TRUE(std::is_permutation(cards.begin(), cards.end(), two.begin()));
        twoInOrder = twoInOrder || cards == two;
    }
    EXPECT_TRUE(twoInOrder) << "two cards may come in the word's own order";
    // Three equal kana look the same in any order, so the rule for words of three or more could
    // not be met. The next lines mark the limits: やや passes because two cards may stand in order,
    // and たたく passes because its く allows another order, such as たくた.
    EXPECT_EQ(Refusal([] { Verb4::Verb4Controller::CheckWord(Verb(1, "ややや"), "w: "); }), "w: every character alike, so the cards have no other order");
    EXPECT_EQ(Refusal([] { Verb4::Verb4Controller::CheckWord(Verb(1, "やや"), "w: "); }), "");
    EXPECT_EQ(Refusal([] { Verb4::Verb4Controller::CheckWord(Verb(1, "たたく"), "w: "); }), "");
}

// Adds dragging a card to a slot and a counter of misses to the board, for both card works.
struct CardBoard : KanaCoreBoard {
    // Positions are read at the moment of the call, so a card can be dropped again from wherever
    // it lies by then. The half second of frames afterwards lets what the drop started run on
    // before the test looks.
    void Drop(DraggableTextCard* card, DakutenHandakutenSelect2::CharacterIcon* slot) {
        DragTo(At(card->GetNode()), At(slot->GetNode()));
        engine.Step(DragTest::FramesOf(0.5f));
    }
    static std::string Text(DraggableTextCard* card) { return card->CharacterText()->text(); }
    // Misses are counted here and not among the host's answers: the card test expects one miss,
    // and yet an empty answer list right after it.
    TestSupport::MissRecorder misses;
};

TEST(Verb4Screen, EveryCardOnASlotOfItsKanaStaysAndTheLastOneAnswers) {
    CardBoard board;
    const TestSupport::ShippedWorkRow row("verb_4_1");
    auto* work = board.Place<Verb4::Verb4Controller>("Work/Verb4");
    board.Await(work->SetupAsync(row.Attach(board.SetupData(3))));
    const auto& slots = work->Slots();
    ASSERT_EQ(slots.size(), work->Cards().size());
    for (auto* slot : slots) EXPECT_TRUE(slot->GetNode()->Find("Blank")->ActiveSelf()) << "every slot blank";
    // A copy, since used cards are erased from it below while the work keeps its own list.
    std::vector<DraggableTextCard*> cards = work->Cards();
    // A card of another kana on the first slot is a miss and goes back.
    const auto other = std::find_if(cards.begin(), cards.end(), [&](DraggableTextCard* c) { return CardBoard::Text(c) != slots[0]->CharacterText()->text(); });
    // A word such as やや has no card of another kana, and then the wrong drop is left out.
    if (other != cards.end()) {
        board.Drop(*other, slots[0]);
        // Time for the wrong card to go back before it may be needed for its right slot.
        board.engine.Step(60);
        EXPECT_EQ(board.misses.count, 1);
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto card = std::find_if(cards.begin(), cards.end(), [&](DraggableTextCard* c) { return CardBoard::Text(c) == slots[i]->CharacterText()->text(); });
        ASSERT_NE(card, cards.end());
        // Checked before each drop, the last included, so an answer that comes while a slot is
        // still blank fails here.
        EXPECT_TRUE(board.host->answers.empty()) << "the word is not whole yet";
        board.Drop(*card, slots[i]);
        // After the last card the task is ending and the board may not become free, so that is
        // accepted for the last slot alone.
        ASSERT_TRUE(board.UntilFree(900) || i + 1 == slots.size());
        // Keeps a placed card from being found again: in たたく the second た slot must get the second
        // た card.
        cards.erase(card);
    }
    ASSERT_TRUE(board.UntilAnswers(1, 1200));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
}

TEST(Verb5Screen, OnlyTheBlankSlotTakesACardAndTheOtherCardIsAnotherPlainHiragana) {
    CardBoard board;
    const TestSupport::ShippedWorkRow row("verb_5_1");
    // Ten runs set up each of tasks 1 to 5 twice, so more than one random choice is seen for a
    // task.
    for (int run = 0; run < 10; ++run) {
        auto* work = board.Place<Verb5::Verb5Controller>("Work/Verb5");
        board.Await(work->SetupAsync(row.Attach(board.SetupData(1 + run % 5))));
        const auto& slots = work->Slots();
        for (size_t i = 0; i < slots.size(); ++i) {
            // With BlankIndex 1 in a word of three, CanDrop must be false, true, false, and the
            // Blank nodes must be active in the same pattern.
            EXPECT_EQ(slots[i]->GetNode()->GetComponent<DropComponent>()->CanDrop(), static_cast<int>(i) == work->BlankIndex());
            EXPECT_EQ(slots[i]->GetNode()->Find("Blank")->ActiveSelf(), static_cast<int>(i) == work->BlankIndex());
        }
        const std::string missing = slots[static_cast<size_t>(work->BlankIndex())]->CharacterText()->text();
        ASSERT_EQ(work->Cards().size(), 2u);
        const std::string a = CardBoard::Text(work->Cards()[0]), b = CardBoard::Text(work->Cards()[1]);
        // True when exactly one card is the missing kana. Two right cards or two wrong ones make
        // both sides equal and fail.
        EXPECT_TRUE((a == missing) != (b == missing)) << a << " " << b << " for " << missing;
        const auto& plain = HiraganaUtils::Hiraganas();
        // Looks up whichever card is not the missing kana. It must be in the list of plain
        // hiragana, so a voiced or small kana cannot be offered.
        EXPECT_NE(std::find(plain.begin(), plain.end(), a == missing ? b : a), plain.end());
    }
    // The right card on a slot that shows its kana is no answer; on the blank it is.
    auto* work = board.Place<Verb5::Verb5Controller>("Work/Verb5");
    board.Await(work->SetupAsync(row.Attach(board.SetupData(4))));
    const auto& slots = work->Slots();
    const std::string missing = slots[static_cast<size_t>(work->BlankIndex())]->CharacterText()->text();
    // One of the two cards is the missing kana, as the loop above checks, so when it is not the
    // first it is the second.
    DraggableTextCard* right = CardBoard::Text(work->Cards()[0]) == missing ? work->Cards()[0] : work->Cards()[1];
    // Any slot but the blank will do: slot 1 when the blank is slot 0, else slot 0. The word needs
    // at least two characters for this.
    const size_t shown = work->BlankIndex() == 0 ? 1 : 0;
    board.Drop(right, slots[shown]);
    // Leaves time for an unwanted answer to show and for the card to settle before it is dragged
    // again.
    board.engine.Step(60);
    EXPECT_TRUE(board.host->answers.empty()) << "a shown slot takes no card";
    board.Drop(right, slots[static_cast<size_t>(work->BlankIndex())]);
    ASSERT_TRUE(board.UntilAnswers(1, 1200));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
}

}  // namespace
}  // namespace MyProject
