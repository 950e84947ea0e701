#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Platform/Core/Color.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/IColorSquare.h"

namespace MyProject {

class DrawSquareStateComponent;
class IWorkMixScene;
namespace WisdomDrawSquare1 {
class HintSquare;
}

// Wires a one-colour grid: square i starts as selectedList[i]; entering a square paints or erases it
// by the stroke's mode (onEnter before, onEnterIndex after); the grid equal to list starts onAnswerAsync, otherwise the hint's countdown
// starts again. The lists are shared with the controller, which reads selectedList as it changes.
namespace ColorSquareExtensionMethods {

struct Grid {
    DrawSquareStateComponent* drawSquareStateComponent = nullptr;
    WisdomDrawSquare1::HintSquare* hintSquare = nullptr;  // none: no hint
    IWorkMixScene* workMixScene = nullptr;                // none: no title voice to stop
    std::shared_ptr<const std::vector<bool>> list;
    std::shared_ptr<std::vector<bool>> selectedList;
    Platform::Color color;
    std::function<void()> onEnter;
    std::function<void(int)> onEnterIndex;  // with the square's index, once its new state shows
    std::function<Platform::Task<>()> onAnswerAsync;
};

void Setup(const std::vector<WisdomDrawSquare1::ISetupColorSquare*>& squares, Grid grid);

template <class T>
void Setup(const std::vector<T*>& squares, Grid grid) {
    std::vector<WisdomDrawSquare1::ISetupColorSquare*> contracts(squares.begin(), squares.end());
    Setup(contracts, std::move(grid));
}

}  // namespace ColorSquareExtensionMethods

}  // namespace MyProject
