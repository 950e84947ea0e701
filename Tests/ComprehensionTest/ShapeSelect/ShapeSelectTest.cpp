/*
 * Checks a shape-choosing question family from its shipped level rows to its result cells. The row
 * tests load the level table, find each level's row through the catalogue by template name, and
 * feed hand-made broken rows to the load check to see how it refuses them. The creator test draws
 * many questions per level from one creator and judges them against that level's row. Review,
 * screen and result-cell behaviour goes through shared picture-choice helpers, which are given
 * template names or a hand-built record. A test that reads tables or makes questions itself sets
 * up a Board first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "ComprehensionTest/Common/PictureChoice/PictureChoiceResult.h"
#include "ComprehensionTest/Pattern/3.Chie/ShapeSelect/Scripts/SetupDataCreator/ShapeSelectSetupDataCreator.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/Text.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/ComprehensionTest/PictureChoice/PictureChoiceTesting.h"
#include "Tests/ComprehensionTest/Support/ChoiceLevelTesting.h"

namespace MyProject {
namespace {

using namespace ShapeSelect;
using M = ComprehensionTestShapeSelect1Master;
using ComprehensionTestSupport::Board;
using ComprehensionTestSupport::CellScreen;
using ComprehensionTestSupport::IsSpoken;
using ComprehensionTestSupport::LevelWithTemplate;

constexpr const char* kLevels = "Master/comprehension_test_shape_select_1";
// The order counts: the ids gathered in this order are compared as a whole list with the folder's,
// so reordering the names fails the folder check.
const std::vector<std::string> kTemplates{"ShapeSelectController1", "ShapeSelectController2", "ShapeSelectController5"};

// Goes from template name to catalogue level to the row with that level's id. Both must exist,
// since the results are dereferenced at once. The returned reference points into levels, which the
// caller has to keep alive.
const M& LevelRow(const LevelTable& levels, const std::string& templateName) {
    const std::string id = LevelWithTemplate(templateName)->ComprehensionTestId();
    return *std::find_if(levels.begin(), levels.end(), [&](const M& row) { return row.ComprehensionTestId() == id; });
}

// Gives the first picture row of the shape, or nullptr when no row has it, so callers assert the
// result before they dereference it.
const ShapeSpriteMaster* PictureOf(ShapeType shape) {
    for (const ShapeSpriteMaster& row : ShapeSpriteMasterTable::All())
        if (row.GetShapeType() == shape) return &row;
    return nullptr;
}

// --- rows -------------------------------------------------------------------------------------------------

TEST(ShapeSelectRows, TheShippedRowsPassTheLoadCheckAndEveryShapeATestCanAskIsSpoken) {
    Board board;
    std::shared_ptr<const LevelTable> levels;
    // The pointer is declared outside because the macro runs its statement in a scope of its own.
    // A throw ends the test here, before the null table is read.
    ASSERT_NO_THROW(levels = LoadLevels(kLevels));
    std::vector<std::string> levelIds;
    for (const std::string& name : kTemplates) {
        SCOPED_TRACE(name);
        const ComprehensionTestMaster* level = LevelWithTemplate(name);
        // Has to come before LevelRow, which dereferences the same catalogue lookup.
        ASSERT_NE(level, nullptr);
        levelIds.push_back(level->ComprehensionTestId());
        for (ShapeType shape : LevelRow(*levels, name).ShapeTypes()) {
            ASSERT_NE(PictureOf(shape), nullptr);
            EXPECT_TRUE(IsSpoken(PictureOf(shape)->VoiceFileName())) << PictureOf(shape)->ShapeName();
        }
    }
    // A level-5 label may name any shape of the picture table.
    for (const ShapeSpriteMaster& row : ShapeSpriteMasterTable::All()) {
        EXPECT_FALSE(row.ShapeName().empty()) << row.ShapeSpriteId();
    }
    ChoiceLevelTesting::ExpectOneFolderHolds(levelIds);
}

TEST(ShapeSelectRows, TheLoadCheckRefusesABrokenRowNamingItsTableRowAndFault) {
    Board board;
    const std::string level = LevelWithTemplate("ShapeSelectController1")->ComprehensionTestId();
    const std::vector<ShapeType> shapes{ShapeType::CIRCLE, ShapeType::TRIANGLE, ShapeType::SQUARE};
    // A picture table of circles only: no other shape to show or label.
    std::vector<ShapeSpriteMaster> circles;
    for (const ShapeSpriteMaster& row : ShapeSpriteMasterTable::All())
        if (row.GetShapeType() == ShapeType::CIRCLE) circles.push_back(row);
    struct Case {
        const char* what;
        M row;
        bool onlyCircles;
        // table and rowName form the exact start of the message; fault may stand anywhere in it.
        std::string table, rowName, fault;
    };
    // A bad shape is reported by its enum number, so NONE reads as 0 and HEART as 5. The two
    // circles-only cases also pin the order of the checks: with HEART listed the level row is
    // blamed first, while with CIRCLE alone the row passes and the picture table is blamed.
    const Case cases[] = {
        {"no choice", M(level, 0, shapes), false, "levels", level, "is no choice"},
        {"a level the catalogue lacks", M("shape_select_9", 2, shapes), false, "levels", "shape_select_9", "no catalogue row"},
        {"no shapes", M(level, 2, {}), false, "levels", level, "no shapes"},
        {"no shape", M(level, 2, {ShapeType::NONE, ShapeType::STAR}), false, "levels", level, "shape 0 is no shape"},
        {"a shape without a picture", M(level, 2, {ShapeType::CIRCLE, ShapeType::HEART}), true, "levels", level, "shape 5 has no picture"},
        {"a picture table of one shape", M(level, 2, {ShapeType::CIRCLE}), true, "Master/shape_sprite", "all", "fewer than two shapes have pictures"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Validate(LevelTable(std::vector<M>{c.row}), "levels", c.onlyCircles ? std::span<const ShapeSpriteMaster>(circles) : ShapeSpriteMasterTable::All());
            // Reached only when Validate did not throw. An exception of another type is not caught
            // below, so it fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // rfind from position 0 can match only at the start, so this is a prefix test: the
            // second case must begin with "levels row shape_select_9: ".
            EXPECT_EQ(message.rfind(c.table + " row " + c.rowName + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    try {
        // With no level rows at all the picture table is still checked, so its fault does not
        // depend on a row being there.
        Validate(LevelTable(std::vector<M>{}), "levels", circles);
        ADD_FAILURE() << "a picture table of one shape accepted";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("fewer than two shapes have pictures"), std::string::npos) << e.what();
    }
    // Three choices from three listed shapes is the upper edge and still passes.
    EXPECT_NO_THROW(Validate(LevelTable(std::vector<M>{M(level, 3, shapes)}), "levels", ShapeSpriteMasterTable::All()));
    // The asked shape alone is a question too: one choice asked, or one shape listed.
    for (const M& alone : {M(level, 1, shapes), M(level, 2, {ShapeType::STAR, ShapeType::STAR})}) {
        // STAR listed twice gives two choices but one distinct shape, and that must pass too. The
        // printed count, 1 or 2, tells which of the rows was refused.
        EXPECT_NO_THROW(Validate(LevelTable(std::vector<M>{alone}), "levels", ShapeSpriteMasterTable::All())) << alone.ChoiceCount();
    }
}

// --- question picker --------------------------------------------------------------------------------------

TEST(ShapeSelectCreator, ChoicesAreDifferentShapesOfTheLevelAndOnlyTheRightOneCarriesItsOwnNameAtLevel5) {
    Board board;
    const auto levels = LoadLevels(kLevels);
    Platform::Node* node = Platform::Node::Create("Creator");
    // One creator makes the questions of all the levels, 40 each, because the no-repeat checks
    // below are about successive calls to it.
    auto* creator = node->AddComponent<SetupDataCreator1>();
    for (const std::string& name : kTemplates) {
        SCOPED_TRACE(name);
        const M& row = LevelRow(*levels, name);
        // A set, so a shape listed twice counts once; its size is the length of a full round of
        // asked shapes.
        const std::set<ShapeType> listed(row.ShapeTypes().begin(), row.ShapeTypes().end());
        // Counts how often the right choice stood at each position.
        std::vector<int> rightAt(static_cast<size_t>(row.ChoiceCount()), 0);
        std::vector<ShapeType> asked;
        for (int k = 0; k < 40; ++k) {
            // The task number cycles from 1 to 5: k = 4 gives 5 and k = 5 gives 1 again.
            const SetupData1 q = creator->Create1(board.Question(row.ComprehensionTestId(), k % 5 + 1));
            // Asserted rather than expected, since the loops below index both lists by the same i
            // and rightAt has ChoiceCount entries.
            ASSERT_EQ(static_cast<int>(q.m_choicePatternMasters.size()), row.ChoiceCount());
            ASSERT_EQ(q.m_pairPatternMasters.size(), q.m_choicePatternMasters.size());
            std::set<ShapeType> shown;
            for (size_t i = 0; i < q.m_choicePatternMasters.size(); ++i) {
                const ShapeType shape = q.m_choicePatternMasters[i]->GetShapeType();
                EXPECT_TRUE(listed.count(shape)) << static_cast<int>(shape) << " is not the level's";
                shown.insert(shape);
                const bool ownName = q.m_pairPatternMasters[i]->ShapeName() == q.m_choicePatternMasters[i]->ShapeName();
                // Fails in both directions: when a wrong button carries its own shape's name, and
                // when the right one carries another's.
                EXPECT_EQ(ownName, static_cast<int>(i) == q.m_correctIndex) << "only the right button carries its own shape's name";
            }
            EXPECT_EQ(shown.size(), q.m_choicePatternMasters.size()) << "one shape twice";
            ++rightAt[static_cast<size_t>(q.m_correctIndex)];
            asked.push_back(q.m_correctPatternMaster->GetShapeType());
        }
        for (size_t i = 0; i < rightAt.size(); ++i) EXPECT_GT(rightAt[i], 0) << "the right choice never stands at " << i;
        // The asked shape does not come again until the level's shapes are used up.
        for (size_t k = 0; k + 1 < asked.size(); ++k) EXPECT_NE(asked[k], asked[k + 1]) << "at " << k;
        // The first round must hold each listed shape once: with three listed, the first three
        // asked are all different. The neighbour check above also covers the step from one round
        // to the next.
        EXPECT_EQ(std::set<ShapeType>(asked.begin(), asked.begin() + static_cast<long>(listed.size())).size(), listed.size());
    }
}

TEST(ShapeSelectCreator, AReviewRebuildsTheVeryQuestion) {
    PictureChoiceTesting::ExpectReviewRebuildsTheVeryQuestion<SetupDataCreator1>("ShapeSelectController5");
}

// --- level screens ----------------------------------------------------------------------------------------

TEST(ShapeSelectLevels, OneTapAnswersAfterItsWaitOnlyTheRightChoiceIsRightAndTheTitleIsTheRows) {
    PictureChoiceTesting::ExpectOneTapAnswersEachLevel(kTemplates);
}

// --- result cells and dialog ------------------------------------------------------------------------------

TEST(ShapeSelectResultCells, EachCellShowsItsPictureAndNameAndItsDialogEveryShapeWithItsOwnName) {
    Board board;
    const ShapeSpriteMaster* right = PictureOf(ShapeType::CIRCLE);
    const ShapeSpriteMaster* tapped = PictureOf(ShapeType::STAR);
    const ShapeSpriteMaster* label = PictureOf(ShapeType::HEART);
    ASSERT_TRUE(right && tapped && label);
    const ComprehensionTestWorkPatternStatus status("shape_select_1", WorkType::CHIE, 2, false);
    // Choice 0, the circle, is right; choice 1 is the star, labelled as a heart. Three different
    // shapes keep the three names apart, so a cell that takes its name from the wrong place shows.
    const SetupData1 record(0, {right, tapped}, {right, label});
    auto result = [&](int index) { return ChoiceIndexResultDataCreator::Create(status, index == 0, record, index); };
    // All three cells get the same wrong tap on choice 1 and differ in the name they must show:
    // circle in cell 1, star in cell 2, heart in cell 5. The dialog names the two choices by their
    // own shapes, so the heart label does not appear there.
    PictureChoiceTesting::ExpectCellsAndTheirDialog({{"1: the tapped picture with the asked name", "ShapeSelectResultCell1", result(1), 1, right->ShapeName()},
                                                     {"2: the asked picture with the tapped name", "ShapeSelectResultCell2", result(1), 1, tapped->ShapeName()},
                                                     {"5: the tapped picture with its label", "ShapeSelectResultCell5", result(1), 1, label->ShapeName()}},
                                                    {right->ShapeName(), tapped->ShapeName()}, {1, 1});
}

}  // namespace
}  // namespace MyProject
