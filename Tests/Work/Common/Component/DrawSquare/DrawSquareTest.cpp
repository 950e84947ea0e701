/*
 * Checks painting squares by stroke, from the rules of a grid down to the parts it is built of. In
 * a grid, entering a square changes the shared selection, tells the square its new state, compares
 * the selection with the answer and restarts the hint. Grid wires fake squares to the real stroke
 * state and hint, so most tests call Enter directly and let one engine step end the stroke. The
 * other tests use real pointer input, read stage texts and colours, or build single squares and a
 * palette pot from JSON. Time is counted in frames, 60 to a second.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"
#include "Platform/App/InputEvents.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/ColorSquare.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/ColorSquareExtensionMethods.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquare3ColorSquare.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareColorManager.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareComponent.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareStateComponent.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareUtils.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/HintSquare.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/WisdomDrawSquare2/ColorPalette.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/WisdomDrawSquare2/Stage.h"

namespace MyProject {
namespace {

using WisdomDrawSquare1::HintSquare;

// A square that records its state; its touch is a DrawSquareComponent on its node.
class FakeSquare final : public Platform::Component, public WisdomDrawSquare1::ISetupColorSquare {
public:
    // Needs a DrawSquareComponent on the same node already, since the handler is stored there. A
    // call to Enter thus takes the same way as a finger's touch.
    void Setup(const Platform::Color& c, bool on, std::function<void()> onEnter) override {
        color = c;
        isOn = on;
        GetNode()->GetComponent<DrawSquareComponent>()->Setup(std::move(onEnter));
    }
    void SetIsOn(bool on) override {
        isOn = on;
        ++tweens;
    }
    glm::vec3 HintPosition() override { return GetNode()->LocalPosition(); }
    void Enter() { GetNode()->GetComponent<DrawSquareComponent>()->Enter(); }

    Platform::Color color;
    bool isOn = false;
    int tweens = 0;
};

// Unlike white in its blue part, so the tests can tell a hint to paint from a hint to erase.
const Platform::Color PAINT(1.0f, 0.85f, 0.2f, 1.0f);

// A row of squares wired as one grid, with the stroke state and the hint on nodes of their own.
struct Grid {
    // Squares stand at x 0, 1, 2 and so on, which lets a test read the hinted square's index from
    // the hint's position. Without a hint the grid gets a null hintSquare.
    explicit Grid(std::vector<bool> answer, std::vector<bool> start, bool withHint = true) {
        Platform::Node* root = Platform::Node::Create("Grid");
        state = Platform::Node::Create("State", root)->AddComponent<DrawSquareStateComponent>();
        if (withHint) {
            Platform::Node* hintNode = Platform::Node::Create("Hint", root);
            hintNode->AddComponent<Platform::SpriteRenderer>();
            hint = hintNode->AddComponent<HintSquare>();
        }
        for (size_t i = 0; i < answer.size(); ++i) {
            Platform::Node* n = Platform::Node::Create("Square" + std::to_string(i), root);
            n->SetLocalPosition({static_cast<float>(i), 0, 0});
            n->AddComponent<DrawSquareComponent>();
            squares.push_back(n->AddComponent<FakeSquare>());
        }
        // Both lists are shared with the grid: strokes write into selected, and the tests read the
        // result through the same pointer.
        list = std::make_shared<std::vector<bool>>(std::move(answer));
        selected = std::make_shared<std::vector<bool>>(std::move(start));
        ColorSquareExtensionMethods::Grid grid;
        grid.drawSquareStateComponent = state;
        grid.hintSquare = hint;
        grid.list = list;
        grid.selectedList = selected;
        grid.color = PAINT;
        grid.onEnter = [this] { ++enters; };
        // Only counts how often the answer starts; it finishes at once and leaves the grid open to
        // further strokes.
        grid.onAnswerAsync = [this]() -> Platform::Task<> {
            ++answers;
            co_return;
        };
        ColorSquareExtensionMethods::Setup(squares, grid);
    }
    // One stroke over the squares, in order; the finger is lifted at the end of the frame.
    void Stroke(std::initializer_list<int> indexes) {
        // No pointer is down during these calls, so the step that follows finds no finger and ends
        // the stroke.
        for (int i : indexes) squares[static_cast<size_t>(i)]->Enter();
        engine.Step();
    }
    // What the squares were told to show, as opposed to what the selection holds; the two have to
    // agree.
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (const FakeSquare* s : squares) out.push_back(s->isOn);
        return out;
    }

    Platform::Engine engine;
    DrawSquareStateComponent* state = nullptr;
    HintSquare* hint = nullptr;
    std::vector<FakeSquare*> squares;
    std::shared_ptr<std::vector<bool>> list;
    std::shared_ptr<std::vector<bool>> selected;
    int enters = 0;
    int answers = 0;
};

using Bools = std::vector<bool>;

TEST(DrawSquareGrid, TheFirstSquareOfAStrokeDecidesPaintOrEraseForTheWholeStroke) {
    Grid g({true, false, true, false}, {false, false, false, false}, false);
    EXPECT_EQ(g.Shown(), (Bools{false, false, false, false})) << "each square starts as its selection";
    // Square 1 is painted although the answer leaves it empty: a stroke follows its mode and not
    // the answer.
    g.Stroke({0, 1});
    EXPECT_EQ(*g.selected, (Bools{true, true, false, false}));
    EXPECT_FALSE(g.state->HasMode()) << "the lifted finger ends the stroke";
    // Starting on a painted square erases everything the stroke passes, empty squares included.
    g.Stroke({1, 0, 2});
    EXPECT_EQ(*g.selected, (Bools{false, false, false, false}));
    EXPECT_EQ(g.Shown(), *g.selected);
    g.Stroke({2});
    g.Stroke({2});
    EXPECT_EQ(*g.selected, (Bools{false, false, false, false})) << "each new stroke on one square toggles it once more";
    // Two, three, one and one entered squares. Squares that did not change are counted too.
    EXPECT_EQ(g.enters, 7);
    // The selection never equals the answer at any step, not even between two squares of one
    // stroke.
    EXPECT_EQ(g.answers, 0);
}

TEST(DrawSquareGrid, TheAnswerStartsOnEveryEnteredSquareWhileTheGridEqualsIt) {
    Grid g({true, false, true}, {true, false, false}, false);
    // Calls Enter without a step in between, so that the next two squares belong to the same
    // stroke.
    g.squares[2]->Enter();
    EXPECT_EQ(g.answers, 1);
    g.squares[0]->Enter();  // same stroke, painting: square 0 stays painted
    // Square 0 did not change, yet the answer starts again. The comparison runs on each entry, so
    // an answer callback must cope with being called more than once.
    EXPECT_EQ(g.answers, 2);
    g.squares[1]->Enter();  // paints a square the answer leaves empty
    EXPECT_EQ(g.answers, 2);
    g.engine.Step();
    // A new stroke that starts on the painted square 1 erases it, and the grid equals the answer
    // for the third time.
    g.Stroke({1});
    EXPECT_EQ(g.answers, 3);
}

TEST(DrawSquareGrid, TheHintBlinksOverTheFirstWrongSquareAfterFourSecondsInTheColourItNeeds) {
    Grid g({false, true, false}, {false, false, false});
    auto* sprite = g.hint->GetNode()->GetComponent<Platform::SpriteRenderer>();
    EXPECT_FALSE(g.hint->GetNode()->ActiveSelf()) << "hidden until a hint is due";
    g.Stroke({2});  // painted where the answer is empty: square 1 is the first wrong one
    // Three seconds is short of the four the hint waits.
    g.engine.Step(60 * 3);
    EXPECT_TRUE(g.hint->IsWaiting());
    EXPECT_FALSE(g.hint->GetNode()->ActiveSelf());
    g.Stroke({0});  // a painted wrong square now comes first: it must be erased
    // 230 frames and the one inside Stroke make 231, just under the 240 of four seconds. Counted
    // from the first stroke the hint would have been due long ago, so this shows the restart.
    g.engine.Step(60 * 3 + 50);
    EXPECT_FALSE(g.hint->GetNode()->ActiveSelf()) << "every entered square starts the countdown again";
    // 251 frames since the last stroke, past the four seconds.
    g.engine.Step(20);
    ASSERT_TRUE(g.hint->GetNode()->ActiveSelf());
    EXPECT_TRUE(g.hint->IsBlinking());
    EXPECT_EQ(g.hint->GetNode()->LocalPosition(), glm::vec3(0, 0, 0));
    EXPECT_EQ(glm::vec3(sprite->color().r, sprite->color().g, sprite->color().b), glm::vec3(1, 1, 1)) << "white: erase this one";
    const float alpha = sprite->color().a;
    EXPECT_LE(alpha, HintSquare::FADE_FROM_ALPHA_VALUE + 1e-4f);
    // Half a second later the alpha must be lower, which shows that the blink is moving and not
    // just a fixed opacity.
    g.engine.Step(30);
    EXPECT_LT(sprite->color().a, alpha) << "fading out";
    g.engine.Step(60);
    EXPECT_TRUE(g.hint->IsBlinking()) << "the blink goes on until stopped";

    g.Stroke({0});  // erased: square 1, empty but wanted, is first now
    // Square 1 is now the first difference, and it needs paint, so the hint moves there and takes
    // the grid's colour instead of white.
    g.engine.Step(60 * 4 + 5);
    EXPECT_EQ(g.hint->GetNode()->LocalPosition(), glm::vec3(1, 0, 0));
    EXPECT_EQ(glm::vec3(sprite->color().r, sprite->color().g, sprite->color().b), glm::vec3(PAINT.r, PAINT.g, PAINT.b));

    g.Stroke({1});
    // The stroke starts on a painted square and so erases it, which leaves only square 1 painted,
    // as the answer wants.
    g.Stroke({2});
    EXPECT_EQ(*g.selected, (Bools{false, true, false}));
    EXPECT_EQ(g.answers, 1);
    EXPECT_FALSE(g.hint->GetNode()->ActiveSelf()) << "a solved grid shows no hint";
    // Longer than the four-second wait, so a countdown left running by the last stroke would show
    // up here.
    g.engine.Step(60 * 5);
    EXPECT_FALSE(g.hint->GetNode()->ActiveSelf());
}

TEST(DrawSquareGrid, AGridWhoseHintIsGoneStillPaints) {
    Grid g({true, true}, {false, false});
    g.Stroke({0});
    ASSERT_TRUE(g.hint->IsWaiting());
    // A wait started by hand and kept, so that the test can see whether it ends when its hint is
    // destroyed.
    auto pending = DrawSquareUtils::PlayHintAsync(g.hint, *g.list, *g.selected, {g.squares[0], g.squares[1]}, PAINT);
    Platform::Destroy(g.hint->GetNode());
    g.engine.Step(2);
    EXPECT_TRUE(pending.IsCompleted()) << "the wait ends with the hint";
    g.Stroke({1});
    EXPECT_EQ(*g.selected, (Bools{true, true}));
    EXPECT_EQ(g.answers, 1);
    // This makes the grid wrong again, the case in which a hint would be started. The grid still
    // holds the pointer it was given, so it has to notice that the hint is gone.
    g.Stroke({0});
    EXPECT_EQ(*g.selected, (Bools{false, true}));
}

TEST(DrawSquareGrid, SeveralColourHintsClearAWrongColourFirst) {
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("Hint");
    auto* sprite = node->AddComponent<Platform::SpriteRenderer>();
    auto* hint = node->AddComponent<HintSquare>();
    // Cell values index this list, and 0 stands for an empty cell: a list entry of 2 asks for
    // blue.
    const std::vector<Platform::Color> colors{{0, 0, 0, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}};
    const std::vector<glm::vec3> positions{{0, 0, 0}, {5, 0, 0}, {9, 0, 0}};
    struct Case { std::vector<int> list, selected; bool shown; glm::vec3 at; Platform::Color color; };
    // The hint goes to the first cell that differs. In the first row cell 1 is empty and wants 2,
    // so it shows colors[2]. In the second the cell holds 1 instead of 2, so it shows white. In
    // the third, cell 2 holds a colour where 0 is wanted.
    const Case cases[] = {
        {{1, 2, 0}, {1, 0, 0}, true, {5, 0, 0}, colors[2]},            // empty: the colour it needs
        {{1, 2, 0}, {1, 1, 0}, true, {5, 0, 0}, {1, 1, 1, 1}},         // another colour: clear it first
        {{1, 2, 0}, {1, 2, 2}, true, {9, 0, 0}, {1, 1, 1, 1}},         // a colour where none belongs
        {{1, 2, 0}, {1, 2, 0}, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x);
        DrawSquareUtils::PlayMultipleHintAsync(hint, c.list, c.selected, positions, colors, 1.0).Forget();
        // The wait passed above is one second, and 70 frames go just beyond it.
        engine.Step(70);
        // The same hint serves one case after another, so the solved last case also has to hide
        // what the third one left blinking.
        ASSERT_EQ(node->ActiveSelf(), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(node->LocalPosition(), c.at);
        EXPECT_EQ(glm::vec3(sprite->color().r, sprite->color().g, sprite->color().b), glm::vec3(c.color.r, c.color.g, c.color.b));
    }
    EXPECT_NO_THROW(DrawSquareUtils::PlayMultipleHintAsync(nullptr, {1}, {0}, positions, colors).Forget()) << "no hint square, no hint";
}

TEST(DrawSquareComponent, AFingerDraggedAcrossARowPaintsEverySquareItPasses) {
    DialogTest::DialogScreen screen;
    Platform::Node* row = Platform::Node::Create("Row", screen.canvas);
    row->AddComponent<Platform::RectTransform>();
    std::vector<FakeSquare*> squares;
    for (int i = 0; i < 3; ++i) {
        Platform::Node* n = Platform::Node::Create("Square" + std::to_string(i), row);
        auto* rt = n->AddComponent<Platform::RectTransform>();
        rt->SetSizeDelta({100, 100});
        // Centres at -200, 0 and 200 with squares 100 wide. A drag in 20 moves advances 20 units
        // at a time, so it cannot jump over a square.
        rt->SetAnchoredPosition({-200.0f + 200.0f * static_cast<float>(i), 0});
        // The square needs a graphic that takes raycasts for the pointer to hit it.
        n->AddComponent<Platform::UI::Image>()->SetRaycastTarget(true);
        n->AddComponent<DrawSquareComponent>();
        squares.push_back(n->AddComponent<FakeSquare>());
    }
    auto* state = Platform::Node::Create("State", row)->AddComponent<DrawSquareStateComponent>();
    auto list = std::make_shared<std::vector<bool>>(Bools{true, true, true});
    auto selected = std::make_shared<std::vector<bool>>(Bools{false, false, false});
    int answers = 0;
    ColorSquareExtensionMethods::Grid grid;
    grid.drawSquareStateComponent = state;
    grid.list = list;
    grid.selectedList = selected;
    grid.onAnswerAsync = [&answers]() -> Platform::Task<> {
        ++answers;
        co_return;
    };
    ColorSquareExtensionMethods::Setup(squares, grid);
    screen.Step();

    Platform::UITestInput::DragTo(squares[0]->GetNode(), squares[2]->GetNode(), 20);
    // The 20 frames of the drag and a few more for the release.
    screen.Step(24);
    EXPECT_EQ(*selected, (Bools{true, true, true}));
    // The answer is complete only once the third square is painted, so it starts once.
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(state->HasMode()) << "lifted";
    Platform::UITestInput::Tap(squares[1]->GetNode());
    screen.Step(3);
    EXPECT_EQ(*selected, (Bools{true, false, true})) << "a tap on a painted square erases it";
    // Starting on a painted square, the stroke erases every square it passes, the empty one included.
    Platform::UITestInput::DragTo(squares[0]->GetNode(), squares[2]->GetNode(), 20);
    screen.Step(24);
    EXPECT_EQ(*selected, (Bools{false, false, false}));
}

TEST(Stage, ReadsRowsOfDigitsAndNeedsLinesAsLongAsTheFirst) {
    struct Case { const char* text; int width, height; std::vector<int> cells; };
    // Cells are read row by row, and the first line sets the width. The x in 12x becomes 0,
    // carriage returns and blank lines are skipped, and in the fourth case the 7 lies beyond a
    // width of 1 and is dropped.
    const Case cases[] = {
        {"120\n003\n045", 3, 3, {1, 2, 0, 0, 0, 3, 0, 4, 5}},
        {"12x", 3, 1, {1, 2, 0}},
        {"12\r\n\r\n34\n\n", 2, 2, {1, 2, 3, 4}},
        {"9\n87", 1, 2, {9, 8}},  // past the first line's length: ignored
        {"", 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const WisdomDrawSquare2::Stage stage(c.text, true);
        EXPECT_EQ(stage.Width(), c.width);
        EXPECT_EQ(stage.Height(), c.height);
        EXPECT_EQ(stage.Count(), c.width * c.height);
        EXPECT_EQ(stage.List(), c.cells);
        EXPECT_TRUE(stage.IsRotate());
    }
    // The second line has no third cell. A longer line is cut, but a shorter one throws.
    EXPECT_THROW(WisdomDrawSquare2::Stage("123\n45", false), Platform::IndexOutOfRangeException);
}

TEST(DrawSquareColorManager, EachTaskOfAMissionTakesTheNextColour) {
    // Puts the shipped master data in place, and it has to outlive the colour lookups below.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    Platform::Engine engine;
    struct Case { int mission, task; CommonSpriteColorType color; };
    // The task number alone picks the colour in these cases: 1 yellow, 2 aqua, 3 pink, 4
    // yellow-green, 5 orange. Task 2 gives aqua in mission 1 as well as in mission 3.
    for (const Case& c : {Case{1, 1, CommonSpriteColorType::YELLOW}, Case{1, 2, CommonSpriteColorType::AQUA},
                          Case{3, 2, CommonSpriteColorType::AQUA}, Case{2, 3, CommonSpriteColorType::PINK},
                          Case{10, 4, CommonSpriteColorType::YELLOW_GREEN}, Case{5, 5, CommonSpriteColorType::ORANGE}}) {
        const WorkMixPatternSetupData setup(nullptr, WorkId("w"), MissionNumber(c.mission), 1, c.task, false, false);
        const Platform::Color got = DrawSquareColorManager::GetColor(setup);
        const Platform::Color want = CommonSpriteColorTypeExtensionMethods::GetColor(c.color);
        EXPECT_EQ(glm::vec4(got.r, got.g, got.b, got.a), glm::vec4(want.r, want.g, want.b, want.a)) << c.mission << "-" << c.task;
    }
}

}  // namespace
}  // namespace MyProject


namespace MyProject {
namespace {

// A square with a fill picture and a touch, as a grid's template makes it.
template <class Square>
Square* MakeSquare(const char* type) {
    // The type name in the JSON and the template argument must name the same class, or
    // GetComponent at the end looks for a component the node does not have. The duration of 0.25
    // is 15 frames, so the 20 frames stepped below outlast a full tween.
    const std::string json = std::string(R"({"name": "Square", "components": [{"type": "DrawSquareComponent"}, {"type": ")") + type +
                             R"(", "m_drawSquareComponent": {"node": "", "component": "DrawSquareComponent"},
                                  "m_colorSpriteRenderer": {"node": "Fill", "component": "SpriteRenderer"}, "m_scaleDuration": 0.25}],
                                  "children": [{"name": "Fill", "components": [{"type": "SpriteRenderer"}]}]})";
    return Platform::Instantiate(*Platform::Template::Parse(json, "square"))->GetComponent<Square>();
}

// A fill scale of 1 is a painted square and 0 an empty one; values between them mean a running
// tween.
float FillScale(Platform::Component* square) { return square->GetNode()->Find("Fill")->LocalScale().x; }

TEST(ColorSquares, SetupShowsTheStateAtOnceAndAStrokeScalesTheFillOnItsClock) {
    Platform::Engine engine;
    auto* one = MakeSquare<WisdomDrawSquare1::ColorSquare>("WisdomDrawSquare1ColorSquare");
    auto* three = MakeSquare<WisdomDrawSquare3::DrawSquare3ColorSquare>("DrawSquare3ColorSquare");
    int entered = 0;
    // Both kinds are set up through the interface that the grid uses. The scale of 1 is checked
    // before any frame has run, so Setup must place the fill without a tween.
    for (WisdomDrawSquare1::ISetupColorSquare* s : std::vector<WisdomDrawSquare1::ISetupColorSquare*>{one, three}) s->Setup(PAINT, true, [&] { ++entered; });
    EXPECT_EQ(FillScale(one), 1.0f);
    EXPECT_EQ(FillScale(three), 1.0f);
    const Platform::Color fill = one->GetNode()->Find("Fill")->GetComponent<Platform::SpriteRenderer>()->color();
    EXPECT_EQ(glm::vec3(fill.r, fill.g, fill.b), glm::vec3(PAINT.r, PAINT.g, PAINT.b));
    one->GetNode()->GetComponent<DrawSquareComponent>()->Enter();
    EXPECT_EQ(entered, 1) << "the touch calls the grid's handler";

    // With the game clock stopped, the one-colour square still answers the finger; the third grid's waits.
    Platform::Time::SetTimeScale(0.0f);
    one->SetIsOn(false);
    three->SetIsOn(false);
    // Enough frames for a whole tween in real time. Scaled time stands still, so only a square on
    // the unscaled clock can finish.
    engine.Step(20);
    EXPECT_EQ(FillScale(one), 0.0f);
    EXPECT_EQ(FillScale(three), 1.0f);
    Platform::Time::SetTimeScale(1.0f);
    // The third grid's square was told to empty while the clock stood still; the tween was waiting
    // and completes now.
    engine.Step(20);
    EXPECT_EQ(FillScale(three), 0.0f);
    // A new state mid-tween replaces the running one.
    one->SetIsOn(true);
    // A third of the way through the 15 frames. If the growing tween went on beside the new one,
    // the fill could end above 0.
    engine.Step(5);
    one->SetIsOn(false);
    engine.Step(20);
    EXPECT_EQ(FillScale(one), 0.0f);
}

}  // namespace
}  // namespace MyProject

namespace MyProject {
namespace {

// Fingers as the device reports them, queued for the next frame.
void Finger(Platform::Engine& engine, Platform::InputEvent::Type type, int finger, glm::vec2 at) {
    Platform::InputEvent e;
    e.type = type;
    e.pointerId = finger;
    e.position = at;
    // Goes into the queue of this engine and is read on its next step, so events pushed together
    // arrive in the same frame.
    engine.GetSystem<Platform::InputEventQueue>().Push(e);
}

TEST(DrawSquareStateComponent, AStrokeEndsWhenItsFingerLiftsAlsoWithAnotherFingerDown) {
    using T = Platform::InputEvent::Type;
    // The same fingers are played twice, because what ends a stroke depends on whether the state
    // follows a single touch or just watches for any finger.
    for (bool follow : {false, true}) {
        SCOPED_TRACE(follow ? "following the single touch" : "touches only");
        Platform::Engine engine;
        auto* touch = Platform::Node::Create("Touch")->AddComponent<Sorvel::SingleTouchEvent>();
        auto* state = Platform::Node::Create("State")->AddComponent<DrawSquareStateComponent>();
        if (follow) state->Follow(touch);
        // Finger 0 goes down alone and first, which makes it the one that the single touch
        // follows.
        Finger(engine, T::PointerDown, 0, {900, 500});
        engine.Step();
        state->Draw(true);
        Finger(engine, T::PointerDown, 1, {100, 100});
        Finger(engine, T::PointerMove, 0, {950, 500});
        engine.Step();
        EXPECT_TRUE(state->HasMode()) << "the stroke goes on while its finger moves";
        // Finger 1 stays down. With Follow the stroke ends here; without it the stroke goes on
        // until no finger is left.
        Finger(engine, T::PointerUp, 0, {950, 500});
        engine.Step();
        EXPECT_EQ(state->HasMode(), !follow) << "only the followed finger's lift ends it while another finger stays";
        Finger(engine, T::PointerUp, 1, {100, 100});
        engine.Step();
        EXPECT_FALSE(state->HasMode()) << "no finger down: no stroke";
        // The last stroke painted, so a mode left over from it would make IsDraw true. False shows
        // that the new stroke set its own.
        state->Draw(false);
        EXPECT_FALSE(state->IsDraw());
    }
}

// The chosen pot shows the shared checkmark at its authored size; choosing another hides it.
TEST(ColorPalette, OnlyTheChosenPotShowsItsCheckmark) {
    Platform::Engine engine;
    // The checkmark is authored at half size, so a tween that ended at a scale of 1 would be
    // noticed.
    const char* json = R"({"name": "Pot", "components": [{"type": "ButtonEvent"}, {"type": "ColorPalette",
        "m_button": {"node": "", "component": "ButtonEvent"}, "m_tweenCheckmark": {"node": "Check", "component": "TweenCheckmark"}}],
        "children": [{"name": "Check", "scale": [0.5, 0.5, 1], "components": [{"type": "TweenCheckmark"}]}]})";
    auto* pot = Platform::Instantiate(*Platform::Template::Parse(json, "pot"))->GetComponent<WisdomDrawSquare2::ColorPalette>();
    ASSERT_NE(pot->Checkmark(), nullptr);
    Platform::Node* check = pot->Checkmark()->GetNode();
    EXPECT_FALSE(check->ActiveSelf()) << "hidden until a pot is chosen";
    pot->Setup(true, CommonSpriteColorType::RED, [] {});
    // Checked without a step in between: Setup has to show the mark at once and at its authored
    // scale.
    EXPECT_TRUE(check->ActiveSelf());
    EXPECT_FLOAT_EQ(check->LocalScale().x, 0.5f);
    // Setup can be called again on the same pot, and the flag of the latest call decides whether
    // the mark is shown.
    pot->Setup(false, CommonSpriteColorType::RED, [] {});
    EXPECT_FALSE(check->ActiveSelf());
}

}  // namespace
}  // namespace MyProject
