/*
 * Lets the child walk a lit column and a lit row to the treasure with two pairs of step buttons. A
 * button changes only its axis's selection; the selection's change handler then redraws through
 * Refresh and starts AnswerAsync, which tests whether both axes are on the target. The arrays and
 * lists of pairs share one convention: element 0 is the columns, element 1 the rows. The
 * controller keeps the context alive, while the handlers hold it weakly.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Scripts/NumberCoordinate5/NumberCoordinate5Controller.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TextHelpers/MyProject_Text_TextExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/SelectableExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Master/Generated/Scripts/Runtime/WorkNumberCoordinate1Master.h"

namespace MyProject::NumberCoordinate::NumberCoordinate5 {

PLATFORM_REGISTER_COMPONENT(NumberCoordinate5Controller, NumberCoordinate5Controller);

// The per-axis arrays hold the selected index, the number of columns or rows, and the treasure's
// index.
struct NumberCoordinate5Controller::Context : NumberCoordinateTable::Screen {
    std::array<Sorvel::Selectable<int>, kAxes> selections{};
    std::array<int, kAxes> counts{};
    std::array<int, kAxes> targetIndexes{};

    const std::vector<std::string>& Labels(int axis) const { return axis == 0 ? table.horizontal : table.vertical; }
    const std::vector<Platform::TextMesh*>& Texts(int axis) const { return axis == 0 ? table.columnTexts : table.rowTexts; }
    // The lookup uses at(), so a selection beyond the last label throws instead of reading past
    // the list.
    Platform::TextMesh* SelectedText(int axis) const { return Texts(axis).at(static_cast<size_t>(selections[static_cast<size_t>(axis)].Value())); }
    // One matching axis is not enough: with the target at column 2, row 1, a selection of column
    // 2, row 0 is still unsolved.
    bool IsSolved() const { return selections[0].Value() == targetIndexes[0] && selections[1].Value() == targetIndexes[1]; }
};

Platform::Task<> NumberCoordinate5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberCoordinate1Master& row = NumberCoordinateTable::TaskRow(setupData, false);
    // The lists are filled from outside through the serialized fields and later indexed with
    // unchecked brackets, so a wrong length has to stop setup here. A list that is too long is
    // refused as well as one that is too short.
    const auto pairOf = [](size_t count) { return count == static_cast<size_t>(kAxes); };
    if (!pairOf(m_upButtons.size()) || !pairOf(m_downButtons.size()) || !pairOf(m_targetTexts.size()) || !pairOf(m_highlightSpriteRenderers.size()) ||
        !pairOf(m_agingButtons.size()))
        throw Platform::InvalidOperationException("the selectors need two of each button, text, band and marker");
    auto context = std::make_shared<Context>();
    // This member is the lasting owner. The handlers below hold only weak pointers, so without it
    // the context would be gone after setup and the buttons would do nothing.
    m_context = context;
    const TableSize size = row.TableSize();
    // Both selectors start on the top-left cell, so it is never the treasure's.
    NumberCoordinateTable::Begin(*context, this, setupData, size, 1);
    // The order follows the axis numbers: a table of 4 columns and 3 rows gives {4, 3}.
    context->counts = {size.Column(), size.Row()};
    context->targetIndexes = {context->target.X(), context->target.Y()};

    context->table = NumberCoordinateTable::Build(size, row.GetCoordinateType(),
                                                  {m_offsetTransform.Get(), m_borderSpriteRendererSource.Get(), m_characterTextSource.Get(), m_layoutSpacing,
                                                   m_offsets, m_scales});
    context->reading = NumberCoordinateTable::ReadingOf(setupData, context->table, context->target);

    for (int axis = 0; axis < kAxes; ++axis) {
        Sorvel::Selectable<int>& selection = context->selections[static_cast<size_t>(axis)];
        // The change handler is stored inside the context it refers to. A shared pointer here
        // would form a cycle, and the context would never be freed.
        std::weak_ptr<Context> weak = context;
        selection.OnChange() = [this, weak, axis] {
            const std::shared_ptr<Context> owner = weak.lock();
            if (!owner) return;
            // The redraw comes first, so the new label is already red and shown in the selector
            // when the answer speaks it or makes it jump. The locked pointer is then passed on and
            // keeps the context alive during the answer.
            Refresh(*owner);
            AnswerAsync(owner, axis).Forget();
        };
        const int count = context->counts[static_cast<size_t>(axis)];
        // A selection must stay a valid label index, 0 to 3 with 4 columns. The count limits the
        // forward step and 0 the backward one; Refresh would throw on anything outside.
        m_upButtons[static_cast<size_t>(axis)]->SetOnClick([weak, axis, count] {
            if (const auto owner = weak.lock()) Sorvel::SelectableExtensionMethods::NextClamp(owner->selections[static_cast<size_t>(axis)], count);
        });
        m_downButtons[static_cast<size_t>(axis)]->SetOnClick([weak, axis] {
            if (const auto owner = weak.lock()) Sorvel::SelectableExtensionMethods::PrevClamp(owner->selections[static_cast<size_t>(axis)], 0);
        });
    }

    const glm::vec2 cell = context->table.CellPosition(context->target);
    Platform::Node* treasure = m_treasureSpriteRenderer->transform();
    treasure->SetLocalPosition({cell.x, cell.y, treasure->LocalPosition().z});
    m_treasureSpriteRenderer->SetSprite(m_spriteSetting.GetSprite());

    const float s = m_layoutSpacing;
    // The row band is as wide as the table and one cell high; the column band is the reverse. With
    // a spacing of 1.5, 4 columns and 3 rows, they measure 6 by 1.5 and 1.5 by 4.5.
    m_highlightSpriteRenderers[1]->SetSize({s * static_cast<float>(size.Column()), s});
    m_highlightSpriteRenderers[0]->SetSize({s, s * static_cast<float>(size.Row())});
    m_highlightCenterSpriteRenderer->SetSize({s, s});

    // No selection has changed yet, so the first state is drawn by hand. Calling Refresh alone
    // also keeps the starting labels from being spoken.
    Refresh(*context);
    setupData.SetRowTitle(NumberCoordinateUtils::TitleCase(row.GetCoordinateType()), {});
    co_return;
}

void NumberCoordinate5Controller::Refresh(Context& context) {
    // All labels are blackened before the selected ones turn red, which clears the previous
    // selection without having to remember it.
    MyProject_Text_TextExtensionMethods::MarkAsBlack(std::vector<Platform::TextBase*>(context.table.columnTexts.begin(), context.table.columnTexts.end()));
    MyProject_Text_TextExtensionMethods::MarkAsBlack(std::vector<Platform::TextBase*>(context.table.rowTexts.begin(), context.table.rowTexts.end()));
    for (int axis = 0; axis < kAxes; ++axis) {
        const size_t a = static_cast<size_t>(axis);
        const int selected = context.selections[a].Value();
        Sorvel::TextExtensionMethods::SetText(m_targetTexts[a].Get(), context.Labels(axis).at(static_cast<size_t>(selected)));
        MyProject_Text_TextExtensionMethods::MarkAsRed(context.SelectedText(axis));
        // The marker steers the automatic-play test towards the treasure: forward only while short of it.
        m_agingButtons[a]->SetEnabled(selected < context.targetIndexes[a]);
    }
    const glm::vec2 column = context.table.layout.columnAxis.at(static_cast<size_t>(context.selections[0].Value()));
    const glm::vec2 row = context.table.layout.rowAxis.at(static_cast<size_t>(context.selections[1].Value()));
    // Moves a renderer in x and y only, so the layering given by z is kept.
    const auto place = [](Platform::SpriteRenderer* renderer, glm::vec2 at) {
        Platform::Node* node = renderer->transform();
        node->SetLocalPosition({at.x, at.y, node->LocalPosition().z});
    };
    // Each band slides along its own axis and stays at 0 on the other; the centre piece sits where
    // they cross.
    place(m_highlightSpriteRenderers[0].Get(), {column.x, 0.0f});
    place(m_highlightSpriteRenderers[1].Get(), {0.0f, row.y});
    place(m_highlightCenterSpriteRenderer.Get(), {column.x, row.y});
}

// The context is taken by value, so the coroutine itself keeps it, and the table inside it, alive
// across the final await.
Platform::Task<> NumberCoordinate5Controller::AnswerAsync(std::shared_ptr<Context> context, int axis) {
    auto block = TapBlocker::Block("NumberCoordinate5.Answer");
    const size_t a = static_cast<size_t>(axis);
    const std::string& label = context->Labels(axis).at(static_cast<size_t>(context->selections[a].Value()));
    const bool solved = context->IsSolved();
    // The title's speech is stopped first, so that it does not run over the label's voice.
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    VoiceUtils::Play(this, label, nullptr);
    // An unsolved step is not reported to the scene as a miss. The newly chosen label jumps, and
    // the child can go on stepping.
    if (!solved) {
        TweenJumpOneShotExtensionMethods::PlayJumpOneShot(context->SelectedText(axis));
        co_return;
    }
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_treasureSpriteRenderer.Get());
    co_await NumberCoordinateTable::FinishRightAsync(this, *context, m_treasureSpriteRenderer.Get());
}

}  // namespace MyProject::NumberCoordinate::NumberCoordinate5
