// The word written with kanji, on the template and rows: the word and its hiragana form one above the
// other, either on top; the hiragana one is a miss that leaves both live, the kanji one ends the task.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiRowFixture.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiAny/KanjiAny1/KanjiAny1Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiAny::KanjiAny1::KanjiAny1Controller;
using KanjiRowFixtureTest::KanjiRowFixture;
using KanjiRowFixtureTest::RowBoard;

struct FixtureBoard {
    // kanji: one kanji the words hold, as the common check of kanji task rows wants.
    explicit FixtureBoard(const std::string& words, const std::string& kanji = "花")
        : fixture({"kinds.json", "moji_kanji_own_c.json"},
                  R"({"rows": [{"id": "t", "name": "T", "kind": "KanjiAny1", "tables": {"tasks": "Master/any1_fixture"},
                      "title": {"text": "t", "voices": []}}]})",
                  {{"Master/any1_fixture", R"([{"a": 1, "b": [")" + kanji + R"("], "c": )" + words + R"(, "d": [], "e": []}])"}}),
          board(fixture, "t") {}
    Platform::Task<> Setup() {
        work = board.Place<KanjiAny1Controller>("Work/KanjiAny1");
        // The work keeps the set-up data across its picture's loading, as the host keeps it.
        data.emplace(board.Data(1));
        return work->SetupAsync(*data);
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const ClickableCharacterText* button : work->Buttons()) texts.push_back(button->Text()->text());
        return texts;
    }
    ClickableCharacterText* ButtonShowing(const std::string& text) const {
        for (ClickableCharacterText* button : work->Buttons())
            if (button->Text()->text() == text) return button;
        return nullptr;
    }
    KanjiRowFixture fixture;
    RowBoard board;
    std::optional<WorkMixPatternSetupData> data;
    KanjiAny1Controller* work = nullptr;
};

TEST(KanjiAny1, TheWordAndItsHiraganaFormStandOneAboveTheOther) {
    struct Case {
        const char* word;
        const char* hiragana;  // a kana written after a kanji stays as it is
    };
    for (const Case& c : {Case{"花火", "はなび"}, Case{"休み", "やすみ"}, Case{"赤ちゃん", "あかちゃん"}}) {
        SCOPED_TRACE(c.word);
        FixtureBoard fixture(std::string("[\"") + c.word + "\"]", std::string(c.word).substr(0, 3));
        auto setup = fixture.Setup();
        ASSERT_TRUE(fixture.board.Finish(setup));
        setup.GetResult();
        std::vector<std::string> shown = fixture.Shown();
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> forms{c.word, c.hiragana};
        std::sort(forms.begin(), forms.end());
        EXPECT_EQ(shown, forms);
        const auto& buttons = fixture.work->Buttons();
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_FLOAT_EQ(buttons[0]->GetNode()->Position().x, buttons[1]->GetNode()->Position().x) << "one column";
        EXPECT_GT(buttons[0]->GetNode()->Position().y, buttons[1]->GetNode()->Position().y);
    }
}

TEST(KanjiAny1, EitherFormIsOnTopAboutHalfTheTime) {
    FixtureBoard fixture(R"(["花火"])");
    int kanjiOnTop = 0;
    constexpr int kDraws = 30;
    for (int draw = 0; draw < kDraws; ++draw) {
        // Each setup on a fresh copy of the template.
        auto setup = fixture.Setup();
        ASSERT_TRUE(fixture.board.Finish(setup));
        setup.GetResult();
        kanjiOnTop += fixture.Shown()[0] == "花火" ? 1 : 0;
    }
    // Both orders come, neither nearly always (a fair draw fails this about once in 15000 runs).
    EXPECT_GE(kanjiOnTop, 5);
    EXPECT_LE(kanjiOnTop, kDraws - 5);
}

TEST(KanjiAny1, TheHiraganaFormIsAMissLeavingBothLiveAndTheKanjiFormEndsTheTask) {
    FixtureBoard fixture(R"(["花火"])");
    KanaCoreTest::KanaCoreBoard& board = fixture.board;
    board.Await(fixture.Setup());
    ClickableCharacterText* hiragana = fixture.ButtonShowing("はなび");
    ClickableCharacterText* kanji = fixture.ButtonShowing("花火");
    ASSERT_TRUE(hiragana && kanji);
    for (int miss = 1; miss <= 2; ++miss) {
        board.TapNode(hiragana->GetNode());
        ASSERT_TRUE(board.UntilFree());
        EXPECT_EQ(board.host->answers, std::vector<bool>(static_cast<size_t>(miss), false));
        EXPECT_FALSE(hiragana->GetNode()->Find("Checkmark")->ActiveSelf());
    }
    board.TapNode(kanji->GetNode());
    EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait through the word and the delays";
    board.TapNode(hiragana->GetNode());
    ASSERT_TRUE(board.UntilAnswers(3, 1200));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, true})) << "a tap during the feedback is no answer";
    EXPECT_TRUE(kanji->GetNode()->Find("Checkmark")->ActiveSelf());
}

TEST(KanjiAny1, ATaskWithoutAWordIsRefusedAtLoad) {
    FixtureBoard fixture("[]");
    auto setup = fixture.Setup();
    ASSERT_TRUE(fixture.board.Finish(setup));
    KanjiRowFixtureTest::ExpectTakenOrRefused(setup, "Master/any1_fixture", "no word");
}

}  // namespace
}  // namespace MyProject
