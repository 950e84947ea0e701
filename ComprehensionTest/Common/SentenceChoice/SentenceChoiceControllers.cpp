/*
 * Runs two screens that show a picture and ask for a choice: a word for the gap in a sentence, or
 * a whole sentence from a column. Either SetupAsync draws the question from the creator, keeps it
 * in m_question, builds the flow question and its buttons, loads the picture, fills in the texts
 * and then binds taps to AnswerAsync. The answer methods only pick options and hand the tap to
 * SentenceAnswerAsync, reading voice and gap data from m_question, so setup must have stored it
 * first.
 */
#include "ComprehensionTest/Common/SentenceChoice/SentenceChoiceControllers.h"
#include <memory>
#include <string>
#include <utility>
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/ChoiceTemplateFields.h"
#include "ComprehensionTest/Common/Controller/SentenceChoiceAnswer.h"
#include "ComprehensionTest/Common/Controller/SentenceGap.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SentenceGapController, SentenceGapController);
PLATFORM_REGISTER_COMPONENT(SentenceChoiceController, SentenceChoiceController);

namespace {

using ChoiceQuestionFlow::BindAnswers;
using ChoiceQuestionFlow::QuestionPtr;
using ChoiceQuestionFlow::Required;
using ChoiceQuestionFlow::SentenceAnswerAsync;
using ChoiceQuestionFlow::Targets;

// Casts across from the component to ISource, which the creator's class must also implement. A
// null creator and one of the wrong kind give the same error, with level naming the screen.
SentenceChoice::Question Draw(const Platform::Ref<Platform::Component>& creator, const ComprehensionTestWorkPatternSetupData& setupData, const char* level) {
    const auto* source = dynamic_cast<const SentenceChoice::ISource*>(creator.Get());
    if (!source) throw Platform::NullReferenceException(std::string(level) + " has no sentence choice source");
    return source->CreateSentenceChoice(setupData);
}

// drawn is a reference used again after the load, so the caller must keep it alive until this task
// ends; both setups pass a copy in their own frame and await at once. With withBacking set but a
// null backing, the renderer's alpha is left as it is.
Platform::Task<> ShowPictureAsync(Platform::Component* owner, Platform::SpriteRenderer* renderer, const SentenceChoice::Question& drawn, bool withBacking) {
    Platform::Ref<Platform::Component> self(owner);
    if (!drawn.picture) throw Platform::ArgumentNullException("the question's picture");
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*drawn.picture, owner);
    if (!self) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(renderer, sprite);
    if (withBacking && drawn.backing) SetAlphaComponentExtensionMethods::SetAlpha2(renderer, *drawn.backing);
}

}  // namespace

// --- the gap -----------------------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SentenceGapController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    constexpr const char* level = "SentenceGapController";
    Platform::Ref<SentenceGapController> self(this);
    m_question = Draw(m_setupDataCreator, setupData, level);
    // A copy in the frame, not a reference into m_question, so it outlives the controller if that
    // is destroyed during the load.
    const SentenceChoice::Question drawn = *m_question;
    // With three texts the question needs three parts and an asked of 0, 1 or 2. The default asked
    // of -1 fails here, so the indexing below stays in range.
    if (drawn.asked < 0 || static_cast<size_t>(drawn.asked) >= m_partTexts.size() || drawn.parts.size() != m_partTexts.size())
        throw Platform::InvalidOperationException(std::string(level) + ": the question's " + std::to_string(drawn.parts.size()) + " parts do not fit the template's " +
                                                  std::to_string(m_partTexts.size()) + " texts");
    QuestionPtr question = ChoiceRecord::FlowOf(setupData, drawn);
    question->buttons = Targets(CloneExtensionMethods::CloneHorizontal(Required(m_choiceButtonSource, level, "choice button template"), drawn.words));
    m_buttons = question->buttons;
    co_await ShowPictureAsync(this, Required(m_spriteRenderer, level, "picture"), drawn, true);
    if (!self) throw Platform::OperationCanceledException();
    // Each text gets its part, the asked one included, so Open has to come after this loop; in the
    // other order SetText would write over the asked text again.
    for (size_t i = 0; i < m_partTexts.size(); ++i) Required(m_partTexts[i], level, "sentence part")->SetText(drawn.parts[i]);
    std::vector<Platform::TextBase*> aligned;
    for (const auto& text : m_alignTexts)
        if (text) aligned.push_back(text.Get());
    SentenceGap::Open(*m_partTexts[static_cast<size_t>(drawn.asked)].Get(), drawn.words, aligned, m_alignTextLayoutSpacing,
                      *Required(m_squareSpriteRenderer, level, "square"));
    SetTextComponentExtensionMethods::SetText2(question->buttons, drawn.words);
    BindAnswers(this, question, [](SentenceGapController* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    ChoiceQuestionFlow::RowTitle(setupData).Show(*question->scene, "", "");
    co_return drawn.makeForced(question->status);
}

// A plain function, not a coroutine: an exception from at() leaves the call itself instead of the
// returned task.
Platform::Task<> SentenceGapController::AnswerAsync(QuestionPtr question, int index) {
    Platform::TextMesh* gap = m_partTexts.at(static_cast<size_t>(m_question->asked)).Get();
    // The word is copied, but this and gap are bare pointers, so fill may run only while the
    // controller and its text exist.
    auto fill = [this, gap, word = m_question->answer] { SentenceGap::Fill(*gap, word, m_squareSpriteRenderer.Get()); };
    return SentenceAnswerAsync(this, "SentenceGapController", std::move(question), index, {.picture = m_spriteRenderer.Get(), .hopButton = true, .fillGap = fill},
                               m_question->voice);
}

// --- the sentences -----------------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SentenceChoiceController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    constexpr const char* level = "SentenceChoiceController";
    Platform::Ref<SentenceChoiceController> self(this);
    m_question = Draw(m_setupDataCreator, setupData, level);
    // This screen shows whole sentences and does not index parts or asked, so it has no check on
    // them.
    const SentenceChoice::Question drawn = *m_question;
    QuestionPtr question = ChoiceRecord::FlowOf(setupData, drawn);
    question->buttons = Targets(CloneExtensionMethods::CloneVertical(Required(m_choiceButtonSource, level, "choice button template"), drawn.sentences));
    m_buttons = question->buttons;
    co_await ShowPictureAsync(this, Required(m_spriteRenderer, level, "picture"), drawn, false);
    if (!self) throw Platform::OperationCanceledException();
    SetTextComponentExtensionMethods::SetText2(question->buttons, drawn.sentences);
    BindAnswers(this, question, [](SentenceChoiceController* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    ChoiceQuestionFlow::RowTitle(setupData).Show(*question->scene, "", "");
    co_return drawn.makeForced(question->status);
}

Platform::Task<> SentenceChoiceController::AnswerAsync(QuestionPtr question, int index) {
    // fillGap is empty because this screen has no gap; markRed takes the place of the gap screen's
    // hopButton.
    return SentenceAnswerAsync(this, "SentenceChoiceController", std::move(question), index, {.picture = m_spriteRenderer.Get(), .markRed = true, .fillGap = {}},
                               m_question->voice);
}

}  // namespace MyProject
