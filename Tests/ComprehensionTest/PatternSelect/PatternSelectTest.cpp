/*
 * Drives the pattern choice levels from the question record up to the screen. Fake pictures of two
 * known kinds go through the Build functions first, then table rows go through Validate and
 * PairOf, and last the shipped templates and result cells are opened and read back. The record
 * ties the stages together: its right index is checked against the pictures drawn, against the
 * reported tap and against what a cell shows. Draws are random, so the question tests repeat them
 * and collect the right indices seen, which would expose an answer that never comes up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Audio/Audio/Utils/CompareVoiceTypeUtils.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "ComprehensionTest/Common/SameOrDifferent/SameOrDifferentLevels.h"
#include "ComprehensionTest/Pattern/3.Chie/PatternSelect/Scripts/Common/PatternSelectRows.h"
#include "ComprehensionTest/Pattern/3.Chie/PatternSelect/Scripts/SetupData/PatternSelectSetupData.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/ComprehensionTest/SameOrDifferent/SameOrDifferentFinder.h"
#include "Tests/ComprehensionTest/SameOrDifferent/SameOrDifferentScreen.h"

namespace MyProject {
namespace {

using namespace PatternSelect;
using SameOrDifferent::Pair;
using SameOrDifferent::Picture;
using R = ComprehensionTestAnswerResultType;
using ComprehensionTestSupport::Board;
using ComprehensionTestSupport::CellScreen;

// Serves both as the path the level table is loaded from and as the table name handed to Validate,
// which begins its messages with that name.
constexpr const char* kLevels = "Master/comprehension_test_pattern_select_1";

// Pictures of two kinds, several of each, told apart by the test only.
struct FakePicture final : ILoadableSprite {
    // Kind 1 and number 4 give the path "fake/1_4", so no two pictures of one FakePair share a
    // path.
    FakePicture(int kind, int n) : kind(kind), path("fake/" + std::to_string(kind) + "_" + std::to_string(n)) {}
    const std::string& SpritePath() const override { return path; }
    int kind;
    std::string path;
};

// Owns the pictures and the picker that hands out bare pointers to them, so it must outlive every
// record built from its pair. The picker captures this: an object moved elsewhere would leave its
// picker reading the old address.
struct FakePair {
    FakePair() {
        // Six pictures of each kind: a single request for up to six gets no picture twice, while a
        // seventh would wrap round to the first.
        for (int kind = 0; kind < 2; ++kind)
            for (int n = 0; n < 6; ++n) pictures[kind].push_back(std::make_unique<FakePicture>(kind, n));
        // Deals pictures in rotation, with a place kept for each kind between calls. After a first
        // request for four (0, 1, 2, 3) the next request for four gets 4, 5, 0, 1. The choice of
        // picture is therefore fixed by the calls made, and any randomness in a question comes
        // from its Build function.
        pair.pictures = [this](int kind, int count) {
            std::vector<Picture> out;
            auto& pool = pictures[kind];
            for (int i = 0; i < count; ++i) out.push_back(pool[static_cast<size_t>(next[kind]++ % static_cast<int>(pool.size()))].get());
            return out;
        };
    }
    // The static cast holds only for pictures dealt by a FakePair. Pictures from a table need
    // FamilyOf instead.
    static int KindOf(Picture picture) { return static_cast<const FakePicture*>(picture)->kind; }
    std::vector<std::unique_ptr<FakePicture>> pictures[2];
    int next[2] = {0, 0};
    Pair pair;
};

// Keeps the order of the pictures, so an index into the choices, such as m_correctIndex, also
// works on the returned list.
std::vector<int> Kinds(const std::vector<Picture>& pictures) {
    std::vector<int> out;
    for (Picture p : pictures) out.push_back(FakePair::KindOf(p));
    return out;
}

// Looks for the first two neighbours that differ: {0, 0, 1} stops at the second entry and gives
// false. An empty list or a single picture counts as one kind, which is why callers assert the
// size beforehand.
bool OneKind(const std::vector<Picture>& pictures) {
    const std::vector<int> kinds = Kinds(pictures);
    return std::adjacent_find(kinds.begin(), kinds.end(), std::not_equal_to<>()) == kinds.end();
}

// Compares pointers, not paths or kinds: the set drops repeats, so three pictures with one shown
// twice leave two entries against a size of three.
bool Distinct(const std::vector<Picture>& pictures) { return std::set<Picture>(pictures.begin(), pictures.end()).size() == pictures.size(); }

// Many draws of each level: the record's right answer is the only right one, both answers come up, and a
// kind of several pictures never shows one picture twice.
TEST(SameOrDifferentQuestions, EveryLevelsRightAnswerIsTheOnlyRightOne) {
    FakePair fake;
    // Only a non-null address to compare by identity. No layout object lives there, so reading
    // through it would be undefined behaviour.
    const CommonLayoutMaster* layout = reinterpret_cast<const CommonLayoutMaster*>(&fake);  // never read by the drawer
    // Level number to the right indices seen for it over all the draws.
    std::map<int, std::set<int>> answers;
    // Were the answers equally likely, the chance that a given one of three stays away for 200
    // draws would be (2/3)^200, less than one in 10^35.
    for (int draw = 0; draw < 200; ++draw) {
        const SetupData1 one = SameOrDifferent::Build1(fake.pair);
        ASSERT_EQ(one.m_choiceSpriteMasters.size(), 2u);
        // At level 1 the index stands for a word, not a picture: 0 is "same" and 1 is "different".
        // Kinds {1, 1} must come with 0, and {0, 1} with 1.
        EXPECT_EQ(OneKind(one.m_choiceSpriteMasters), one.m_correctIndex == 0);
        EXPECT_TRUE(Distinct(one.m_choiceSpriteMasters));
        answers[1].insert(one.m_correctIndex);

        const SetupData1 two = SameOrDifferent::Build2(fake.pair);
        ASSERT_EQ(two.m_choiceSpriteMasters.size(), 2u);
        ASSERT_NE(two.m_sampleSpriteMaster, nullptr);
        EXPECT_EQ(FakePair::KindOf(two.m_sampleSpriteMaster), FakePair::KindOf(two.m_correctSpriteMaster));
        // With two choices, 1 - m_correctIndex is always the wrong one: 0 leaves 1 and 1 leaves 0.
        // It must be of the other kind, or both choices would match the sample.
        EXPECT_NE(FakePair::KindOf(two.m_sampleSpriteMaster), FakePair::KindOf(two.m_choiceSpriteMasters[static_cast<size_t>(1 - two.m_correctIndex)]));
        EXPECT_NE(two.m_sampleSpriteMaster, two.m_correctSpriteMaster) << "the sample is another picture of its kind";
        answers[2].insert(two.m_correctIndex);

        const SetupData1 three = SameOrDifferent::Build3(fake.pair);
        const std::vector<int> kinds = Kinds(three.m_choiceSpriteMasters);
        ASSERT_EQ(kinds.size(), 3u);
        // Takes the kind standing at the right index and demands that it occurs once. Kinds {1, 0,
        // 1} with index 1 give kind 0, counted once; with index 0 they would give kind 1, counted
        // twice, and fail.
        const int odd = kinds[static_cast<size_t>(three.m_correctIndex)];
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), odd), 1);
        EXPECT_TRUE(Distinct(three.m_choiceSpriteMasters));
        answers[3].insert(three.m_correctIndex);

        const SetupData1 four = SameOrDifferent::Build4(fake.pair, layout);
        const std::vector<int> fourKinds = Kinds(four.m_choiceSpriteMasters);
        ASSERT_EQ(fourKinds.size(), 4u);
        // The larger of the two counts tells the cases apart: {0, 0, 0, 0} gives 4 and needs index
        // 0, {0, 0, 1, 0} gives 3 and needs index 1. An even split gives 2 and fails for either
        // index.
        const int most = std::max(std::count(fourKinds.begin(), fourKinds.end(), 0), std::count(fourKinds.begin(), fourKinds.end(), 1));
        EXPECT_EQ(most, four.m_correctIndex == 0 ? 4 : 3);
        EXPECT_EQ(four.m_commonLayoutMaster, layout);
        answers[4].insert(four.m_correctIndex);

        // Here a choice is a whole group of three pictures, and the index picks the group that is
        // all of one kind.
        const SetupData5 five = SameOrDifferent::Build5(fake.pair, {layout, layout});
        ASSERT_EQ(five.m_choiceSpriteMastersArray.size(), 2u);
        const auto& right = five.m_choiceSpriteMastersArray[static_cast<size_t>(five.m_correctIndex)];
        const auto& mixed = five.m_choiceSpriteMastersArray[static_cast<size_t>(1 - five.m_correctIndex)];
        ASSERT_EQ(right.size(), 3u);
        ASSERT_EQ(mixed.size(), 3u);
        EXPECT_TRUE(OneKind(right));
        const std::vector<int> mixedKinds = Kinds(mixed);
        // Counted against the right group's kind: with right {1, 1, 1}, a mixed group {1, 0, 1}
        // gives 2. This rules out a mixed group built mainly from the other kind.
        EXPECT_EQ(std::count(mixedKinds.begin(), mixedKinds.end(), FakePair::KindOf(right[0])), 2) << "two of the group's kind and one other";
        answers[5].insert(five.m_correctIndex);
    }
    // Level 3 can have its odd picture in any of three places, while the other levels have two
    // answers. A level that recorded nothing would get an empty set from the subscript and fail
    // with size 0.
    for (int level = 1; level <= 5; ++level) EXPECT_EQ(answers[level].size(), level == 3 ? 3u : 2u) << "level " << level;
}

TEST(SameOrDifferentQuestions, AQuestionWithoutItsLayoutOrASourceShortOfPicturesIsRefused) {
    FakePair fake;
    // The pair is a good one in both layout cases, so the missing layout is what has to cause the
    // refusal.
    EXPECT_THROW(SameOrDifferent::Build4(fake.pair, nullptr), Platform::InvalidOperationException);
    EXPECT_THROW(SameOrDifferent::Build5(fake.pair, {nullptr, nullptr}), Platform::InvalidOperationException);
    Pair shortPair;
    // Gives back an empty list whatever count is asked for, so the Build function has to notice
    // the shortage before it reaches for a picture.
    shortPair.pictures = [](int, int) { return std::vector<Picture>{}; };
    EXPECT_THROW(SameOrDifferent::Build1(shortPair), Platform::InvalidOperationException);
    EXPECT_THROW(SameOrDifferent::FindSource("no such source"), Platform::InvalidOperationException);
}

// Levels 4 and 5 need a layout of their pictures within the drawer's area: an area that holds none is
// refused naming the level row, and the shipped area holds both.
TEST(SameOrDifferentQuestions, ALayoutAreaThatHoldsNoneIsRefusedNamingTheLevelRow) {
    ComprehensionTestSupport::Board board;
    try {
        SameOrDifferent::DrawLayout(4, ColumnRowData(1, 1), "levels", "x_4");
        // Reached only if the layout was accepted. An exception of another type passes the catch
        // below and fails the test by itself.
        ADD_FAILURE() << "a layout of four in one cell";
    } catch (const Platform::InvalidOperationException& e) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: the message may go on after these words but must begin with the table, the row and
        // the area.
        EXPECT_EQ(std::string(e.what()).rfind("levels row x_4: no layout of 4 pictures within 1 x 1", 0), 0u) << e.what();
    }
    // The same row id with six cells instead of one, so the refusal above depends on the area and
    // not on the name or the count.
    EXPECT_NE(SameOrDifferent::DrawLayout(4, ColumnRowData(3, 2), "levels", "x_4"), nullptr);
    EXPECT_NE(SameOrDifferent::DrawLayout(3, ColumnRowData(3, 2), "levels", "x_5"), nullptr);
}

// The load check names the table, the row and the fault. The pictures stand in families by SubPatternId;
// the last ones number their colour sets there, one number shared by every pattern.
TEST(PatternSelectRows, TheLoadCheckRefusesARowAQuestionCouldNotShow) {
    std::vector<PatternSpriteMaster> pictures;
    // Three pictures are the fewest a family may have, so "lines" and "spots" sit exactly on the
    // limit, while "stars" below has one.
    for (int i = 0; i < 3; ++i) pictures.emplace_back(i + 1, 1, "stripe", false, "s", "lines");
    for (int i = 0; i < 3; ++i) pictures.emplace_back(i + 10, 1, "dot", false, "d", "spots");
    pictures.emplace_back(20, 1, "star", false, "x", "stars");
    // Three plain pictures with an empty family id: enough in number, so a shortage cannot be the
    // reason for refusing the id "".
    for (int i = 0; i < 3; ++i) pictures.emplace_back(i + 30, 1, "none", true, "n", "");
    // Gives the families "2" and "3" one picture from each of three patterns: enough by count, but
    // mixed. The size is read before the new picture is added, so the ids run from 50 to 55 and do
    // not meet the ones above.
    for (const char* pattern : {"stripe", "dot", "star"})
        for (const char* colours : {"2", "3"}) pictures.emplace_back(static_cast<int>(pictures.size()) + 40, 1, pattern, false, std::string(pattern) + "_" + colours, colours);
    struct Case {
        std::vector<std::string> ids;
        std::string fault;  // empty: accepted
    };
    // Exactly two distinct, unmixed families of three pass. A repeated id counts once, and an id
    // nobody carries, such as "dot", counts as too few pictures. Family "2" also holds a star, yet
    // the expected message names just the first two patterns in table order.
    const Case cases[] = {
        {{"lines", "spots"}, ""},
        {{"lines"}, "fewer than two different sub-patterns"},
        {{"lines", "lines"}, "fewer than two different sub-patterns"},
        {{"lines", "stars"}, "sub-pattern \"stars\" has fewer than three pictures"},
        // A pattern's own id is no sub-pattern id.
        {{"lines", "dot"}, "sub-pattern \"dot\" has fewer than three pictures"},
        // Plain pictures carry no pattern.
        {{"lines", ""}, "sub-pattern \"\" holds the plain picture n"},
        {{"2", "3"}, "sub-pattern \"2\" holds the patterns stripe and dot"},
    };
    for (const Case& c : cases) {
        // One level row at a time, so a refusal can only come from the ids of this case, and its
        // id is the row name expected in the message.
        const std::vector<ComprehensionTestPatternSelect1Master> levels{{"pattern_select_1", c.ids}};
        if (c.fault.empty()) {
            EXPECT_NO_THROW(Validate(levels, "levels", pictures));
            continue;
        }
        try {
            Validate(levels, "levels", pictures);
            ADD_FAILURE() << "accepted " << c.fault;
        } catch (const Platform::InvalidOperationException& e) {
            // The whole message is compared, not just its beginning, so rewording a fault in
            // Validate means changing the cases here too.
            EXPECT_EQ(std::string(e.what()), "levels row pattern_select_1: " + c.fault);
        }
    }
}

// Casting to a reference throws std::bad_cast for a picture that is not a table row, so a foreign
// picture fails the test instead of being misread.
std::string FamilyOf(Picture picture) { return dynamic_cast<const PatternSpriteMaster&>(*picture).SubPatternId(); }

// A question's pictures come by SubPatternId: on pictures whose colour sets (the numbers of their file
// names) run across both patterns, the pictures of one kind are one family, and "same" means one family.
TEST(PatternSelectRows, AQuestionDrawsEachKindFromItsSubPatternAlone) {
    Board board;
    std::vector<PatternSpriteMaster> pictures;
    // Eight pictures: stripe, stripe_2, stripe_3 and stripe_4 in "lines", and the same four
    // endings for dot in "spots". Grouping by the ending would mix the patterns.
    for (const auto& [pattern, family] : {std::pair{"stripe", "lines"}, std::pair{"dot", "spots"}})
        for (const char* colours : {"", "_2", "_3", "_4"})
            pictures.emplace_back(static_cast<int>(pictures.size()) + 1, 1, pattern, false, std::string(pattern) + colours, family);
    // The order of the ids decides the kinds: "spots" is kind 0 although its pictures come second
    // in the table, so taking families in table order would fail the next loop.
    const Pair pair = PairOf(pictures, {"spots", "lines"});
    for (const auto& [kind, family] : {std::pair{0, "spots"}, std::pair{1, "lines"}}) {
        // Four is the whole family, so four distinct pictures of the right family means each was
        // dealt once.
        const std::vector<Picture> drawn = pair.pictures(kind, 4);
        ASSERT_EQ(drawn.size(), 4u);
        EXPECT_TRUE(Distinct(drawn)) << family;
        for (Picture p : drawn) EXPECT_EQ(FamilyOf(p), family);
    }
    std::set<int> answers;
    for (int draw = 0; draw < 60; ++draw) {
        const SetupData1 one = SameOrDifferent::Build1(pair);
        ASSERT_EQ(one.m_choiceSpriteMasters.size(), 2u);
        EXPECT_EQ(FamilyOf(one.m_choiceSpriteMasters[0]) == FamilyOf(one.m_choiceSpriteMasters[1]), one.m_correctIndex == 0);
        answers.insert(one.m_correctIndex);
        const SetupData1 two = SameOrDifferent::Build2(pair);
        EXPECT_EQ(FamilyOf(two.m_sampleSpriteMaster), FamilyOf(two.m_correctSpriteMaster));
        EXPECT_NE(FamilyOf(two.m_sampleSpriteMaster), FamilyOf(two.m_choiceSpriteMasters[static_cast<size_t>(1 - two.m_correctIndex)]));
    }
    EXPECT_EQ(answers.size(), 2u);
}

// The shipped rows: every level has its catalogue row, templates, a level row that passes the load check,
// its pinned title voice (spoken) and the folder a voice and a thumbnail.
TEST(PatternSelectRows, TheShippedRowsPassTheLoadCheckAndEveryVoiceALevelPlaysIsSpoken) {
    using ComprehensionTestSupport::IsSpoken;
    Board board;
    const auto levels = ComprehensionTestPatternSelect1Master::LoadTableObject(kLevels);
    ASSERT_NE(levels, nullptr);
    ASSERT_NO_THROW(Validate(levels->All(), kLevels, PatternSpriteMasterTable::All()));
    // One SubPatternId per pattern, in every colour set, and none on the plain pictures.
    std::map<std::string, std::set<std::string>> familiesOf;
    // Plain pictures must have no family and are left out of the map, so the checks on it concern
    // patterned pictures alone.
    for (const PatternSpriteMaster& picture : PatternSpriteMasterTable::All()) {
        if (picture.IsPlain()) {
            EXPECT_EQ(picture.SubPatternId(), "") << picture.SpriteFileName();
            continue;
        }
        familiesOf[picture.PatternId()].insert(picture.SubPatternId());
    }
    std::set<std::string> families;
    for (const auto& [pattern, ids] : familiesOf) {
        // Pattern and family must match one to one. A second id in the set means a pattern is
        // split over two families; the failed insert below means two patterns share one, which
        // would make their pictures count as "same".
        ASSERT_EQ(ids.size(), 1u) << pattern;
        EXPECT_FALSE(ids.begin()->empty()) << pattern;
        EXPECT_TRUE(families.insert(*ids.begin()).second) << pattern << " shares its sub-pattern";
    }
    for (const auto& row : levels->All())
        for (const std::string& id : row.PatternIdsString()) EXPECT_TRUE(families.count(id)) << row.ComprehensionTestId() << " names " << id;
    const std::map<int, int> pinned{{1, 78}, {2, 77}, {3, 79}, {4, 80}, {5, 88}};
    for (const auto& [number, voiceNumber] : pinned) {
        const std::string id = "pattern_select_" + std::to_string(number);
        SCOPED_TRACE(id);
        const ComprehensionTestMaster* level = ComprehensionTestMasterTable::FindByComprehensionTestId(id);
        // An ASSERT leaves the whole test, not just this turn of the loop, so the first level
        // without a row hides the results of the later ones. It has to come before the row is
        // read.
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->TemplateName(), "PatternSelectController" + std::to_string(number));
        EXPECT_TRUE(level->CanAging());
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath()), nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->ResultCellTemplatePath()), nullptr);
        EXPECT_TRUE(std::any_of(levels->All().begin(), levels->All().end(), [&](const auto& row) { return row.ComprehensionTestId() == id; }));
        const nlohmann::json root = ComprehensionTestSupport::ReadJson(ComprehensionTestSupport::Shipped() / "ComprehensionTest/Controller" /
                                                                       (level->TemplateName() + ".template.json"));
        // A title in the template's first component would be a second source beside the work row,
        // whose text and voice are checked below.
        EXPECT_FALSE(root.at("components").at(0).contains("m_title")) << "the title is the row's";
        const WorkRow* row = WorkRows::Shipped(WorkRows::Set::Levels).Find(id);
        ASSERT_NE(row, nullptr) << "every level is a row";
        char voice[96];
        // Pads the number to three digits: level 1 has 78 and gives
        // "comprehension_test_header/078_comprehension_test_header.ogg", 59 characters, well
        // within the buffer.
        std::snprintf(voice, sizeof voice, "comprehension_test_header/%03d_comprehension_test_header.ogg", voiceNumber);
        EXPECT_FALSE(row->Title().text.empty());
        // Comparing the full list also demands that the title has exactly one voice.
        EXPECT_EQ(row->Title().voices, std::vector<std::string>{voice});
        EXPECT_TRUE(IsSpoken(voice)) << voice;
    }
    // The answer words of levels 1 and 4.
    for (const int index : {0, 1}) EXPECT_TRUE(IsSpoken(CompareVoiceTypeUtils::GetSameDifferentVoiceFileName(index))) << index;
    const nlohmann::json folders = ComprehensionTestSupport::ReadJson(ComprehensionTestSupport::Shipped() / "Master/comprehension_test_folder.json");
    const auto folder = std::find_if(folders.at("m_all").begin(), folders.at("m_all").end(), [](const auto& f) { return f.at("a") == "pattern_select"; });
    // The search result may be the end iterator, so this must stop the test before the folder is
    // read.
    ASSERT_NE(folder, folders.at("m_all").end());
    EXPECT_TRUE(IsSpoken(folder->at("a4").get<std::string>()));
    EXPECT_FALSE(folder->at("a2").get<std::string>().empty());
}


// Each level on its shipped template: the title, the choices, a right and a wrong tap reported as such,
// and the forced results answering the right and another choice.
TEST(PatternSelectLevels, EachLevelShowsItsChoicesAndReportsTheTappedOne) {
    // Counts what can be tapped, not the pictures shown: level 4 shows four pictures but is
    // answered with one of two words, and level 5 offers two groups.
    const size_t choiceCounts[] = {2, 2, 3, 2, 2};
    for (int number = 1; number <= 5; ++number) {
        for (const bool right : {true, false}) {
            SCOPED_TRACE("level " + std::to_string(number) + (right ? " right" : " wrong"));
            // Every pass opens a screen of its own, ten in all, so a tap never lands on a question
            // that an earlier pass has answered.
            SameOrDifferentTest::Screen screen("PatternSelectController" + std::to_string(number));
            ASSERT_TRUE(screen.ready);
            EXPECT_FALSE(screen.board.host.titleText.empty());
            ASSERT_EQ(screen.board.host.titleVoices.size(), 1u);
            const std::vector<Platform::Node*> choices = SameOrDifferentFinders::Choices(screen.root);
            ASSERT_EQ(choices.size(), choiceCounts[number - 1]);
            const int correct = SameOrDifferentFinders::CorrectIndex(screen.root);
            // A negative index has to stop here: it feeds the choice of what to tap, and cast to
            // size_t it would point far past the choices.
            ASSERT_GE(correct, 0);
            // The forced results are read before the tap, while the question is still unanswered.
            SameOrDifferentTest::ExpectForcedResults(screen, correct, choices.size());
            const int tapped = SameOrDifferentTest::ChoiceToTap(correct, right);
            SameOrDifferentTest::Tap(choices[static_cast<size_t>(tapped)]);
            SameOrDifferentTest::ExpectReported(screen, tapped, right);
        }
    }
}

// A replayed question shows what it showed: the record comes back whole and no picker moves.
TEST(PatternSelectLevels, AReviewedQuestionIsTheStoredOne) {
    SameOrDifferentTest::Screen first("PatternSelectController4");
    ASSERT_TRUE(first.ready);
    const auto* controller = first.root->GetComponent<SameOrDifferent::AnswerButtonsController>();
    ASSERT_NE(controller, nullptr);
    // A copy, so the comparison below does not depend on what the controller does with its own
    // record afterwards.
    const SetupData1 stored = *controller->Question();
    const auto review = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus("pattern_select_4", WorkType::CHIE, 1, false), true, stored, stored.m_correctIndex);
    const SameOrDifferent::SetupDataCreator* creator = first.root->GetComponentInChildren<SameOrDifferent::SetupDataCreator>(true);
    ASSERT_NE(creator, nullptr);
    // Asks for the question again with the finished result attached. A fresh draw could differ in
    // pictures, order, layout or answer, so all of these are compared, the pictures and the layout
    // by pointer.
    const SetupData1 again = creator->Create4(first.board.Question("pattern_select_4", 1, review));
    EXPECT_EQ(again.m_choiceSpriteMasters, stored.m_choiceSpriteMasters);
    EXPECT_EQ(again.m_commonLayoutMaster, stored.m_commonLayoutMaster);
    EXPECT_EQ(again.m_correctIndex, stored.m_correctIndex);
    // A review of the other record type is the cast error.
    const SetupData5 five(0, {}, {});
    const auto other = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus("pattern_select_4", WorkType::CHIE, 1, false), true, five, 0);
    // Level id and status are the same as in the accepted review, so the record's type is the
    // difference that must be refused.
    EXPECT_THROW(creator->Create4(first.board.Question("pattern_select_4", 1, other)), std::exception);
}

// The cells show the question's pictures and the answer as the child gave it.
TEST(PatternSelectResultCells, TheCellsShowThePicturesAndTheAnswerGiven) {
    Board board;
    const auto& all = PatternSpriteMasterTable::All();
    const auto stripes = PicturesOf(all, "stripe");
    const auto dots = PicturesOf(all, "dot");
    // Must come before the records below, which index up to stripes[2].
    ASSERT_GE(stripes.size(), 3u);
    ASSERT_GE(dots.size(), 3u);
    const ComprehensionTestWorkPatternStatus status("pattern_select_1", WorkType::CHIE, 1, false);
    const SetupData1 two(1, nullptr, {stripes[0], dots[0]}, nullptr);
    const SetupData1 four(0, nullptr, {stripes[0], stripes[1], stripes[2], dots[0]}, nullptr);
    const SetupData1 three(2, nullptr, {stripes[0], stripes[1], dots[0]}, nullptr);
    struct Case {
        const char* cell;
        ComprehensionTestResultPtr result;
        const char* text;  // the answer word, or none
        const char* cursorOn;  // the slot the cursor stands on, or none
    };
    // The last argument of Create is the answer given, and the cell must follow it rather than the
    // right one. Record two has right index 1: answering 1 shows "ちがう", answering 0 shows "おなじ".
    // For record three the given index 1 counts from zero, so the cursor stands on Picture2
    // although the right index is 2.
    const Case cases[] = {
        {"PatternSelectResultCell1", ChoiceIndexResultDataCreator::Create(status, true, two, 1), "ちがう", nullptr},
        {"PatternSelectResultCell1", ChoiceIndexResultDataCreator::Create(status, false, two, 0), "おなじ", nullptr},
        {"PatternSelectResultCell4", ChoiceIndexResultDataCreator::Create(status, true, four, 1), "ちがう", nullptr},
        {"PatternSelectResultCell3", ChoiceIndexResultDataCreator::Create(status, false, three, 1), nullptr, "Picture2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        CellScreen screen;
        Platform::Node* cell = screen.Cell(c.cell, c.result);
        ASSERT_NE(cell, nullptr);
        if (c.text) {
            EXPECT_EQ(cell->Find("Choice")->GetComponent<Platform::Text>()->text(), c.text);
        }
        // Every record here has at least two pictures, so these two slots must be filled in each
        // cell.
        for (const char* slot : {"Picture1", "Picture2"}) EXPECT_NE(cell->Find(slot)->GetComponent<Platform::UI::Image>()->sprite(), nullptr) << slot;
        if (c.cursorOn) {
            EXPECT_EQ(cell->Find("Cursor")->LocalPosition(), cell->Find(c.cursorOn)->LocalPosition());
        }
    }
    // A cell of the other record type is the cast error.
    CellScreen screen;
    // The first group is all stripes and the second has a dot among them, so 0 is the right
    // answer. The same record is refused by the level 1 cell and accepted by the level 5 cell,
    // which shows that its type is at fault and not its contents.
    const SetupData5 five(0, {{stripes[0], stripes[1], stripes[2]}, {stripes[0], dots[0], stripes[1]}}, {nullptr, nullptr});
    EXPECT_THROW(screen.Cell("PatternSelectResultCell1", ChoiceIndexResultDataCreator::Create(status, true, five, 0)), std::exception);
    Platform::Node* cell5 = screen.Cell("PatternSelectResultCell5", ChoiceIndexResultDataCreator::Create(status, false, five, 1));
    ASSERT_NE(cell5, nullptr);
    // A group holds three pictures, so a third slot must be filled here, which the loop above does
    // not look at.
    EXPECT_NE(cell5->Find("Picture3")->GetComponent<Platform::UI::Image>()->sprite(), nullptr);
}

}  // namespace
}  // namespace MyProject
