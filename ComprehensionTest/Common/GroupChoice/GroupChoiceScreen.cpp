/*
 * Runs a question whose choices are groups on buttons, from set-up to the reported answer.
 * SetupAsync gets the drawn question from the template's drawer, checks it, clones one button per
 * choice, fills the buttons with pictures or lets the drawer dress them, and binds the taps last.
 * What an answer needs is copied into a shared Question, which the tap handlers pass to
 * AnswerAsync. That method gives the feedback, waits for the voice and then reports. The
 * controller may be destroyed during a wait, so the code tests a Ref before it goes on.
 */
#include "ComprehensionTest/Common/GroupChoice/GroupChoiceScreen.h"
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "ComprehensionTest/Common/Controller/AnswerFeedback.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Controller/TappedVoices.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetLocalScaleComponent/SetLocalScaleComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(GroupChoiceController, GroupChoiceController);

namespace GroupChoice {

// Adds to the common question what AnswerAsync needs once the drawer's data is gone: the right
// index, the voices by choice and whether only a right tap is read.
struct Question : ChoiceAnswerSteps::Question {
    int correctIndex = 0;
    std::vector<std::vector<std::string>> voices;
    bool readsRightOnly = false;
};

// Two choices give "two" and any other count gives "many". A kind without title variants gets an
// empty case, whatever the count.
std::string_view TitleCase(const ComprehensionTestWorkPatternSetupData& setupData, size_t choiceCount) {
    if (setupData.Row().Kind().titleVariants.empty()) return {};
    return choiceCount == 2 ? "two" : "many";
}

}  // namespace GroupChoice

namespace {

using GroupChoice::Question;
using QuestionPtr = std::shared_ptr<Question>;
using SpritePtr = std::shared_ptr<Platform::Sprite>;
constexpr const char* kCore = "GroupChoice";

// The voices set the number of choices, and the other lists have to match it because later code
// indexes them without a test. With 3 voices, picture groups need 3 groups and 3 layouts, and
// labels must number 3 when the row shows them. A drawer that dresses its buttons is excused from
// groups and layouts only.
void Check(const GroupChoice::Drawn& drawn, bool labelled) {
    const size_t count = drawn.voices.size();
    const bool dressed = static_cast<bool>(drawn.dressButton);
    if (!drawn.question || !drawn.showTitle) throw Platform::InvalidOperationException("GroupChoiceController: the drawer kept no question or title");
    if (count == 0 || (!dressed && (drawn.groups.size() != count || drawn.layouts.size() != count)) || (labelled && drawn.labels.size() != count))
        throw Platform::InvalidOperationException("GroupChoiceController: a group needs its pictures, a layout, a voice and, when labelled, a label");
    if (drawn.correctIndex < 0 || static_cast<size_t>(drawn.correctIndex) >= count)
        throw Platform::InvalidOperationException("GroupChoiceController: the right group is not among the groups");
    if (dressed) return;
    for (size_t i = 0; i < count; ++i)
        if (!drawn.layouts[i] || drawn.groups[i].empty()) throw Platform::InvalidOperationException("GroupChoiceController: a group without pictures or layout");
}

// The picture groups on picture buttons, scaled by the largest layout of all groups.
Platform::Task<> ShowPicturesAsync(const GroupChoice::Drawn& drawn, const std::vector<MultipleSpriteChoiceButton*>& buttons, const std::vector<float>& scales,
                                   const Platform::Component* owner) {
    // The buttons are passed by reference and belong to the owner, so they must not be touched
    // after the load unless this Ref is still alive.
    Platform::Ref<Platform::Component> alive(const_cast<Platform::Component*>(owner));
    int largest = 0;
    // One scale serves all groups, so pictures keep the same size from button to button: layouts
    // of sizes 2 and 4 both take the scale for 4. It is looked up before the load begins.
    for (const CommonLayoutMaster* layout : drawn.layouts) largest = std::max(largest, layout->MaxSize());
    const float scale = ChoiceQuestionFlow::ScaleAt(scales, largest, "GroupChoiceController");
    std::vector<std::vector<SpritePtr>> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(drawn.groups, owner);
    if (!alive) throw Platform::OperationCanceledException();
    for (size_t i = 0; i < buttons.size(); ++i) {
        // A lone picture goes to the overload that takes one sprite for the whole layout; several
        // go in as a list.
        if (sprites[i].size() == 1) buttons[i]->Setup(sprites[i].front(), *drawn.layouts[i]);
        else buttons[i]->Setup(sprites[i], *drawn.layouts[i]);
        SetLocalScaleComponentExtensionMethods::SetLocalScale2(buttons[i], scale);
    }
}

// Without a voice player the task is already complete, so the answer goes on at once. The lambda
// holds copies of its arguments because it can run after this function has returned.
Platform::Task<> SayAsync(IWorkVoicePlayer* player, const Platform::Component* button, bool isCorrect, bool rightOnly, std::vector<std::string> voices) {
    if (!player) return Platform::Tasks::CompletedTask();
    std::function<Platform::Task<>()> say = [=] { return TappedVoices::ReadAsync(player, button, isCorrect, rightOnly, voices); };
    return AnswerFeedback::StepAsync(kCore, "group's voice", std::move(say));
}

}  // namespace

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> GroupChoiceController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<GroupChoiceController> self(this);
    // The drawer is stored as a plain component, so its drawing interface is found by a cast at
    // run time. The two messages tell a missing drawer from one of the wrong kind.
    const auto* drawer = dynamic_cast<const GroupChoice::IDrawer*>(m_drawer.Get());
    if (!drawer) throw Platform::NullReferenceException(m_drawer ? "the groups drawer draws no groups" : "no groups drawer");
    const WorkRow& row = setupData.Row();
    const bool labelled = row.Bool("pair_labels");
    GroupChoice::Drawn drawn = drawer->DrawGroups(setupData);
    Check(drawn, labelled);
    auto question = std::make_shared<Question>();
    // Only the common base part is copied from the drawer's question; the fields that Question
    // adds are filled in right after.
    static_cast<ChoiceAnswerSteps::Question&>(*question) = *drawn.question;
    question->correctIndex = drawn.correctIndex;
    question->voices = drawn.voices;
    question->readsRightOnly = row.Is("read_tapped", "right_only");
    Platform::Component* source = ChoiceAnswerSteps::Required(m_choiceButtonSource, "group button template");
    // The buttons are cloned over the voices, the list that Check measured the others against, so
    // index i means the same choice in every list.
    m_choices = CloneExtensionMethods::Clone(source, drawn.voices, m_layoutSpacing);
    question->buttons = ChoiceAnswerSteps::Targets(m_choices);
    m_labelled = labelled;
    m_correctIndex = drawn.correctIndex;
    // Kept as a member as well as returned, because Asked reads the family's record back from it.
    m_forced = question->forced();
    // Emptied on both paths, so that buttons of an earlier set-up do not linger when the drawer
    // dresses its own.
    m_buttons.clear();
    if (drawn.dressButton) {
        for (size_t i = 0; i < m_choices.size(); ++i) drawn.dressButton(*m_choices[i], i);
    } else {
        for (Platform::Component* choice : m_choices) {
            auto* button = dynamic_cast<MultipleSpriteChoiceButton*>(choice);
            if (!button) throw Platform::InvalidOperationException("GroupChoiceController: groups of pictures need a picture button template");
            m_buttons.push_back(button);
        }
        co_await ShowPicturesAsync(drawn, m_buttons, m_scales, this);
        // The load may outlast the controller; the members used below exist only while it does.
        if (!self) throw Platform::OperationCanceledException();
    }
    if (labelled)
        for (size_t i = 0; i < m_choices.size(); ++i) SetTextComponentExtensionMethods::SetText2(m_choices[i], drawn.labels[i]);
    // A strong face turns its label white or dark; a light one keeps the pictures plain.
    if (row.Is("faces", "strong"))
        NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    else
        SetColorComponentExtensionMethods::SetMostLightColorAtRandom(question->buttons);
    drawn.showTitle(*question->scene);
    // Bound after the load, the colours and the title, so a tap cannot answer a half-built
    // question. The lambda captures nothing and is handed the controller and the question.
    ChoiceAnswerSteps::BindAnswers(this, question, [](GroupChoiceController* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    co_return m_forced;
}

Platform::Task<> GroupChoiceController::AnswerAsync(QuestionPtr question, int index) {
    // The block is a local of the coroutine, so it lasts through the voice and the report and ends
    // on every way out.
    auto block = TapBlocker::Block("GroupChoiceController.Answer");
    Platform::Ref<GroupChoiceController> self(this);
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    ChoiceAnswerSteps::AnswerSe(kCore, *question, isCorrect);
    ChoiceAnswerSteps::Icon(kCore, button, isCorrect);
    AnswerFeedback::Step(kCore, "group's tween", [&] { TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect); });
    // The sound, icon and tween have been started by now; the voice is awaited so that the report
    // comes after it.
    co_await SayAsync(question->workVoicePlayer, button, isCorrect, question->readsRightOnly, question->voices.at(static_cast<size_t>(index)));
    // Ends quietly instead of throwing as the set-up does: with the controller gone there is
    // nothing left to report from.
    if (!self) co_return;
    co_await ChoiceAnswerSteps::ReportAsync(this, std::move(question), isCorrect, index);
}

}  // namespace MyProject
