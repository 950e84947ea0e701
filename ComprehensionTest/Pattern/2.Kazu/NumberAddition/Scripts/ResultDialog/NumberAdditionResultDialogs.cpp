/*
 * Replays a question's formula step by step: the things of each number are counted, its label hops
 * with its voice, and the right result pops in at the end. Opening a dialog starts RunAsync, which
 * opens the shell, lets Build clone the labels and things into a shared Built record, starts
 * ReplayAsync without waiting for it, and then waits for the shell to close. Two cores work with
 * grids of things, one for adding and one for taking away. Two further dialogs share a base and
 * draw numbers up to a hundred as tens and ones, with a carry or a borrow. The replay can outlast
 * its dialog, so it keeps its own hold on Built and checks after its waits that the dialog still
 * exists.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberAddition/Scripts/ResultDialog/NumberAdditionResultDialogs.h"
#include <algorithm>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/UI/NumberText/UITweenNumberText.h"
#include "Base/Scripts/UI/OneShotTween/UITweenJumpOneShot.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To0/TweenScaleOneShot1To0.h"
#include "Work/Scripts/Common/Common/Utils/RowAligner.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"

namespace MyProject::NumberAdditionTest {

PLATFORM_REGISTER_COMPONENT(AdditionResultDialogCore1, NumberAdditionAdditionResultDialogCore1);
PLATFORM_REGISTER_COMPONENT(ReplayResultDialog1, NumberAdditionReplayResultDialog1);
PLATFORM_REGISTER_COMPONENT(SubtractResultDialogCore1, NumberAdditionSubtractResultDialogCore1);
// This dialog and the next share the base TensAndOnesResultDialog, which has no registration of
// its own.
PLATFORM_REGISTER_COMPONENT(AdditionUpToHundredResultDialog1, NumberAdditionAdditionUpToHundredResultDialog1);
PLATFORM_REGISTER_COMPONENT(SubtractUpToHundredResultDialog1, NumberAdditionSubtractUpToHundredResultDialog1);

namespace {
// The formula's words are the works' ("formula.*" of the shared work texts).
const std::string& Voice(std::string_view key) { return WorkTexts::Shipped(key).voice; }

// The formula's labels: numbers, operators and the equals sign aligned on the templates' line, the result
// hidden until the replay pops it in.
void BuildFormula(const SetupData1& question, Platform::Text* numberSource, Platform::Text* symbolSource, float fontSize, float spacing,
                  std::vector<Platform::Text*>& numberTexts, std::vector<Platform::Text*>& symbolTexts) {
    // Numbers holds the operands and, as its last entry, the result; the label lists keep that
    // order, so the index of a number is also the index of its label.
    const std::vector<int>& numbers = question.m_formulaMaster->Numbers();
    const int count = static_cast<int>(numbers.size());
    numberSource->SetFontSize(fontSize);
    symbolSource->SetFontSize(fontSize);
    numberTexts = CloneExtensionMethods::Clone(numberSource, count, spacing);
    // One symbol fewer than numbers: 3+4=7 has three numbers and two symbols, "+" and "=".
    symbolTexts = CloneExtensionMethods::Clone(symbolSource, count - 1, spacing);
    std::vector<Platform::TextBase*> row;
    for (int i = 0; i < count; ++i) {
        numberTexts[static_cast<size_t>(i)]->SetText(std::to_string(numbers[static_cast<size_t>(i)]));
        row.push_back(numberTexts[static_cast<size_t>(i)]);
        if (i + 1 < count) {
            // The last symbol is the equals sign and those before it are the operator. With three
            // numbers, i = 0 gives 2 < 3 and the operator, i = 1 gives 3 < 3 and "=".
            symbolTexts[static_cast<size_t>(i)]->SetText(i + 2 < count ? question.m_formulaMaster->Symbol() : "=");
            row.push_back(symbolTexts[static_cast<size_t>(i)]);
        }
    }
    // Aligned after the texts are set, as the width of a label depends on its text.
    Text_TextAlignner::Align(row, spacing);
    // The copies stand on one line; the templates' heights keep the formula above the things.
    const float y = numberSource->GetNode()->LocalPosition().y;
    std::vector<Platform::Text*> labels(numberTexts);
    labels.insert(labels.end(), symbolTexts.begin(), symbolTexts.end());
    for (Platform::Text* text : labels) {
        glm::vec3 at = text->GetNode()->LocalPosition();
        at.y = y;
        text->GetNode()->SetLocalPosition(at);
    }
    // Hidden by its scale while its text is already in place, so the replay has just to scale it
    // up.
    Sorvel::ComponentExtensionMethods::SetLocalScale0(numberTexts.back());
}

// Reads the number back from a label. The text must start with digits, which BuildFormula ensures;
// std::stoi throws on anything else.
int NumberOf(const Platform::Text* label) { return std::stoi(std::string(label->text())); }

// The entries from "from" up to but not including "to", with both ends clamped. A range past the
// end is cut short or comes out empty: of three entries, 2 to 5 gives the last one.
std::vector<const Platform::Component*> Slice(const std::vector<const Platform::Component*>& all, size_t from, size_t to) {
    to = std::min(to, all.size());
    from = std::min(from, to);
    return {all.begin() + static_cast<std::ptrdiff_t>(from), all.begin() + static_cast<std::ptrdiff_t>(to)};
}

// The first list is taken by value, so the caller's own list stays as it was.
std::vector<const Platform::Component*> Join(std::vector<const Platform::Component*> a, const std::vector<const Platform::Component*>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

void SubtractResultDialogCore1::Open(ComprehensionTestResultPtr resultData) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    // Nobody awaits the run; the caller gets control back while the dialog is still open.
    RunAsync(CastExtensionMethods::To<ChoiceIndexResultData<SetupData1>>(resultData)).Forget();
}

// Fills groups in the order of the formula's numbers: all of the minuend's things, then one group
// per number taken, then what is left. The later groups point at things of the first and own none
// themselves. For 8-3=5 with a unit of 1 they hold things 0 to 7, 0 to 2 and 3 to 7.
void SubtractResultDialogCore1::Build(const SetupData1& question, Built& built) {
    if (!m_numberTextSource || !m_symbolTextSource || !m_thingParent || !m_thingSource)
        throw Platform::NullReferenceException("the dialog has no label, holder or thing template");
    BuildFormula(question, m_numberTextSource.Get(), m_symbolTextSource.Get(), m_fontSize, m_formulaTextLayoutSpacing, built.numberTexts, built.symbolTexts);
    const std::vector<int>& numbers = question.m_formulaMaster->Numbers();
    // One thing stands for this many; a unit of zero or less counts as 1, which keeps the
    // divisions below defined.
    const int unit = std::max(1, m_unit);
    // The scale goes on the holder, and the things cloned under it inherit it.
    m_thingParent->GetNode()->SetLocalScale({m_thingScale, m_thingScale, 1});
    std::vector<const Platform::Component*> first;
    for (auto* thing : CloneExtensionMethods::Clone(m_thingSource.Get(), numbers[0] / unit, m_thingParent.Get(), m_formulaObjectColumn,
                                                     glm::vec2(m_formulaObjectLayoutSpacing)))
        first.push_back(thing);
    SetSpriteComponentExtensionMethods::SetSprite2(first, m_thingSprite.Shared());
    // Assign replaces whatever an earlier Build left in the record, so opening again does not pile
    // up groups.
    built.groups.assign(1, first);
    size_t next = 0;
    for (size_t i = 1; i + 1 < numbers.size(); ++i) {
        // Clamped to the things not yet taken. Since next never passes the end, the unsigned
        // subtraction cannot wrap.
        const size_t take = std::min(first.size() - next, static_cast<size_t>(numbers[i] / unit));
        built.groups.emplace_back(first.begin() + static_cast<std::ptrdiff_t>(next), first.begin() + static_cast<std::ptrdiff_t>(next + take));
        next += take;
    }
    // The remainder is cut from the end because the taken things were cut from the front; for
    // 8-3=5 the two meet at thing 3.
    const size_t left = std::min(first.size(), static_cast<size_t>(numbers.back() / unit));
    built.groups.emplace_back(first.end() - static_cast<std::ptrdiff_t>(left), first.end());
}

Platform::Task<> SubtractResultDialogCore1::RunAsync(std::shared_ptr<const ChoiceIndexResultData<SetupData1>> result) {
    if (!m_resultDialogComponent) throw Platform::NullReferenceException("the dialog has no shell");
    ResultDialogComponentScope scope = m_resultDialogComponent->Open();
    // A catch block may not contain co_await, so the exception is kept here and thrown again once
    // the shell has been disposed.
    std::exception_ptr failure;
    try {
        Build(result->SetupData(), *m_built);
        // Not awaited, so that waiting for the close begins at once and does not depend on how far
        // the replay has come.
        ReplayAsync(m_built, result->SetupData().m_formulaMaster->ResultNumber()).Forget();
    } catch (...) {
        // The child still closes the dialog; the failure follows.
        failure = std::current_exception();
    }
    co_await scope.DisposeAsync();
    if (failure) std::rethrow_exception(failure);
}

// Counts the minuend, then each number taken, shrinks the taken things away and counts the rest
// before the result is said and shown. Built comes in as a shared pointer by value, so the lists
// survive even when the dialog is destroyed during a wait.
Platform::Task<> SubtractResultDialogCore1::ReplayAsync(std::shared_ptr<Built> built, int result) {
    // Turns false once the dialog is gone. After a wait it must be tested before any member is
    // touched, or the code would run on a destroyed object.
    Platform::Ref<SubtractResultDialogCore1> self(this);
    const UITweenNumberTextData counting(std::max(1, m_unit), true, m_isFast);
    // The last group is the remainder and no operand: 8-3=5 has three groups and two operands.
    const size_t operands = built->groups.size() - 1;
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 1.0);
    for (size_t i = 0; i < operands; ++i) {
        // The taken groups reuse the minuend's things, so all of them are made ready again before
        // the next group is counted.
        UITweenNumberTextExtensionMethods::ReadyUITweenNumberText(built->groups[0]);
        co_await UITweenNumberTextExtensionMethods::PlayUITweenNumberTextAsync(built->groups[i], counting);
        if (!self) co_return;
        co_await UITweenJumpOneShotExtensionMethods::PlayUITweenJumpOneShotAsync(built->numberTexts[i], NumberOf(built->numberTexts[i]));
        if (!self) co_return;
        // After the last operand comes the equals sign, which is played below the loop. In 8-3=5
        // the minus is heard for i = 0 and the loop ends at i = 1.
        if (i + 1 == operands) break;
        co_await UITweenJumpOneShotExtensionMethods::PlayUITweenJumpOneShotAsync(built->symbolTexts[i], Voice("formula.minus"));
        if (!self) co_return;
    }
    co_await UITweenJumpOneShotExtensionMethods::PlayUITweenJumpOneShotAsync(built->symbolTexts.back(), Voice("formula.equal"));
    if (!self) co_return;
    std::vector<const Platform::Component*> taken;
    // Starts at 1 because group 0 is the whole minuend, including the things that must stay.
    for (size_t i = 1; i < operands; ++i) taken.insert(taken.end(), built->groups[i].begin(), built->groups[i].end());
    // Taking away nothing, as in 5-0, leaves this list empty and the step is skipped.
    if (!taken.empty()) co_await TweenScaleOneShot1To0ExtensionMethods::PlayScaleOneShot1To0Async(taken);
    if (!self) co_return;
    UITweenNumberTextExtensionMethods::ReadyUITweenNumberText(built->groups[0]);
    // Counts just the remainder, so for 8-3 the count runs over the five things still visible.
    co_await UITweenNumberTextExtensionMethods::PlayUITweenNumberTextAsync(built->groups.back(), counting);
    if (!self) co_return;
    // The voice player is optional; without one the result pops in with no spoken number.
    if (WorkVoicePlayerComponent* player = m_resultDialogComponent->WorkVoicePlayer())
        co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*player, VoiceUtils::GetVoiceFileName(result));
    if (!self) co_return;
    co_await TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1Async(built->numberTexts.back());
    // Set at the very end, so a replay cut short by closing the dialog does not count as finished.
    if (self) built->isReplayed = true;
}

// Has no replay of its own and hands the result on to its core. A missing core throws here, before
// a shell is opened.
void ReplayResultDialog1::DoOpen(ComprehensionTestResultPtr resultData) {
    if (!m_core) throw Platform::NullReferenceException("the dialog has no replay core");
    m_core->Open(std::move(resultData));
}

void AdditionResultDialogCore1::Open(ComprehensionTestResultPtr resultData) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    RunAsync(CastExtensionMethods::To<ChoiceIndexResultData<SetupData1>>(resultData)).Forget();
}

// Gives each number, the result included, a holder at its label's place, and fills the addends'
// holders with things. In the record, things keeps one list per addend and resultThings the same
// things in one run: 3+4 gives lists of three and four, and a run of seven.
void AdditionResultDialogCore1::Build(const SetupData1& question, Built& built) {
    if (!m_numberTextSource || !m_symbolTextSource || !m_thingParentSource || !m_thingSource)
        throw Platform::NullReferenceException("the dialog has no label, holder or thing template");
    BuildFormula(question, m_numberTextSource.Get(), m_symbolTextSource.Get(), m_fontSize, m_formulaTextLayoutSpacing, built.numberTexts, built.symbolTexts);
    const std::vector<int>& numbers = question.m_formulaMaster->Numbers();
    const int count = static_cast<int>(numbers.size());
    const int unit = std::max(1, m_unit);
    // Here the template itself is scaled, so this must come before the cloning for the copies to
    // have the size.
    m_thingSource->GetNode()->SetLocalScale({m_thingScale, m_thingScale, 1});
    const std::vector<GetParentComponent*> holders = CloneExtensionMethods::Clone(m_thingParentSource.Get(), count, m_formulaTextLayoutSpacing);
    const float holderY = m_thingParentSource->GetNode()->LocalPosition().y;
    for (int i = 0; i < count; ++i) {
        Platform::Node* holder = holders[static_cast<size_t>(i)]->GetNode();
        glm::vec3 at = holder->LocalPosition();
        // The labels already have their final places from BuildFormula, which is why it runs
        // first. Both positions are local, so they match as long as the parents of labels and
        // holders line up.
        at.x = built.numberTexts[static_cast<size_t>(i)]->GetNode()->LocalPosition().x;
        at.y = holderY;
        holder->SetLocalPosition(at);
    }
    // The record outlives a single Build, and the loop below appends; without clearing, a second
    // opening would keep the things of the first.
    built.things.clear();
    built.resultThings.clear();
    for (int i = 0; i + 1 < count; ++i) {
        // The reference holds until the next emplace_back, so it is not to be used beyond this
        // turn of the loop.
        std::vector<const Platform::Component*>& things = built.things.emplace_back();
        for (auto* thing : CloneExtensionMethods::Clone(m_thingSource.Get(), numbers[static_cast<size_t>(i)] / unit, holders[static_cast<size_t>(i)],
                                                         m_formulaObjectColumn, glm::vec2(m_formulaObjectLayoutSpacing)))
            things.push_back(thing);
        built.resultThings.insert(built.resultThings.end(), things.begin(), things.end());
    }
    SetSpriteComponentExtensionMethods::SetSprite2(built.resultThings, m_thingSprite.Shared());
    // The result needs no things of its own: the addends' things go under its holder, the last
    // one, ready to be gathered there by the replay.
    for (const Platform::Component* thing : built.resultThings) thing->GetNode()->SetParent(holders.back()->GetNode(), true);
}

Platform::Task<> AdditionResultDialogCore1::RunAsync(std::shared_ptr<const ChoiceIndexResultData<SetupData1>> result) {
    if (!m_resultDialogComponent) throw Platform::NullReferenceException("the dialog has no shell");
    ResultDialogComponentScope scope = m_resultDialogComponent->Open();
    std::exception_ptr failure;
    try {
        Build(result->SetupData(), *m_built);
        ReplayAsync(m_built, result->SetupData().m_formulaMaster->ResultNumber()).Forget();
    } catch (...) {
        // The child still closes the dialog; the failure follows.
        failure = std::current_exception();
    }
    co_await scope.DisposeAsync();
    if (failure) std::rethrow_exception(failure);
}

// Counts each addend's things in turn, then moves all of them together at the result and counts
// them again as one number. The result label pops in after its voice.
Platform::Task<> AdditionResultDialogCore1::ReplayAsync(std::shared_ptr<Built> built, int result) {
    Platform::Ref<AdditionResultDialogCore1> self(this);
    const UITweenNumberTextData counting(std::max(1, m_unit), true, m_isFast);
    // One list per addend; the result has none here, so 3+4=7 gives 2.
    const size_t addends = built->things.size();
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 1.0);
    for (size_t i = 0; i < addends; ++i) {
        co_await UITweenNumberTextExtensionMethods::PlayUITweenNumberTextAsync(built->things[i], counting);
        if (!self) co_return;
        co_await UITweenJumpOneShotExtensionMethods::PlayUITweenJumpOneShotAsync(built->numberTexts[i], NumberOf(built->numberTexts[i]));
        if (!self) co_return;
        // No plus follows the last addend; the equals sign comes after the loop.
        if (i + 1 == addends) break;
        co_await UITweenJumpOneShotExtensionMethods::PlayUITweenJumpOneShotAsync(built->symbolTexts[i], Voice("formula.plus"));
        if (!self) co_return;
    }
    co_await UITweenJumpOneShotExtensionMethods::PlayUITweenJumpOneShotAsync(built->symbolTexts.back(), Voice("formula.equal"));
    if (!self) co_return;
    // The same things were numbered addend by addend and are now to be counted from the start, so
    // they are made ready once more.
    UITweenNumberTextExtensionMethods::ReadyUITweenNumberText(built->resultThings);
    // One place per unit of the result: 3+4 with a unit of 1 gives seven places for seven things.
    const std::vector<glm::vec2> places = LayoutPositionCalculator::GetPositions(result / std::max(1, m_unit), m_resultObjectColumn, m_formulaObjectLayoutSpacing);
    std::vector<Platform::Node*> nodes;
    for (const Platform::Component* thing : built->resultThings) nodes.push_back(thing->GetNode());
    // Gathering needs a place for each thing. With too few places, or no things at all as in 0+0,
    // the move is left out and the replay goes on.
    if (!nodes.empty() && places.size() >= nodes.size()) {
        Platform::Sequence gather = Platform::Sequence::Create();
        SequenceExtensionMethods::DOLayoutPositions(gather, nodes, places);
        // The move is tied to this component and awaited, so the joint count starts when the
        // things have arrived.
        co_await TweenAddToExtensionMethods::AddTo(gather, this);
        if (!self) co_return;
    }
    co_await UITweenNumberTextExtensionMethods::PlayUITweenNumberTextAsync(built->resultThings, counting);
    if (!self) co_return;
    if (WorkVoicePlayerComponent* player = m_resultDialogComponent->WorkVoicePlayer())
        co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*player, VoiceUtils::GetVoiceFileName(result));
    if (!self) co_return;
    co_await TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1Async(built->numberTexts.back());
    if (self) built->isReplayed = true;
}

// --- up to one hundred ----------------------------------------------------------------------------------

void TensAndOnesResultDialog::DoOpen(ComprehensionTestResultPtr resultData) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    RunAsync(CastExtensionMethods::To<ChoiceIndexResultData<SetupData1>>(resultData)).Forget();
}

// The common frame of both dialogs up to a hundred; Build and ReplayAsync are the parts each of
// them supplies. Missing parts are reported before the shell opens, while a failure in building
// waits until the shell has closed.
Platform::Task<> TensAndOnesResultDialog::RunAsync(std::shared_ptr<const ChoiceIndexResultData<SetupData1>> result) {
    if (!m_resultDialogComponent) throw Platform::NullReferenceException("the dialog has no shell");
    if (!m_tenThingSource || !m_oneThingSource) throw Platform::NullReferenceException("the dialog has no tens or ones template");
    ResultDialogComponentScope scope = m_resultDialogComponent->Open();
    std::exception_ptr failure;
    try {
        Build(result->SetupData());
        ShowFormula(result->SetupData());
        // The three numbers are passed on by value, so the replay does not depend on the question
        // still being there.
        const auto [first, second, answer] = result->SetupData().m_formulaMaster->Deconstruct();
        ReplayAsync(first, second, answer).Forget();
    } catch (...) {
        // The child still closes the dialog; the failure follows.
        failure = std::current_exception();
    }
    co_await scope.DisposeAsync();
    if (failure) std::rethrow_exception(failure);
}

// Clones count copies side by side and puts each back at the template's height, keeping the x that
// the cloning gave it.
std::vector<const Platform::Component*> TensAndOnesResultDialog::Row(SetSpriteComponent* source, int count, float spacing) const {
    std::vector<const Platform::Component*> out;
    const float y = source->GetNode()->LocalPosition().y;
    for (auto* thing : CloneExtensionMethods::Clone(source, count, spacing)) {
        glm::vec3 at = thing->GetNode()->LocalPosition();
        thing->GetNode()->SetLocalPosition({at.x, y, at.z});
        out.push_back(thing);
    }
    return out;
}

// Labels missing from the template are passed over. The result gets its text at once but stays at
// scale zero until SayResultAndPopItInAsync.
void TensAndOnesResultDialog::ShowFormula(const SetupData1& question) {
    const auto [f, s, r] = question.m_formulaMaster->Deconstruct();
    if (auto* text = m_firstNumberText.Get()) text->SetText(std::to_string(f));
    if (auto* text = m_symbolText.Get()) text->SetText(question.m_formulaMaster->Symbol());
    if (auto* text = m_secondNumberText.Get()) text->SetText(std::to_string(s));
    if (auto* text = m_resultNumberText.Get()) {
        text->SetText(std::to_string(r));
        Sorvel::ComponentExtensionMethods::SetLocalScale0(text);
    }
    std::vector<Platform::TextBase*> row;
    for (const auto& text : m_formulaTexts)
        if (text) row.push_back(text.Get());
    // Comes after the texts are filled in, because the alignment works with their widths.
    Text_TextAlignner::Align(row, m_formulaTextLayoutSpacing);
}

// The opening both replays share: count the tens, count the ones, say the number, say the
// operator. The operator's voice is a bare pointer that is read only after several waits, so the
// string behind it must live that long.
Platform::Task<> TensAndOnesResultDialog::PlayFirstNumberAsync(std::vector<const Platform::Component*> tens, std::vector<const Platform::Component*> ones,
                                                               int first, const char* operatorVoice) {
    Platform::Ref<TensAndOnesResultDialog> self(this);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 1.0);
    co_await UITweenNumberTextExtensionMethods::PlayUITweenNumberTextAsync(tens, TensData());
    if (!self) co_return;
    co_await UITweenNumberTextExtensionMethods::PlayUITweenNumberTextAsync(ones, OnesData());
    if (!self) co_return;
    co_await UITweenJumpOneShotExtensionMethods::PlayUITweenJumpOneShotAsync(m_firstNumberText.Get(), first);
    if (!self) co_return;
    co_await UITweenJumpOneShotExtensionMethods::PlayUITweenJumpOneShotAsync(m_symbolText.Get(), std::string(operatorVoice));
    if (!self) co_return;
    // Made ready for the next count, since the replays count these same things again for the
    // result.
    UITweenNumberTextExtensionMethods::ReadyUITweenNumberText(Join(tens, ones));
}

// Says the second number and the equals sign. The caller has counted that number's things before,
// so the voice follows the pictures.
Platform::Task<> TensAndOnesResultDialog::PlaySecondNumberAsync(int second) {
    Platform::Ref<TensAndOnesResultDialog> self(this);
    co_await UITweenJumpOneShotExtensionMethods::PlayUITweenJumpOneShotAsync(m_secondNumberText.Get(), second);
    if (!self) co_return;
    co_await UITweenJumpOneShotExtensionMethods::PlayUITweenJumpOneShotAsync(m_equalText.Get(), Voice("formula.equal"));
}

// The closing step of both replays: the voice is waited for first, so the written result does not
// appear before it is heard.
Platform::Task<> TensAndOnesResultDialog::SayResultAndPopItInAsync(int result) {
    Platform::Ref<TensAndOnesResultDialog> self(this);
    if (WorkVoicePlayerComponent* player = m_resultDialogComponent->WorkVoicePlayer())
        co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*player, VoiceUtils::GetVoiceFileName(result));
    if (!self) co_return;
    if (m_resultNumberText) co_await TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1Async(m_resultNumberText.Get());
}

// Lays out the tens of the result and all ones of both addends, then splits the rows. For 27+5=32
// there are three tens, two for the first number and one for the carry, and 7+5=12 ones, of which
// the first ten are carried and two remain.
void AdditionUpToHundredResultDialog1::Build(const SetupData1& question) {
    Built& built = *m_built;
    const auto [first, second, result] = question.m_formulaMaster->Deconstruct();
    const std::vector<const Platform::Component*> tens = Row(m_tenThingSource.Get(), result / 10, m_tenThingLayoutSpacing);
    // The second addend is drawn entirely in ones, even from ten up: 27+15 gives 7+15=22 ones, and
    // the two extra tens of 42 replace twenty of them.
    const std::vector<const Platform::Component*> ones = Row(m_oneThingSource.Get(), first % 10 + second, m_oneThingLayoutSpacing);
    const size_t firstTens = std::min(tens.size(), static_cast<size_t>(first / 10));
    built.tens.assign(tens.begin(), tens.begin() + static_cast<std::ptrdiff_t>(firstTens));
    built.carryTens.assign(tens.begin() + static_cast<std::ptrdiff_t>(firstTens), tens.end());
    built.firstOnes.assign(ones.begin(), ones.begin() + first % 10);
    built.secondOnes.assign(ones.begin() + first % 10, ones.end());
    // Each ten the ones make takes the first ten ones.
    built.carriedOnes.assign(ones.begin(), ones.begin() + static_cast<std::ptrdiff_t>(std::min(ones.size(), 10 * built.carryTens.size())));
    // The carried tens take their places in the row from the start but stay invisible until the
    // ones have turned into them.
    for (const Platform::Component* ten : built.carryTens) Sorvel::ComponentExtensionMethods::SetLocalScale0(ten);
}

// Counts and names both addends, exchanges ones for tens where there is a carry, and counts what
// is then visible as the result.
Platform::Task<> AdditionUpToHundredResultDialog1::ReplayAsync(int first, int second, int result) {
    Platform::Ref<AdditionUpToHundredResultDialog1> self(this);
    // An own hold on the record: its lists stay valid if the dialog is destroyed during a wait.
    const std::shared_ptr<Built> built = m_built;
    const UITweenNumberTextData tensData = TensData();
    const UITweenNumberTextData onesData = OnesData();
    std::vector<const Platform::Component*> firstAll(built->tens);
    firstAll.insert(firstAll.end(), built->firstOnes.begin(), built->firstOnes.end());
    co_await PlayFirstNumberAsync(built->tens, built->firstOnes, first, Voice("formula.plus").c_str());
    if (!self) co_return;
    co_await UITweenNumberTextExtensionMethods::PlayUITweenNumberTextAsync(built->secondOnes, onesData);
    if (!self) co_return;
    co_await PlaySecondNumberAsync(second);
    if (!self) co_return;
    // Everything counted so far. The carried tens are not among them, as they have not been shown
    // yet.
    std::vector<const Platform::Component*> everything(firstAll);
    everything.insert(everything.end(), built->secondOnes.begin(), built->secondOnes.end());
    UITweenNumberTextExtensionMethods::ReadyUITweenNumberText(everything);
    // A carry: ten ones go and one more ten comes.
    if (!built->carriedOnes.empty()) {
        // The ones vanish before the ten appears, so the same amount is never fully on screen
        // twice.
        co_await TweenScaleOneShot1To0ExtensionMethods::PlayScaleOneShot1To0Async(built->carriedOnes);
        if (!self) co_return;
        co_await TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1Async(built->carryTens);
        if (!self) co_return;
    }
    std::vector<const Platform::Component*> allTens(built->tens);
    allTens.insert(allTens.end(), built->carryTens.begin(), built->carryTens.end());
    // The ones of the result are those neither carried nor tens. For 27+5, 2 tens and 12 ones less
    // 10 carried and 2 tens leave 2 ones, which follow the 3 tens in the count.
    std::vector<const Platform::Component*> resultOnes;
    for (const Platform::Component* one : everything)
        if (std::find(built->carriedOnes.begin(), built->carriedOnes.end(), one) == built->carriedOnes.end() &&
            std::find(allTens.begin(), allTens.end(), one) == allTens.end())
            resultOnes.push_back(one);
    co_await UITweenNumberTextExtensionMethods::PlayUITweenNumberTextAsync(allTens, tensData);
    if (!self) co_return;
    co_await UITweenNumberTextExtensionMethods::PlayUITweenNumberTextAsync(resultOnes, onesData);
    if (!self) co_return;
    co_await SayResultAndPopItInAsync(result);
    if (self) built->isReplayed = true;
}

// Draws just the minuend and marks in it what is borrowed, taken and left. For 42-15=27 there are
// four tens, the last one borrowed, and 2+10=12 ones; one ten and the last five ones are taken,
// which leaves two tens and seven ones.
void SubtractUpToHundredResultDialog1::Build(const SetupData1& question) {
    Built& built = *m_built;
    const auto [first, second, result] = question.m_formulaMaster->Deconstruct();
    // A borrow: the minuend's ones are fewer than those taken, so its last ten becomes ten ones.
    const bool isBorrow = first % 10 < second % 10 && first >= 10;
    const std::vector<const Platform::Component*> tens = Row(m_tenThingSource.Get(), first / 10, m_tenThingLayoutSpacing);
    const std::vector<const Platform::Component*> ones = Row(m_oneThingSource.Get(), first % 10 + (isBorrow ? 10 : 0), m_oneThingLayoutSpacing);
    const size_t firstOnes = static_cast<size_t>(first % 10);
    // A borrow requires a minuend of at least 10, so there is a ten to give up and the unsigned
    // subtraction does not wrap.
    const size_t keptTens = tens.size() - (isBorrow ? 1 : 0);
    built.tens = tens;
    // Empty without a borrow, and the replay uses just that to decide whether to play the
    // exchange.
    built.borrowedTen = Slice(tens, keptTens, tens.size());
    built.firstOnes = Slice(ones, 0, firstOnes);
    built.borrowedOnes = Slice(ones, firstOnes, ones.size());
    // The tens taken are the last of those kept, the ones taken the last of the row.
    const size_t takenTens = std::min(keptTens, static_cast<size_t>(second / 10));
    // The borrowed ten at the end of the row is left out. In 42-15 tens 0 to 2 are kept, ten 2 is
    // taken, and tens 0 and 1 form the result.
    built.secondTens = Slice(tens, keptTens - takenTens, keptTens);
    built.resultTens = Slice(tens, 0, keptTens - takenTens);
    const size_t takenOnes = std::min(ones.size(), static_cast<size_t>(second % 10));
    // Cutting from the end takes borrowed ones first: of the 12 ones in 42-15, ones 7 to 11 go and
    // 0 to 6 remain.
    built.secondOnes = Slice(ones, ones.size() - takenOnes, ones.size());
    built.resultOnes = Slice(ones, 0, ones.size() - takenOnes);
    // The borrowed ones already have their places in the row but stay invisible until the ten is
    // exchanged for them.
    for (const Platform::Component* one : built.borrowedOnes) Sorvel::ComponentExtensionMethods::SetLocalScale0(one);
}

// The exchange has to come before the second number is counted, because the ones to be taken may
// be the borrowed ones, which are still hidden until then.
Platform::Task<> SubtractUpToHundredResultDialog1::ReplayAsync(int first, int second, int result) {
    Platform::Ref<SubtractUpToHundredResultDialog1> self(this);
    const std::shared_ptr<Built> built = m_built;
    const UITweenNumberTextData tensData = TensData();
    const UITweenNumberTextData onesData = OnesData();
    // The full row of ones, the borrowed ones included, for making them all ready again before the
    // result is counted.
    const std::vector<const Platform::Component*> allOnes = Join(built->firstOnes, built->borrowedOnes);
    co_await PlayFirstNumberAsync(built->tens, built->firstOnes, first, Voice("formula.minus").c_str());
    if (!self) co_return;
    // Too few ones to take: one ten goes and ten ones come.
    if (!built->borrowedTen.empty()) {
        co_await TweenScaleOneShot1To0ExtensionMethods::PlayScaleOneShot1To0Async(built->borrowedTen);
        if (!self) co_return;
        co_await TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1Async(built->borrowedOnes);
        if (!self) co_return;
    }
    co_await UITweenNumberTextExtensionMethods::PlayUITweenNumberTextAsync(built->secondTens, tensData);
    if (!self) co_return;
    UITweenNumberTextExtensionMethods::ReadyUITweenNumberText(built->secondTens);
    co_await UITweenNumberTextExtensionMethods::PlayUITweenNumberTextAsync(built->secondOnes, onesData);
    if (!self) co_return;
    co_await PlaySecondNumberAsync(second);
    if (!self) co_return;
    // The taken and the remaining things overlap with those counted earlier, so all of them are
    // made ready before the last count.
    UITweenNumberTextExtensionMethods::ReadyUITweenNumberText(Join(built->tens, allOnes));
    const std::vector<const Platform::Component*> taken = Join(built->secondTens, built->secondOnes);
    // With nothing taken, as in 40-0, the vanishing step is left out.
    if (!taken.empty()) co_await TweenScaleOneShot1To0ExtensionMethods::PlayScaleOneShot1To0Async(taken);
    if (!self) co_return;
    // The result is counted from the things that stayed, tens first: for 42-15 two tens and then
    // seven ones.
    co_await UITweenNumberTextExtensionMethods::PlayUITweenNumberTextAsync(built->resultTens, tensData);
    if (!self) co_return;
    co_await UITweenNumberTextExtensionMethods::PlayUITweenNumberTextAsync(built->resultOnes, onesData);
    if (!self) co_return;
    co_await SayResultAndPopItInAsync(result);
    if (self) built->isReplayed = true;
}

}  // namespace MyProject::NumberAdditionTest
