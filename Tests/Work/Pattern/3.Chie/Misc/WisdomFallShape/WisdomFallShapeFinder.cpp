/*
 * Finds the right and the wrong basket from what the screen shows, without asking the work which
 * one it holds as correct. The sample's ball colours become numbers, the work's own fall rule is
 * run on that grid, and each basket's grid, numbered by the same colours, is compared with the
 * result. The finder registered at the end hands both lookups to the player under the controller's
 * name.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomFallShape/WisdomFallShapeFinder.h"

#include <algorithm>
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/WisdomFallShapeUtils.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomFallShape/Scripts/WisdomFallShape1/ShapeButton.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/ShapePanel.h"

namespace MyProject::WisdomFallShapeFinder {

namespace {

using WisdomFallShape1::ShapePanel;

// The sample's colours in the order it first shows them, the vanishing one first.
std::vector<Platform::Color> SampleColours(const ShapePanel& sample) {
    // The vanishing colour must come first because the fall rule removes value 1. Balls reading
    // green, blue, red with blue vanishing give blue, green, red, so the grid reads 2, 1, 3.
    std::vector<Platform::Color> out;
    for (const WisdomFallShape1::ShapeSprite* ball : sample.ShapeSprites())
        if (ball->GetNode()->ActiveSelf() && ball->IsBlue()) {
            // Alpha is set to 1 here and in each comparison, so a ball still fading in matches its
            // colour.
            out.push_back(ball->SpriteRenderer()->GetColor().WithAlpha(1.0f));
            break;
        }
    // Holds the first place when no vanishing ball is shown, so the other colours still start at
    // 2.
    if (out.empty()) out.push_back(Platform::Color{});
    for (const WisdomFallShape1::ShapeSprite* ball : sample.ShapeSprites()) {
        const Platform::Color colour = ball->SpriteRenderer()->GetColor().WithAlpha(1.0f);
        if (ball->GetNode()->ActiveSelf() && std::find(out.begin(), out.end(), colour) == out.end()) out.push_back(colour);
    }
    return out;
}

ShapePanel* SamplePanel(Platform::Node* task) {
    Platform::Node* node = task ? task->Find("Sample/Panel") : nullptr;
    return node ? node->GetComponent<ShapePanel>() : nullptr;
}

std::vector<WisdomFallShape1::ShapeButton*> Baskets(Platform::Node* task) {
    std::vector<WisdomFallShape1::ShapeButton*> out;
    Platform::Node* row = task ? task->Find("Choices") : nullptr;
    // Hidden children and those without a button are passed over; without a Choices node the list
    // stays empty.
    for (int i = 0; row && i < row->ChildCount(); ++i)
        if (row->GetChild(i)->ActiveSelf())
            if (auto* button = row->GetChild(i)->GetComponent<WisdomFallShape1::ShapeButton>()) out.push_back(button);
    return out;
}

}  // namespace

// Gives an empty grid when either panel is missing. The numbers follow the sample's colours and
// may differ from the digits in the pattern table.
std::vector<int> ShownGrid(Platform::Node* task, Platform::Node* panelNode) {
    const ShapePanel* sample = SamplePanel(task);
    const ShapePanel* panel = panelNode ? panelNode->GetComponent<ShapePanel>() : nullptr;
    if (!sample || !panel) return {};
    const std::vector<Platform::Color> colours = SampleColours(*sample);
    std::vector<int> out;
    for (const WisdomFallShape1::ShapeSprite* ball : panel->ShapeSprites()) {
        if (!ball->GetNode()->ActiveSelf()) {
            // Hidden balls keep their place as 0, so an index in the result is also the cell's
            // index.
            out.push_back(0);
            continue;
        }
        const auto at = std::find(colours.begin(), colours.end(), ball->SpriteRenderer()->GetColor().WithAlpha(1.0f));
        // A colour the sample does not show becomes -1, which can never equal a fallen value.
        out.push_back(at == colours.end() ? -1 : static_cast<int>(at - colours.begin()) + 1);
    }
    return out;
}

Platform::Node* Basket(Platform::Node* task, bool isRight) {
    const ShapePanel* sample = SamplePanel(task);
    if (!sample || !sample->ShapeData()) return nullptr;
    const std::vector<int> shown = ShownGrid(task, sample->GetNode());
    std::vector<WisdomFallShape1::FaceShapeCell> cells;
    // The face index is left at 0: only the values are compared, so faces play no part.
    for (int value : shown) cells.emplace_back(value, 0);
    const WisdomFallShape1::FaceShapeData grid(sample->ShapeData()->Width(), sample->ShapeData()->Height(), std::move(cells));
    std::vector<int> fallen;
    for (const WisdomFallShape1::FaceShapeCell& cell : WisdomFallShape1::WisdomFallShapeUtils::CreateCorrectPattern(grid).List()) fallen.push_back(cell.Value);
    // One comparison serves both lookups. A sample of one column reading 2, 1, 3 falls to 0, 2, 3:
    // the basket showing that is right, and the first that shows anything else is the wrong one.
    for (WisdomFallShape1::ShapeButton* basket : Baskets(task))
        if ((ShownGrid(task, basket->Panel()->GetNode()) == fallen) == isRight) return basket->GetNode();
    return nullptr;
}

namespace {

WorkPlayerSupport::AnswerFinder Finder() {
    WorkPlayerSupport::AnswerFinder finder;
    // Each call reads the screen afresh, so the lookups hold no state between tasks.
    finder.right = [](Platform::Node* task) { return Basket(task, true); };
    finder.wrong = [](Platform::Node* task) { return Basket(task, false); };
    return finder;
}

const AnswerRegistration registrations[]{{"WisdomFallShape1Controller", {&Finder}}};

}  // namespace

}  // namespace MyProject::WisdomFallShapeFinder
