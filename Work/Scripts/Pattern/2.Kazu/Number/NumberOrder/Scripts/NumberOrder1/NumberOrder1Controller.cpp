/*
 * Sets up a row of five evenly stepped numbers with one blank and finishes the task once the blank
 * is keyed in correctly. SetupAsync draws the numbers and the blank, builds the panels, arrows and
 * step labels, and gives the answer to the result boxes and the keypad. Each number the keypad
 * reports goes to AnswerAsync, which has it judged and, when it is right, plays the closing
 * animation before telling the scene. The two methods share their state through members, so the
 * keypad is wired up only after these are filled.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberOrder/Scripts/NumberOrder1/NumberOrder1Controller.h"
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberKeypadJudge.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberOrder/Master/Generated/WorkNumberOrderTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberOrder/NumberOrderRows.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"

namespace MyProject::NumberOrder::NumberOrder1 {

PLATFORM_REGISTER_COMPONENT(NumberOrder1Controller, NumberOrder1Controller);

const std::vector<int>& NumberOrder1Controller::HIDE_INDEXES() {
    // Built once on first use and kept until the program ends, so the returned reference stays
    // valid. Starting at 2 leaves the first two numbers in view, and the step can be read from
    // them.
    static const std::vector<int> indexes{2, 3, 4};
    return indexes;
}

Platform::Task<> NumberOrder1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A coroutine keeps a reference parameter only as a reference; this copy lives in its own
    // frame and does not depend on the caller's record.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    const std::string& path = setup.Row().TablePath("tasks");
    const auto& table = setup.Tables().Get<WorkNumberOrder1Master>("tasks");
    // The colours are read at indexes 0 to 4 below, one for each panel, so their count takes part
    // in the table check.
    const int colourCount = static_cast<int>(m_colorTypes.size());
    setup.Tables().CheckOnce([&] { NumberOrderRows::Check(path, table.All(), colourCount); });
    const auto* row = &TaskTable::TaskRow(table.All(), setup);
    // A row's few first numbers and blanks come up again; the mission asks each row and blank once.
    std::tie(m_numbers, m_hiddenIndex) = AskedInScene::DrawNew(
        [&] {
            return std::pair{NumberOrderRows::Steps(Sorvel::EnumerableExtensionMethods::ElementAtRandom(row->StartNumbers()), row->AddNumber(), 5),
                             UsedValuesStatic::Get(HIDE_INDEXES())};
        },
        [](const std::pair<std::vector<int>, int>& drawn) {
            // With equal steps, the first and last number fix the whole row: 3, 5, 7, 9, 11 with
            // the blank at index 3 gives "order:3,11?3". The same row with another blank is a
            // different question.
            return "order:" + std::to_string(drawn.first.front()) + "," + std::to_string(drawn.first.back()) + "?" + std::to_string(drawn.second);
        });
    const int answer = m_numbers[static_cast<size_t>(m_hiddenIndex)];

    const std::vector<SetColorComponent*> panels = CloneExtensionMethods::Clone(m_numberPanelSource.Get(), 5, m_layoutSpacing);
    // Five panels have four gaps, so there are four arrows and four step labels.
    const std::vector<SetColorComponent*> arrows = CloneExtensionMethods::Clone(m_arrowSpriteRendererSource.Get(), 4, m_layoutSpacing);
    m_addNumberTexts = CloneExtensionMethods::Clone(m_addNumberTextSource.Get(), 4, m_layoutSpacing);
    for (size_t i = 0; i < panels.size(); ++i) {
        // The number is written into every panel, the blank one included; there the "Number" node
        // is switched off afterwards. The lookup goes by node name, so the panel source must keep
        // a child of that name.
        panels[i]->GetNode()->Find("Number")->GetComponent<Platform::TextMesh>()->SetText(std::to_string(m_numbers[i]));
        SetColorComponentExtensionMethods::SetColor2(panels[i], m_colorTypes[i]);
        if (i < arrows.size()) SetColorComponentExtensionMethods::SetColor2(arrows[i], m_colorTypes[i]);
    }
    m_hiddenPanel = panels[static_cast<size_t>(m_hiddenIndex)];
    m_hiddenPanel->GetNode()->Find("Number")->SetActive(false);
    // Only the size of the step is shown: -2 reads as 2, and the direction has to be seen from the
    // numbers.
    for (Platform::TextMesh* label : m_addNumberTexts) label->SetText(std::to_string(std::abs(row->AddNumber())));

    // The "？" stands in the blank panel and the answer boxes just under it: the boxes are a world canvas
    // of their own, drawn over the world, so on the panel they would hide the "？". Their scaled holder moves.
    const std::pair<Platform::Node*, const char*> moves[] = {{m_questionText.Get(), "Anchor"},
                                                             {m_resultNumber->GetNode()->Parent()->Parent(), "AnswerAnchor"}};
    // The position is reset after the change of parent, since it is local: zero then puts the node
    // right on the anchor of the blank panel.
    for (const auto& [node, anchor] : moves) {
        node->SetParent(m_hiddenPanel->GetNode()->Find(anchor), false);
        node->SetLocalPosition({0, 0, 0});
    }
    m_resultNumber->Setup(answer);
    m_numberKeypad->Setup(answer, [this](int number) { AnswerAsync(number).Forget(); });

    setup.SetRowTitle({});
    // The step labels get no entrance here; AnswerAsync brings them in after a right number.
    TweenSequenceInExtensionMethods::TweenSequenceIn(panels);
    TweenSequenceInExtensionMethods::TweenSequenceIn(arrows, false);
    co_return;
}

Platform::Task<> NumberOrder1Controller::AnswerAsync(int number) {
    // Lives until the coroutine ends, so it covers the judging and the whole closing animation.
    auto block = TapBlocker::Block("NumberOrder1.Answer");
    // Asked after the waits that follow the checkmark whether the controller still exists, because
    // the labels and the scene are reached through its members.
    const Platform::Ref<NumberOrder1Controller> self(this);
    const int answer = m_numbers[static_cast<size_t>(m_hiddenIndex)];
    const std::vector<const Platform::Component*> feedback{m_numberKeypad.Get(), m_resultNumber.Get()};
    Platform::Task<bool> judged = NumberKeypadJudge::JudgeAsync(*m_scene, *m_numberKeypad, number, answer, feedback);
    // A false result ends here, with no checkmark and no answer to the scene.
    if (!co_await judged) co_return;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(m_hiddenPanel);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!self.Get()) co_return;
    // The four labels start 0.125 seconds apart, half a second in all. The loop walks a member
    // list, so the check after each pause has to come before the next label is read.
    for (Platform::TextMesh* label : m_addNumberTexts) {
        TweenFadeInOneShotExtensionMethods::PlayFadeIn(label);
        TweenJumpOneShotExtensionMethods::PlayJumpOneShot(label);
        SeTypeExtensionMethods::Play(SeType::POCO);
        co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 0.125);
        if (!self.Get()) co_return;
    }
    // Gives the last label time to be seen before the scene takes over.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!self.Get()) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::NumberOrder::NumberOrder1
