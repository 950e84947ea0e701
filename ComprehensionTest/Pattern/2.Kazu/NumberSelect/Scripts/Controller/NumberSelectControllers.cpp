#include "ComprehensionTest/Pattern/2.Kazu/NumberSelect/Scripts/Controller/NumberSelectControllers.h"
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetLocalScaleComponent/SetLocalScaleComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberSelectController1, NumberSelectController1);
PLATFORM_REGISTER_COMPONENT(NumberSelectGroupController, NumberSelectGroupController);

namespace {

using ChoiceQuestionFlow::BindAnswers;
using ChoiceQuestionFlow::CreatorOf;
using ChoiceQuestionFlow::PlayAnswerSe;
using ChoiceQuestionFlow::QuestionPtr;
using ChoiceQuestionFlow::ReportAsync;
using ChoiceQuestionFlow::ScaleAt;

void ReplaceAll(std::string& text, const std::string& mark, const std::string& value) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) text.replace(at, mark.size(), value);
}

// The tapped number read aloud, right or wrong.
Platform::Task<> SayNumberAsync(const QuestionPtr& question, int number) {
    if (IWorkVoicePlayer* player = question->workVoicePlayer)
        co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*player, VoiceUtils::GetVoiceFileName(number), true);
}

NumberSelect::Title RowTitle(const ComprehensionTestWorkPatternSetupData& setupData, std::string_view titleCase = {}) {
    ChoiceQuestionFlow::Title given = ChoiceQuestionFlow::RowTitle(setupData, titleCase);
    return NumberSelect::Title{std::move(given.m_text), std::move(given.m_voices)};
}

}  // namespace

void NumberSelect::Title::Show(IComprehensionTestWorkScene& scene, const CommonSpriteMaster* picture, int number) const {
    std::string text = m_text;
    ReplaceAll(text, "{name}", picture ? picture->Name() : std::string());
    ReplaceAll(text, "{number}", StringExtensionMethods::Em(std::to_string(number)));
    std::vector<std::string> voices;
    for (const std::string& voice : m_voices) {
        if (voice == "{name}") {
            if (picture) voices.push_back(picture->VoiceFileName());
        } else if (voice == "{number}") {
            voices.push_back(VoiceUtils::GetVoiceFileName(number));
        } else {
            voices.push_back(voice);
        }
    }
    scene.SetTitleText(text, voices);
}

// --- 1: count the group, tap its number
// ------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberSelectController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<NumberSelectController1> self(this);
    m_record = CreatorOf(m_setupDataCreator, "NumberSelectController1").Create(setupData);
    const NumberSelect::SetupData1 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    if (!m_spriteRendererSource || !m_choiceButtonSource) throw Platform::NullReferenceException("NumberSelectController1 has no picture or button template");
    const CommonSpriteMaster* picture = record.m_commonSpriteMasters.at(0);
    const CommonLayoutMaster* layout = record.m_commonLayoutMasters.at(static_cast<size_t>(record.m_correctIndex));
    if (!picture || !layout) throw Platform::InvalidOperationException("NumberSelectController1: the question has no picture or layout");
    m_copies = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteRendererSource.Get(), *layout, m_layoutSpacing);
    std::vector<ChoiceButtonComponent*> buttons =
        CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), static_cast<int>(record.m_choiceNumbers.size()));
    for (auto* button : buttons) question->buttons.push_back(button);
    const float scale = ScaleAt(m_scales, layout->Row(), "NumberSelectController1");
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*picture, this);
    if (!self) throw Platform::OperationCanceledException();
    if (auto* node = m_scaleTransform.Get()) node->SetLocalScale({scale, scale, node->LocalScale().z});
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_copies, sprite);
    for (size_t i = 0; i < buttons.size(); ++i) SetTextComponentExtensionMethods::SetText2(buttons[i], static_cast<double>(record.m_choiceNumbers[i]));
    BindAnswers(this, question, [](NumberSelectController1* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    RowTitle(setupData).Show(*question->scene, picture, record.m_correctNumber);
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choiceNumbers);
}

Platform::Task<> NumberSelectController1::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("NumberSelectController1.Answer");
    Platform::Ref<NumberSelectController1> self(this);
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    PlayAnswerSe(question, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_copies, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    co_await SayNumberAsync(question, m_record->m_choiceNumbers.at(static_cast<size_t>(index)));
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

// --- 2 and 5: groups on picture buttons
// ------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberSelectGroupController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<NumberSelectGroupController> self(this);
    m_record = CreatorOf(m_setupDataCreator, "NumberSelectGroupController").Create(setupData);
    const NumberSelect::SetupData1 record = *m_record;
    const WorkRow& row = setupData.Row();
    m_labelled = row.Bool("pair_labels");
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    if (!m_choiceButtonSource) throw Platform::NullReferenceException("NumberSelectGroupController has no picture button template");
    m_buttons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), record.m_choiceNumbers, m_layoutSpacing);
    for (auto* button : m_buttons) question->buttons.push_back(button);
    int largest = 0;
    for (const CommonLayoutMaster* layout : record.m_commonLayoutMasters) largest = std::max(largest, layout ? layout->MaxSize() : 0);
    const float scale = ScaleAt(m_scales, largest, "NumberSelectGroupController");
    std::vector<const ILoadableSprite*> loadable(record.m_commonSpriteMasters.begin(), record.m_commonSpriteMasters.end());
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::move(loadable), this);
    if (!self) throw Platform::OperationCanceledException();
    MultipleSpriteChoiceButtonExtensionMethods::Setup(m_buttons, sprites, record.m_commonLayoutMasters);
    if (m_labelled)
        for (size_t i = 0; i < m_buttons.size(); ++i) SetTextComponentExtensionMethods::SetText2(m_buttons[i], static_cast<double>(record.m_pairNumbers.at(i)));
    // A strong face turns its label white or dark; a light one keeps the pictures plain.
    if (row.Is("faces", "strong"))
        NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    else
        SetColorComponentExtensionMethods::SetMostLightColorAtRandom(question->buttons);
    // A kind whose titles go by case has one for two groups and one for more.
    const std::string_view titleCase = row.Kind().titleVariants.empty() ? "" : record.m_choiceNumbers.size() == 2 ? "two" : "many";
    RowTitle(setupData, titleCase).Show(*question->scene, nullptr, record.m_correctNumber);
    BindAnswers(this, question, [](NumberSelectGroupController* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    SetLocalScaleComponentExtensionMethods::SetLocalScale2(question->buttons, scale);
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choiceNumbers);
}

Platform::Task<> NumberSelectGroupController::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("NumberSelectGroupController.Answer");
    Platform::Ref<NumberSelectGroupController> self(this);
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    PlayAnswerSe(question, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    // The tapped group's size, also when its label says another number.
    co_await SayNumberAsync(question, m_record->m_choiceNumbers.at(static_cast<size_t>(index)));
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

}  // namespace MyProject
