// The card memory screen on its shipped template, driven by rows that name small fixture tables: the
// turn on the memory button, which choices a set offers, memorise-all card by card, and the task rows
// refused before the first task.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <iterator>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/WorkPlayer/ShownPicture.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/MemoryCard/MemoryCardFinders.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryCard/Scripts/MemoryCardAll1/MemoryCardAll1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryCard/Scripts/MemoryCardCore1/MemoryCardCore1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryTrump/Master/Generated/Scripts/Runtime/WorkMemoryTrump1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Scripts/Common/TrumpPatternCards.h"

namespace MyProject {
namespace {

using Json = nlohmann::json;
using MemoryCard::MemoryCardCore1::MemoryCardCore1Controller;
namespace Finders = MemoryCardFinders;

// Rows of the shipped kind over tables written into a folder of the test's own, found beside the
// shipped resources. Each fixture gets table names of its own: a table read once stays read.
class Fixture {
public:
    // The Master folder has to exist before the first Write, because an output file stream creates
    // no directories.
    Fixture() { Platform::Resources::AddSearchRoot(m_folder.Path().string()); std::filesystem::create_directories(m_folder.Path() / "Master"); }

    // A row like the shipped `shippedId` whose tables hold these task and pattern rows; with a
    // pictures path, its pictures are that shipped table instead.
    const WorkRow& Row(const std::string& shippedId, const Json& tasks, const Json& patterns, const std::string& pictures = {}) {
        const std::string name = "memcard_fixture_" + std::to_string(++m_count);
        Write("Master/" + name, tasks);
        Write("Master/" + name + "_pattern", patterns);
        // The copy keeps every other field of the shipped row, its kind among them; just the id
        // and the tables are replaced.
        Json row = ShippedRow(shippedId);
        row["id"] = name;
        row["tables"] = {{"tasks", "Master/" + name}, {"pictures", pictures.empty() ? "Master/" + name + "_pattern" : pictures}};
        const Json file = {{"rows", Json::array({row})}};
        // The fixture's file holds one row and no kind, so it is parsed together with the shipped
        // text that declares it. Each WorkRows sits behind its own pointer and does not move when
        // the vector grows, which matters because the returned reference was found in it.
        m_rows.push_back(std::make_unique<WorkRows>(WorkRows::Parse({{"shipped", ShippedText()}, {"fixture", file.dump()}}, [](const std::string&) { return true; })));
        const WorkRow* made = m_rows.back()->Find(name);
        m_tables.push_back(std::make_unique<WorkRowTables>(*made));
        return *made;
    }
    // These are the tables of the row made last, so Row must have been called before, and a test
    // with two rows has to take the Data of the first before it makes the second. The earlier
    // tables stay alive in the vector, and data already built on them can still be used.
    WorkRowTables& Tables() { return *m_tables.back(); }

private:
    // The shipped rows file, which declares the kind.
    static std::string ShippedText() {
        std::ifstream in(std::filesystem::path(MasterTest::ShippedRoot()) / "Work/Rows/chie_memory_card.json");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static Json ShippedRow(const std::string& id) {
        std::string text = ShippedText();
        // Whatever stands before the first brace is cut off, since the JSON parser would refuse
        // leading text that is not JSON.
        text.erase(0, text.find('{'));
        const Json file = Json::parse(text);
        for (const Json& r : file["rows"])
            if (r["id"] == id) return r;
        throw std::runtime_error("no shipped row " + id);
    }
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before anything reads the table.
    void Write(const std::string& table, const Json& rows) { std::ofstream(m_folder.Path() / (table + ".json")) << Json{{"m_all", rows}}.dump(); }

    TestSupport::TempFolder m_folder;
    int m_count = 0;
    std::vector<std::unique_ptr<WorkRows>> m_rows;
    // Declared after the rows and so destroyed before them: each of these was built from a row
    // found in m_rows.
    std::vector<std::unique_ptr<WorkRowTables>> m_tables;
};

// Catalogue pictures of distinct picture groups.
std::vector<std::string> Pictures(int count) {
    // The first picture of each group wins: groups A, A, B with a count of 2 give the first A and
    // the B. The category is tested before the insert, so a picture that is passed over does not
    // use up its group. A catalogue with too few groups gives a shorter list.
    std::vector<std::string> ids;
    std::set<std::string> groups;
    for (const CommonSpriteMaster& picture : CommonSpriteMasterTable::All())
        if (picture.SpriteCategoryId() >= 1 && groups.insert(picture.CommonSpriteGroupId()).second && static_cast<int>(ids.size()) < count)
            ids.push_back(picture.CommonSpriteId());
    return ids;
}

// A picture-card task row: a is the task's id, b the ids of its patterns, c the number of cards
// and d the number of choices. The playing-card rows further down use the same letters for other
// fields.
Json Task(int taskId, std::vector<int> patternIds, int cards, int choices) {
    return {{"a", taskId}, {"b", patternIds}, {"c", cards}, {"d", choices}, {"e", 0.0}};
}

// The data is handed the addresses of the row and its tables, so the fixture must outlive it. The
// row has to be the one made last, because the tables come from Fixture::Tables.
WorkMixPatternSetupData Data(AdditionCoreTest::Board& board, Fixture& fixture, const WorkRow& row, int taskId) {
    WorkMixPatternSetupData data(&board.host, WorkId(row.Id()), MissionNumber(1), taskId, 1, false, true);
    data.SetRow(&row, &fixture.Tables());
    return data;
}

std::string Picture(Platform::Node* node) { return WorkPlayerSupport::ShownPicturePath(node); }

// Six rounds, each with a row and a screen of its own, give a faulty random draw several chances
// to show. The board and its host stay the same throughout, so misses and rights add up over the
// rounds.
TEST(MemoryCardScreen, ASetOfFiveTurnsTheHiddenCardOnTheMemoryButtonAndOffersNoWrongChoiceFromTheCards) {
    AdditionCoreTest::Board board;
    Fixture fixture;
    const std::vector<std::string> set = Pictures(5);
    ASSERT_EQ(set.size(), 5u);
    // Each draw takes three of the five: two are left for the two wrong choices, which must be those.
    for (int round = 0; round < 6; ++round) {
        // Three cards plus two wrong choices use exactly the five pictures. Had the draw taken a
        // wrong choice from the cards, one of the five would be left out and the check below would
        // find the repeat.
        const WorkRow& row = fixture.Row("memory_card_1", Json::array({Task(1, {1}, 3, 3)}), Json::array({{{"a", 1}, {"b", set}}}));
        auto* screen = board.Make<MemoryCardCore1Controller>(row.Kind().templatePath);
        ASSERT_NE(screen, nullptr);
        auto setup = screen->SetupAsync(Data(board, fixture, row, 1));
        board.Await(setup);
        Platform::Node* task = board.root;
        ASSERT_EQ(Finders::Cards(task).size(), 3u);
        EXPECT_EQ(Finders::HiddenCard(task), nullptr) << "every card face up while memorising";
        EXPECT_FALSE(task->Find("ChoiceButtonBase")->ActiveSelf());

        board.Tap(task->Find("MemoryButtonBase/MemoryButton"));
        // The turn and the choices' coming out both need time to run before the nodes are read.
        board.Seconds(1.0f);
        Platform::Node* hidden = Finders::HiddenCard(task);
        ASSERT_NE(hidden, nullptr) << "round " << round << ": the memory button turned no card";
        EXPECT_FALSE(task->Find("MemoryButtonBase")->ActiveSelf());
        std::set<std::string> onCards;
        // The hidden card's picture is in this set too, as its Front node is read although it is
        // not active. The loop below therefore tests for the right choice before it looks in the
        // set.
        for (Platform::Node* card : Finders::Cards(task)) onCards.insert(Picture(card->Find("Front/Picture")));
        const std::vector<Platform::Node*> choices = Finders::Choices(task);
        ASSERT_EQ(choices.size(), 3u);
        int right = 0;
        for (Platform::Node* choice : choices) {
            const std::string shown = Picture(choice->Find("Picture"));
            if (shown == Picture(hidden->Find("Front/Picture"))) ++right;
            else EXPECT_FALSE(onCards.contains(shown)) << "round " << round << ": the wrong choice " << shown << " lies on a card";
        }
        EXPECT_EQ(right, 1) << "the hidden picture is offered once";

        // A wrong pick leaves the card down; the right one turns it up and answers.
        board.Tap(Finders::Choice(task, false));
        // The host counts on across rounds: the first round expects 1 and the last expects 6.
        EXPECT_EQ(board.host.Misses(), round + 1);
        // The same node is expected, not merely some hidden card, so a wrong pick that turned this
        // card up and another down would fail.
        EXPECT_EQ(Finders::HiddenCard(task), hidden);
        board.Tap(Finders::Choice(task, true));
        EXPECT_EQ(board.host.Rights(), round + 1);
        EXPECT_EQ(Finders::HiddenCard(task), nullptr) << "the card is face up again";
        // The old screen goes, and a frame runs, before the next round makes its own on the same
        // board.
        Platform::Destroy(board.root);
        board.engine.Step(1);
    }
}

// Each row refused before the first task, named by work, task and pattern.
TEST(MemoryCardScreen, ATaskWhosePatternsCannotServeItIsRefusedNamingTaskAndPattern) {
    // Every case builds a row with one fault, sets up its screen and expects an exception whose
    // text names the work and the faulty task. Task 1 is the one asked for even where the fault
    // lies in task 2 or 3, so the check must cover the whole table and not just the task about to
    // be shown.
    AdditionCoreTest::Board board;
    Fixture fixture;
    const std::vector<std::string> pictures = Pictures(8);
    // The sets are prefixes of one list, so they differ in size alone. The argument must not
    // exceed the number of pictures found; the largest used here is 5.
    const auto first = [&](int n) { return std::vector<std::string>(pictures.begin(), pictures.begin() + n); };
    struct Case {
        const char* label;
        const char* work;
        Json tasks;
        Json patterns;
        const char* names;
        std::string pictures = {};
    };
    // The cases that use this name the shipped deck as their pictures, so the empty pattern table
    // is written but their row does not point to it.
    const Json noPatterns = Json::array();
    // In the first case task 1 needs 2 cards + 1 wrong choice = 3 pictures and is served, while
    // task 2 needs 3 + 2 = 5 and is refused. Look-alike groups are measured against the choices
    // instead, so a group of 2 fails for 3 choices, and memorise-all measures each set against its
    // cards.
    const Case cases[] = {
        {"a set of 3 for 3 cards and 3 choices", "memory_card_1", Json::array({Task(1, {1}, 2, 2), Task(2, {1}, 3, 3)}),
         Json::array({{{"a", 1}, {"b", first(3)}}}), "task 2 pattern 1: 3 pictures, needs 5"},
        {"a set the catalogue lacks a picture of", "memory_card_1", Json::array({Task(1, {1}, 2, 2)}), Json::array({{{"a", 1}, {"b", {"no_such_picture", "1", "2"}}}}),
         "task 1 pattern 1: picture no_such_picture"},
        {"a pattern without a row", "memory_card_1", Json::array({Task(1, {1, 2}, 2, 2)}), Json::array({{{"a", 1}, {"b", first(5)}}}), "task 1: no pattern 2"},
        {"a look-alike group smaller than the choices", "memory_card_2", Json::array({Task(1, {1, 2, 3}, 3, 3)}),
         Json::array({{{"a", 1}, {"b", first(3)}}, {{"a", 2}, {"b", first(2)}}, {{"a", 3}, {"b", first(4)}}}), "task 1 pattern 2: 2 pictures, needs 3"},
        {"fewer groups than cards", "memory_card_2", Json::array({Task(1, {1, 2}, 3, 2)}),
         Json::array({{{"a", 1}, {"b", first(3)}}, {{"a", 2}, {"b", first(3)}}}), "task 1: 2 patterns for 3 cards"},
        {"memorise-all: a set smaller than the cards", "memory_card_all_1", Json::array({Task(1, {1, 2}, 4, 4)}),
         Json::array({{{"a", 1}, {"b", first(5)}}, {{"a", 2}, {"b", first(3)}}}), "task 1 pattern 2: 3 pictures, needs 4"},
        {"memorise-all over playing-card rows: a number naming a set smaller than the cards", "memory_trump_all_1",
         Json::array({{{"a", 3}, {"b", {1, 2}}, {"c", {1}}, {"d", 3}, {"e", 3}, {"f", 0.0}}}),
         Json::array({{{"a", 1}, {"b", first(2)}}, {{"a", 2}, {"b", first(5)}}}), "task 3 pattern 1: 2 pictures, needs 3"},
        {"one suit: fewer numbers than cards", "memory_trump_1", Json::array({{{"a", 1}, {"b", {2, 3}}, {"c", {1}}, {"d", 3}, {"e", 2}, {"f", 0.0}}}),
         noPatterns, "task 1: 2 numbers for 3 cards", "Master/work_trump_deck"},
        {"one number: fewer suits than cards", "memory_trump_2", Json::array({{{"a", 1}, {"b", {5}}, {"c", {1, 3}}, {"d", 3}, {"e", 2}, {"f", 0.0}}}),
         noPatterns, "task 1: 2 suits for 3 cards", "Master/work_trump_deck"},
        {"a number without a card", "memory_trump_1", Json::array({{{"a", 1}, {"b", {1, 2, 99}}, {"c", {1}}, {"d", 2}, {"e", 2}, {"f", 0.0}}}),
         noPatterns, "task 1: no card 99", "Master/work_trump_deck"},
    };
    for (const Case& c : cases) {
        const WorkRow& row = fixture.Row(c.work, c.tasks, c.patterns, c.pictures);
        // The cases use several controllers, so the template is made without naming one and the
        // screen is fetched through the interface they share.
        board.Make<Platform::Component>(row.Kind().templatePath);
        auto* screen = board.root->GetComponent<IWorkMixPatternBase>();
        ASSERT_NE(screen, nullptr) << c.label;
        // Both the call and GetResult stand inside the try, so a refusal is caught whether it is
        // thrown at once or carried by the finished task.
        try {
            auto setup = screen->SetupAsync(Data(board, fixture, row, 1));
            // The wait is bounded, so a set-up that never ends cannot hang the test.
            board.engine.RunUntil([&] { return setup.IsCompleted(); }, 10'000);
            setup.GetResult();
            ADD_FAILURE() << c.label << ": not refused";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // The two parts are looked for separately, which leaves the wording between them free.
            EXPECT_NE(message.find("card memory work " + row.Id()), std::string::npos) << c.label << ": " << message;
            EXPECT_NE(message.find(c.names), std::string::npos) << c.label << ": " << message;
        }
        Platform::Destroy(board.root);
    }
}


// Memorise-all: every card turns, the choices are the cards' pictures in another order, and the child
// names them from the left; a picture found before costs nothing, a wrong one a miss and the cursor stays.
TEST(MemoryCardScreen, MemoriseAllAsksTheCardsFromTheLeftAndForgivesAPictureFoundBefore) {
    // One task is played from memorising to its end on a single screen. The steps build on each
    // other: which card is up, where the cursor stands and what the host has counted all carry
    // over to the next tap.
    AdditionCoreTest::Board board;
    Fixture fixture;
    // Four pictures for four cards and four choices leave nothing over, so cards and choices must
    // show the same set.
    const WorkRow& row = fixture.Row("memory_card_all_1", Json::array({Task(1, {1}, 4, 4)}), Json::array({{{"a", 1}, {"b", Pictures(4)}}}));
    auto* screen = board.Make<MemoryCard::MemoryCardAll1::MemoryCardAll1Controller>(row.Kind().templatePath);
    ASSERT_NE(screen, nullptr);
    auto setup = screen->SetupAsync(Data(board, fixture, row, 1));
    board.Await(setup);
    Platform::Node* task = board.root;
    // The list is taken once and used to the end; its order is the order in which the cards are
    // asked.
    const std::vector<Platform::Node*> cards = Finders::Cards(task);
    ASSERT_EQ(cards.size(), 4u);
    board.Tap(task->Find("MemoryButtonBase/MemoryButton"));
    board.Seconds(1.0f);
    for (Platform::Node* card : cards) EXPECT_TRUE(card->Find("Back")->ActiveSelf()) << "every card face down";
    std::vector<std::string> cardOrder, choiceOrder;
    for (Platform::Node* card : cards) cardOrder.push_back(Picture(card->Find("Front/Picture")));
    for (Platform::Node* choice : Finders::Choices(task)) choiceOrder.push_back(Picture(choice->Find("Picture")));
    // Both lists hold the same four pictures, so this and the permutation check together say that
    // the choices are the cards reshuffled, with none missing or doubled.
    EXPECT_NE(choiceOrder, cardOrder) << "four choices never stand in the cards' order";
    EXPECT_TRUE(std::is_permutation(choiceOrder.begin(), choiceOrder.end(), cardOrder.begin(), cardOrder.end()));
    Platform::Node* cursor = task->Find("Cards/Cursor");
    // Cursor and cards are children of the same node, so their local x can be compared directly;
    // the small tolerance takes up rounding.
    const auto cursorOn = [&](Platform::Node* card) { return std::abs(cursor->LocalPosition().x - card->LocalPosition().x) < 0.01f; };

    board.Tap(Finders::ChoiceFor(task, cards[0], true));
    board.Seconds(0.5f);
    EXPECT_TRUE(cards[0]->Find("Front")->ActiveSelf()) << "the first card found turns up";
    EXPECT_TRUE(cursorOn(cards[1])) << "the cursor moves on";
    // The first card is face up by now, yet its choice is still found, because a right pick does
    // not leave out face-up pictures.
    board.Tap(Finders::ChoiceFor(task, cards[0], true));
    EXPECT_EQ(board.host.Misses(), 0) << "the first picture again costs nothing";
    // ChoiceFor passes over the first card's picture here. Tapping that one would be forgiven, and
    // the miss expected next would not come.
    board.Tap(Finders::ChoiceFor(task, cards[1], false));
    EXPECT_EQ(board.host.Misses(), 1);
    EXPECT_TRUE(cursorOn(cards[1])) << "a wrong pick leaves the cursor on the card asked";
    EXPECT_TRUE(cards[1]->Find("Back")->ActiveSelf());
    // The second card is asked again after its miss, then the rest. After the last tap only the
    // host is read, as the task has ended.
    for (size_t k = 1; k < cards.size(); ++k) board.Tap(Finders::ChoiceFor(task, cards[k], true));
    // Four cards found make one right answer, not four.
    EXPECT_EQ(board.host.Rights(), 1) << "the last card ends the task once";
    EXPECT_EQ(board.host.Misses(), 1);
}

// The playing-card draws over the shipped cards: one suit offers the hidden card's neighbours that are
// not on the table, topped up by one card of the suit; one number offers the hidden card and its
// twin of the same colour, whatever the choice count.
TEST(MemoryCardScreen, PlayingCardDrawsOfferNeighboursOffTheTableOrTheSameColourTwin) {
    // The picker is called directly, with no screen, so many draws can be looked at quickly. Each
    // drawn choice is sorted into the hidden card, a twin, a free neighbour or a top-up, and the
    // counts are judged at the end of the draw.
    AdditionCoreTest::Board board;
    Fixture fixture;
    // The cast is unchecked and holds because these works draw their pictures from the
    // playing-card table; a card of the picture works must not be passed here.
    const auto cardOf = [](const MemoryCard::Card& card) { return static_cast<const WorkTrumpSpriteMaster*>(card.picture); };
    struct Case {
        const char* label;
        const char* work;
        std::vector<int> numbers;
        std::vector<int> suits;
        int cards;
        int choices;
    };
    // Numbers 1 to 5 let neighbours lie on the table together: with 2, 3 and 4 out and 3 hidden,
    // neither neighbour is free. Numbers three apart hold no two neighbours. The third case asks
    // for 3 choices but must still offer 2.
    const Case cases[] = {
        {"one suit, five numbers", "memory_trump_1", {1, 2, 3, 4, 5}, {3}, 3, 3},
        {"one suit, the numbers far apart", "memory_trump_1", {1, 4, 7, 10, 13}, {1}, 3, 3},
        {"one number, every suit", "memory_trump_2", {7}, {1, 2, 3, 4}, 3, 3},
    };
    for (const Case& c : cases) {
        // A playing-card task row: b lists the numbers, c the suits, d is the number of cards and
        // e the number of choices.
        const Json task = {{"a", 1}, {"b", c.numbers}, {"c", c.suits}, {"d", c.cards}, {"e", c.choices}, {"f", 0.0}};
        const WorkRow& row = fixture.Row(c.work, Json::array({task}), Json::array(), "Master/work_trump_deck");
        const WorkMixPatternSetupData data = Data(board, fixture, row, 1);
        const MemoryCard::Picker& picker = MemoryCard::PickerOf(data);
        EXPECT_NO_THROW(picker.check(data)) << c.label;
        // Draws are random, so each case is drawn twenty times and every draw has to keep the
        // rules.
        for (int draw = 0; draw < 20; ++draw) {
            const MemoryCard::CardDraw drawn = picker.draw(data);
            ASSERT_EQ(static_cast<int>(drawn.cards.size()), c.cards) << c.label;
            // A hide index outside the cards throws here; a negative one becomes a huge value in
            // the cast and throws as well.
            const WorkTrumpSpriteMaster* hidden = cardOf(drawn.cards.at(static_cast<size_t>(drawn.hideIndex)));
            std::set<const WorkTrumpSpriteMaster*> onTable;
            for (const MemoryCard::Card& card : drawn.cards) onTable.insert(cardOf(card));
            int hiddenOffered = 0, topUps = 0;
            for (const MemoryCard::Card& choice : drawn.choices) {
                const WorkTrumpSpriteMaster* card = cardOf(choice);
                if (card == hidden) {
                    ++hiddenOffered;
                } else if (row.Is("picker", "trump_2")) {
                    EXPECT_EQ(card->Number(), hidden->Number()) << c.label;
                    EXPECT_EQ(card->ColorType(), hidden->ColorType()) << c.label << ": the twin has the hidden card's colour";
                } else {
                    EXPECT_EQ(card->GetTrumpType(), hidden->GetTrumpType()) << c.label;
                    // With 5 hidden, a 6 that is not on the table is a free neighbour, while an 8,
                    // or a 6 that lies on the table, counts as a top-up. Cards are compared by
                    // address, so the same card must come from the same table row.
                    const bool neighbourOffTable = std::abs(card->Number() - hidden->Number()) == 1 && !onTable.contains(card);
                    if (!neighbourOffTable) ++topUps;
                }
            }
            // Without this count a draw that left out the hidden card would pass the checks in the
            // loop, since they judge just the cards that are there.
            EXPECT_EQ(hiddenOffered, 1) << c.label;
            EXPECT_LE(topUps, 1) << c.label << ": only the one top-up card may be no free neighbour";
            if (row.Is("picker", "trump_2")) EXPECT_EQ(drawn.choices.size(), 2u) << c.label << ": the hidden card and its twin";
            else EXPECT_LE(static_cast<int>(drawn.choices.size()), c.choices) << c.label;
        }
    }
}

// The suits come from the run's picker of rows, which the card pattern works draw their suits from too
// and which a new work scene does not renew: in a fresh run the first four suits drawn are the four
// suits, and the suit drawn last does not come again at once when they start over.
TEST(MemoryCardScreen, PlayingCardSuitsDoNotRepeatUntilEverySuitHasComeAcrossWorksAndScenes) {
    const auto cardOf = [](const MemoryCard::Card& card) { return static_cast<const WorkTrumpSpriteMaster*>(card.picture); };
    // Board and fixture are made anew in every run, and each run expects its own full round of
    // four suits. Six runs make it unlikely that a random draw passes by luck.
    for (int run = 0; run < 6; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        AdditionCoreTest::Board board;
        Fixture fixture;
        // The two rows differ in what they use up: this one allows all four suits but takes one
        // for its three cards, while the one-number row takes a suit for each of its two cards.
        const Json oneSuit = {{"a", 1}, {"b", {1, 2, 3, 4, 5}}, {"c", {1, 2, 3, 4}}, {"d", 3}, {"e", 2}, {"f", 0.0}};
        const Json oneNumber = {{"a", 1}, {"b", {7}}, {"c", {1, 2, 3, 4}}, {"d", 2}, {"e", 2}, {"f", 0.0}};
        const WorkRow& suitRow = fixture.Row("memory_trump_1", Json::array({oneSuit}), Json::array(), "Master/work_trump_deck");
        // Taken before the second row is made, because Data reads the tables of the latest row.
        const WorkMixPatternSetupData suitData = Data(board, fixture, suitRow, 1);
        const WorkRow& numberRow = fixture.Row("memory_trump_2", Json::array({oneNumber}), Json::array(), "Master/work_trump_deck");
        const WorkMixPatternSetupData numberData = Data(board, fixture, numberRow, 1);
        std::vector<TrumpType> suits;
        // Sent before every draw, so a memory of suits that was cleared with each scene would let
        // a suit come back too early.
        const auto newScene = [] { Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{}); };
        const auto oneSuitDraw = [&] {
            newScene();
            const MemoryCard::CardDraw d = MemoryCard::PickerOf(suitData).draw(suitData);
            // All cards of the draw must share a suit, or recording the first card's suit would
            // not stand for the draw.
            for (const MemoryCard::Card& card : d.cards) EXPECT_EQ(cardOf(card)->GetTrumpType(), cardOf(d.cards[0])->GetTrumpType()) << "one suit";
            suits.push_back(cardOf(d.cards[0])->GetTrumpType());
        };
        oneSuitDraw();
        newScene();
        // The suit drawn here comes through the function of the pattern works, with no memory row
        // involved, and still has to fit in with the others.
        suits.push_back(TrumpPattern::DrawSuit());
        newScene();
        const MemoryCard::CardDraw pair = MemoryCard::PickerOf(numberData).draw(numberData);
        // Both suits are recorded in card order. The draws add 1 + 1 + 2 + 1 = 5 suits, so the
        // pair fills the third and fourth places and the last draw starts the next round.
        for (const MemoryCard::Card& card : pair.cards) suits.push_back(cardOf(card)->GetTrumpType());
        oneSuitDraw();
        ASSERT_EQ(suits.size(), 5u);
        EXPECT_EQ(std::set<TrumpType>(suits.begin(), suits.begin() + 4).size(), 4u) << "every suit once before any twice";
        // The fifth suit may equal any of the first three, but not the fourth, which came just
        // before it.
        EXPECT_NE(suits[4], suits[3]) << "the suit drawn last is not drawn again as they start over";
    }
}

// The shipped playing-card memory works show and offer only cards a deck holds: no 0 of a suit beside
// its 1, on the table, among the look-alikes or as the top-up card.
TEST(MemoryCardScreen, TheShippedPlayingCardWorksOfferNoCardADeckLacks) {
    // No fixture is used here: the shipped rows and their shipped tables are read, so this test
    // judges the data as much as the draw.
    AdditionCoreTest::Board board;
    for (const char* work : {"memory_trump_1", "memory_trump_2"}) {
        SCOPED_TRACE(work);
        const TestSupport::ShippedWorkRow shipped(work);
        WorkRowTables tables(shipped.Row());
        // Every task of the table is drawn, not just a sample, so a new task row is covered
        // without a change here.
        for (const WorkMemoryTrump1Master& task : tables.Get<WorkMemoryTrump1Master>("tasks").All()) {
            WorkMixPatternSetupData data(&board.host, WorkId(work), MissionNumber(1), task.TaskId(), 1, false, true);
            data.SetRow(&shipped.Row(), &tables);
            for (int draw = 0; draw < 4; ++draw) {
                Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
                const MemoryCard::CardDraw d = MemoryCard::PickerOf(data).draw(data);
                // Cards and choices are put into one list, because the same rule holds for both.
                std::vector<MemoryCard::Card> shown = d.cards;
                shown.insert(shown.end(), d.choices.begin(), d.choices.end());
                for (const MemoryCard::Card& card : shown) {
                    const int number = static_cast<const WorkTrumpSpriteMaster*>(card.picture)->Number();
                    // The deck's numbers run from 1 to 13, both included, so a 0 or a 14 fails.
                    EXPECT_TRUE(number >= 1 && number <= 13) << "task " << task.TaskId() << " shows the card " << number;
                }
            }
        }
    }
}

// A draw whose hidden card is not among the choices would leave no right answer: the set-up fails.
TEST(MemoryCardScreen, ADrawWithoutTheHiddenCardAmongTheChoicesFailsTheSetUp) {
    // Draws are put together by hand and given to CorrectIndex, which finds the hidden card among
    // the choices. That reaches the faulty draws without waiting for a picker to make one.
    AdditionCoreTest::Board board;
    const WorkRow* row = WorkRows::FindShipped("memory_card_1");
    ASSERT_NE(row, nullptr);
    WorkRowTables tables(*row);
    // The task number 4 given here is what the refusal's message is expected to name.
    WorkMixPatternSetupData data(&board.host, WorkId(row->Id()), MissionNumber(1), 4, 4, false, false);
    data.SetRow(row, &tables);
    // The four pictures come from different groups, so no two cards built from them can be taken
    // for the same one. All four are needed, as the cases use the numbers 0 to 3.
    const std::vector<const CommonSpriteMaster*> shown = [] {
        std::vector<const CommonSpriteMaster*> out;
        for (const std::string& id : Pictures(4)) out.push_back(CommonSpriteMasterTable::FindByCommonSpriteId(id));
        return out;
    }();
    const auto card = [&](int i) { return MemoryCard::Card{shown[static_cast<size_t>(i)], shown[static_cast<size_t>(i)]}; };
    struct Case {
        const char* label;
        int hideIndex;
        std::vector<int> choices;
        int correctIndex;  // -1: refused
    };
    // The cards are always 0, 1 and 2. Hide index 1 means card 1, which stands at position 1 of
    // the choices 3, 1, 0 and is missing from 0, 2, 3. Hide index 3 points past the last card, at
    // 2.
    const Case cases[] = {
        {"the hidden card second of three", 1, {3, 1, 0}, 1},
        {"a single choice that is the hidden card", 0, {0}, 0},
        {"the hidden card missing", 1, {0, 2, 3}, -1},
        {"a hide index beyond the cards", 3, {0, 1}, -1},
    };
    for (const Case& c : cases) {
        MemoryCard::CardDraw draw{{card(0), card(1), card(2)}, c.hideIndex, {}, 0.0f};
        for (int i : c.choices) draw.choices.push_back(card(i));
        // An expected index marks a draw that must be accepted; the rest falls through to the
        // refusal check.
        if (c.correctIndex >= 0) {
            EXPECT_EQ(MemoryCard::CorrectIndex(draw, data), c.correctIndex) << c.label;
            continue;
        }
        try {
            MemoryCard::CorrectIndex(draw, data);
            ADD_FAILURE() << c.label << ": not refused";
        } catch (const Platform::InvalidOperationException& e) {
            // The message has to name both work and task, so that a failing set-up can be traced
            // to its row.
            EXPECT_NE(std::string(e.what()).find("card memory work memory_card_1 task 4"), std::string::npos) << c.label << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace MyProject
