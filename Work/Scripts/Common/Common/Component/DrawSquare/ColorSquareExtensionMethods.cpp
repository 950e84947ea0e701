#include "Work/Scripts/Common/Common/Component/DrawSquare/ColorSquareExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareStateComponent.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareUtils.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/HintSquare.h"
#include "Platform/Core/Ref.h"

namespace MyProject::ColorSquareExtensionMethods {

namespace {
// What the squares' handlers share; the stroke state and the hint are read through weak handles,
// since either may go before the squares.
struct Wiring {
    Platform::Ref<DrawSquareStateComponent> state;
    Platform::Ref<WisdomDrawSquare1::HintSquare> hint;
    Grid grid;
};
}  // namespace

void Setup(const std::vector<WisdomDrawSquare1::ISetupColorSquare*>& squares, Grid grid) {
    if (!grid.list || !grid.selectedList || !grid.drawSquareStateComponent) throw Platform::ArgumentNullException("grid");
    if (grid.list->size() != squares.size() || grid.selectedList->size() != squares.size())
        throw Platform::ArgumentException("one answer and one selection per square");
    auto shared = std::make_shared<Wiring>();
    shared->state = Platform::Ref<DrawSquareStateComponent>(grid.drawSquareStateComponent);
    shared->hint = Platform::Ref<WisdomDrawSquare1::HintSquare>(grid.hintSquare);
    shared->grid = std::move(grid);
    for (size_t i = 0; i < squares.size(); ++i) {
        squares[i]->Setup(shared->grid.color, (*shared->grid.selectedList)[i], [shared, squares, i] {
            Grid& g = shared->grid;
            DrawSquareStateComponent* state = shared->state.Get();
            if (!state) return;
            if (g.onEnter) g.onEnter();
            if (g.workMixScene) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*g.workMixScene, true);
            // The first square of a stroke decides: painting if it was empty, erasing if it was painted.
            state->Draw(!(*g.selectedList)[i]);
            const bool isOn = state->IsDraw();
            (*g.selectedList)[i] = isOn;
            squares[i]->SetIsOn(isOn);
            if (g.onEnterIndex) g.onEnterIndex(static_cast<int>(i));
            auto* hint = shared->hint.Get();
            if (*g.selectedList == *g.list) {
                // A countdown started by an earlier square must not show a hint over the solved grid.
                if (hint) hint->Stop();
                if (g.onAnswerAsync) g.onAnswerAsync().Forget();
            } else if (hint) {
                DrawSquareUtils::PlayHintAsync(hint, *g.list, *g.selectedList, squares, g.color).Forget();
            }
        });
    }
}

}  // namespace MyProject::ColorSquareExtensionMethods
