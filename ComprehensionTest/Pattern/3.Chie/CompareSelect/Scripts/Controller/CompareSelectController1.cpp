/*
 * Runs one comparison question from set-up to answer. SetupAsync gets a record from the creator,
 * clones one button for each picture, waits for the sprites, dresses the buttons and only then
 * binds the taps. A tap leads to AnswerAsync, which plays sound, icon and picture feedback before
 * it reports the result. The two share a question object that holds the buttons and the right
 * index, and both count choices in the record's picture order.
 */
#include "ComprehensionTest/Pattern/3.Chie/CompareSelect/Scripts/Controller/CompareSelectController1.h"
#include <memory>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionHost.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CompareSelectController1, CompareSelectController1);

using ChoiceQuestionFlow::QuestionPtr;

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> CompareSelectController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    m_record = CreatorOf(m_setupDataCreator.Get()).Create(setupData);
    // A copy held by the coroutine, so the steps after the wait do not depend on m_record staying
    // unchanged.
    const CompareSelect::SetupData1 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    if (!m_choiceButtonSource) throw Platform::NullReferenceException("CompareSelectController1 lacks its picture button");
    const std::vector<ChoiceButtonComponent*> buttons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), record.m_spritePaths, m_layoutSpacing);
    // The order matters: a button's position here is the index that AnswerAsync compares with the
    // right one.
    for (ChoiceButtonComponent* button : buttons) question->buttons.push_back(button);
    auto load = SpritePathExtensionMethods::LoadSpritesAsync(record.m_spritePaths, this);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await load;
    // A sprite that failed to load stops the set-up with its path in the message, and at() throws
    // if fewer sprites than buttons arrive.
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!sprites.at(i)) throw Platform::InvalidOperationException("CompareSelectController1: no picture " + record.m_spritePaths[i].ToString());
        SetSpriteComponentExtensionMethods::SetSpriteAndScale2(question->buttons[i], sprites[i]);
    }
    // Pictures with a ground of their own stand without the plate and its colour.
    const bool hasBackground = record.m_patternMaster->HasBackground();
    SetAlphaComponentExtensionMethods::SetAlpha2(question->buttons, *record.m_patternMaster);
    SetColorComponentExtensionMethods::SetMostLightColorAtRandomIf(question->buttons, !hasBackground);
    // Bound after the pictures are in place, so a tap during loading has no answer handler to
    // reach.
    ChoiceQuestionFlow::BindAnswers(this, question, [](CompareSelectController1* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    question->scene->SetTitleText(record.m_patternMaster->Title2(), {record.m_patternMaster->VoiceFileName()});
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_spritePaths);
}

Platform::Task<> CompareSelectController1::AnswerAsync(QuestionPtr question, int index) {
    // Held until the coroutine ends, and so across the awaited report as well as the feedback.
    auto block = TapBlocker::Block("CompareSelectController1.Answer");
    const bool isCorrect = index == question->correctIndex;
    // at() throws on an index without a button before any sound or animation starts.
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    ChoiceQuestionFlow::PlayAnswerSe(question, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    co_await ChoiceQuestionFlow::ReportAsync(this, question, isCorrect, index);
}

}  // namespace MyProject
