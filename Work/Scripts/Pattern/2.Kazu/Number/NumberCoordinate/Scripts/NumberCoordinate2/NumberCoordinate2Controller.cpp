/*
 * Runs a task in which the title names a position and the answer is the treasure lying in that
 * cell. SetupAsync draws the target and the choices, builds the table and puts one tappable
 * treasure on each chosen cell. A tap passes its index to AnswerAsync, which turns it back into a
 * cell and leaves the verdict to JudgeTappedCell. The shared Context ties these steps together and
 * lives on in the click callbacks.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/NumberCoordinate2/NumberCoordinate2Controller.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/TextHelpers/MyProject_Text_TextExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Master/Generated/Scripts/Runtime/WorkNumberCoordinate1Master.h"

namespace MyProject::NumberCoordinate::NumberCoordinate2 {

PLATFORM_REGISTER_COMPONENT(NumberCoordinate2Controller, NumberCoordinate2Controller);

// The two lists run in parallel: treasure i lies on the cell of choice i, and a single tap index
// reads both.
struct NumberCoordinate2Controller::Context : NumberCoordinateTable::Screen {
    std::vector<TableIndex> choices;
    std::vector<ButtonEvent*> treasures;
};

Platform::Task<> NumberCoordinate2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberCoordinate1Master& row = NumberCoordinateTable::TaskRow(setupData, true);
    auto context = std::make_shared<Context>();
    const TableSize size = row.TableSize();
    NumberCoordinateTable::Begin(*context, this, setupData, size);
    const TableIndex target = context->target;
    context->choices = NumberCoordinateTable::RowAndColumnChoices(size, target, row.ChoiceCount());

    // The cell positions for the treasures and the labels for the reading come from this table, so
    // both steps must follow it.
    context->table = NumberCoordinateTable::Build(size, row.GetCoordinateType(),
                                                  {m_offsetTransform.Get(), m_borderSpriteRendererSource.Get(), m_characterTextSource.Get(), m_layoutSpacing,
                                                   m_offsets, m_scales});
    std::vector<glm::vec2> places;
    // Keeping the order of the choices here is what lets an index stand for both a treasure and
    // its cell.
    for (const TableIndex& choice : context->choices) places.push_back(context->table.CellPosition(choice));
    context->treasures = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_treasureButtonSource.Get(), places);
    context->reading = NumberCoordinateTable::ReadingOf(setupData, context->table, target);

    // Every treasure shows the same picture: only its place tells them apart.
    const std::shared_ptr<Platform::Sprite>& picture = m_spriteSetting.GetSprite();
    // The picture is fetched once before the loop, because a call for each treasure would move the
    // picker on and give them different pictures. A treasure without a sprite renderer is left as
    // it is.
    for (ButtonEvent* treasure : context->treasures)
        if (auto* renderer = treasure->GetNode()->GetComponentInChildren<Platform::SpriteRenderer>()) renderer->SetSprite(picture);
    for (size_t i = 0; i < context->treasures.size(); ++i) {
        const int index = static_cast<int>(i);
        // A click callback has nothing to await the answer, so the task is started and let go. The
        // index is captured by value and stays fixed for each treasure.
        context->treasures[i]->SetOnClick([this, context, index] { AnswerAsync(context, index).Forget(); });
    }
    m_highlightSpriteRenderers->Setup(size, m_layoutSpacing, context->table.CellPosition(target));

    // Here the position is the question, so the title receives the position, row and column
    // values; they exist only once ReadingOf has run.
    setupData.SetRowTitle("ask", context->reading.values);
    co_return;
}

Platform::Task<> NumberCoordinate2Controller::AnswerAsync(std::shared_ptr<Context> context, int index) {
    // Stays in force until the coroutine ends: at once after a wrong tap, or after the closing
    // sequence for a right one.
    auto block = TapBlocker::Block("NumberCoordinate2.Answer");
    const TableIndex tapped = context->choices.at(static_cast<size_t>(index));
    ButtonEvent* treasure = context->treasures.at(static_cast<size_t>(index));
    // JudgeTappedCell has already given the sound, the feedback and any miss, so a wrong tap needs
    // nothing more here.
    if (!NumberCoordinateTable::JudgeTappedCell(*context, tapped, treasure)) co_return;
    m_highlightSpriteRenderers->PlayCorrect();
    MyProject_Text_TextExtensionMethods::MarkAsRed(std::vector<Platform::TextBase*>{context->ColumnText(), context->RowText()});
    // Past the check above, the tapped treasure is the one on the target cell, so it is the one to
    // get the closing feedback.
    co_await NumberCoordinateTable::FinishRightAsync(this, *context, treasure);
}

}  // namespace MyProject::NumberCoordinate::NumberCoordinate2
