#include "ComprehensionTest/Pattern/2.Kazu/NumberWhat/Scripts/Controller/NumberWhatControllers.h"
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/UI/Setter/SetFlipComponent.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberWhatController1, NumberWhatController1);

namespace {

using ChoiceQuestionFlow::QuestionPtr;
using NumberWhat::SetupData1;

// The picture's name stands plain in the title (the position words carry the emphasis); its own voice reads it.
void ShowTitle(IComprehensionTestWorkScene& scene, const ChoiceQuestionFlow::Title& title, const std::string& word, const std::string& wordVoice) {
    static const std::string mark = "{word}";
    std::string text = title.m_text;
    if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), word);
    std::vector<std::string> voices;
    for (const std::string& voice : title.m_voices) voices.push_back(voice == mark ? wordVoice : voice);
    scene.SetTitleText(text, voices);
}

std::vector<const ILoadableSprite*> Loadable(const std::vector<const CommonSpriteMaster*>& pictures) {
    return std::vector<const ILoadableSprite*>(pictures.begin(), pictures.end());
}

Platform::Task<> AnswerAsync(QuestionPtr question, std::vector<int> numbers, Platform::Ref<Platform::SpriteRenderer> target, int index) {
    auto block = TapBlocker::Block("NumberWhat.Answer");
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    Platform::Ref<Platform::Component> alive(const_cast<Platform::Component*>(button));
    ChoiceQuestionFlow::PlayAnswerSe(question, isCorrect);
    if (target) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(target.Get(), isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    const std::string voice = VoiceUtils::GetVoiceFileName(numbers.at(static_cast<size_t>(index)));
    if (question->workVoicePlayer && !voice.empty()) co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*question->workVoicePlayer, voice, true);
    if (!alive) co_return;
    co_await ChoiceQuestionFlow::ReportAsync(button, question, isCorrect, index);
}

}  // namespace

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberWhatController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    if (!m_setupDataCreator) throw Platform::NullReferenceException("NumberWhatController1 has no setup data creator");
    if (!m_spriteRendererSource || !m_arrowTransformSource || !m_choiceButtonSource)
        throw Platform::NullReferenceException("NumberWhatController1 has no picture, arrow or number button template");
    const SetupData1 question = m_setupDataCreator->Create(setupData);
    m_question = question;
    const NumberWhat::LevelRow& row = *question.m_master;
    const CommonSpriteMaster* asked = question.m_commonSpriteMasters.at(static_cast<size_t>(question.m_commonSpriteIndex));
    QuestionPtr flow = ChoiceQuestionFlow::New(setupData, question, question.m_correctIndex);

    std::vector<Platform::SpriteRenderer*> slots = CloneExtensionMethods::Clone(m_spriteRendererSource.Get(), row.Count(), m_layoutSpacing);
    for (auto* button : CloneExtensionMethods::CloneHorizontal(m_choiceButtonSource.Get(), question.m_choiceNumbers)) flow->buttons.push_back(button);
    Platform::Ref<Platform::SpriteRenderer> target(slots.at(static_cast<size_t>(question.m_commonSpriteIndex)));

    const auto loadSprites = ILoadableSpriteExtensionMethods::LoadSpritesAsync(Loadable(question.m_commonSpriteMasters), this);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await loadSprites;

    if (auto* scale = m_scaleTransform.Get()) scale->SetLocalScale({row.ControllerScale(), row.ControllerScale(), 1.0f});
    // The copies, not the hidden template, take the side: a hidden marker takes nothing.
    const std::vector<Platform::SpriteRenderer*> arrows = CloneExtensionMethods::Clone(m_arrowTransformSource.Get(), row.Count() - 1, m_layoutSpacing);
    SetFlipComponentExtensionMethods::SetFlipX2(std::vector<const Platform::Component*>(arrows.begin(), arrows.end()), row.IsRight());
    std::vector<const Platform::Component*> slotTargets(slots.begin(), slots.end());
    SetSpriteComponentExtensionMethods::SetSprite2(slotTargets, sprites);
    SetAlphaComponentExtensionMethods::SetAlpha2(slotTargets, 0.0f);
    SetAlphaComponentExtensionMethods::SetAlpha2(target.Get(), 1.0f);
    if (auto* arrow = m_targetArrowTransform.Get()) Sorvel::NodeExtensionMethods::SetPositionX(arrow, target->GetNode()->Position().x);

    std::vector<std::string> texts;
    for (const int n : question.m_choiceNumbers) texts.push_back(std::to_string(n));
    SetTextComponentExtensionMethods::SetText2(flow->buttons, texts);
    NumberButtonExtensionMethods::SetColorAtRandom(flow->buttons);
    const std::vector<int> numbers = question.m_choiceNumbers;
    ChoiceQuestionFlow::BindAnswers(this, flow, [numbers, target](NumberWhatController1*, QuestionPtr q, int index) {
        return AnswerAsync(std::move(q), numbers, target, index);
    });
    ShowTitle(*flow->scene, row.IsRight() ? m_rightTitle : m_leftTitle, asked->Name(), asked->VoiceFileName());
    co_return ChoiceIndexResultDataCreator::Create(flow->status, question, question.m_correctIndex, question.m_choiceNumbers);
}

}  // namespace MyProject
