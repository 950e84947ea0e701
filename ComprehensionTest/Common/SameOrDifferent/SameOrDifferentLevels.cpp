/*
 * Runs the five levels of the same-or-different test: three controllers set up the questions and
 * take the answers, and one cell shows the results. Each SetupAsync makes its record, clones the
 * pictures or buttons, loads the sprites, binds the taps and returns the result record. A tap then
 * reaches AnswerAsync, which plays the feedback, reveals the pictures if the row asks for it, and
 * reports through ChoiceQuestionFlow. The order of question->buttons ties it together: a button's
 * place there is the answer index that is compared, reported and later read by ShownOf.
 */
#include "ComprehensionTest/Common/SameOrDifferent/SameOrDifferentLevels.h"
#include <exception>
#include <utility>
#include <glm/vec2.hpp>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/Audio/Audio/Utils/CompareVoiceTypeUtils.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Log.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::SameOrDifferent {

PLATFORM_REGISTER_COMPONENT(AnswerButtonsController, SameOrDifferentAnswerButtonsController);
PLATFORM_REGISTER_COMPONENT(PictureButtonsController, SameOrDifferentPictureButtonsController);
PLATFORM_REGISTER_COMPONENT(GroupButtonsController, SameOrDifferentGroupButtonsController);
PLATFORM_REGISTER_COMPONENT(ResultCell, SameOrDifferentResultCell);

namespace {

using ChoiceQuestionFlow::QuestionPtr;
using SpritePtr = std::shared_ptr<Platform::Sprite>;

// Turns an optional template or record field into a reference, or stops with a message naming what
// is absent; a null layout reads "SameOrDifferent: the template has no layout".
template <class T>
T& Need(T* field, const char* what) {
    if (!field) throw Platform::NullReferenceException(std::string("SameOrDifferent: the template has no ") + what);
    return *field;
}

// Copies the pointers as their base type in the same order, so index i still means the same
// picture or button; the components stay owned elsewhere.
template <class T>
std::vector<const Platform::Component*> Targets(const std::vector<T*>& components) {
    return std::vector<const Platform::Component*>(components.begin(), components.end());
}

// A feedback step that fails (a missing voice, a tween whose node went) is logged; the answer goes on.
void Try(const char* what, const std::function<void()>& step) {
    // A throw leaves the whole step, so calls after the failing one in the same lambda are
    // skipped, while the code after Try still runs.
    try {
        step();
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string(what) + ": " + e.what());
    }
}

// The awaited form of Try. It ends normally even when the step failed, so a caller must check for
// itself whether its component is still there.
Platform::Task<> TryAsync(const char* what, Platform::Task<> step) {
    try {
        co_await std::move(step);
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string(what) + ": " + e.what());
    }
}

// The list comes by reference and is read inside a coroutine, so it must outlive the call. The
// callers here pass lists held in their own coroutine frames and await at once.
Platform::Task<std::vector<SpritePtr>> LoadAsync(const std::vector<Picture>& pictures, const Platform::Component* owner) {
    co_return co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>(pictures.begin(), pictures.end()), owner);
}

// False when the controller went during the reveal: the answer ends there. Another failure is logged.
Platform::Task<bool> RevealAsync(const Platform::Component* owner, std::vector<const Platform::Component*> targets) {
    try {
        // Cancellation has its own handler ahead of the general one, so it gives false without
        // being logged. A finished reveal and a logged failure both give true, and the answer goes
        // on to its report.
        co_await AnswerEffectPlayer::PlayAsync(owner, std::move(targets));
    } catch (const Platform::OperationCanceledException&) {
        co_return false;
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("SameOrDifferent reveal: ") + e.what());
    }
    co_return true;
}

// Drops the bool for callers that do not wait. Going through RevealAsync keeps a cancellation or a
// logged failure from ending up in the forgotten task.
Platform::Task<> RevealUnwaited(const Platform::Component* owner, std::vector<const Platform::Component*> targets) {
    co_await RevealAsync(owner, std::move(targets));
}

}  // namespace

constexpr float kRevealSeconds = 0.5f;

Platform::Task<> AnswerEffectPlayer::PlayAsync(const Platform::Component* component, std::vector<const Platform::Component*> targets) {
    // White as a tint leaves a sprite its own colours, so a darkened picture comes up in full over
    // half a second. All the targets share one sequence and finish together.
    Platform::Sequence sequence = SetColorComponentExtensionMethods::DOColor2(targets, Platform::Color::White(), kRevealSeconds);
    sequence.SetUpdate(true);
    co_await TweenAddToExtensionMethods::AddTo(sequence, component);
}

// The target list is moved into the coroutine, so the caller's list may go as soon as this
// returns.
void AnswerEffectPlayer::Play(const Platform::Component* component, std::vector<const Platform::Component*> targets) {
    RevealUnwaited(component, std::move(targets)).Forget();
}

// --- 1 and 4: same or different --------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> AnswerButtonsController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // The load below suspends this coroutine, and the controller can be destroyed meanwhile; this
    // reference is how the code after the wait can tell.
    Platform::Ref<AnswerButtonsController> self(this);
    SetupDataCreator& creator = Need(m_setupDataCreator.Get(), "setup data creator");
    // This flag picks the record (Create4 or Create1) and, further down, whether the pictures
    // follow a layout master or a plain row with even spacing.
    const bool onLayout = setupData.Row().Bool("on_layout");
    m_reveal = setupData.Row().Bool("reveal");
    m_record = onLayout ? creator.Create4(setupData) : creator.Create1(setupData);
    // A copy in the coroutine frame, so the picture list handed to the load does not depend on the
    // controller's member during the wait.
    const SetupData1 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    Platform::SpriteRenderer* source = &Need(m_spriteRendererSource.Get(), "picture template");
    const int count = static_cast<int>(record.m_choiceSpriteMasters.size());
    if (onLayout) {
        const CommonLayoutMaster& layout = Need(record.m_commonLayoutMaster, "layout");
        m_pictures = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, count, layout, glm::vec2(m_layoutSpacing));
    } else {
        m_pictures = CloneExtensionMethods::Clone(source, count, m_layoutSpacing);
    }
    std::vector<SpritePtr> sprites = co_await LoadAsync(record.m_choiceSpriteMasters, this);
    // Must come before any member is used after the wait. The setup ends as cancelled, so no
    // result record is returned for a controller that is gone.
    if (!self) throw Platform::OperationCanceledException();
    SetSpriteComponentExtensionMethods::SetSprite2(Targets(m_pictures), sprites);
    // This level has two fixed answers whatever the number of pictures, and the result is created
    // with 2 choices to match. The template's button order decides which one is index 0 and which
    // is index 1.
    if (m_choiceButtons.size() != 2) throw Platform::InvalidOperationException("SameOrDifferent: the template has " + std::to_string(m_choiceButtons.size()) + " answer buttons, not 2");
    for (const auto& button : m_choiceButtons) question->buttons.push_back(&Need(button.Get(), "answer button"));
    // The lambda captures nothing and works on the controller and question passed to it. The
    // buttons are already in place by now, since AnswerAsync looks the tapped one up by index.
    ChoiceQuestionFlow::BindAnswers(this, question, [](AnswerButtonsController* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    ChoiceQuestionFlow::RowTitle(setupData).Show(*question->scene, "", "");
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, 2);
}

Platform::Task<> AnswerButtonsController::AnswerAsync(QuestionPtr question, int index) {
    // Lives in the coroutine frame, so the block is held through the voice and the report and is
    // let go when the answer ends.
    auto block = TapBlocker::Block("SameOrDifferent.Answer");
    Platform::Ref<AnswerButtonsController> self(this);
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    // Sound, marks and tweens are extras: if one fails, the answer must still be reported. The
    // reveal is started here without waiting, so it runs alongside the voice.
    Try("SameOrDifferent feedback", [&] {
        ChoiceQuestionFlow::PlayAnswerSe(question, isCorrect);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_pictures, isCorrect);
        ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
        if (m_reveal) AnswerEffectPlayer::Play(this, Targets(m_pictures));
    });
    // The answer waits for the spoken choice to end before it is reported; with no voice player it
    // goes straight on.
    if (question->workVoicePlayer)
        co_await TryAsync("SameOrDifferent voice",
                          IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*question->workVoicePlayer, CompareVoiceTypeUtils::GetSameDifferentVoiceFileName(index), true));
    // The controller may have gone while the voice played, and TryAsync does not tell, so this
    // check comes before the object is used again.
    if (!self) co_return;
    co_await ChoiceQuestionFlow::ReportAsync(this, question, isCorrect, index);
}

// --- 2 and 3: picture buttons ----------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> PictureButtonsController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<PictureButtonsController> self(this);
    // With a sample the question is level 2, otherwise level 3. The number is local to the setup;
    // AnswerAsync tells the two apart by the sample in the record.
    const int level = setupData.Row().Bool("with_sample") ? 2 : 3;
    m_reveal = setupData.Row().Bool("reveal");
    SetupDataCreator& creator = Need(m_setupDataCreator.Get(), "setup data creator");
    m_record = level == 2 ? creator.Create2(setupData) : creator.Create3(setupData);
    const SetupData1 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    ChoiceButtonComponent* source = &Need(m_choiceButtonSource.Get(), "picture button template");
    question->buttons = Targets(CloneExtensionMethods::Clone(source, static_cast<int>(record.m_choiceSpriteMasters.size()), m_layoutSpacing));
    // The sample goes at the end of a separate list, so one load covers everything while the
    // choices keep their indexes. With two choices, sprites 0 and 1 belong to the buttons and
    // sprite 2 is the sample.
    std::vector<Picture> shown = record.m_choiceSpriteMasters;
    if (level == 2) shown.push_back(&Need(record.m_sampleSpriteMaster, "sample"));
    std::vector<SpritePtr> sprites = co_await LoadAsync(shown, this);
    if (!self) throw Platform::OperationCanceledException();
    if (level == 2) {
        SpriteRendererExtensionMethods::SetSpriteAndScale2(&Need(m_sampleSpriteRenderer.Get(), "sample picture"), sprites.back());
        // Taken off again so that one sprite is left per button, in button order, before the
        // buttons are filled.
        sprites.pop_back();
    }
    SetSpriteComponentExtensionMethods::SetSprite2(question->buttons, sprites);
    ChoiceQuestionFlow::BindAnswers(this, question, [](PictureButtonsController* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    ChoiceQuestionFlow::RowTitle(setupData).Show(*question->scene, "", "");
    // Gets the record's choices and not the longer list that was loaded, so the sample is not
    // counted as something that can be tapped.
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choiceSpriteMasters);
}

Platform::Task<> PictureButtonsController::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("SameOrDifferent.Answer");
    Platform::Ref<PictureButtonsController> self(this);
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    Try("SameOrDifferent feedback", [&] {
        ChoiceQuestionFlow::PlayAnswerSe(question, isCorrect);
        ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
        // Only a question with a sample marks the sample too; without one, the tapped button alone
        // gets the tween.
        if (m_record && m_record->m_sampleSpriteMaster && m_sampleSpriteRenderer)
            TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_sampleSpriteRenderer.Get(), isCorrect);
    });
    // With a sample, the reveal runs unwaited and the report follows directly. Without one, all
    // the buttons are revealed and waited for, and a controller that went during that time ends
    // the answer unreported.
    if (m_reveal) {
        // With a sample, the sample and the tapped button come up while the answer waits; the other stays a shadow.
        if (m_record && m_record->m_sampleSpriteMaster) {
            Try("SameOrDifferent reveal", [&] { AnswerEffectPlayer::Play(this, {m_sampleSpriteRenderer.Get(), button}); });
        } else if (!co_await RevealAsync(this, question->buttons)) {
            co_return;
        }
    }
    co_await ChoiceQuestionFlow::ReportAsync(this, question, isCorrect, index);
}

// --- 5: the group of one kind ----------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> GroupButtonsController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // Checked again after each group's load, because every one of those waits is a point where the
    // controller can go.
    Platform::Ref<GroupButtonsController> self(this);
    m_reveal = setupData.Row().Bool("reveal");
    m_record = Need(m_setupDataCreator.Get(), "setup data creator").Create5(setupData);
    const SetupData5 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    MultipleSpriteChoiceButton* source = &Need(m_choiceButtonSource.Get(), "group button template");
    std::vector<MultipleSpriteChoiceButton*> groups = CloneExtensionMethods::Clone(source, static_cast<int>(record.m_choiceSpriteMastersArray.size()), m_layoutSpacing);
    std::vector<std::vector<SpritePtr>> sprites;
    // Groups load one after another in record order, so sprites[i] belongs to groups[i] and to the
    // layout at i when Setup combines them.
    for (const std::vector<Picture>& group : record.m_choiceSpriteMastersArray) {
        sprites.push_back(co_await LoadAsync(group, this));
        if (!self) throw Platform::OperationCanceledException();
    }
    MultipleSpriteChoiceButtonExtensionMethods::Setup(groups, sprites, record.m_commonLayoutMasters);
    // Kept with their own type because question->buttons holds only base pointers, while the
    // reveal needs each group's SpriteRenderers.
    m_groups = groups;
    question->buttons = Targets(groups);
    ChoiceQuestionFlow::BindAnswers(this, question, [](GroupButtonsController* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    ChoiceQuestionFlow::RowTitle(setupData).Show(*question->scene, "", "");
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choiceSpriteMastersArray);
}

Platform::Task<> GroupButtonsController::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("SameOrDifferent.Answer");
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* group = question->buttons.at(static_cast<size_t>(index));
    Try("SameOrDifferent feedback", [&] {
        ChoiceQuestionFlow::PlayAnswerSe(question, isCorrect);
        ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(group, isCorrect);
        // Here a choice is a whole group, so the tween is asked for all of it, not for a single
        // picture.
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(group, isCorrect);
    });
    if (m_reveal) {
        // Flattens the groups into one list so that a single reveal covers them all: three groups
        // of four pictures give twelve targets. The groups that were not tapped are revealed as
        // well.
        std::vector<const Platform::Component*> pictures;
        for (const MultipleSpriteChoiceButton* each : m_groups)
            for (const Platform::SpriteRenderer* picture : each->SpriteRenderers()) pictures.push_back(picture);
        if (!co_await RevealAsync(this, std::move(pictures))) co_return;
    }
    co_await ChoiceQuestionFlow::ReportAsync(this, question, isCorrect, index);
}

// --- the cells -------------------------------------------------------------------------------------------

CellShown ShownOf(const ComprehensionTestResultPtr& data, int level) {
    // Level 5 has its own record type, so it is cast and returned before the shared cast to
    // SetupData1 below, which serves the other levels.
    if (level == 5) {
        const auto result = CastExtensionMethods::To<ChoiceIndexResultData<SetupData5>>(data);
        const SetupData5& q = result->SetupData();
        const int tapped = result->ChoiceIndex();
        if (tapped < 0 || static_cast<size_t>(tapped) >= q.m_choiceSpriteMastersArray.size()) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
        // Only the tapped group is shown. The empty text and the cursor of -1 tell the cell to
        // leave both of those alone.
        return {q.m_choiceSpriteMastersArray[static_cast<size_t>(tapped)], "", -1};
    }
    const auto result = CastExtensionMethods::To<ChoiceIndexResultData<SetupData1>>(data);
    const SetupData1& q = result->SetupData();
    const int tapped = result->ChoiceIndex();
    switch (level) {
        case 1:
        // Both levels show all the pictures and the name of the tapped answer, since the buttons
        // themselves had no pictures of their own to show.
        case 4: return {q.m_choiceSpriteMasters, CompareVoiceTypeUtils::GetSameDifferentName(tapped), -1};
        case 2:
            // The tapped index is used to pick a picture here, so it is checked first; a record
            // with no sample is refused by the same error.
            if (tapped < 0 || static_cast<size_t>(tapped) >= q.m_choiceSpriteMasters.size() || !q.m_sampleSpriteMaster)
                throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
            // Sample first, tapped choice second: the cell fills its two level 2 slots in exactly
            // this order.
            return {{q.m_sampleSpriteMaster, q.m_choiceSpriteMasters[static_cast<size_t>(tapped)]}, "", -1};
        // Shows every choice and passes the tapped index on as the cursor: a tap on the second
        // picture gives 1, which puts the cursor on slot 1.
        case 3: return {q.m_choiceSpriteMasters, "", tapped};
        default: throw Platform::ArgumentOutOfRangeException("m_level");
    }
}

Platform::Task<> ResultCell::SetupAsync(ComprehensionTestResultPtr data, Platform::Node*) {
    if (!data) throw Platform::ArgumentNullException("data");
    // Worked out before the load, so a result of the wrong type or an unknown level fails before
    // any picture is requested.
    const CellShown shown = ShownOf(data, m_level);
    Platform::Ref<ResultCell> alive(this);
    std::vector<SpritePtr> sprites = co_await LoadAsync(shown.pictures, this);
    if (!alive) throw Platform::OperationCanceledException();
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *data);
    std::vector<Platform::UI::Image*> slots;
    if (m_level == 2) {
        // Must match the order ShownOf returns for level 2, so the sample lands in m_shadowImage
        // and the tapped choice in m_spriteImage.
        slots = {m_shadowImage.Get(), m_spriteImage.Get()};
    } else {
        for (const auto& image : m_spriteImages) slots.push_back(image.Get());
    }
    // Too few slots is an error, but spare ones are allowed: with three slots and two pictures,
    // the third is left as it was. A null slot matters only if a picture is due in it.
    if (slots.size() < sprites.size()) throw Platform::InvalidOperationException("SameOrDifferent: the cell has " + std::to_string(slots.size()) + " image slots for " + std::to_string(sprites.size()) + " pictures");
    for (size_t i = 0; i < sprites.size(); ++i) SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(&Need(slots[i], "image slot"), sprites[i]);
    // Only levels 1 and 4 bring a text; for the others the template's own text stays.
    if (auto* text = m_choiceText.Get(); text && !shown.choiceText.empty()) text->SetText(shown.choiceText);
    // Takes the position of the slot with the tapped picture. An index below zero or past the
    // slots leaves the cursor where the template put it.
    if (auto* cursor = m_choiceCursor.Get(); cursor && shown.cursor >= 0 && static_cast<size_t>(shown.cursor) < slots.size())
        Sorvel::ComponentExtensionMethods::SetLocalPosition(cursor, slots[static_cast<size_t>(shown.cursor)]);
}

}  // namespace MyProject::SameOrDifferent
