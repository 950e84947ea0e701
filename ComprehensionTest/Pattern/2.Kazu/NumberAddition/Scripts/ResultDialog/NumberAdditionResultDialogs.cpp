#include "ComprehensionTest/Pattern/2.Kazu/NumberAddition/Scripts/ResultDialog/NumberAdditionResultDialogs.h"
#include <exception>
#include <string>
#include <utility>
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
#include "Work/Scripts/Common/Common/Utils/RowAligner.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"

namespace MyProject::NumberAdditionTest {

PLATFORM_REGISTER_COMPONENT(AdditionResultDialogCore1, NumberAdditionAdditionResultDialogCore1);
PLATFORM_REGISTER_COMPONENT(AdditionResultDialog1, NumberAdditionAdditionResultDialog1);

namespace {
constexpr const char* kPlusVoice = "common/040_common.ogg";
constexpr const char* kEqualsVoice = "common/041_common.ogg";
}  // namespace

void AdditionResultDialog1::DoOpen(ComprehensionTestResultPtr resultData) {
    if (!m_core) throw Platform::NullReferenceException("the dialog has no replay core");
    m_core->Open(std::move(resultData));
}

void AdditionResultDialogCore1::Open(ComprehensionTestResultPtr resultData) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    RunAsync(CastExtensionMethods::To<ChoiceIndexResultData<SetupData1>>(resultData)).Forget();
}

void AdditionResultDialogCore1::Build(const SetupData1& question, Built& built) {
    if (!m_numberTextSource || !m_symbolTextSource || !m_thingParentSource || !m_thingSource)
        throw Platform::NullReferenceException("the dialog has no label, holder or thing template");
    const std::vector<int>& numbers = question.m_formulaMaster->Numbers();
    const int count = static_cast<int>(numbers.size());
    const int unit = std::max(1, m_unit);
    m_numberTextSource->SetFontSize(m_fontSize);
    m_symbolTextSource->SetFontSize(m_fontSize);
    m_thingSource->GetNode()->SetLocalScale({m_thingScale, m_thingScale, 1});
    built.numberTexts = CloneExtensionMethods::Clone(m_numberTextSource.Get(), count, m_formulaTextLayoutSpacing);
    built.symbolTexts = CloneExtensionMethods::Clone(m_symbolTextSource.Get(), count - 1, m_formulaTextLayoutSpacing);
    const std::vector<GetParentComponent*> holders = CloneExtensionMethods::Clone(m_thingParentSource.Get(), count, m_formulaTextLayoutSpacing);
    built.things.clear();
    built.resultThings.clear();
    for (int i = 0; i + 1 < count; ++i) {
        std::vector<const Platform::Component*>& things = built.things.emplace_back();
        for (auto* thing : CloneExtensionMethods::Clone(m_thingSource.Get(), numbers[static_cast<size_t>(i)] / unit, holders[static_cast<size_t>(i)],
                                                         m_formulaObjectColumn, glm::vec2(m_formulaObjectLayoutSpacing)))
            things.push_back(thing);
        built.resultThings.insert(built.resultThings.end(), things.begin(), things.end());
    }
    std::vector<Platform::TextBase*> row;
    for (int i = 0; i < count; ++i) {
        built.numberTexts[static_cast<size_t>(i)]->SetText(std::to_string(numbers[static_cast<size_t>(i)]));
        row.push_back(built.numberTexts[static_cast<size_t>(i)]);
        if (i + 1 < count) {
            built.symbolTexts[static_cast<size_t>(i)]->SetText(i + 2 < count ? question.m_formulaMaster->Symbol() : "=");
            row.push_back(built.symbolTexts[static_cast<size_t>(i)]);
        }
    }
    Text_TextAlignner::Align(row, m_formulaTextLayoutSpacing);
    // The copies stand on one line; the templates' heights keep the formula above the things.
    const float textY = m_numberTextSource->GetNode()->LocalPosition().y;
    std::vector<Platform::Text*> labels(built.numberTexts);
    labels.insert(labels.end(), built.symbolTexts.begin(), built.symbolTexts.end());
    for (Platform::Text* text : labels) {
        glm::vec3 at = text->GetNode()->LocalPosition();
        at.y = textY;
        text->GetNode()->SetLocalPosition(at);
    }
    const float holderY = m_thingParentSource->GetNode()->LocalPosition().y;
    for (int i = 0; i < count; ++i) {
        Platform::Node* holder = holders[static_cast<size_t>(i)]->GetNode();
        glm::vec3 at = holder->LocalPosition();
        at.x = built.numberTexts[static_cast<size_t>(i)]->GetNode()->LocalPosition().x;
        at.y = holderY;
        holder->SetLocalPosition(at);
    }
    SetSpriteComponentExtensionMethods::SetSprite2(built.resultThings, m_thingSprite.Shared());
    for (const Platform::Component* thing : built.resultThings) thing->GetNode()->SetParent(holders.back()->GetNode(), true);
    Sorvel::ComponentExtensionMethods::SetLocalScale0(built.numberTexts.back());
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

Platform::Task<> AdditionResultDialogCore1::ReplayAsync(std::shared_ptr<Built> built, int result) {
    Platform::Ref<AdditionResultDialogCore1> self(this);
    const UITweenNumberTextData counting(std::max(1, m_unit), true, m_isFast);
    const size_t addends = built->things.size();
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 1.0);
    for (size_t i = 0; i < addends; ++i) {
        co_await UITweenNumberTextExtensionMethods::PlayUITweenNumberTextAsync(built->things[i], counting);
        if (!self) co_return;
        co_await UITweenJumpOneShotExtensionMethods::PlayUITweenJumpOneShotAsync(built->numberTexts[i], std::stoi(std::string(built->numberTexts[i]->text())));
        if (!self) co_return;
        if (i + 1 == addends) break;
        co_await UITweenJumpOneShotExtensionMethods::PlayUITweenJumpOneShotAsync(built->symbolTexts[i], std::string(kPlusVoice));
        if (!self) co_return;
    }
    co_await UITweenJumpOneShotExtensionMethods::PlayUITweenJumpOneShotAsync(built->symbolTexts.back(), std::string(kEqualsVoice));
    if (!self) co_return;
    UITweenNumberTextExtensionMethods::ReadyUITweenNumberText(built->resultThings);
    const std::vector<glm::vec2> places = LayoutPositionCalculator::GetPositions(result / std::max(1, m_unit), m_resultObjectColumn, m_formulaObjectLayoutSpacing);
    std::vector<Platform::Node*> nodes;
    for (const Platform::Component* thing : built->resultThings) nodes.push_back(thing->GetNode());
    if (!nodes.empty() && places.size() >= nodes.size()) {
        Platform::Sequence gather = Platform::Sequence::Create();
        SequenceExtensionMethods::DOLayoutPositions(gather, nodes, places);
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

}  // namespace MyProject::NumberAdditionTest
