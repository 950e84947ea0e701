// The wanted-picture draws on a small group of their own (four look-alikes of one tag, two of another,
// one alone; a1 never beside a2), the run's group picker, and the check that refuses task rows a screen
// could not be built from, naming the task and the group.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Master/Generated/Scripts/Runtime/WorkSelectWantedSpriteMasters.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Scripts/SelectWantedSprite1/SelectWantedSprite1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Scripts/SelectWantedSprite2/SelectWantedSprite2Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Scripts/SelectWantedSprite3/SelectWantedSprite3Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Scripts/SelectWantedSprite4/SelectWantedSprite4Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Scripts/SelectWantedSprite6/SelectWantedSprite6Controller.h"

namespace MyProject::SelectWantedSprite {
namespace {

// Only the id, the tag and the exclusions vary; the sentences are built from the id, so two ids
// never share one.
WantedSpriteMaster Picture(const std::string& id, const std::string& tag, std::vector<std::string> exclude = {}) {
    return WantedSpriteMaster(id, "g", id + " の ぶん", id + " を さがしてね", true, tag, std::move(exclude));
}

class WantedDrawTest : public ::testing::Test {
protected:
    // The rows are complete before their addresses are taken. Adding a row afterwards could move
    // the vector's storage and leave the pointers in group dangling.
    void SetUp() override {
        rows = {Picture("a1", "a", {"a2"}), Picture("a2", "a"), Picture("a3", "a"), Picture("a4", "a"),
                Picture("b1", "b"), Picture("b2", "b"), Picture("c1", "c")};
        for (const WantedSpriteMaster& row : rows) group.push_back(&row);
    }
    // There are two separate random sources, and both are set so that a draw repeats under the
    // same seed whichever of them it uses.
    void Seed(int seed) {
        Sorvel::EnumerableExtensionMethods::Random().SetSeed(seed);
        Sorvel::RandomUtils::InitState(seed);
    }
    // The id must be one of the rows, as the search result is dereferenced without a check. The
    // reference leads into rows, so its address equals the pointer held in group.
    const WantedSpriteMaster& Row(const std::string& id) const {
        return *std::find_if(rows.begin(), rows.end(), [&](const WantedSpriteMaster& r) { return r.WantedSpriteId() == id; });
    }

    // Owns the pictures; group only points at them.
    std::vector<WantedSpriteMaster> rows;
    Pictures group;
};

TEST_F(WantedDrawTest, TheMixTakesLookAlikesUpToItsCapFillsUpWithOthersAndKeepsOutWhatTheRightPictureExcludes) {
    struct Case {
        const char* what;
        const char* right;
        Mix mix;
        size_t lookAlikes, others;  // how many of each the list holds, under every seed
        bool holdsRight;
    };
    // The first two Mix numbers are the distractors wanted and the cap on look-alikes. {3, 2} for
    // a1 gives a3, a4 and one other. {6, 1} gives one look-alike and the three others b1, b2 and
    // c1, so the list stays at four distractors and is not filled up with a second look-alike. In
    // the uncapped rows a4 gets its three look-alikes although one distractor was asked for, while
    // b2 has only b1 and two others fill up to three.
    const std::vector<Case> cases{
        // a1's look-alikes are a3 and a4 only: a2 is excluded.
        {"two look-alikes wanted of three distractors", "a1", {3, 2}, 2, 1, true},
        {"the cap above what the group has", "a1", {3, 5}, 2, 1, true},
        {"one distractor with room for three look-alikes", "b1", {1, 3}, 1, 0, true},
        {"more distractors than the group has", "a1", {6, 1}, 1, 3, true},
        {"no distractor (as many right pictures as places)", "a1", {0, 2}, 0, 0, true},
        {"uncapped look-alikes beyond the distractors, without the right picture", "a4", {1, 3, true, false}, 3, 0, false},
        {"uncapped but too few look-alikes", "b2", {3, 2, true, false}, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WantedSpriteMaster& right = Row(c.right);
        // The counts must hold whichever pictures are drawn, so each case runs under forty seeds.
        for (int seed = 1; seed <= 40; ++seed) {
            Seed(seed);
            const Pictures list = DrawMix(group, right, c.mix);
            EXPECT_EQ(std::set<const WantedSpriteMaster*>(list.begin(), list.end()).size(), list.size()) << "a picture twice";
            EXPECT_EQ(std::count(list.begin(), list.end(), &right), c.holdsRight ? 1 : 0);
            size_t same = 0, other = 0;
            for (const WantedSpriteMaster* p : list) {
                // The right picture carries its own tag and would otherwise be counted as one of
                // its look-alikes.
                if (p == &right) continue;
                // The std::string makes this a comparison of text; two plain character pointers
                // would be compared by address.
                EXPECT_FALSE(p->WantedSpriteId() == "a2" && c.right == std::string("a1")) << "a1 met the picture it excludes";
                (p->Tag() == right.Tag() ? same : other) += 1;
            }
            EXPECT_EQ(same, c.lookAlikes);
            EXPECT_EQ(other, c.others);
        }
    }
}

TEST_F(WantedDrawTest, TheOddOneIsALookAlikeOfATagDrawnOnceEachHoweverManyPicturesCarryIt) {
    std::map<std::string, int> tags;
    const int draws = 2000;
    for (int seed = 1; seed <= draws; ++seed) {
        Seed(seed);
        const OddPair pair = DrawOddPair(group, "g");
        ASSERT_NE(pair.right, nullptr);
        ASSERT_NE(pair.odd, nullptr);
        EXPECT_NE(pair.right, pair.odd);
        EXPECT_EQ(pair.right->Tag(), pair.odd->Tag());
        // Only this direction is ruled out, because a1 lists a2 but a2 lists nothing: a2 as the
        // right picture with a1 as the odd one passes.
        EXPECT_FALSE(pair.right->WantedSpriteId() == "a1" && pair.odd->WantedSpriteId() == "a2");
        // The tally feeds the share checked after the loop. Drawn by picture, b would get 2 of the
        // 6 pictures that have a look-alike, about 0.33, well outside the allowed 0.44 to 0.56.
        ++tags[pair.right->Tag()];
    }
    EXPECT_EQ(tags.count("c"), 0u) << "a tag on one picture has no look-alike";
    // By picture the tag of four would win two draws of three; by tag each wins about half.
    EXPECT_NEAR(tags["b"] / static_cast<double>(draws), 0.5, 0.06);

    // Two pictures with a tag each leave no pair to draw. The name "lonely" appears only in the
    // call, so finding it in the message shows that the caller's group name is reported.
    const std::vector<WantedSpriteMaster> lone{Picture("x", "x"), Picture("y", "y")};
    const Pictures unlike{&lone[0], &lone[1]};
    try {
        DrawOddPair(unlike, "lonely");
        ADD_FAILURE() << "a group without look-alikes gave an odd one";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("lonely"), std::string::npos) << e.what();
    }
}

TEST_F(WantedDrawTest, TheSpotRowsDifferAtTheirOnePlaceByAPictureNotOnTheLeft) {
    std::set<int> places;
    for (int seed = 1; seed <= 60; ++seed) {
        Seed(seed);
        // Six places use six of the seven pictures on the left and leave one to change in on the
        // right. Seven places would use up the group, which is why the last check expects a
        // refusal.
        const SpotRows spot = DrawSpotRows(group, "g", 6);
        ASSERT_EQ(spot.left.size(), 6u);
        ASSERT_EQ(spot.right.size(), 6u);
        EXPECT_EQ(std::set<const ILoadableSprite*>(spot.left.begin(), spot.left.end()).size(), 6u);
        places.insert(spot.correctIndex);
        for (size_t i = 0; i < 6; ++i) {
            if (static_cast<int>(i) != spot.correctIndex) {
                EXPECT_EQ(spot.left[i], spot.right[i]);
            }
        }
        // No occurrence on the left covers two things: the changed place really differs, and the
        // new picture does not repeat one from another place.
        const ILoadableSprite* changed = spot.right[static_cast<size_t>(spot.correctIndex)];
        EXPECT_EQ(std::count(spot.left.begin(), spot.left.end(), changed), 0);
    }
    // Sixty draws for six places give each one ample chance to come up, and the fixed seeds keep
    // the outcome the same from run to run.
    EXPECT_EQ(places.size(), 6u) << "every place takes its turn";
    EXPECT_THROW(DrawSpotRows(group, "g", 7), Platform::InvalidOperationException) << "seven rows leave none to change in";
}

TEST(WantedGroups, APickThatFindsNoPictureFailsAtOnceNamingTheGroup) {
    struct Case {
        const char* what;
        std::function<void()> pick;
        const char* named;
    };
    // The picks are stored as functions so that they throw inside the try below and not while this
    // list is being built.
    const std::vector<Case> cases{
        {"a group the table lacks", [] { Group("no_such_group"); }, "no_such_group"},
        {"a pick from nothing", [] { PickOne({}, "empty_group", "picture"); }, "empty_group"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.pick();
            ADD_FAILURE() << "no failure";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

TEST(WantedGroups, ThePickerHandsOutEveryGroupBeforeAnyTwiceAndNeverTheSameTwiceInARow) {
    Platform::Engine engine;
    const std::vector<std::string> ids{"x", "y", "z"};
    // Once the pool is used up the picker starts again without the last one: each group comes back in
    // every other round at least, never twice in a row.
    std::vector<std::string> handed;
    // The picker remembers between calls what it has handed out. With three groups the first round
    // takes three picks, and each later one takes two, because the group handed out last sits out.
    for (int i = 0; i < 12; ++i) handed.push_back(UsedWantedSpriteGroupIds::Get(ids));
    EXPECT_EQ(std::set<std::string>(handed.begin(), handed.begin() + 3).size(), 3u) << "the first round hands out every group";
    for (size_t i = 1; i < handed.size(); ++i) EXPECT_NE(handed[i], handed[i - 1]) << "pick " << i;
    // Twelve picks are the first round of 3, four rounds of 2 and one more pick. A group misses a
    // round only after ending the one before, so it comes at least twice in those four rounds and
    // once in the first, which makes 3.
    for (const std::string& id : ids) EXPECT_GE(std::count(handed.begin(), handed.end(), id), 3) << id;
    const std::vector<std::string> one{"x"};
    // Leaving out the last one would empty a list of one, so here the rule against repeats gives
    // way.
    EXPECT_EQ(UsedWantedSpriteGroupIds::Get(one), "x");
    EXPECT_EQ(UsedWantedSpriteGroupIds::Get(one), "x") << "a list of one hands it out again";
    EXPECT_THROW(UsedWantedSpriteGroupIds::Get({}), Platform::InvalidOperationException);
}

// A board is its right picture and the pictures beside it in any order: one the work scene asked is
// drawn again until a new one comes.
TEST_F(WantedDrawTest, ABoardTheSceneAskedIsDrawnAgain) {
    Platform::Engine engine;
    const auto board = [&](const char* right, std::vector<const char*> shown) {
        Board drawn;
        drawn.right = &Row(right);
        for (const char* id : shown) drawn.shown.push_back(&Row(id));
        return drawn;
    };
    // The second draw is the first in another order and must be passed over. The fourth shows the
    // same three pictures as the first but asks for a3 in place of a1, so it counts as new.
    const std::vector<Board> draws{board("a1", {"a3", "b1"}), board("a1", {"b1", "a3"}), board("a1", {"a3", "b2"}), board("a3", {"a1", "b1"})};
    size_t next = 0;
    std::vector<const WantedSpriteMaster*> beside;
    // Three tasks use four draws: the first takes draw 1, the second passes over draw 2 and takes
    // draw 3, the third takes draw 4. The last picture shown tells them apart, as draw 2 would
    // give a3. Should a fifth draw be asked for, at() throws and the test fails without reading
    // past the end.
    for (int task = 0; task < 3; ++task) beside.push_back(DrawNewBoard([&] { return draws.at(next++); }).shown.back());
    EXPECT_EQ(next, 4u) << "the same pictures in another order are the board asked first";
    EXPECT_EQ(beside, (std::vector<const WantedSpriteMaster*>{&Row("b1"), &Row("b2"), &Row("b1")}));
}

// Turns the outcome of the check into text: the refusal's message, or an empty string when the row
// is taken. It is a template because the sentence screen has a row type of its own.
template <class Row>
std::string Refusal(const Row& row, const Needs& needs) {
    try {
        const std::vector<Row> rows{row};
        Check("Master/t", rows, needs);
    } catch (const Platform::InvalidOperationException& e) {
        return e.what();
    }
    return {};
}

TEST(WantedRows, ATaskRowIsRefusedWhenItsCountsOrGroupsCannotMakeItsScreen) {
    // The limits come from the controllers themselves, so the cases below test the numbers the
    // screens really use.
    const Needs sentence = SelectWantedSprite1::SelectWantedSprite1Controller::Needs();
    const Needs tap = SelectPatternRabbit1::SelectWantedSprite2Controller::Needs();
    const Needs drag = SelectWantedSprite3::SelectWantedSprite3Controller::Needs();
    const Needs odd = SelectWantedSprite4::SelectWantedSprite4Controller::Needs();
    const Needs spot = SelectWantedSprite6::SelectWantedSprite6Controller::Needs();
    // A group of eight pictures, and the order maze's six, where cat_hat keeps four others beside its exclusion.
    const std::string eight = "rabbit_mouse", six = "animal";
    // The cases count on these sizes. If a group gains or loses a picture, the test stops here
    // with a plain reason before the cases fail one after another.
    ASSERT_EQ(Group(eight).size(), 8u);
    ASSERT_EQ(Group(six).size(), 6u);
    struct Case {
        const char* what;
        Needs needs;
        // The fields are the task id, the picture counts, the counts of right pictures and the
        // groups.
        WorkSelectWantedSprite2Master row;
        const char* refusal;  // nullptr: taken
    };
    // A spot board needs one picture more than its places: 7 of the group of eight passes, while
    // {4, 8} is refused for its larger count, 8 + 1 = 9. Tap and odd-one boards of 8 are taken
    // even with the group of six, so there the group may be smaller than the board.
    const std::vector<Case> cases{
        {"a tap board", tap, {4, {8}, {}, {eight, six}}, nullptr},
        {"more pictures than the board's places", tap, {4, {3, 9}, {}, {eight}}, "picture counts 3 to 9"},
        {"no picture count", tap, {4, {}, {}, {eight}}, "no picture count"},
        {"no group", tap, {4, {3}, {}, {}}, "no picture group"},
        {"a group with no picture", tap, {4, {3}, {}, {eight, "nothing_here"}}, "no picture in group nothing_here"},
        {"a drag row without right counts", drag, {4, {3}, {}, {eight}}, "no count of right pictures"},
        {"a drag row with no right picture", drag, {4, {3}, {0, 1}, {eight}}, "a count of 0 right pictures"},
        {"one card is no drag", drag, {4, {1}, {1}, {eight}}, "picture counts 1 to 1"},
        {"an odd-one board of look-alike pairs", odd, {4, {8}, {}, {eight, six}}, nullptr},
        {"a spot board with a spare picture", spot, {4, {7}, {}, {eight}}, nullptr},
        {"a spot board the group fills with none to spare", spot, {4, {4, 8}, {}, {eight}}, "group rabbit_mouse has 8 pictures, 9 needed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string refusal = Refusal(c.row, c.needs);
        if (!c.refusal) {
            EXPECT_EQ(refusal, "");
            continue;
        }
        // The message must name the table and the task as well as the reason, so that a bad row
        // can be found from the text alone.
        EXPECT_NE(refusal.find("Master/t task 4: "), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }

    struct SentenceCase {
        const char* what;
        WorkSelectWantedSprite1Master row;
        const char* refusal;
    };
    // The sentence screen needs one right picture and different others for the remaining places. A
    // count of 6 asks for 5 others; cat_hat in the group of six loses itself and the one it
    // excludes, which leaves 4. The group of eight fills a board of 8 with exactly 7 others.
    const std::vector<SentenceCase> sentences{
        {"eight pictures of a group of eight", {7, {2, 8}, {eight}}, nullptr},
        {"a right picture short of others after its exclusion", {7, {6}, {eight, six}}, "animal: cat_hat keeps 4 other pictures, 5 needed"},
        {"a lone picture is no choice", {7, {1, 3}, {eight}}, "picture counts 1 to 3"},
    };
    for (const SentenceCase& c : sentences) {
        SCOPED_TRACE(c.what);
        const std::string refusal = Refusal(c.row, sentence);
        if (!c.refusal) {
            EXPECT_EQ(refusal, "");
            continue;
        }
        EXPECT_NE(refusal.find("Master/t task 7: "), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
}

}  // namespace
}  // namespace MyProject::SelectWantedSprite
