// The kanji-with-reading word widgets on a small template: one text per piece in a centred row with its
// reading above, the hidden piece behind the circle, the red question piece, the labelled button.
#include <functional>
#include <string>
#include <vector>
#include <algorithm>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyWordText.h"

namespace MyProject {
namespace {

using Pieces = std::vector<KanjiRubyData>;

// The word's texts under a widget of the given type; font size 10 puts the pieces one unit apart.
Platform::Node* Build(const std::string& widget, const std::string& extra = "") {
    // The value of extra is pasted inside the widget's own component object, straight after
    // m_word, so it has to start with a comma, as the button test's ", \"m_button\": ..." does;
    // left empty, the object simply closes. An empty node name points at the word's own node,
    // where KanjiRubyChoiceButton sits. That component takes the inactive TextSource child as its
    // text source.
    const std::string json = R"({"name": "Word", "components": [{"type": ")" + widget + R"(", "m_word": {"node": "", "component": "KanjiRubyChoiceButton"})" +
                             extra + R"(},
        {"type": "KanjiRubyChoiceButton", "m_textSource": {"node": "TextSource", "component": "TextMesh"}}, {"type": "ButtonEvent"}],
        "children": [{"name": "TextSource", "active": false, "position": [0, 0.5, 0],
          "components": [{"type": "TextMesh", "m_fontSize": 10, "m_color": [0.2, 0.2, 0.2, 1]}, {"type": "UITweenJumpOneShot"},
                         {"type": "TweenScaleOneShot0To1"}]}]})";
    return Platform::Instantiate(*Platform::Template::Parse(json, widget));
}

// Looks for a part and not for equality because one text carries a piece's kanji together with its
// reading. An empty part is found in every string, so callers skip pieces without a reading.
bool Holds(const Platform::TextMesh* text, const std::string& part) { return text->text().find(part) != std::string::npos; }
Platform::Color Red() { return CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED); }
// Local position, thus measured from the word's node: 0 is the middle of the row wherever the word
// stands.
float X(const Platform::TextMesh* text) { return text->GetNode()->LocalPosition().x; }

// One word and what its layout must give: xs has one entry per piece, in the same order, and
// hideIndex counts from 0 into pieces.
struct WordCase {
    Pieces pieces;
    int hideIndex;
    std::vector<float> xs;
};
// With n pieces one unit apart, piece i stands at i - (n - 1) / 2: four pieces start at -1.5 and
// end at 1.5, two stand at -0.5 and 0.5. Later tests pick entries 1 and 2 by number, so new words
// belong at the end.
const WordCase kWords[] = {
    {{KanjiRubyData("山", "やま")}, 0, {0}},
    {{KanjiRubyData("花", "はな"), KanjiRubyData("火", "び")}, 1, {-0.5f, 0.5f}},
    {{KanjiRubyData("日", "にち"), KanjiRubyData("よ", ""), KanjiRubyData("う", ""), KanjiRubyData("日", "び")}, 0, {-1.5f, -0.5f, 0.5f, 1.5f}},
};

// Texts() holds the real text of each piece, while DefaultTexts() has the circle in the hidden
// piece's slot. The test walks both lists side by side, then compares the circle with the text it
// covers.
TEST(KanjiRubyWordText, OneTextPerPieceInACentredRowAndTheCircleStandsWhereTheHiddenPieceIs) {
    for (const WordCase& c : kWords) {
        SCOPED_TRACE(c.pieces.size());
        Platform::Engine engine;
        auto* word = Build("KanjiRubyWordText")->GetComponent<KanjiRubyWordText>();
        word->Setup(c.pieces, c.hideIndex);
        ASSERT_EQ(word->Texts().size(), c.pieces.size());
        ASSERT_EQ(word->DefaultTexts().size(), c.pieces.size());
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            EXPECT_NEAR(X(word->Texts()[i]), c.xs[i], 1e-4f) << i;
            EXPECT_TRUE(Holds(word->Texts()[i], *c.pieces[i].Kanji())) << i;
            // よ and う in the third word have no reading, and searching for an empty one would pass
            // whatever the text holds.
            if (!c.pieces[i].Ruby()->empty()) {
                EXPECT_TRUE(Holds(word->Texts()[i], *c.pieces[i].Ruby())) << "the reading above, piece " << i;
            }
            const bool hidden = static_cast<int>(i) == c.hideIndex;
            // Comparing two truth values checks both directions at once: the circle is in the
            // hidden slot and in no other.
            EXPECT_EQ(word->DefaultTexts()[i] == word->CircleText(), hidden) << i;
            // The hidden piece's text component is switched off while its node keeps its place in
            // the row, which is what the circle's position is compared with below.
            EXPECT_EQ(word->Texts()[i]->Enabled(), !hidden) << i;
        }
        Platform::TextMesh* circle = word->CircleText();
        const Platform::TextMesh* hiddenText = word->Texts()[static_cast<size_t>(c.hideIndex)];
        EXPECT_EQ(word->HideText(), hiddenText);
        EXPECT_EQ(circle->GetNode()->LocalPosition(), hiddenText->GetNode()->LocalPosition());
        EXPECT_TRUE(circle->GetNode()->ActiveSelf());
        EXPECT_TRUE(Holds(circle, "○"));
        EXPECT_TRUE(Holds(circle, *c.pieces[static_cast<size_t>(c.hideIndex)].Ruby())) << "the circle carries the hidden reading";
        EXPECT_FALSE(Holds(circle, *c.pieces[static_cast<size_t>(c.hideIndex)].Kanji())) << "but not the kanji";
    }
}

// Uses 花火 with 火 hidden: PlayCorrect first swaps the circle for the red kanji, then the hop
// sequence is stepped frame by frame.
TEST(KanjiRubyWordText, TheRightAnswerShowsTheHiddenKanjiInRedAndEveryPieceHops) {
    Platform::Engine engine;
    const WordCase& c = kWords[1];
    auto* word = Build("KanjiRubyWordText")->GetComponent<KanjiRubyWordText>();
    word->Setup(c.pieces, c.hideIndex);
    const Platform::TextMesh* hidden = word->HideText();
    // Checked before the answer, so that the red seen afterwards must come from PlayCorrect and
    // not from Setup.
    EXPECT_NE(hidden->color(), Red());

    word->PlayCorrect();
    EXPECT_FALSE(word->CircleText()->GetNode()->ActiveSelf());
    EXPECT_TRUE(hidden->Enabled());
    EXPECT_EQ(hidden->color(), Red());
    EXPECT_NE(word->Texts()[0]->color(), Red()) << "only the hidden piece";

    // The resting heights are read before the sequence starts; each piece is later measured
    // against its own.
    std::vector<float> base, highest;
    for (const Platform::TextMesh* text : word->Texts()) base.push_back(text->GetNode()->LocalPosition().y);
    highest = base;
    auto hops = word->PlayJumpOneShotSequenceAsync(0.4f);
    for (int frame = 0; frame < 90; ++frame) {
        engine.Step();
        // A hop is over by the time the loop ends, so the peak of each piece has to be gathered on
        // the way.
        for (size_t i = 0; i < highest.size(); ++i) highest[i] = std::max(highest[i], word->Texts()[i]->GetNode()->LocalPosition().y);
    }
    EXPECT_TRUE(hops.IsCompleted());
    for (size_t i = 0; i < highest.size(); ++i) EXPECT_GT(highest[i], base[i] + 0.1f) << "piece " << i << " hops, the hidden one included";
}

// The longer word goes first on purpose: its four pieces and circle would show up beside the three
// texts of 花火 if the second Setup left them standing.
TEST(KanjiRubyWordText, ASecondSetupShowsOnlyItsOwnWordAndCircle) {
    Platform::Engine engine;
    Platform::Node* node = Build("KanjiRubyWordText");
    auto* word = node->GetComponent<KanjiRubyWordText>();
    word->Setup(kWords[2].pieces, 0);
    word->Setup(kWords[1].pieces, 1);
    engine.Step();
    int texts = 0;
    int circles = 0;
    for (int i = 0; i < node->ChildCount(); ++i) {
        const Platform::Node* child = node->GetChild(i);
        // The inactive TextSource is a child of the same node and must not be counted; the same
        // goes for texts switched off or waiting to be destroyed.
        if (!child->ActiveSelf() || child->IsDestroyQueued()) continue;
        ++texts;
        circles += Holds(child->GetComponent<Platform::TextMesh>(), "○");
    }
    EXPECT_EQ(texts, 3) << "two pieces and the circle";
    EXPECT_EQ(circles, 1);
}

// 花火 has the valid indexes 0 and 1, so -1 and 2 are the nearest values outside on either side.
// Each gets a newly built widget, so one refusal cannot affect the next.
TEST(KanjiRubyWordText, AHiddenIndexOutsideTheWordIsRefused) {
    Platform::Engine engine;
    for (int index : {-1, 2}) {
        auto* word = Build("KanjiRubyWordText")->GetComponent<KanjiRubyWordText>();
        EXPECT_THROW(word->Setup(kWords[1].pieces, index), Platform::ArgumentOutOfRangeException) << index;
    }
}

// Setup is given no readings at first, so び can only arrive through SetText. The second argument
// names the question piece, here 火, and its colour has to survive the rewriting.
TEST(KanjiRubyWordText2, TheQuestionPieceStaysRedWhenTheReadingsAreWrittenAgain) {
    Platform::Engine engine;
    auto* word = Build("KanjiRubyWordText2")->GetComponent<KanjiRubyWordText2>();
    word->Setup({KanjiRubyData("花", ""), KanjiRubyData("火", "")}, 1);
    ASSERT_EQ(word->Texts().size(), 2u);
    EXPECT_FALSE(Holds(word->Texts()[1], "び"));
    word->SetText({KanjiRubyData("花", "はな"), KanjiRubyData("火", "び")});
    EXPECT_TRUE(Holds(word->Texts()[1], "び"));
    EXPECT_TRUE(Holds(word->Texts()[0], "はな"));
    EXPECT_EQ(word->Texts()[1]->color(), Red());
    EXPECT_NE(word->Texts()[0]->color(), Red());
    // The word has two texts and the list one piece, so the call must throw and not leave 火 with
    // its old reading.
    EXPECT_THROW(word->SetText({KanjiRubyData("花", "はな")}), Platform::ArgumentException) << "one piece per text";
}

// The same button goes through all cases in turn, each one overwriting the word before it. The
// tables have to be in place before 右手 is looked up, and the row found is used by the last case.
TEST(KanjiRubyButton, AStringANumberAndAWordRowLabelTheButtonAndASecondSetupShowsOnlyItsOwnWord) {
    MasterTest::RootScope tables{MasterTest::ShippedRoot()};
    Platform::Engine engine;
    auto* button = Build("KanjiRubyButton", R"(, "m_button": {"node": "", "component": "ButtonEvent"})")->GetComponent<KanjiRubyButton>();
    const KanjiWordMaster* rightHand = KanjiWordMasterTable::FindByKanjiWord("右手");
    ASSERT_NE(rightHand, nullptr);
    // kanjis and readings run in parallel, one entry per expected text.
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::vector<std::string> kanjis;
        std::vector<std::string> readings;  // "" for none
    };
    // The lambdas only capture the button and the row; each runs in the loop below, so the order
    // here is the order of the setups. さん from the number is thus a possible leftover when あさ
    // follows.
    const Case cases[] = {
        {"a number", [&] { button->Setup(3, nullptr); }, {"三"}, {"さん"}},
        {"plain characters", [&] { button->Setup(std::string("あさ"), nullptr); }, {"あ", "さ"}, {"", ""}},
        {"a word row", [&] { button->Setup(*rightHand, nullptr); }, {"右", "手"}, {"みぎ", "て"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setup();
        engine.Step();
        ASSERT_EQ(button->Texts().size(), c.kanjis.size());
        for (size_t i = 0; i < c.kanjis.size(); ++i) {
            EXPECT_TRUE(Holds(button->Texts()[i], c.kanjis[i])) << i;
            if (!c.readings[i].empty()) {
                EXPECT_TRUE(Holds(button->Texts()[i], c.readings[i])) << i;
            }
            // A reading is looked for only where the piece does not carry it itself: みぎ is right
            // on 右 but must not be on 手, and さん is right on 三 alone.
            for (const std::string earlier : {"さん", "みぎ"}) {
                if (c.readings[i] != earlier) {
                    EXPECT_FALSE(Holds(button->Texts()[i], earlier)) << "no reading of another word, piece " << i;
                }
            }
        }
    }
    // Same two pieces, other readings: 手 changes from て to しゅ with no further Setup.
    button->SetText({KanjiRubyData("右", "う"), KanjiRubyData("手", "しゅ")});
    EXPECT_TRUE(Holds(button->Texts()[1], "しゅ"));
}

}  // namespace
}  // namespace MyProject
