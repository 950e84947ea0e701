// The dot-to-dot screen's parts on the shipped template, driven as the controller drives them, with small
// hand-made pictures: dots placed, labelled and layered, their hit areas, the reached animation, the pulse,
// the lines, the closing line's growth, the fades, the two pictures and the name.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/3.Chie/Misc/ConnectTheDots/ConnectTheDotsBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Master/Generated/Scripts/Runtime/ConnectTheDotsMissionMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Marker/MarkerLineList.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Sprite/ConnectTheDotsSprites.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Tween/TweenName.h"

namespace MyProject::ConnectTheDotsTest {
namespace {

using namespace ConnectTheDots;
using Row = MyProject::ConnectTheDotsMissionMaster;

// Four dots on a line, 3 apart, written out of order so that file order is not the connecting order.
MarkerDataAsset FourDots() {
    MarkerDataAsset data;
    data.CommonSpriteId = "1";
    data.CircleLargeScale = 1.5f;
    data.Markers = {{3, {6.0f, 0.0f}}, {1, {0.0f, 0.0f}}, {2, {3.0f, 0.0f}}, {4, {9.0f, -1.0f}}};
    return data;
}

// The 10 is added to a dot's number, so dots 1 to 4 are labelled 11 to 14. The 1 before it selects
// digits; the row further down with 2 and 0 in these places labels dot 1 with "あ".
const Row kNumbersFrom11("dots", 1, {1, 2, 3, 4, 5}, 1, 10, "v");

// The screen is made from its template but not set up, so each test feeds the dots and lines
// itself. The order of the members matters: group and lines are initialised through work, which
// must therefore be declared first.
struct Parts : Board {
    Parts() : work(Blank()), group(work->Markers()), lines(work->Lines()) {}
    Marker* At(int number) const { return group->Find(number); }
    ConnectTheDotsController* work;
    MarkerGroup* group;
    MarkerLineList* lines;
};

// Dots are compared with the data by index, since the group keeps the file's order, while labels
// and layers are worked out from the dot's number.
TEST(ConnectTheDotsMarkers, EachDotIsPlacedLabelledAndLayeredFromItsRecord) {
    Parts board;
    const MarkerDataAsset data = FourDots();
    board.group->Create(data, kNumbersFrom11);
    const std::vector<Marker*>& markers = board.group->Markers();
    ASSERT_EQ(markers.size(), 4u);
    for (size_t i = 0; i < markers.size(); ++i) {
        const Marker* marker = markers[i];
        const int n = data.Markers[i].Number;
        SCOPED_TRACE("dot " + std::to_string(n));
        EXPECT_EQ(marker->Number(), n) << "file order is kept";
        EXPECT_EQ(glm::vec2(marker->GetNode()->LocalPosition()), data.Markers[i].Position);
        EXPECT_EQ(marker->GetNode()->LocalPosition().z, 0.0f);
        for (const std::string& label : marker->NumberTexts()->Texts()) EXPECT_EQ(label, std::to_string(n + 10));
        // Lower numbers above higher ones; the badge above every line (order 5).
        EXPECT_EQ(marker->SortingOrder(), 4 - n);
        // For dots 1 to 4 the badges get orders 9, 8, 7 and 6, while the dots themselves have 3,
        // 2, 1 and 0. Lines at 5 therefore pass over every dot and under every badge.
        EXPECT_EQ(marker->NumberCircleSmall()->SortingOrder(), 2 * 4 - n + 2);
        EXPECT_FALSE(marker->NumberCircleSmall()->GetNode()->ActiveSelf());
        EXPECT_TRUE(marker->NumberCircleLarge()->GetNode()->ActiveSelf());
        // The scale comes from CircleLargeScale in the data.
        EXPECT_FLOAT_EQ(marker->NumberCircleLarge()->GetNode()->LocalScale().x, 1.5f);
        EXPECT_FLOAT_EQ(marker->NumberCircleLarge()->GetNode()->LocalScale().y, 1.5f);
        // Dot 2 is the first to be entered after dot 1, so it starts with the larger hit area.
        EXPECT_FLOAT_EQ(marker->Collider()->Collider()->radius(), n == 2 ? 1.0f : 0.75f);
        EXPECT_FALSE(marker->IsReached());
        // The hit circle is as large as the dot is drawn, around the file's place.
        const Platform::Bounds box = marker->Collider()->Collider()->bounds();
        // The radius is in the dot's own units, so it is multiplied by the node's scale to get the
        // half width in the world.
        EXPECT_NEAR(box.extents.x, (n == 2 ? 1.0f : 0.75f) * Board::HitUnit(board.work), 1e-5f);
        EXPECT_NEAR(box.center.x, data.Markers[i].Position.x, 1e-5f);
        EXPECT_NEAR(box.center.y, data.Markers[i].Position.y, 1e-5f);
    }

    // The next picture replaces every dot of the last.
    MarkerDataAsset one;
    one.CommonSpriteId = "1";
    one.Markers = {{1, {1.0f, 1.0f}}};
    board.group->Create(one, Row("dots", 1, {1, 2, 3, 4, 5}, 2, 0, "v"));
    // One frame is run so that the replaced dots have gone before the components are counted.
    board.engine.Step();
    ASSERT_EQ(board.group->Markers().size(), 1u);
    // Find answers null for a number that is not there, unlike GetCirclePosition, which throws.
    EXPECT_EQ(board.group->Find(4), nullptr);
    EXPECT_EQ(board.group->Markers()[0]->NumberTexts()->Texts()[0], "あ");
    EXPECT_EQ(board.group->GetNode()->GetComponentsInChildren<Marker>(false).size(), 1u) << "the old dots are gone";
}

TEST(ConnectTheDotsMarkers, TheFirstDotInFileOrderWhoseBoxHoldsThePointAnswers) {
    Parts board;
    // This first picture is needed only to read the hit unit, which is taken from the first dot
    // and so needs at least one to exist.
    board.group->Create(FourDots(), kNumbersFrom11);
    const float u = Board::HitUnit(board.work);
    // Dot 2 (hit radius 1.0) overlapping dot 1 (0.75), 2 first in the file; dot 3 far off.
    MarkerDataAsset data;
    data.CommonSpriteId = "1";
    // In units of u, dot 2's box spans -1 to 1 both ways, and dot 1's spans 0.45 to 1.95 across
    // and -0.75 to 0.75 up. They overlap between 0.45 and 1 across.
    data.Markers = {{2, {0.0f, 0.0f}}, {1, {1.2f * u, 0.0f}}, {3, {5.0f, 5.0f}}};
    board.group->Create(data, kNumbersFrom11);
    struct Case {
        const char* name;
        glm::vec2 point;
        std::pair<bool, int> hit;
    };
    // The corner point is 1.34 from dot 2's centre, outside the circle of radius 1, and its height
    // of 0.95 is above dot 1's box, so only a box test on dot 2 finds it. Likewise (1.9, 0.7) is
    // 0.99 from dot 1's centre, past its radius of 0.75. A miss gives false with -1.
    const Case cases[] = {
        {"in both: the earlier in the file", {0.5f * u, 0.0f}, {true, 2}},
        {"the corner of 2's box, outside its circle", {0.95f * u, 0.95f * u}, {true, 2}},
        {"inside 1's box only", {1.9f * u, 0.7f * u}, {true, 1}},
        {"just past 2, left", {-1.05f * u, 0.0f}, {false, -1}},
        {"past 1's box, right", {2.0f * u, 0.0f}, {false, -1}},
        {"dot 3's centre", {5.0f, 5.0f}, {true, 3}},
    };
    for (const Case& c : cases) EXPECT_EQ(board.group->IsHit(c.point.x, c.point.y), c.hit) << c.name;

    // A reached dot answers nothing, even at the origin, where a box out of the world would stand.
    board.group->OnAsync(2, 4).Forget();
    // The second argument names the next dot to enlarge. This picture has no dot 4 or 5, so dot 1
    // keeps its radius of 0.75. No frame is run before the checks: the dots must stop answering as
    // soon as OnAsync is called.
    board.group->OnAsync(3, 5).Forget();
    EXPECT_EQ(board.group->IsHit(0.0f, 0.0f), std::make_pair(false, -1));
    EXPECT_EQ(board.group->IsHit(5.0f, 5.0f), std::make_pair(false, -1));
    // At 0.5 the point is just inside dot 1's left edge at 0.45; before, dot 2 took it by coming
    // first.
    EXPECT_EQ(board.group->IsHit(0.5f * u, 0.0f), std::make_pair(true, 1)) << "dot 1 still answers where the two overlapped";
}

TEST(ConnectTheDotsMarkers, AReachedDotTurnsIntoItsBadgeAndTheNextOneGetsTheLargerHitArea) {
    Parts board;
    board.group->Create(FourDots(), kNumbersFrom11);
    // Dot 3 is passed as the next one, not dot 2, because dot 2 has had the larger radius since
    // Create and would show no change.
    Platform::Task<> reached = board.group->OnAsync(1, 3);
    // At once: no more hits on dot 1, and dot 3 is easier to enter.
    EXPECT_TRUE(board.At(1)->IsReached());
    EXPECT_FLOAT_EQ(board.At(3)->Collider()->Collider()->radius(), 1.0f);
    EXPECT_FLOAT_EQ(board.At(4)->Collider()->Collider()->radius(), 0.75f);
    EXPECT_TRUE(board.At(1)->NumberCircleLarge()->GetNode()->ActiveSelf()) << "the large circle shrinks first";
    EXPECT_FALSE(board.At(1)->NumberCircleSmall()->GetNode()->ActiveSelf());
    // The swap from large circle to badge takes frames, so the task is run to its end before the
    // final state is checked.
    ASSERT_TRUE(board.Until([&] { return reached.IsCompleted(); }));
    reached.GetResult();
    EXPECT_FALSE(board.At(1)->NumberCircleLarge()->GetNode()->ActiveSelf());
    ASSERT_TRUE(board.At(1)->NumberCircleSmall()->GetNode()->ActiveSelf());
    EXPECT_FLOAT_EQ(board.At(1)->NumberCircleSmall()->GetNode()->LocalScale().x, 1.0f);
    EXPECT_FALSE(board.At(2)->IsReached());

    // Past the last dot there is no next one to enlarge; an unknown dot is a data fault, named.
    auto last = board.group->OnAsync(4, 6);
    ASSERT_TRUE(board.Until([&] { return last.IsCompleted(); }));
    // All three calls must throw to the caller at once, since no frame is run inside the try. The
    // message has to contain the number that was not found.
    for (const auto& call : std::vector<std::function<void()>>{[&] { board.group->GetCirclePosition(9); },
                                                                [&] { board.group->OnAsync(9, 10).Forget(); },
                                                                [&] { board.group->PlayScale(9); }}) {
        try {
            call();
            ADD_FAILURE() << "dot 9 was found";
        } catch (const Platform::ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find("9"), std::string::npos) << e.what();
        }
    }
}

TEST(ConnectTheDotsMarkers, AWrongDotPulsesFromItsOwnSizeAndAnotherPulseStartsOver) {
    Parts board;
    board.group->Create(FourDots(), kNumbersFrom11);
    Platform::Node* node = board.At(3)->GetNode();
    // The size is read from the template, since a dot's own scale need not be 1.
    const float own = node->LocalScale().x;
    float largest = own;
    board.group->PlayScale(3);
    // The largest size over ten frames is kept, so the test does not depend on which frame holds
    // the peak.
    for (int i = 0; i < 10; ++i) {
        board.engine.Step();
        largest = std::max(largest, node->LocalScale().x);
    }
    EXPECT_GT(largest, own * 1.1f) << "it swells";
    // A second pulse mid-way starts again from the dot's own size, not from where the first had got.
    board.group->PlayScale(3);
    // Checked with no frame in between, so the reset happens inside PlayScale. A pulse that took
    // the swollen size as its base would leave the dot too large at the end.
    EXPECT_FLOAT_EQ(node->LocalScale().x, own);
    board.engine.Step(120);
    EXPECT_FLOAT_EQ(node->LocalScale().x, own) << "and comes back to it";
    EXPECT_FLOAT_EQ(board.At(1)->GetNode()->LocalScale().x, own) << "the other dots stay still";
}

TEST(ConnectTheDotsMarkers, ClearingFadesEveryDotAndBadgeButNoLargeCircle) {
    Parts board;
    board.group->Create(FourDots(), kNumbersFrom11);
    // Dot 1 is reached first so that the fade meets both kinds: one dot showing its badge and
    // three still showing their large circle.
    auto reached = board.group->OnAsync(1, 3);
    ASSERT_TRUE(board.Until([&] { return reached.IsCompleted(); }));
    const Platform::Sequence out = board.group->PlayOut();
    ASSERT_TRUE(board.Until([&] { return !out.IsActive(); }));
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("dot " + std::to_string(n));
        EXPECT_FLOAT_EQ(board.At(n)->Circle()->Renderer()->color().a, 0.0f);
        EXPECT_FLOAT_EQ(board.At(n)->NumberCircleSmall()->Renderer()->color().a, 0.0f);
        EXPECT_FLOAT_EQ(board.At(n)->NumberCircleSmall()->Text()->color().a, 0.0f);
        // The fade keeps the colour itself.
        EXPECT_GT(board.At(n)->Circle()->Renderer()->color().r + board.At(n)->Circle()->Renderer()->color().b, 0.0f);
    }
    // Dot 2 has not been reached, so its large circle is still in place and must keep its full
    // alpha.
    const auto* face = board.At(2)->NumberCircleLarge()->GetNode()->GetComponentInChildren<Platform::SpriteRenderer>();
    ASSERT_NE(face, nullptr);
    EXPECT_FLOAT_EQ(face->color().a, 1.0f);
}

TEST(ConnectTheDotsLines, OnlyTheCurrentLineFollowsAndAGoneOneIsLeftAlone) {
    Parts board;
    // Initialize takes the picture's data because the lines' layer depends on it: with four dots
    // they get order 5, while the highest dot has 3.
    board.lines->Initialize(FourDots());
    MarkerLine* first = board.lines->Create(0.0f, 0.0f, 1.0f, 1.0f);
    ASSERT_EQ(board.lines->CurrentLine(), first);
    EXPECT_EQ(first->Renderer()->GetPosition(0), glm::vec3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(first->Renderer()->GetPosition(1), glm::vec3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(first->Renderer()->sortingOrder(), 5) << "above every dot of four";
    EXPECT_TRUE(first->GetNode()->ActiveSelf());
    // Setup moves both ends of the current line. Once a second line is created it becomes the
    // current one, and the first can no longer be moved this way.
    board.lines->Setup(2.0f, 2.0f, 3.0f, 3.0f);
    EXPECT_EQ(first->Renderer()->GetPosition(0), glm::vec3(2.0f, 2.0f, 0.0f));

    MarkerLine* second = board.lines->Create(3.0f, 3.0f, 4.0f, 4.0f);
    board.lines->Setup(3.0f, 3.0f, 5.0f, 0.0f);
    EXPECT_EQ(second->Renderer()->GetPosition(1), glm::vec3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(first->Renderer()->GetPosition(1), glm::vec3(3.0f, 3.0f, 0.0f)) << "a fixed line stays";

    // The finger's line is gone (lifted): re-pointing does nothing, the fade passes it by.
    Platform::Destroy(second->GetNode());
    board.engine.Step();
    // A destroyed line is dropped from both CurrentLine and Lines, so callers get null or a
    // shorter list and never a dead line.
    EXPECT_EQ(board.lines->CurrentLine(), nullptr);
    board.lines->Setup(9.0f, 9.0f, 9.0f, 9.0f);
    EXPECT_EQ(first->Renderer()->GetPosition(0), glm::vec3(2.0f, 2.0f, 0.0f));
    ASSERT_EQ(board.lines->Lines().size(), 1u);

    // The alpha is set to 0.4 beforehand so that the jump back to 1 can be seen. It is checked
    // right after PlayOut, before any frame, and so belongs to starting the fade.
    const Platform::Color colour = first->Renderer()->startColor();
    Platform::Color faint = colour;
    faint.a = 0.4f;
    first->Renderer()->SetStartColor(faint);
    const Platform::Sequence out = board.lines->PlayOut();
    EXPECT_FLOAT_EQ(first->Renderer()->startColor().a, 1.0f) << "the fade starts from opaque";
    ASSERT_TRUE(board.Until([&] { return !out.IsActive(); }));
    // A line has a colour at each end, and both must fade or half of it would stay visible. Red
    // and green are compared to show that only the alpha changes.
    for (const Platform::Color c : {first->Renderer()->startColor(), first->Renderer()->endColor()}) {
        EXPECT_FLOAT_EQ(c.a, 0.0f);
        EXPECT_FLOAT_EQ(c.r, colour.r);
        EXPECT_FLOAT_EQ(c.g, colour.g);
    }

    // The next picture starts with no line.
    board.lines->Initialize(FourDots());
    board.engine.Step();
    EXPECT_TRUE(board.lines->Lines().empty());
    // An empty list is not enough: the old lines' nodes must also have gone from under the dots'
    // group.
    EXPECT_EQ(board.group->GetNode()->GetComponentsInChildren<MarkerLine>(false).size(), 0u);
}

// Point 0 starts at the line's end, x = 4, and travels to x = 0 while point 1 stays at 4. The
// length is 4 - x, so a falling x means a growing line.
TEST(ConnectTheDotsLines, TheClosingLineGrowsFromItsEndBackToItsStart) {
    Parts board;
    board.lines->Initialize(FourDots());
    MarkerLine* cap = board.lines->Create(0.0f, 0.0f, 4.0f, 0.0f);
    const Platform::Tween grow = cap->PlayIn();
    board.engine.Step();
    const float early = cap->Renderer()->GetPosition(0).x;
    EXPECT_GT(early, 3.0f) << "a dot at its end at first";
    float previous = early;
    bool shrinking = true;
    while (grow.IsActive()) {
        board.engine.Step();
        // Equal values are accepted, so a frame without movement is no failure; one step backwards
        // makes the flag false for good.
        shrinking = shrinking && cap->Renderer()->GetPosition(0).x <= previous;
        previous = cap->Renderer()->GetPosition(0).x;
    }
    EXPECT_TRUE(shrinking) << "it only grows";
    EXPECT_EQ(cap->Renderer()->GetPosition(0), glm::vec3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(cap->Renderer()->GetPosition(1), glm::vec3(4.0f, 0.0f, 0.0f));
}

TEST(ConnectTheDotsPictures, BothPicturesStandAsTheFileSaysAndTheAnswerFadesIn) {
    Parts board;
    MarkerDataAsset data = FourDots();
    data.SpritePosition = {1.0f, -2.0f};
    data.SpriteRotation = 30.0f;
    data.SpriteScale = 2.0f;
    auto* base = board.work->GetNode()->GetComponentInChildren<BaseSprite>();
    ASSERT_NE(base, nullptr);
    AnswerSprite* answer = board.work->AnswerPicture();
    base->Setup(data, nullptr);
    answer->Setup(data, nullptr);
    // The cast puts both pictures into one list of BaseSprite pointers, as placing works the same
    // way for the two.
    for (BaseSprite* picture : {base, static_cast<BaseSprite*>(answer)}) {
        Platform::Node* node = picture->GetNode();
        EXPECT_NEAR(node->LocalPosition().x, 1.0f, 1e-5f);
        // The pictures stand 0.09 above the place in the file, so -2 becomes -1.91.
        EXPECT_NEAR(node->LocalPosition().y, -2.0f + 0.09f, 1e-5f);
        EXPECT_NEAR(node->LocalEulerAngles().z, 30.0f, 1e-3f);
        EXPECT_FLOAT_EQ(node->LocalScale().x, 2.0f);
        EXPECT_FLOAT_EQ(node->LocalScale().y, 2.0f);
    }
    EXPECT_TRUE(base->Renderer()->Enabled());
    EXPECT_FALSE(answer->Renderer()->Enabled()) << "hidden until the last dot";
    auto in = answer->PlayInAsync();
    EXPECT_TRUE(answer->Renderer()->Enabled());
    // The renderer is switched on with alpha 0 in the same call, so the answer does not flash up
    // before the fade begins.
    EXPECT_FLOAT_EQ(answer->Renderer()->color().a, 0.0f);
    // Fifteen frames fall in the middle of the fade. The wide range from 0.2 to 0.8 proves it is
    // gradual without fixing its curve.
    board.engine.Step(15);
    EXPECT_GT(answer->Renderer()->color().a, 0.2f);
    EXPECT_LT(answer->Renderer()->color().a, 0.8f);
    ASSERT_TRUE(board.Until([&] { return in.IsCompleted(); }));
    EXPECT_FLOAT_EQ(answer->Renderer()->color().a, 1.0f);
}

TEST(ConnectTheDotsPictures, TheNamePopsUpAndReadyPutsItAwayAtOnce) {
    Parts board;
    TweenName* name = board.work->Name();
    name->Ready();
    EXPECT_FALSE(name->GetNode()->ActiveSelf());
    auto pop = name->PlayAsync("りんご");
    EXPECT_TRUE(name->GetNode()->ActiveSelf());
    // The label only has to contain the name, so other text around it is allowed.
    EXPECT_NE(std::string(name->NameText()->text()).find("りんご"), std::string::npos);
    board.engine.Step(2);
    const float growing = name->GetNode()->LocalScale().x;
    EXPECT_GT(growing, 0.0f);
    // Put away mid-pop: the pop is ended, not left running on a hidden node.
    name->Ready();
    EXPECT_FALSE(name->GetNode()->ActiveSelf());
    // The task has to finish even though the node is hidden, or whoever awaits the pop would wait
    // for ever.
    ASSERT_TRUE(board.Until([&] { return pop.IsCompleted(); }));
    // Ending the pop early leaves the node at its final size, which serves below as the size a
    // complete pop must reach.
    const float full = name->GetNode()->LocalScale().x;
    EXPECT_GT(full, growing);
    auto again = name->PlayAsync("いちご");
    EXPECT_FLOAT_EQ(name->GetNode()->LocalScale().x, 0.0f) << "a new pop starts from nothing";
    ASSERT_TRUE(board.Until([&] { return again.IsCompleted(); }));
    EXPECT_FLOAT_EQ(name->GetNode()->LocalScale().x, full);
}

}  // namespace
}  // namespace MyProject::ConnectTheDotsTest
