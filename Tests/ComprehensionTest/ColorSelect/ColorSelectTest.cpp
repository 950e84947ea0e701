/*
 * Tests the colour question from its tables to its result cells: the load check on the rows, the
 * picker that builds a question, the level screens and the result dialog. The picker's output is
 * compared with the pattern rows that LoadTables returns. A pattern row lists the colours that may
 * be taken for its own, and that relation has a direction, so the argument order of Confused
 * matters. The tests that create nodes themselves build a Board first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "ComprehensionTest/Pattern/3.Chie/ColorSelect/Scripts/SetupDataCreator/ColorSelectSetupDataCreator.h"
#include "ComprehensionTest/Common/PictureChoice/PictureChoiceControllers.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/ComprehensionTest/PictureChoice/PictureChoiceTesting.h"
#include "Tests/ComprehensionTest/Support/ChoiceLevelTesting.h"

namespace MyProject {
namespace {

using namespace ColorSelect;
using M = ComprehensionTestColorSelect1Master;
using P = ComprehensionTestColorSelect1PatternMaster;
using C = CommonSpriteColorType;
using ComprehensionTestSupport::Board;
using ComprehensionTestSupport::IsSpoken;
using ComprehensionTestSupport::LevelWithTemplate;

constexpr const char* kLevels = "Master/comprehension_test_color_select_1";
constexpr const char* kPatterns = "Master/comprehension_test_color_select_1_pattern";
// Each name is resolved to a level through LevelWithTemplate, so a template renamed in the
// catalogue has to be renamed here too.
const std::vector<std::string> kTemplates{"ColorSelectController1", "ColorSelectController2", "ColorSelectController5"};

// Goes from template to level id to table row. Needs a catalogue level with this template and a
// row for it in levels, because neither lookup is checked. The reference points into levels, so
// the table must outlive it.
const M& LevelRow(const LevelTable& levels, const std::string& templateName) {
    const std::string id = LevelWithTemplate(templateName)->ComprehensionTestId();
    return *std::find_if(levels.begin(), levels.end(), [&](const M& row) { return row.ComprehensionTestId() == id; });
}

// The first row with the colour wins. Null means that no picture row has it, which the tests
// assert against before they use the result.
const ColorSpriteMaster* PictureOf(C color) {
    for (const ColorSpriteMaster& row : ColorSpriteMasterTable::All())
        if (row.ColorType() == color) return &row;
    return nullptr;
}

// Looks for other in the row of color, not the reverse. With the rows RED {ORANGE} and ORANGE
// {PINK}, Confused(RED, ORANGE) is true and Confused(ORANGE, RED) is false. A colour without a row
// counts as confused with nothing.
bool Confused(const PatternTable& patterns, C color, C other) {
    for (const P& row : patterns)
        if (row.ColorType() == color) return std::count(row.IncorrectColorTypes().begin(), row.IncorrectColorTypes().end(), other) > 0;
    return false;
}

// --- rows -------------------------------------------------------------------------------------------------

TEST(ColorSelectRows, TheShippedRowsPassTheLoadCheckAndEveryColourATestCanNameIsSpoken) {
    Board board;
    // Declared outside the assertion because the macro runs its statement in a block of its own,
    // and the rows are needed further down.
    Tables tables;
    ASSERT_NO_THROW(tables = LoadTables(kLevels, kPatterns));
    std::vector<std::string> levelIds;
    for (const std::string& name : kTemplates) {
        const ComprehensionTestMaster* level = LevelWithTemplate(name);
        ASSERT_NE(level, nullptr) << name;
        levelIds.push_back(level->ComprehensionTestId());
    }
    // A colour in the pattern table can be the asked one, so its picture has to exist before the
    // voice name is read from it. Hence the ASSERT first and the EXPECT after it, which lets the
    // loop go on and report every silent colour.
    for (const P& row : tables.patterns->All()) {
        ASSERT_NE(PictureOf(row.ColorType()), nullptr);
        EXPECT_TRUE(IsSpoken(PictureOf(row.ColorType())->VoiceFileName())) << PictureOf(row.ColorType())->Text();
    }
    ChoiceLevelTesting::ExpectOneFolderHolds(levelIds);
}

TEST(ColorSelectRows, TheLoadCheckRefusesABrokenRowNamingItsTableRowAndFault) {
    Board board;
    const std::string level = LevelWithTemplate("ColorSelectController1")->ComprehensionTestId();
    const std::vector<C> colors{C::RED, C::ORANGE, C::PINK};
    // A closed set of three: each colour lists the other two. It is valid for up to three choices,
    // so each case below can break one thing and leave the rest sound.
    const std::vector<P> good{P(C::RED, {C::ORANGE, C::PINK}), P(C::ORANGE, {C::RED, C::PINK}), P(C::PINK, {C::RED, C::ORANGE})};
    std::vector<ColorSpriteMaster> noPink;
    for (const ColorSpriteMaster& row : ColorSpriteMasterTable::All())
        if (row.ColorType() != C::PINK) noPink.push_back(row);
    // One broken input and the message expected for it. The fields table and rowName form the
    // start of the message, and fault is a part of what follows.
    struct Case {
        const char* what;
        M row;
        std::vector<P> patterns;
        bool withoutPink;
        std::string table, rowName, fault;
    };
    // The message names a pattern row by the number of its colour, while a level row is named by
    // its id.
    const std::string red = std::to_string(static_cast<int>(C::RED));
    // For "too few", three choices need two wrong colours, but RED lists ORANGE and BLUE and the
    // level has only ORANGE of these, so one is counted. The two cases without a PINK picture
    // differ in where PINK turns up: in the first it stands in RED's list, so the pattern row is
    // blamed; in the last the level itself lists PINK first, so the level row is.
    const Case cases[] = {
        {"no choice", M(level, 0, colors), good, false, "levels", level, "is no choice"},
        {"a level the catalogue lacks", M("color_select_9", 2, colors), good, false, "levels", "color_select_9", "no catalogue row"},
        {"no colours", M(level, 2, {}), good, false, "levels", level, "the colour list is empty"},
        {"no colour", M(level, 2, {C::NONE, C::RED}), good, false, "levels", level, "colour 0 is no colour"},
        {"a colour without a pattern row", M(level, 2, {C::RED, C::ORANGE, C::BLUE}), good, false, "levels", level, "colour 3 has no row"},
        // An empty list would leave the question one choice.
        {"nothing taken for a colour", M(level, 2, colors), {P(C::RED, {}), good[1], good[2]}, false, "patterns", red, "no colour is listed"},
        {"itself taken for itself", M(level, 2, colors), {P(C::RED, {C::RED, C::PINK}), good[1], good[2]}, false, "patterns", red, "taken for itself"},
        {"too few of the level's colours", M(level, 3, colors), {P(C::RED, {C::ORANGE, C::BLUE}), good[1], good[2]}, false, "patterns", red,
         "1 confused colours of"},
        {"a colour taken for another without a picture", M(level, 2, colors), good, true, "patterns", red, "colour 10 has no picture"},
        {"an asked colour without a picture", M(level, 2, {C::PINK, C::BROWN}), {P(C::PINK, {C::BROWN}), P(C::BROWN, {C::PINK})}, true, "levels", level,
         "colour 10 has no picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // The span type is written out so that both branches of the conditional share one
            // type.
            Validate(LevelTable(std::vector<M>{c.row}), "levels", PatternTable(c.patterns), "patterns",
                     c.withoutPink ? std::span<const ColorSpriteMaster>(noPink) : ColorSpriteMasterTable::All());
            // Reached only if Validate returns normally. An exception of another type is not
            // caught here and fails the test by itself.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // A search backwards from position 0 can only match at the start, so this is a prefix
            // test. For the first case the prefix is "levels row ", the level id and a colon.
            EXPECT_EQ(message.rfind(c.table + " row " + c.rowName + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    // Three choices is the upper limit for these rows: the asked colour plus the two it lists.
    EXPECT_NO_THROW(Validate(LevelTable(std::vector<M>{M(level, 3, colors)}), "levels", PatternTable(good), "patterns", ColorSpriteMasterTable::All()));
    EXPECT_NO_THROW(Validate(LevelTable(std::vector<M>{M(level, 1, colors)}), "levels", PatternTable(good), "patterns", ColorSpriteMasterTable::All()))
        << "one choice: the asked colour alone";
}

// --- question picker --------------------------------------------------------------------------------------

TEST(ColorSelectCreator, ChoicesAreColoursTakenForTheAskedOneAndAWrongLabelNamesAColourTakenForItsPicture) {
    Board board;
    const Tables tables = LoadTables(kLevels, kPatterns);
    Platform::Node* node = Platform::Node::Create("Creator");
    auto* creator = node->AddComponent<SetupDataCreator1>();
    for (const std::string& name : kTemplates) {
        SCOPED_TRACE(name);
        const M& row = LevelRow(*tables.levels, name);
        // Counts how often the right choice stood at each position, to show below that its place
        // varies.
        std::vector<int> rightAt(static_cast<size_t>(row.ChoiceCount()), 0);
        std::vector<C> asked;
        // The question number runs from 1 to 5 and starts again: k = 4 gives 5 and k = 5 gives 1.
        // The forty questions therefore cross from one round to the next several times.
        for (int k = 0; k < 40; ++k) {
            const SetupData1 q = creator->Create1(board.Question(row.ComprehensionTestId(), k % 5 + 1));
            ASSERT_EQ(static_cast<int>(q.m_choicePatternMasters.size()), row.ChoiceCount());
            const C right = q.m_correctPatternMaster->ColorType();
            std::set<C> shown;
            for (size_t i = 0; i < q.m_choicePatternMasters.size(); ++i) {
                const C color = q.m_choicePatternMasters[i]->ColorType();
                shown.insert(color);
                if (static_cast<int>(i) == q.m_correctIndex) {
                    // At the right index, label and picture are the same entry, so the right
                    // choice carries its own name.
                    EXPECT_EQ(q.m_pairPatternMasters[i], q.m_choicePatternMasters[i]);
                } else {
                    EXPECT_TRUE(Confused(*tables.patterns, right, color)) << "a wrong choice is a colour taken for the asked one";
                    // The label is checked against the colour of its own picture, not against the
                    // asked colour. An orange picture may only carry a name listed in the ORANGE
                    // row.
                    EXPECT_TRUE(Confused(*tables.patterns, color, q.m_pairPatternMasters[i]->ColorType())) << "a wrong label names a colour taken for its own";
                    EXPECT_NE(q.m_pairPatternMasters[i]->ColorType(), color);
                }
            }
            // The set drops repeats, so a colour shown twice makes it smaller than the list of
            // choices.
            EXPECT_EQ(shown.size(), q.m_choicePatternMasters.size()) << "one colour twice";
            ++rightAt[static_cast<size_t>(q.m_correctIndex)];
            asked.push_back(right);
        }
        for (size_t i = 0; i < rightAt.size(); ++i) EXPECT_GT(rightAt[i], 0) << "the right choice never stands at " << i;
        // Neighbours must differ across a restart of the numbering as well. Writing the bound as k
        // + 1 < size avoids subtracting from an unsigned size.
        for (size_t k = 0; k + 1 < asked.size(); ++k) EXPECT_NE(asked[k], asked[k + 1]) << "at " << k;
    }
}

TEST(ColorSelectCreator, AReviewRebuildsTheVeryQuestion) {
    PictureChoiceTesting::ExpectReviewRebuildsTheVeryQuestion<SetupDataCreator1>("ColorSelectController5");
}

// --- level screens ----------------------------------------------------------------------------------------

TEST(ColorSelectLevels, OneTapAnswersAfterItsWaitOnlyTheRightChoiceIsRightAndTheTitleIsTheRows) {
    PictureChoiceTesting::ExpectOneTapAnswersEachLevel(kTemplates);
    // The named colour stands in its own colour, not the emphasis style.
    ComprehensionTestSupport::LevelScreen screen("ColorSelectController1");
    ASSERT_TRUE(screen.ready);
    EXPECT_NE(screen.board.host.titleText.find("「<color=#"), std::string::npos) << screen.board.host.titleText;
}

// A face in the item's own colour: its label stays readable, white on a dark face (purple), ink on a light
// one, black on a mid one the ink is too soft for.
TEST(ColorSelectLevels, ButtonsPaintedInTheirColoursKeepTheirLabelsReadable) {
    const Platform::Color ink{0.2f, 0.2f, 0.25f, 1};
    const struct {
        const char* what;
        Platform::Color face;
        Platform::Color label;
    } faces[] = {{"purple", {0.5f, 0.2f, 0.65f, 1}, Platform::Color::White()}, {"black", {0.1f, 0.1f, 0.1f, 1}, Platform::Color::White()},
                 {"yellow", {1, 0.9f, 0.2f, 1}, ink}, {"white", {1, 1, 1, 1}, ink}, {"orange", {0.85f, 0.45f, 0.1f, 1}, {0, 0, 0, 1}}, {"grey", {0.55f, 0.55f, 0.55f, 1}, {0, 0, 0, 1}}};
    for (const auto& c : faces) {
        SCOPED_TRACE(c.what);
        Board board;
        auto* label = Platform::Node::Create("Label")->AddComponent<Platform::TextMesh>();
        // The label starts in ink, so the yellow and white faces expect it unchanged and the
        // others expect it replaced.
        label->SetColor(ink);
        PictureChoice::SetLabelForFace(label, c.face);
        EXPECT_EQ(label->color(), c.label);
        // Checked beside the exact colour, so that an expected colour in the list above must
        // itself be readable on its face.
        EXPECT_GE(Sorvel::ColorExtensionMethods::ContrastRatio(label->color(), c.face), PictureChoice::kReadableContrast);
    }
    // Every shipped colour on the level-2 buttons, over enough questions to paint each.
    std::set<std::string> dark;
    for (int k = 0; k < 12; ++k) {
        ComprehensionTestSupport::LevelScreen screen("ColorSelectController2");
        ASSERT_TRUE(screen.ready);
        for (Platform::Node* button : PictureChoiceTesting::ShownOf(screen.root).choices) {
            const Platform::Color face = button->GetComponent<Platform::SpriteRenderer>()->color();
            const auto* text = button->GetComponentInChildren<Platform::TextBase>(true);
            ASSERT_NE(text, nullptr);
            EXPECT_GE(Sorvel::ColorExtensionMethods::ContrastRatio(text->color(), face), PictureChoice::kReadableContrast) << text->text();
            // Collects the captions that were turned white. Without this the contrast check could
            // pass on light faces alone, and the white-label branch would go untested on a real
            // screen.
            if (text->color() == Platform::Color::White()) dark.insert(text->text());
        }
    }
    EXPECT_FALSE(dark.empty()) << "no dark face was painted";
}

// --- result cells and dialog ------------------------------------------------------------------------------

TEST(ColorSelectResultCells, EachCellShowsItsPictureAndNameAndItsDialogEveryColourWithItsOwnName) {
    Board board;
    const ColorSpriteMaster* right = PictureOf(C::RED);
    const ColorSpriteMaster* tapped = PictureOf(C::ORANGE);
    // A third colour, so that asked, tapped and label names all differ and a cell that picks the
    // wrong one of them shows the wrong text.
    const ColorSpriteMaster* label = PictureOf(C::YELLOW);
    ASSERT_TRUE(right && tapped && label);
    const ComprehensionTestWorkPatternStatus status("color_select_1", WorkType::CHIE, 2, false);
    // Index 0 is the right choice. Choice 1 shows the ORANGE picture under the YELLOW name, so
    // result(1) is a wrong answer whose picture and label disagree.
    const SetupData1 record(0, {right, tapped}, {right, label});
    auto result = [&](int index) { return ChoiceIndexResultDataCreator::Create(status, index == 0, record, index); };
    PictureChoiceTesting::ExpectCellsAndTheirDialog({{"1: the tapped picture with the asked name", "ColorSelectResultCell1", result(1), 1, right->Text()},
                                                     {"2: the asked picture with the tapped name", "ColorSelectResultCell2", result(1), 1, tapped->Text()},
                                                     {"5: the tapped picture with its label", "ColorSelectResultCell5", result(1), 1, label->Text()}},
                                                    {right->Text(), tapped->Text()}, {1, 1});
}

}  // namespace
}  // namespace MyProject
