// The works that hand kanji core 8 a word of their task row: the school work opens every kanji of the
// word and offers its kanji with wrong ones, the colour work opens the first character and offers
// the three colour kanji; rows the core could not play are refused at load.
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiOwnCFinders.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiRowFixture.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiColor/KanjiColor2/KanjiColor2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiSchool/KanjiSchool2/KanjiSchool2Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiCore::KanjiCore8::KanjiCore8Controller;
using KanjiRowFixtureTest::KanjiRowFixture;
using KanjiRowFixtureTest::RowBoard;

const KanjiRubyData& Piece(const char* word, size_t k) { return KanjiWordMasterTable::FindByKanjiWord(word)->KanjiRubyDatas().at(k); }

// What the core shows: the open places and, per card, the piece it carries among those given.
std::vector<int> OpenPlaces(const KanjiCore8Controller& core) {
    std::vector<int> places;
    for (size_t k = 0; k < core.Drops().size(); ++k)
        if (core.Drops()[k]->GetNode()->ActiveSelf()) places.push_back(static_cast<int>(k));
    return places;
}
const Platform::TextMesh& CardText(const DraggableKanjiRubyCard* card) { return *card->GetNode()->GetComponentsInChildren<Platform::TextMesh>().at(0); }
int CardsCarrying(const KanjiCore8Controller& core, const KanjiRubyData& piece) {
    return static_cast<int>(std::count_if(core.Cards().begin(), core.Cards().end(),
                                          [&](const auto* card) { return KanjiOwnCFinders::CarriesPiece(CardText(card), piece); }));
}

// A row of the kind over one fixture task, played on the kind's template.
struct FixtureBoard {
    FixtureBoard(const std::string& kind, const std::string& params, const std::string& taskRow)
        : fixture({"kinds.json", "moji_kanji_own_c.json"},
                  R"({"rows": [{"id": "t", "name": "T", "kind": ")" + kind + R"(", "tables": {"tasks": "Master/fill_fixture"}, "params": )" + params + "}]}",
                  {{"Master/fill_fixture", "[" + taskRow + "]"}}),
          board(fixture, "t") {}
    Platform::Task<> Setup() {
        task = board.Place<Platform::Component>(fixture.Row("t").Kind().templatePath);
        // The core keeps the set-up data across its picture's loading, as the host keeps it.
        data.emplace(board.Data(1));
        return task->GetNode()->GetComponent<IWorkMixPatternBase>()->SetupAsync(*data);
    }
    const KanjiCore8Controller& Core() const { return *task->GetNode()->GetComponentInChildren<KanjiCore8Controller>(); }
    KanjiRowFixture fixture;
    RowBoard board;
    std::optional<WorkMixPatternSetupData> data;
    Platform::Component* task = nullptr;
};

std::string TaskRow(const std::string& kanji, const std::string& words, const std::string& wrong) {
    return R"({"a": 1, "b": [")" + kanji + R"("], "c": )" + words + R"(, "d": )" + wrong + R"(, "e": []})";
}

TEST(KanjiSchool2, EveryKanjiOfTheWordIsOpenWithItsCardsAndWrongKanjiOfOtherWordsMakeUpTheCards) {
    struct Case {
        const char* word;
        const char* wrong;  // the row's wrong words
        std::vector<int> open;
        size_t cards;
        std::set<std::string> offeredWrong;  // the wrong kanji that may be offered
    };
    const std::vector<Case> cases{
        // Three kanji: all open, one wrong card.
        {"一年生", R"(["本", "文"])", {0, 1, 2}, 4, {"本", "文"}},
        // A kanji and a kana: the kana stays, three wrong cards.
        {"休み", R"(["本", "文", "字"])", {0}, 4, {"本", "文", "字"}},
        // A wrong word that begins with the word's own kanji is never offered, whatever its reading:
        // two candidates left, three cards.
        {"休み", R"(["休む", "本", "文"])", {0}, 3, {"本", "文"}},
        // A kanji twice, read two ways: both places open, a card for each.
        {"日よう日", R"(["本", "文", "字"])", {0, 3}, 4, {"本", "文", "字"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const KanjiWordMaster& word = *KanjiWordMasterTable::FindByKanjiWord(c.word);
        for (int draw = 0; draw < 6; ++draw) {
            FixtureBoard fixture("KanjiSchool2", R"({"cardCount": 4})", TaskRow(Piece(c.word, 0).Kanji().value(), std::string("[\"") + c.word + "\"]", c.wrong));
            auto setup = fixture.Setup();
            ASSERT_TRUE(fixture.board.Finish(setup));
            setup.GetResult();
            const KanjiCore8Controller& core = fixture.Core();
            EXPECT_EQ(OpenPlaces(core), c.open);
            ASSERT_EQ(core.Cards().size(), c.cards);
            for (int place : c.open) EXPECT_EQ(CardsCarrying(core, word.KanjiRubyDatas()[static_cast<size_t>(place)]), 1) << "place " << place;
            std::set<std::string> wrongShown;
            for (const auto* card : core.Cards()) {
                const bool own = std::any_of(c.open.begin(), c.open.end(), [&](int place) {
                    return KanjiOwnCFinders::CarriesPiece(CardText(card), word.KanjiRubyDatas()[static_cast<size_t>(place)]);
                });
                if (own) continue;
                for (const std::string& kanji : c.offeredWrong)
                    if (KanjiOwnCFinders::CarriesPiece(CardText(card), Piece(kanji.c_str(), 0))) wrongShown.insert(kanji);
            }
            EXPECT_EQ(wrongShown.size(), c.cards - c.open.size()) << "each wrong card a different kanji of the row's wrong words";
        }
    }
}

TEST(KanjiColor2, EveryShippedTaskOpensTheFirstCharacterAmongTheThreeColourCards) {
    TestSupport::ShippedWorkRow shipped("kanji_color_2_1");
    const std::vector<std::string>& colours = shipped.Row().Strings("cards");
    ASSERT_EQ(colours.size(), 3u);
    for (int taskId = 5031; taskId <= 5040; ++taskId) {
        SCOPED_TRACE(taskId);
        KanaCoreTest::KanaCoreBoard board;
        auto* work = board.Place<Kanji::KanjiColor::KanjiColor2::KanjiColor2Controller>("Work/KanjiColor2");
        board.Await(work->SetupAsync(shipped.Attach(WorkMixPatternSetupData(board.host.get(), WorkId("kanji_color_2"), MissionNumber(1), taskId, 1, false, true))));
        const KanjiCore8Controller& core = *work->m_coreController;
        EXPECT_EQ(OpenPlaces(core), std::vector<int>{0});
        ASSERT_EQ(core.Cards().size(), 3u);
        for (const std::string& colour : colours) EXPECT_EQ(CardsCarrying(core, Piece(colour.c_str(), 0)), 1) << colour;
        EXPECT_EQ(CardsCarrying(core, work->Word()->KanjiRubyDatas().front()), 1) << "one card fills the word";
    }
}

TEST(KanjiFillWord, RowsTheCoreCouldNotPlayAreRefusedAtLoad) {
    struct Case {
        const char* kind;
        const char* params;
        std::string row;
        const char* fault;  // empty: the row holds up
    };
    const char* school = R"({"cardCount": 4})";
    const char* colour = R"({"cards": ["赤", "白", "青"]})";
    const std::vector<Case> cases{
        {"KanjiSchool2", school, TaskRow("学", R"(["学校"])", R"(["本", "文"])"), ""},
        {"KanjiSchool2", school, TaskRow("学", R"([])", R"(["本", "文"])"), "no word"},
        {"KanjiSchool2", school, TaskRow("学", R"(["学校", "がっこう"])", R"(["本"])"), "word がっこう has no kanji_word row"},
        {"KanjiSchool2", school, TaskRow("学", R"(["学校"])", R"(["本", "ほん"])"), "ほん has no kanji_word row"},
        {"KanjiSchool2", school, TaskRow("学", R"(["学校"])", R"(["お金"])"), "wrong word お金 starts with no kanji"},
        {"KanjiColor2", colour, TaskRow("赤", R"(["赤い", "青空"])", R"([])"), ""},
        {"KanjiColor2", colour, TaskRow("花", R"(["赤い", "花火"])", R"([])"), "no card begins 花火"},
        {"KanjiColor2", R"({"cards": ["赤", "あか"]})", TaskRow("赤", R"(["赤い"])", R"([])"), "card あか has no kanji_word row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.row);
        FixtureBoard fixture(c.kind, c.params, c.row);
        auto setup = fixture.Setup();
        ASSERT_TRUE(fixture.board.Finish(setup));
        if (std::string(c.fault).starts_with("card ")) {
            try {
                setup.GetResult();
                ADD_FAILURE() << "the row was taken";
            } catch (const MasterDataException& e) {
                EXPECT_EQ(std::string(e.what()), std::string("Master/fill_fixture: ") + c.fault);
            }
            continue;
        }
        KanjiRowFixtureTest::ExpectTakenOrRefused(setup, "Master/fill_fixture", c.fault);
    }
}

}  // namespace
}  // namespace MyProject
