// The square painting works answered as a child sees them: square i of the paint grid takes the fill
// that cell i of the sample shows (the mirror's cell i stands mirrored across the line from square i),
// in the palette work the colour of the pot that matches it.
#include <functional>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Core/Engine.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomDrawSquare/WisdomDrawSquareFinders.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/ColorSquare.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquare3ColorSquare.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/SampleColorSquare.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/WisdomDrawSquare2/ColorPalette.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/WisdomDrawSquare2/ColorSquare.h"
#include "Platform/Render/SpriteRenderer.h"
#include <glm/geometric.hpp>

namespace MyProject::WisdomDrawSquareFinders {

// Reads the state of a painting screen from its nodes and answers it through simulated touches.
// Sample cells and paint squares are gathered as lists of shown nodes, and index i in one is taken
// to belong to index i in the other, so both must keep the grid's order. The shape screens compare
// whether a fill is active, the palette screen compares fill colours. PaintSample looks for
// palette pots to pick between the two and is what the table registers, while Stroke and the
// readers also serve the tests directly.
std::vector<bool> SampleShape(Platform::Node* task) {
    std::vector<bool> out;
    for (auto* sample : task->GetComponentsInChildren<WisdomDrawSquare1::SampleColorSquare>(false)) {
        // A hidden cell must not take up an index, or every later cell would be paired with the
        // wrong square.
        if (!sample->GetNode()->ActiveInHierarchy()) continue;
        Platform::Node* fill = sample->GetNode()->Find("Fill");
        // A cell without a Fill node counts as empty.
        out.push_back(fill && fill->ActiveSelf());
    }
    return out;
}

// Both kinds of shape square go into one list, so callers need not know which screen is up.
// Palette squares are not among them; PaletteOf gathers those.
std::vector<PaintSquare> PaintSquares(Platform::Node* task) {
    std::vector<PaintSquare> out;
    for (auto* square : task->GetComponentsInChildren<WisdomDrawSquare1::ColorSquare>(false))
        if (square->GetNode()->ActiveInHierarchy()) out.push_back({square->GetNode(), square->IsOn()});
    for (auto* square : task->GetComponentsInChildren<WisdomDrawSquare3::DrawSquare3ColorSquare>(false))
        if (square->GetNode()->ActiveInHierarchy()) out.push_back({square->GetNode(), square->IsOn()});
    return out;
}

glm::vec2 ScreenOf(Platform::Node* node) { return glm::vec2(Platform::Camera::main()->WorldToScreenPoint(node->Position())); }

// Needs at least one square, since it presses on the first and releases on the last. The steps
// between let the engine see each position in a frame of its own. A single square gets press, a
// move to the same point and release, seven steps in all.
void Stroke(Platform::Engine& engine, const std::vector<Platform::Node*>& squares) {
    Platform::UITestInput::Press(ScreenOf(squares.front()));
    engine.Step(2);
    for (Platform::Node* square : squares) {
        Platform::UITestInput::MoveTo(ScreenOf(square));
        engine.Step(2);
    }
    Platform::UITestInput::Release(ScreenOf(squares.back()));
    engine.Step(3);
}

// The stroke is two pixels long, say from (500, 300) to (502, 300), so it stays on the one square.
// The position is read at the call, after whatever moved before it.
void Touch(WorkPlayerSupport::WorkPlayer& player, Platform::Node* square) {
    const glm::vec2 at(Platform::Camera::main()->WorldToScreenPoint(square->Position()));
    player.DrawStrokes({{at, at + glm::vec2(2.0f, 0.0f)}});
    player.Step(2);
}

// The finder outlives this call, so both functions hold their own copy of shapeOf.
WorkPlayerSupport::AnswerFinder PaintShape(std::function<std::vector<bool>(Platform::Node*)> shapeOf) {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [shapeOf](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        // Shape and squares are read once, before any touch. That is enough because each square is
        // touched at most once.
        const std::vector<bool> shape = shapeOf(task);
        const auto squares = PaintSquares(task);
        if (squares.empty() || squares.size() != shape.size() || !Platform::Camera::main()) return false;
        for (size_t i = 0; i < squares.size(); ++i) {
            // A touch flips a square, so just those that differ are touched: for shape 1, 0, 1 on
            // squares 1, 1, 0 these are squares 1 and 2.
            if (isRight && squares[i].isOn != shape[i]) Touch(player, squares[i].node);
            // Takes the first empty square outside the shape. If there is none, the loop runs out
            // and the false returned below says no wrong answer could be given.
            if (!isRight && !shape[i] && !squares[i].isOn) {
                Touch(player, squares[i].node);
                return true;
            }
        }
        return isRight;
    };
    // Painting a wrong square counts as no miss, so the proof that it was taken is read from the
    // grid: some square is on where the shape is not.
    finder.wrongTaken = [shapeOf](Platform::Node* task) {
        const std::vector<bool> shape = shapeOf(task);
        const auto squares = PaintSquares(task);
        for (size_t i = 0; i < squares.size() && i < shape.size(); ++i)
            if (squares[i].isOn && !shape[i]) return true;
        return false;
    };
    return finder;
}

namespace {

// Compares by distance over all four channels, so rounding is forgiven but a different alpha makes
// a different colour.
bool Same(const Platform::Color& a, const Platform::Color& b) { return glm::length(glm::vec4(a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a)) < 1e-3f; }

// Without a Fill or its renderer the answer is white, which the palette code treats as unpainted.
Platform::Color FillColor(Platform::Node* node) {
    Platform::Node* fill = node->Find("Fill");
    const auto* renderer = fill ? fill->GetComponent<Platform::SpriteRenderer>() : nullptr;
    return renderer ? renderer->color() : Platform::Color::White();
}

// Lists that run in step: squares[i], squareNodes[i] and sample[i] belong to one cell, pots[k] and
// potNodes[k] to one pot. The colours are a snapshot and do not follow later painting.
struct Palette {
    std::vector<Platform::Color> sample, squares, pots;
    std::vector<Platform::Node*> squareNodes, potNodes;
};

Palette PaletteOf(Platform::Node* task, const std::function<std::vector<Platform::Color>(Platform::Node*)>& sampleOf) {
    Palette out;
    out.sample = sampleOf(task);
    for (auto* square : task->GetComponentsInChildren<WisdomDrawSquare2::ColorSquare>(false))
        if (square->GetNode()->ActiveInHierarchy()) {
            out.squares.push_back(FillColor(square->GetNode()));
            out.squareNodes.push_back(square->GetNode());
        }
    for (auto* pot : task->GetComponentsInChildren<WisdomDrawSquare2::ColorPalette>(false))
        if (pot->GetNode()->ActiveInHierarchy()) {
            // Every shown pot must have a Paint child; its colour is what the pot is matched by.
            const auto* paint = pot->GetNode()->Find("Paint")->GetComponent<Platform::SpriteRenderer>();
            out.pots.push_back(paint->color());
            out.potNodes.push_back(pot->GetNode());
        }
    return out;
}

void PaintWith(WorkPlayerSupport::WorkPlayer& player, Platform::Node* pot, Platform::Node* square) {
    Platform::UITestInput::Tap(pot);
    // The pot's choice has to be taken in before the square is touched, or the old colour would be
    // painted.
    player.Step(3);
    Touch(player, square);
}

std::vector<Platform::Color> SampleColours(Platform::Node* task) {
    std::vector<Platform::Color> out;
    for (auto* sample : task->GetComponentsInChildren<WisdomDrawSquare2::SampleColorSquare>(false))
        if (sample->GetNode()->ActiveInHierarchy()) out.push_back(FillColor(sample->GetNode()));
    return out;
}

}  // namespace

WorkPlayerSupport::AnswerFinder PaintColours(std::function<std::vector<Platform::Color>(Platform::Node*)> sampleOf) {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [sampleOf](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const Palette palette = PaletteOf(task, sampleOf);
        if (palette.squares.empty() || palette.squares.size() != palette.sample.size() || palette.pots.empty()) return false;
        for (size_t i = 0; i < palette.squares.size(); ++i) {
            for (size_t k = 0; k < palette.pots.size(); ++k) {
                const bool fits = Same(palette.pots[k], palette.sample[i]);
                // The white pot fits a white cell, so a square painted by mistake is cleared this
                // way too. Squares already right are left alone.
                if (isRight && fits && !Same(palette.squares[i], palette.sample[i])) PaintWith(player, palette.potNodes[k], palette.squareNodes[i]);
                // White is passed over because it leaves a square looking unpainted, which
                // wrongTaken does not count. With a red sample cell and pots white, red and blue,
                // the blue one is used.
                if (!isRight && !fits && !Same(palette.pots[k], Platform::Color::White())) {
                    PaintWith(player, palette.potNodes[k], palette.squareNodes[i]);
                    return true;
                }
            }
        }
        return isRight;
    };
    finder.wrongTaken = [sampleOf](Platform::Node* task) {
        const Palette palette = PaletteOf(task, sampleOf);
        // A square still white is unfinished, not wrong; only another colour than the sample's
        // counts.
        for (size_t i = 0; i < palette.squares.size() && i < palette.sample.size(); ++i)
            if (!Same(palette.squares[i], Platform::Color::White()) && !Same(palette.squares[i], palette.sample[i])) return true;
        return false;
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder PaintSample() {
    const WorkPlayerSupport::AnswerFinder shape = PaintShape(&SampleShape), colours = PaintColours(&SampleColours);
    // Asked at each call, as the finder is built before there is a task to look at.
    const auto isPalette = [](Platform::Node* task) { return !task->GetComponentsInChildren<WisdomDrawSquare2::ColorPalette>(false).empty(); };
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [=](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        return (isPalette(task) ? colours : shape).answer(player, task, isRight);
    };
    finder.wrongTaken = [=](Platform::Node* task) { return (isPalette(task) ? colours : shape).wrongTaken(task); };
    return finder;
}

}  // namespace MyProject::WisdomDrawSquareFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// One entry serves the copy, mirror and palette works, which all run on this controller.
const AnswerRegistration registrations[]{
    {"WisdomDrawSquareController", {&WisdomDrawSquareFinders::PaintSample, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject
