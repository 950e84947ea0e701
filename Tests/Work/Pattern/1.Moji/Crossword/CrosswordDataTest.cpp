// The crossword grid as parsed from its text, the arrows placed around it, the empty cell's blink and
// the picker that draws a crossword of a grade without repeating its recent answers.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordArrow.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordData.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordUsedCharacters.h"
#include "Work/Scripts/Common/Core/Crossword/TweenEmptyCharacterPanel.h"

namespace MyProject {
namespace {

// A plain pointer, so the texts below wrap their first literal in std::string before adding it.
// Two pointers cannot be added.
constexpr const char* H = "\u3000";

TEST(CrosswordData, ParsesLinesPadsShortOnesAndTakesTheAnswerAfterTheScriptTurn) {
    struct Case {
        const char* name;
        std::string text;
        // Counts cells of the padded grid, row by row, and not characters of the text. In ら over
        // いぬ, index 1 is the hole that pads the first line and い is index 2.
        int emptyIndex;
        bool isKatakana;
        int width, height;
        std::vector<std::string> texts;
        // Read after the script turn: ねこー with index 1 and katakana gives コ and not こ.
        std::string correct;
    };
    const std::vector<Case> cases{
        {"the worked example", std::string("ねこ\n") + H + "ま", 1, false, 2, 2, {"ね", "こ", H, "ま"}, "こ"},
        {"\\r\\n splits as \\n", std::string("ねこ\r\n") + H + "ま", 1, false, 2, 2, {"ね", "こ", H, "ま"}, "こ"},
        {"a lone \\r stays a character", "ね\rこ", 0, false, 3, 1, {"ね", "\r", "こ"}, "ね"},
        {"a short line is padded at its end", "ら\nいぬ", 0, false, 2, 2, {"ら", H, "い", "ぬ"}, "ら"},
        {"a trailing break adds a row of holes", "いぬ\n", 1, false, 2, 2, {"い", "ぬ", H, H}, "ぬ"},
        {"two breaks add an empty row between", "い\n\nぬ", 2, false, 1, 3, {"い", H, "ぬ"}, "ぬ"},
        {"katakana: kana turn, ー and kanji stay", "ねこー\n花", 1, true, 3, 2, {"ネ", "コ", "ー", "花", H, H}, "コ"},
        {"an index outside leaves the answer empty", "いぬ", 2, false, 2, 1, {"い", "ぬ"}, ""},
        {"a negative index too", "いぬ", -1, false, 2, 1, {"い", "ぬ"}, ""},
    };
    for (const Case& c : cases) {
        const CrosswordData data(c.emptyIndex, c.text, c.isKatakana);
        EXPECT_EQ(data.Width(), c.width) << c.name;
        EXPECT_EQ(data.Height(), c.height) << c.name;
        // The product holds because short lines are filled up to the longest one. ねこー over 花 has
        // four characters but six cells, the last two being holes.
        EXPECT_EQ(data.Count(), c.width * c.height) << c.name;
        EXPECT_EQ(data.Texts(), c.texts) << c.name;
        EXPECT_EQ(data.CorrectCharacter(), c.correct) << c.name;
    }
}

TEST(CrosswordData, HolesAreEmptyOrWhiteSpace) {
    // The empty string is a hole too, so the empty answer that an outside index leaves also counts
    // as one.
    for (const char* hole : {"", " ", H}) EXPECT_TRUE(CrosswordData::IsHole(hole)) << "[" << hole << "]";
    for (const char* cell : {"ね", "ー", "花"}) EXPECT_FALSE(CrosswordData::IsHole(cell)) << cell;
}

TEST(CrosswordData, PositionsCentreTheGridWithRowZeroOnTop) {
    const float s = 2.0f;
    // A column lies at (column - (width - 1) / 2) * spacing and a row at ((height - 1) / 2 - row)
    // * spacing. With two of each and spacing 2 that gives -1 and 1. These values are exact in
    // floating point, so plain equality is enough.
    const std::vector<glm::vec2> example = CrosswordData(1, std::string("ねこ\n") + H + "ま", false).Positions(s);
    EXPECT_EQ(example, (std::vector<glm::vec2>{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}));
    // A trailing break adds a row at the bottom: the rows above move up by half a spacing.
    const std::vector<glm::vec2> trailing = CrosswordData(0, "いぬ\n", false).Positions(s);
    EXPECT_EQ(trailing, (std::vector<glm::vec2>{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}));
    const std::vector<glm::vec2> line = CrosswordData(0, "いぬ", false).Positions(s);
    // A single row has no height to share out, so y is 0.
    EXPECT_EQ(line, (std::vector<glm::vec2>{{-1, 0}, {1, 0}}));
    const std::vector<glm::vec2> column = CrosswordData(0, "い\nぬ\nま", false).Positions(s);
    EXPECT_EQ(column, (std::vector<glm::vec2>{{0, 2}, {0, 0}, {0, -2}}));
}

struct Arrows : ::testing::Test {
    CrosswordArrow* Make(bool isRight) {
        Platform::Node* node = Platform::Node::Create(isRight ? "Right" : "Down");
        // Starts away from zero on both axes, so the tests can see which coordinate an arrow's
        // setup leaves alone.
        node->SetLocalPosition({7, 8, 0});
        auto* sprite = node->AddComponent<Platform::SpriteRenderer>();
        sprite->SetDrawMode(Platform::SpriteDrawMode::Tiled);
        // The length of 1 is meant to be replaced. The thickness of 0.5 has to survive, and the
        // size checks below look for both.
        sprite->SetSize({1, 0.5f});
        auto* arrow = node->AddComponent<CrosswordArrow>();
        arrow->m_spriteRenderer = sprite;
        // Chooses the axis: a right arrow takes its length from the columns and its y from the top
        // row, a down arrow its length from the rows and its x from the first column.
        arrow->m_isRight = isRight;
        return arrow;
    }
    Platform::Engine engine;
};

TEST_F(Arrows, TheAcrossArrowLiesAboveTheTopRowAndTheDownArrowLeftOfTheFirstColumn) {
    CrosswordArrow* right = Make(true);
    CrosswordArrow* down = Make(false);
    // Three columns and two rows at spacing 2: x -2..2, y -1..1.
    const std::vector<glm::vec2> positions = CrosswordData(0, "いるか\nいぬ", false).Positions(2.0f);
    // 1.5 is the distance from the grid and 2 the extra length. The right arrow lies at y 1 + 1.5
    // = 2.5 and is 4 + 2 = 6 long. The down arrow lies at x -2 - 1.5 = -3.5 and is 2 + 2 = 4 long.
    CrosswordArrowExtensionMethods::Setup({right, down}, positions, 1.5f, 2.0f);
    EXPECT_EQ(right->localPosition(), glm::vec3(7, 2.5f, 0)) << "only y moves";
    EXPECT_EQ(right->SpriteRenderer()->size(), glm::vec2(6, 0.5f));
    EXPECT_EQ(down->localPosition(), glm::vec3(-3.5f, 8, 0)) << "only x moves";
    EXPECT_EQ(down->SpriteRenderer()->size(), glm::vec2(4, 0.5f));

    // One line: the down arrow spans nothing but its extra length.
    CrosswordArrowExtensionMethods::Setup({down}, CrosswordData(0, "いぬ", false).Positions(2.0f), 1.5f, 2.0f);
    EXPECT_EQ(down->SpriteRenderer()->size(), glm::vec2(2, 0.5f));
    // Without positions there is no extent to measure, so the setup throws and does not place the
    // arrow somewhere arbitrary.
    EXPECT_THROW(right->Setup({}, 1.5f, 2.0f), Platform::InvalidOperationException) << "a grid without cells";
}

TEST(TweenEmptyCharacterPanel, BlinksUntilStoppedAndThenTheBorderIsGone) {
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("Empty");
    auto* border = node->AddComponent<Platform::SpriteRenderer>();
    auto* blink = node->AddComponent<TweenEmptyCharacterPanel>();
    blink->m_borderSpriteRenderer = border;
    blink->m_endValue = 0.8f;
    blink->m_duration = 0.5f;
    blink->m_ease = Platform::Ease::Linear;
    blink->Play();
    engine.Step(15);  // a quarter second into the first fade
    // Half of a linear half-second fade to 0.8 puts the alpha near 0.4. The wide bounds leave room
    // for a frame more or less.
    const float rising = border->color().a;
    EXPECT_GT(rising, 0.1f);
    EXPECT_LT(rising, 0.7f);
    // Three quarters of a second in all, so the alpha is halfway back down. A fade that ran once
    // and held its end would still show 0.8.
    engine.Step(30);  // back on its way down: it loops to and fro
    EXPECT_LT(border->color().a, 0.8f);
    EXPECT_TRUE(blink->IsPlaying());
    blink->Stop();
    EXPECT_FALSE(blink->IsPlaying());
    // Read without a step in between: Stop itself clears the border and does not leave it to a
    // later frame.
    EXPECT_EQ(border->color().a, 0.0f);
    // Runs on for half a second, so a fade that was still alive would write the alpha again and be
    // noticed.
    engine.Step(30);
    EXPECT_EQ(border->color().a, 0.0f) << "a stopped blink stays off";
}

// Only the grade and the answer differ between the test's crosswords. The words and the text are
// filler and do not have to fit the answer.
WorkCrosswordPatternMaster Pattern(int grade, const char* answer) {
    return WorkCrosswordPatternMaster(grade, "いぬ", "ねこ", answer, "いぬ", 0, 1, {});
}

TEST(CrosswordUsedCharacters, EveryAnswerOfAGradeComesOnceBeforeAnyRepeatsAndNeverTwiceInARow) {
    const WorkCrosswordPatternMasterTableObject table(std::vector<WorkCrosswordPatternMaster>{
        Pattern(1, "あ"), Pattern(2, "か"), Pattern(1, "い"), Pattern(1, "う")});
    // The draw may fall differently each time, so the rules are tried over many runs.
    for (int trial = 0; trial < 20; ++trial) {
        Platform::Engine engine;  // a fresh run of the app
        std::vector<std::string> drawn;
        for (int k = 0; k < 40; ++k) drawn.push_back(Crossword::UsedCharacters::Get(table, 1).CorrectCharacter());
        // With three answers in the grade, the first three draws have to be those three in some
        // order.
        EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.begin() + 3), (std::set<std::string>{"あ", "い", "う"})) << "trial " << trial;
        // Also covers the draws where one round ends and the next begins, such as the third and
        // the fourth, where a fresh round could start with the answer just given.
        for (size_t k = 1; k < drawn.size(); ++k) EXPECT_NE(drawn[k], drawn[k - 1]) << "trial " << trial << " draw " << k;
        for (const std::string& answer : drawn) EXPECT_NE(answer, "か") << "another grade's crossword";
        // One list for every grade and table: the other grade's answer joins it, and a grade of one
        // crossword gives it again and again.
        EXPECT_EQ(Crossword::UsedCharacters::Get(table, 2).CorrectCharacter(), "か");
        EXPECT_EQ(Crossword::UsedCharacters::Used().back(), "か");
        // The grade's one answer was used a moment ago. The picker has to give it again, not fail
        // or search on without end.
        EXPECT_EQ(Crossword::UsedCharacters::Get(table, 2).CorrectCharacter(), "か");
        // A new work scene does not empty it.
        const std::vector<std::string> before = Crossword::UsedCharacters::Used();
        Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
        // The earlier list is a copy, so a list emptied by the signal would differ from it.
        EXPECT_EQ(Crossword::UsedCharacters::Used(), before);
    }
    Platform::Engine engine;
    // A grade without crosswords has nothing to fall back on, unlike a grade whose answers are all
    // used up, so it throws.
    EXPECT_THROW(Crossword::UsedCharacters::Get(table, 3), Platform::InvalidOperationException) << "a grade without crosswords";
}

TEST(CrosswordUsedCharacters, ATaskTableWhoseGradeHasNoCrosswordIsRefusedNamingTaskAndGrade) {
    const WorkCrosswordPatternMasterTableObject patterns(std::vector<WorkCrosswordPatternMaster>{Pattern(1, "あ"), Pattern(2, "か")});
    // Each row gives the task id, the grade and whether it is katakana. Both grades have a
    // crossword in the patterns above.
    const WorkCrossword1MasterTableObject good(std::vector<WorkCrossword1Master>{{1, 1, false}, {2, 2, true}});
    EXPECT_NO_THROW(Crossword::CheckGrades(good, "tasks", patterns));
    // The first row is valid, so the check has to go past it to find task 7, whose grade 5 is
    // missing.
    const WorkCrossword1MasterTableObject bad(std::vector<WorkCrossword1Master>{{1, 1, false}, {7, 5, false}});
    try {
        // The second argument is the table's name, which the message puts first so that a bad row
        // can be found in its data.
        Crossword::CheckGrades(bad, "Master/work_crossword_1", patterns);
        // Reached only when nothing was thrown. Without it a check that accepts the bad table
        // would pass silently.
        ADD_FAILURE() << "grade 5 has no crossword";
    } catch (const MasterDataException& e) {
        // The whole text is compared, because the task and the grade in it are what lead a reader
        // to the row.
        EXPECT_EQ(std::string(e.what()), "Master/work_crossword_1: task 7: no crossword of grade 5");
    }
}

}  // namespace
}  // namespace MyProject
