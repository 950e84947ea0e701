#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore32/NumberAdditionCore32Controller.h"
#include <string>
#include <utility>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionCoreFrame.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionHowManyMoreRead.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionScreenPlace.h"

namespace MyProject::NumberAdditionCore::NumberAdditionCore32 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionCore32Controller, NumberAdditionCore32Controller);

namespace {
constexpr int kColumns = 10;
}  // namespace

struct NumberAdditionCore32Controller::Context {
    std::vector<int> choiceNumbers;
    int correctNumber = 0;
    IWorkMixScene* scene = nullptr;
    int totalNumber = 0;
    int leftNumber = 0;
    std::vector<SpriteButtonWithNumberSimple*> extraSpriteButtons;
    NumberEffectSpeedType numberEffectSpeedType{};
};

Platform::Task<> NumberAdditionCore32Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    NumberAdditionScreenPlace::Place(GetNode(), setupData.Row());
    co_await NumberAdditionRowPicker::SetupWithChoicesAsync(*this, setupData);
}

std::vector<int> NumberAdditionCore32Controller::ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem) {
    return ChoiceNumbersCreator::Create(problem.RightNumber(), 5, row.Int("choices_below"), 3, 0);
}

Platform::Task<> NumberAdditionCore32Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                            const WorkNumberAddition1PatternMaster& patternMaster,
                                                            std::vector<int> choiceNumbers, NumberEffectSpeedType numberEffectSpeedType) {
    // A copy: the caller's record need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->choiceNumbers = std::move(choiceNumbers);
    context->correctNumber = patternMaster.RightNumber();
    context->scene = setupData.WorkMixScene();
    context->totalNumber = patternMaster.TotalNumber();
    context->leftNumber = patternMaster.LeftNumber();
    context->numberEffectSpeedType = numberEffectSpeedType;

    std::vector<const CommonSpriteMaster*> candidates;
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All())
        if (row.IsUseWorkNumber() && row.IsSmall()) candidates.push_back(&row);
    const std::vector<const CommonSpriteMaster*> rows = UsedCommonSpriteManager::UnusedElementsAtRandom(candidates, 2);
    if (rows.size() < 2) throw Platform::InvalidOperationException("two number pictures are needed, the catalogue has " + std::to_string(rows.size()));
    const auto sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(rows), this);

    // Both groups share one scale, so each left picture stays over its total picture.
    const float scale = Frame::FitGroup(m_totalNumberParent.Get(), context->totalNumber, kColumns,
                                        {m_spriteButtonLayoutSpacing, m_spriteButtonLayoutSpacing}, m_spriteButtonGroupArea);
    if (Platform::Node* left = m_leftNumberParent.Get()) left->SetLocalScale({scale, scale, left->LocalScale().z});
    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(context->totalNumber, kColumns, m_spriteButtonLayoutSpacing);
    m_totalSpriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), context->totalNumber,
                                                                                     m_totalNumberParent.Get(), positions);
    m_leftSpriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_spriteButtonSource.Get(), context->leftNumber, m_leftNumberParent.Get(),
        std::vector<glm::vec2>(positions.begin(), positions.begin() + context->leftNumber));
    context->extraSpriteButtons.assign(m_totalSpriteButtons.begin() + context->leftNumber, m_totalSpriteButtons.end());

    Sorvel::TextExtensionMethods::SetText(m_totalNumberText.Get(), context->totalNumber);
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), context->leftNumber);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_totalSpriteButtons, sprites[0]);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_leftSpriteButtons, sprites[1]);
    if (!m_totalSpriteButtons.empty()) TweenSequenceInExtensionMethods::TweenSequenceIn(m_totalSpriteButtons, true);
    if (!m_leftSpriteButtons.empty()) TweenSequenceInExtensionMethods::TweenSequenceIn(m_leftSpriteButtons, false);

    m_numberButtons = NumberAdditionSharedSteps::MakeChoiceButtons(
        m_numberButtonSource.Get(), context->choiceNumbers, CloneExtensionMethods::kNoColumnLimit, m_numberButtonLayoutSpacing,
        [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); }, false);

    WorkKindTitle::Set(data, "NumberAdditionCore32",
                       {{"picture", rows[0]->Name(), rows[0]->VoiceFileName()}, {"other_picture", rows[1]->Name(), rows[1]->VoiceFileName()}});
}

Platform::Task<> NumberAdditionCore32Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    auto block = TapBlocker::Block("NumberAdditionCore32.Answer");
    const int number = context->choiceNumbers[static_cast<size_t>(index)];
    VoiceUtils::Play(this, number, context->scene);
    const bool isCorrect = number == context->correctNumber;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(m_totalSpriteButtons, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(m_leftSpriteButtons, isCorrect);
    Platform::Component* question = m_questionText->AsComponent();
    if (!isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(question);
        context->scene->Miss();
        co_return;
    }
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    Sorvel::TextExtensionMethods::SetText(m_questionText.Get(), number);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(question);
    SetColorComponentExtensionMethods::MarkAsRed2(question);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await NumberAdditionCore::HowManyMore::ReadSentenceAsync(m_totalNumberText.Get(), context->totalNumber, m_haText.Get(), m_leftNumberText.Get(),
                                                                context->leftNumber, m_yoriText.Get());
    co_await NumberAdditionCore::Frame::CountUpAsync(this, context->extraSpriteButtons, context->numberEffectSpeedType);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(question);
    VoicePlayer::Play(this, WorkTexts::Shipped("how_many_more.more").voice);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_ooiText->AsComponent());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore32
