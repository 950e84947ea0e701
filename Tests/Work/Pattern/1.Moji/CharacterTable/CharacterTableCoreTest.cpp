// The three kana table screens on their shipped templates: the table each shows for a kana (script,
// blanks, column colours), the cards, the circle and the samples, and answers made through the event
// system.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/System/Const/AppSettings.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/Disposable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Common/Common/Data/UsedDatas/UsedDatas.h"
#include "Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableDrawCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableSelectCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableSelectFindCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableWorks.h"
#include "Tests/Work/Common/MissRecorder.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
namespace Data = CharacterTableData;
using CharacterTableSelectCore::CharacterTableBackgroundColors;

// Drives the three table cores through their templates: cards dragged to a blank, cells tapped to
// find a kana, and the text table with its circle. The fixtures derived from this one place a core
// and await its SetupAsync, which must finish before icons, cards or buttons are read. Results
// arrive on two paths: a wrong card in the select core raises missCount and leaves the host's
// answers empty, while a wrong tap in the find core is recorded by the host as a false answer. App
// settings are loaded for the lifetime of the board.
struct Board : KanaCoreBoard {
    Board() {
        AppSettings::Load(R"({"strokeData": {"host": ""}})");  // no upload
    }
    ~Board() {
        // The settings are reached through static calls, so without this they would carry over
        // into the next test.
        AppSettings::Reset();
    }
    int missCount = 0;
    // The callback holds this, so the board has to stay where it was built; a copy would go on
    // counting into the original. It is declared after missCount, so the counter is initialised
    // first.
    TestSupport::MissRecorder misses{[this] { ++missCount; }};
};

struct SelectBoard : Board {
    // The cards are drawn from BasicPool even when other tables are passed. The cases with voiced
    // tables read column colours and do not look at the cards.
    void Setup(const std::string& correct, const std::vector<Data::TableCharacterData>& tables = Data::BasicTables()) {
        core = Place<CharacterTableSelectCoreController>("Work/Common/CharacterTable/CharacterTableSelectCore");
        Await(core->SetupAsync(SetupData(), tables, correct, CharacterTableWorks::BasicPool(correct)));
    }
    std::vector<CharacterTableCharacterIcon*> Shown() const {
        std::vector<CharacterTableCharacterIcon*> out;
        // Icons also holds the cells a table leaves empty. Those are inactive nodes, while the
        // blank to be filled stays active and is therefore part of the result.
        for (auto* icon : core->Icons())
            if (icon->GetNode()->ActiveSelf()) out.push_back(icon);
        return out;
    }
    CharacterTableCharacterIcon* Hidden() const {
        // Searches the active cells for the one marked as hidden; the result is null if the table
        // has no blank.
        for (auto* icon : Shown())
            if (icon->IsHide()) return icon;
        return nullptr;
    }
    DraggableTextCard* Card(bool right, const std::string& correct) const {
        for (DraggableTextCard* card : core->Cards())
            if ((card->CharacterText()->text() == correct) == right) return card;
        return nullptr;
    }
    CharacterTableSelectCoreController* core = nullptr;
};

TEST(CharacterTableSelectCore, TheAskedKanaPicksTheTableAndItsScriptAndOnlyItsCellIsBlank) {
    struct Case { const char* correct; std::string firstRow; const char* title; const char* voice; };
    for (const Case& c : {Case{"き", "なたさかあ", "あいた  □ に  はいる  ひらがなを  <style=em>うごかしてね</style>", "work_header/243_work_header.ogg"},
                          Case{"ヨ", "ンワラヤマハ", "あいた  □ に  はいる  カタカナを  <style=em>うごかしてね</style>", "work_header/242_work_header.ogg"}}) {
        SelectBoard board;
        board.Setup(c.correct);
        std::string firstRow;
        // Reads up to six icons because the second table has six columns. The first has five, so
        // the sixth icon lies beyond the expected text, and starts_with lets it pass.
        for (size_t i = 0; i < board.core->Icons().size() && i < 6; ++i) firstRow += board.core->Icons()[i]->CharacterText()->text();
        EXPECT_TRUE(firstRow.starts_with(c.firstRow)) << c.correct << ": " << firstRow;
        int hidden = 0;
        for (auto* icon : board.Shown()) {
            const bool isAsked = icon->CharacterText()->text() == c.correct;
            // The blank cell still holds its kana as text, which is how the asked cell can be
            // recognised. The comparison fails if another cell is hidden as well as if the asked
            // one is not.
            EXPECT_EQ(icon->IsHide(), isAsked) << icon->CharacterText()->text();
            hidden += icon->IsHide();
        }
        EXPECT_EQ(hidden, 1) << c.correct;
        EXPECT_EQ(board.host->title.text, c.title);
        EXPECT_EQ(board.host->title.voiceFileNames, std::vector<std::string>{c.voice});

        std::set<std::string> cards;
        for (DraggableTextCard* card : board.core->Cards()) cards.insert(card->CharacterText()->text());
        // Equal kana would merge in the set, so a size of 3 also proves that no card repeats
        // another.
        EXPECT_EQ(cards.size(), 3u) << "three different cards";
        EXPECT_EQ(cards.count(c.correct), 1u);
        for (const std::string& kana : cards) {
            const auto& pool = CharacterTableWorks::BasicPool(c.correct);
            EXPECT_NE(std::find(pool.begin(), pool.end(), kana), pool.end()) << kana << " is of the asked kana's script";
        }
    }
}

TEST(CharacterTableSelectCore, EmptyCellsOfTheSecondTableAreLeftOutSoTheColumnsOfYaWaAndNGoShort) {
    SelectBoard board;
    board.Setup("ま");
    std::vector<std::string> cells;
    // A cell that is left out adds an empty string instead of being skipped, so the position in
    // the list still gives its row and column.
    for (auto* icon : board.core->Icons()) cells.push_back(icon->GetNode()->ActiveSelf() ? icon->CharacterText()->text() : "");
    ASSERT_EQ(cells.size(), 30u);
    // Columns by row from the left: ん, わ, ら, や, ま, は.
    auto column = [&](int c) {
        std::string out;
        // The cells run row by row, six to a row. Column 1 is made of the indices 1, 7, 13, 19 and
        // 25, which give わ, three gaps and を.
        for (int r = 0; r < 5; ++r) out += cells[static_cast<size_t>(r * 6 + c)].empty() ? "_" : cells[static_cast<size_t>(r * 6 + c)];
        return out;
    };
    EXPECT_EQ(column(0), "ん____");
    EXPECT_EQ(column(1), "わ___を");
    EXPECT_EQ(column(3), "や_ゆ_よ");
    // By column from the left: 1 + 2 + 5 + 3 + 5 + 5 = 21, with the asked ま counted because its
    // blank cell is active.
    EXPECT_EQ(board.Shown().size(), 21u);
}

TEST(CharacterTableSelectCore, ColumnsTakeTheirColoursFromTheRightAndTheCardsTheBlankCellsColourOnceRight) {
    const auto& colors = CharacterTableBackgroundColors::Colors();
    // The number beside a kana is an index into Colors, counted from the rightmost column. In the
    // table of ほ, は stands at the right edge with 0, ま follows with 1, and ん at the left edge has
    // 5.
    struct Case { const char* correct; std::vector<Data::TableCharacterData> tables; std::vector<std::pair<std::string, int>> colourOf; };
    for (const Case& c : {Case{"い", Data::BasicTables(), {{"あ", 0}, {"か", 1}, {"な", 4}}},
                          Case{"ほ", Data::BasicTables(), {{"は", 0}, {"ま", 1}, {"ん", 5}}},
                          Case{"ぎ", Data::VoicedTables(), {{"か", 0}, {"が", 1}, {"さ", 2}, {"ざ", 3}}},
                          Case{"ぱ", Data::VoicedTables(), {{"た", 0}, {"だ", 1}, {"は", 2}, {"ぱ", 4}}}}) {
        SelectBoard board;
        board.Setup(c.correct, c.tables);
        for (const auto& [kana, index] : c.colourOf) {
            for (auto* icon : board.Shown()) {
                if (icon->CharacterText()->text() != kana) continue;
                if (icon->IsHide()) continue;
                const Platform::Color& color = icon->m_textBase->color();
                EXPECT_EQ(color, colors[static_cast<size_t>(index)]) << c.correct << ": column of " << kana;
            }
        }
    }
}

TEST(CharacterTableSelectCore, AWrongCardIsOneMissTheRightOneSettlesInTheBlankAndAnswersOnce) {
    SelectBoard board;
    board.Setup("せ");
    CharacterTableCharacterIcon* blank = board.Hidden();
    ASSERT_NE(blank, nullptr);
    DraggableTextCard* wrong = board.Card(false, "せ");
    DraggableTextCard* right = board.Card(true, "せ");
    // Taken before the first drag, as the position to which the wrong card must return.
    const glm::vec2 wrongHome = KanaCoreBoard::At(wrong->GetNode());

    board.DragTo(KanaCoreBoard::At(wrong->GetNode()), KanaCoreBoard::At(blank->HideBase()));
    // Half a second of frames gives the card time to travel back before its position is compared.
    board.engine.Step(DragTest::FramesOf(0.5f));
    EXPECT_EQ(board.missCount, 1);
    EXPECT_LT(glm::distance(KanaCoreBoard::At(wrong->GetNode()), wrongHome), 1e-3f) << "the wrong card goes back";

    // Onto a filled cell, which takes no card: no answer at all.
    CharacterTableCharacterIcon* filled = board.Shown().front() == blank ? board.Shown().back() : board.Shown().front();
    board.DragTo(KanaCoreBoard::At(right->GetNode()), KanaCoreBoard::At(filled->GetNode()));
    board.engine.Step(DragTest::FramesOf(0.5f));
    EXPECT_EQ(board.missCount, 1);
    EXPECT_TRUE(board.host->answers.empty());

    board.DragTo(KanaCoreBoard::At(right->GetNode()), KanaCoreBoard::At(blank->HideBase()));
    // This wait must be long enough for the card to settle and shorter than the delay before the
    // answer, because the list of answers is still expected to be empty afterwards.
    board.engine.Step(DragTest::FramesOf(0.5f));
    EXPECT_LT(glm::distance(KanaCoreBoard::At(right->GetNode()), KanaCoreBoard::At(blank->HideBase())), 1e-3f) << "the card stays in the blank";
    EXPECT_TRUE(board.host->answers.empty()) << "the correct delay comes first";
    ASSERT_TRUE(board.UntilAnswers(1));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    EXPECT_EQ(board.missCount, 1);
    EXPECT_TRUE(board.UntilFree());
    // The tint is found by its node path inside the card, so renaming Plate or Tint in the
    // template breaks this line.
    const Platform::Color tint = right->GetNode()->Find("Plate/Tint")->GetComponent<Platform::SpriteRenderer>()->color();
    EXPECT_EQ(tint, blank->m_textBase->color()) << "the card took the blank cell's colour";
}

TEST(CharacterTableCores, AKanaOfNeitherTableIsRefused) {
    SelectBoard board;
    auto* core = board.Place<CharacterTableSelectCoreController>("Work/Common/CharacterTable/CharacterTableSelectCore");
    // が belongs to the voiced tables, and just the basic ones are passed. The pool is that of か, a
    // kana the basic tables do have, so the refusal has to come from the table search. GetResult
    // brings out an exception raised inside the task.
    EXPECT_THROW(core->SetupAsync(board.SetupData(), Data::BasicTables(), "が", CharacterTableWorks::BasicPool("か")).GetResult(), Platform::InvalidOperationException);
}

struct FindBoard : Board {
    // Takes no card pool, unlike the select core: here the cells of the table are themselves the
    // choices.
    void Setup(const std::string& correct) {
        core = Place<CharacterTableSelectFindCoreController>("Work/Common/CharacterTable/CharacterTableSelectFindCore");
        Await(core->SetupAsync(SetupData(), Data::VoicedTables(), correct));
    }
    ClickableCharacterText* Button(const std::string& kana) const {
        for (auto* button : core->Buttons())
            if (button->GetNode()->ActiveSelf() && button->Text()->text() == kana) return button;
        // Reports the missing kana by name before returning null, because the callers use the
        // pointer at once.
        ADD_FAILURE() << "no cell " << kana;
        return nullptr;
    }
    CharacterTableSelectFindCoreController* core = nullptr;
};

TEST(CharacterTableSelectFindCore, EveryCellIsShownAndEveryWrongTapIsAMissUntilTheRightOne) {
    FindBoard board;
    board.Setup("ヂ");
    int shown = 0;
    for (auto* button : board.core->Buttons()) shown += button->GetNode()->ActiveSelf();
    // Five columns of five rows: the voiced second table has no gaps, in contrast to the basic one
    // with its short columns.
    EXPECT_EQ(shown, 25) << "no cell of the voiced second table is hidden";
    EXPECT_EQ(board.host->title.text, "「<style=em>ヂ</style>」は  どこかな？\nさがして  えらんでね");
    // Stops the test if the count is wrong, before back() is used on the list.
    ASSERT_EQ(board.host->title.voiceFileNames.size(), 2u);
    EXPECT_EQ(board.host->title.voiceFileNames.back(), "work_header/250_work_header.ogg");

    for (const char* wrong : {"ダ", "ヅ"}) {
        board.TapNode(board.Button(wrong)->GetNode());
        // A wrong tap has to release the screen before the next one, or the second miss might not
        // be taken.
        ASSERT_TRUE(board.UntilFree());
    }
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false}));
    board.TapNode(board.Button("ヂ")->GetNode());
    ASSERT_TRUE(board.UntilAnswers(3));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(board.Button("ヂ")->Checkmark()->GetNode()->ActiveSelf());
}

TEST(CharacterTableDrawCore, EveryOccurrenceBecomesTheCircleAndTheFillIndexCountsLineBreaks) {
    const std::string circle = ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, "○");
    // index is the place of the first occurrence, although all occurrences are replaced, and it is
    // -1 when the kana is not in the text.
    struct Case { std::string text; const char* kana; std::string blanked; int index; };
    // The first line takes the indices 0 to 4 and the line break 5, so に is 6, ち 7, し 8, き 9 and い
    // 10. Without the break it would be 9.
    for (const Case& c : {Case{"なたさかあ\nにちしきい", "い", "なたさかあ\nにちしき" + circle, 10},
                          Case{"かあ\nきい", "か", circle + "あ\nきい", 0},
                          Case{"かか\nか", "か", circle + circle + "\n" + circle, 0},
                          Case{"かあ", "ん", "かあ", -1}}) {
        // Starts at a value that no case expects, so the -1 for a missing kana must have been
        // written by BlankTable.
        int index = -2;
        EXPECT_EQ(CharacterTableDrawCoreController::BlankTable(c.text, c.kana, &index), c.blanked) << c.kana;
        EXPECT_EQ(index, c.index) << c.kana;
    }
}

TEST(CharacterTableDrawCore, TheTableIsShownInTheAskedScriptWithTheCircleAndThreeSamples) {
    struct Case { const char* correct; std::vector<std::string> tables; std::vector<std::string> pool; const char* first; const char* voice; };
    // The table texts are requested without naming a script, so the asked kana alone has to lead
    // to it: ネ must bring up ナタサカア and the katakana voice. ぷ also checks the choice of table, as
    // its first row is that of the second voiced one.
    for (const Case& c : {Case{"ぷ", Data::VoicedTableTexts(), CharacterTableWorks::VoicedPool("ぷ"), "ぱばはだた", "work_header/223_work_header.ogg"},
                          Case{"ネ", Data::BasicTableTexts(), CharacterTableWorks::BasicPool("ネ"), "ナタサカア", "work_header/222_work_header.ogg"}}) {
        Board board;
        auto* core = board.Place<CharacterTableDrawCoreController>("Work/Common/CharacterTable/CharacterTableDrawCore");
        board.Await(core->SetupAsync(board.SetupData(), c.tables, c.correct, c.pool));
        const std::string shown = core->m_nameText->text();
        EXPECT_TRUE(shown.starts_with(c.first)) << shown;
        EXPECT_EQ(shown.find(c.correct), std::string::npos) << "the asked kana is only the circle";
        EXPECT_NE(shown.find("○"), std::string::npos);
        const auto samples = Sorvel::StringExtensionMethods::SplitByOneCharacter(core->m_sampleText->text());
        // Counts different characters: a repeated sample would bring the number below 3, and the
        // next line makes sure the asked kana is one of them.
        EXPECT_EQ(std::set<std::string>(samples.begin(), samples.end()).size(), 3u);
        EXPECT_NE(std::find(samples.begin(), samples.end(), c.correct), samples.end());
        EXPECT_EQ(board.host->title.voiceFileNames, std::vector<std::string>{c.voice});
    }
}

}  // namespace
}  // namespace MyProject
