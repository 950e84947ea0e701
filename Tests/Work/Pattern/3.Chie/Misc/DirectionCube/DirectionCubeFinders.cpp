// Answers the cube works from what stands on screen: the cubes of the stack (their places and colours),
// the floor tiles that span it and the arrow that is shown; the choice whose shown cells are the stack
// seen from the arrow is the right one, and the painting grid is painted where that view shows the
// paint colour.
#include "Tests/Work/Pattern/3.Chie/Misc/DirectionCube/DirectionCubeFinders.h"
#include <cmath>
#include <map>
#include <set>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomDrawSquare/WisdomDrawSquareFinders.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DirectionCube/Scripts/Common/ColorCube.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DirectionCube/Scripts/DirectionCube1/DirectionCube1AnswerButton.h"

namespace MyProject::DirectionCubeWorks {

using DirectionCube::DirectionCube1::AnswerButton;
using DirectionCube::DirectionCube1::ChoiceData;
using DirectionCube::DirectionCube1::ColorCube;
using DirectionCube::DirectionCube1::DirectionType;
using DirectionCube::DirectionCube1::GridData;

namespace {

// Turns a position on an axis centred on zero, with unit spacing, into an index from 0. For a
// count of 3, -1, 0 and 1 become 0, 1 and 2; for a count of 2, -0.5 and 0.5 become 0 and 1.
// Rounding absorbs small float errors.
int Index(float position, int count) { return static_cast<int>(std::lround(position + static_cast<float>(count - 1) / 2.0f)); }

// A null parent gives an empty list, so callers can pass the result of Find unchecked.
std::vector<Platform::Node*> ActiveChildren(Platform::Node* parent) {
    std::vector<Platform::Node*> out;
    for (int i = 0; parent && i < parent->ChildCount(); ++i)
        if (parent->GetChild(i)->ActiveSelf()) out.push_back(parent->GetChild(i));
    return out;
}

// Compares channels with a tolerance of 0.01 and leaves alpha out.
bool SameColor(const Platform::Color& a, const Platform::Color& b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
}

}  // namespace

// Rebuilds the grid from the scene: floor tiles give the size, cubes fill the cells, and the
// visible arrow gives the side. GetCorrectChoiceData then projects it. A missing rig, floor, stack
// or arrow gives nullopt.
std::optional<ShownView> StackView(Platform::Node* task) {
    Platform::Node* rig = task ? task->Find("Rig") : nullptr;
    if (!rig) return std::nullopt;
    const std::vector<Platform::Node*> tiles = ActiveChildren(rig->Find("Floor"));
    const std::vector<Platform::Node*> cubes = ActiveChildren(rig->Find("Stack"));
    if (tiles.empty() || cubes.empty()) return std::nullopt;
    std::set<long> xs, zs;
    for (Platform::Node* tile : tiles) {
        // Centres lie on half units when a side is even, so they are doubled before rounding;
        // otherwise tiny float differences around a half could split one column in two.
        xs.insert(std::lround(tile->LocalPosition().x * 2.0f));
        zs.insert(std::lround(tile->LocalPosition().z * 2.0f));
    }
    // Distinct x and z values count the columns and rows. The height follows from the bottom
    // layer's centre at -(height - 1) / 2: a y of 0 means one layer, a y of -1 means three.
    const int width = static_cast<int>(xs.size()), depth = static_cast<int>(zs.size());
    // The tiles stand at the height of the bottom layer's centre.
    const int height = static_cast<int>(std::lround(1.0f - 2.0f * tiles.front()->LocalPosition().y));

    ShownView shown;
    GridData grid;
    grid.Cells.assign(static_cast<size_t>(height), std::vector<int>(static_cast<size_t>(width * depth), 0));
    for (Platform::Node* node : cubes) {
        const ColorCube* cube = node->GetComponent<ColorCube>();
        if (!cube) continue;
        // Colours are numbered in the order they are first met, so the numbers need not be those
        // of the stack's data. That does no harm, as comparisons go through shown.colors.
        size_t colour = 0;
        while (colour < shown.colors.size() && !SameColor(shown.colors[colour], cube->GetColor())) ++colour;
        if (colour == shown.colors.size()) shown.colors.push_back(cube->GetColor());
        const glm::vec3 p = node->LocalPosition();
        // z is negated because row 0 is the back row, which has the largest z.
        const int x = Index(p.x, width), y = Index(p.y, height), z = Index(-p.z, depth);
        // Layers are stored top first, and 0 means empty, hence the + 1. In a 2 x 2 x 2 stack a
        // cube at (0.5, -0.5, -0.5) has x 1, y 0, z 1 and lands in layer 1, cell 3.
        grid.Cells[static_cast<size_t>(height - 1 - y)][static_cast<size_t>(z * width + x)] = static_cast<int>(colour) + 1;
    }
    int side = -1;
    // The order must match DirectionType, because the index found is cast to it.
    const char* names[]{"ArrowBase/ArrowFront", "ArrowBase/ArrowBack", "ArrowBase/ArrowLeft", "ArrowBase/ArrowRight"};
    for (int k = 0; k < 4; ++k)
        if (Platform::Node* arrow = rig->Find(names[k]); arrow && arrow->ActiveSelf()) side = k;
    if (side < 0) return std::nullopt;
    shown.direction = static_cast<DirectionType>(side);
    shown.view = DirectionCube::DirectionCube1::DirectionCubeUtils::GetCorrectChoiceData(shown.direction, grid, width, height, depth);
    return shown;
}

// Counts up from Choice1 and stops at the first name not found, so a gap in the numbering would
// hide the later buttons.
std::vector<Platform::Node*> Choices(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    for (int k = 1; Platform::Node* choice = task ? task->Find("Choice" + std::to_string(k)) : nullptr; ++k) out.push_back(choice);
    return out;
}

bool ShowsView(Platform::Node* choice, const ShownView& shown) {
    const AnswerButton* button = choice ? choice->GetComponent<AnswerButton>() : nullptr;
    if (!button || button->Cells().size() != shown.view.Cells.size()) return false;
    const std::vector<Platform::SpriteRenderer*>& cells = button->Cells();
    // Columns: the cells on the first cell's row.
    int columns = 0;
    // The number of cells alone cannot tell 2 x 3 from 3 x 2, so the width is checked as well.
    for (Platform::SpriteRenderer* cell : cells)
        if (std::abs(cell->GetNode()->LocalPosition().y - cells.front()->GetNode()->LocalPosition().y) < 0.01f) ++columns;
    if (columns != shown.view.Width) return false;
    for (size_t k = 0; k < cells.size(); ++k) {
        const int v = shown.view.Cells[k];
        const bool visible = cells[k]->GetNode()->ActiveSelf();
        if (visible != (v > 0)) return false;
        if (visible && !SameColor(cells[k]->GetColor(), shown.colors[static_cast<size_t>(v - 1)])) return false;
    }
    return true;
}

namespace {

// Returns the first button whose match equals isRight; a button of another size counts as a wrong
// one. Null when the stack cannot be read or no button qualifies.
Platform::Node* Choice(Platform::Node* task, bool isRight) {
    const std::optional<ShownView> shown = StackView(task);
    if (!shown) return nullptr;
    for (Platform::Node* choice : Choices(task))
        if (ShowsView(choice, *shown) == isRight) return choice;
    return nullptr;
}

}  // namespace

WorkPlayerSupport::AnswerFinder PickView() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return Choice(task, true); };
    finder.wrong = [](Platform::Node* task) { return Choice(task, false); };
    return finder;
}

// The paint colour is read from the Fill of the first square. The result is empty when the stack,
// the grid or that Fill is not there.
std::vector<bool> PaintedView(Platform::Node* task) {
    const std::optional<ShownView> shown = StackView(task);
    const std::vector<WisdomDrawSquareFinders::PaintSquare> squares = WisdomDrawSquareFinders::PaintSquares(task);
    if (!shown || squares.empty()) return {};
    Platform::Node* fill = squares.front().node->Find("Fill");
    const Platform::SpriteRenderer* paint = fill ? fill->GetComponent<Platform::SpriteRenderer>() : nullptr;
    if (!paint) return {};
    std::vector<bool> shape;
    // Cubes of another colour are left unpainted just like empty places, so v > 0 alone is not
    // enough. It also guards the index v - 1.
    for (const int v : shown->view.Cells) shape.push_back(v > 0 && SameColor(shown->colors[static_cast<size_t>(v - 1)], paint->color()));
    return shape;
}

// Hands over the function rather than a result, since the view can be read only once a task stands
// on screen.
WorkPlayerSupport::AnswerFinder PaintView() { return WisdomDrawSquareFinders::PaintShape(&PaintedView); }

}  // namespace MyProject::DirectionCubeWorks

namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"DirectionCube1Controller", {&DirectionCubeWorks::PickView}},
    // A square painted outside the view is no miss.
    {"DirectionCubeDraw1Controller", {&DirectionCubeWorks::PaintView, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject
