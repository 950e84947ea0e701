#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryCard/Scripts/MemoryCardCore1/MemoryCardCore1Controller.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/UI/TweenExtensions/TweenRotateExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To0/TweenScaleOneShot1To0.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"

namespace MyProject::MemoryCard::MemoryCardCore1 {

PLATFORM_REGISTER_COMPONENT(MemoryCardCore1Controller, MemoryCardCore1Controller);

namespace {
// The side's own answer tween sits under it.
const Platform::Component* SideFeedback(Platform::Node* side) { return side ? side->GetComponentInChildren<TweenSpriteCorrect>(true) : nullptr; }

template <class T>
T* Part(const Platform::Component* holder, std::string_view path) {
    Platform::Node* node = holder->GetNode()->Find(std::string(path));
    T* part = node ? node->GetComponent<T>() : nullptr;
    if (!part) throw Platform::InvalidOperationException("card memory: the template has no " + std::string(path));
    return part;
}

std::vector<const ILoadableSprite*> Pictures(const std::vector<Card>& cards) {
    std::vector<const ILoadableSprite*> out;
    for (const Card& card : cards) out.push_back(card.picture);
    return out;
}
}  // namespace

struct MemoryCardCore1Controller::Context {
    WorkMixPatternSetupData setupData;
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    CardDraw draw;
    bool named = false;
    int correctIndex = 0;
    MemoryCardComponent* hidden = nullptr;
    std::vector<ButtonEvent*> choiceButtons;
};

Platform::Task<> MemoryCardCore1Controller::SetupAsync(const WorkMixPatternSetupData& given) {
    const Picker& picker = PickerOf(given);
    given.Tables().CheckOnce([&] { picker.check(given); });
    auto context = std::make_shared<Context>(Context{given});
    context->scene = given.WorkMixScene();
    context->voicePlayer = WorkVoicePlayer::Create(this, context->scene);
    context->named = given.Row().Is("look", "picture");
    context->draw = picker.draw(given);
    context->correctIndex = CorrectIndex(context->draw, given);
    const CardDraw& draw = context->draw;
    const int count = static_cast<int>(draw.cards.size());

    std::vector<MemoryCardComponent*> cards = CloneExtensionMethods::Clone(m_memoryCardSource.Get(), count, m_memoryCardLayoutSpacing);
    context->choiceButtons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), static_cast<int>(draw.choices.size()), m_choiceButtonLayoutSpacing);
    context->hidden = cards.at(static_cast<size_t>(draw.hideIndex));
    std::vector<CommonSpriteColorType> colorTypes;
    if (context->named) {
        if (static_cast<size_t>(count) > m_colorTypes.size()) throw Platform::InvalidOperationException(Where(given) + ": more cards than card colours");
        colorTypes = UsedColorTypes::UnusedElementsAtRandom(m_colorTypes, count);
    }

    auto cardLoad = ILoadableSpriteExtensionMethods::LoadSpritesAsync(Pictures(draw.cards), this);
    auto choiceLoad = ILoadableSpriteExtensionMethods::LoadSpritesAsync(Pictures(draw.choices), this);
    const std::vector<std::shared_ptr<Platform::Sprite>> cardSprites = co_await cardLoad;
    const std::vector<std::shared_ptr<Platform::Sprite>> choiceSprites = co_await choiceLoad;

    for (size_t i = 0; i < cards.size(); ++i) cards[i]->Setup(cardSprites.at(i));
    TweenSequenceInExtensionMethods::TweenSequenceIn(cards);
    if (context->named) {
        const std::vector<Platform::Color> tints = CommonSpriteColorTypeExtensionMethods::GetMostLightColors(colorTypes);
        for (size_t i = 0; i < cards.size(); ++i) Part<Platform::SpriteRenderer>(cards[i], "Front/Plate")->SetColor(tints.at(i));
    }
    for (size_t i = 0; i < context->choiceButtons.size(); ++i) {
        ButtonEvent* button = context->choiceButtons[i];
        Part<Platform::SpriteRenderer>(button, "Picture")->SetSprite(choiceSprites.at(i));
        const Card& choice = draw.choices[i];
        Part<Platform::TextMesh>(button, "Name")->SetText(context->named && choice.named ? choice.named->Name() : "");
        button->GetNode()->SetLocalScale({0, 0, 1});
    }
    m_memoryButtonBase->SetActive(true);
    m_choiceButtonBase->SetActive(false);
    m_memoryButton->SetOnClick([this, context] { OnClickMemoryButton(context).Forget(); });
    given.SetRowTitle("memorise", {});
}

Platform::Task<> MemoryCardCore1Controller::OnClickMemoryButton(std::shared_ptr<Context> context) {
    auto block = TapBlocker::Block("MemoryCardCore1.Memory");
    // The button acts once: its group goes away below.
    m_memoryButton->SetOnClick(nullptr);
    SeTypeExtensionMethods::Play(SeType::POCO);
    co_await context->voicePlayer->PlayAsync(context->setupData.Row().String("memory_voice"), true);
    auto turn = TweenRotateExtensionMethods::DORotateY(context->hidden, 180.0f, m_hideRotateDuration, Platform::RotateMode::Fast).SetEase(m_hideRotateEase);
    co_await TweenAddToExtensionMethods::AddTo(turn, this);
    co_await TweenScaleOneShot1To0ExtensionMethods::PlayScaleOneShot1To0Async(m_memoryButton.Get());
    m_memoryButtonBase->SetActive(false);
    m_choiceButtonBase->SetActive(true);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, context->draw.interval);
    co_await TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1Async(context->choiceButtons);
    for (size_t i = 0; i < context->choiceButtons.size(); ++i)
        context->choiceButtons[i]->SetOnClick([this, context, i] { AnswerAsync(context, static_cast<int>(i)).Forget(); });
    context->setupData.SetRowTitle("question", {});
    IWorkMixSceneExtensionMethods::SpeechTitleText(*context->scene);
}

Platform::Task<> MemoryCardCore1Controller::AnswerAsync(std::shared_ptr<Context> context, int index) {
    auto block = TapBlocker::Block("MemoryCardCore1.Answer");
    ButtonEvent* button = context->choiceButtons.at(static_cast<size_t>(index));
    const Card& choice = context->draw.choices.at(static_cast<size_t>(index));
    const bool isCorrect = index == context->correctIndex;
    SeTypeExtensionMethods::Play(isCorrect);
    if (context->named) {
        for (ButtonEvent* other : context->choiceButtons) TweenTextInOutExtensionMethods::StopTweenTextInOut(other);
        TweenTextInOutExtensionMethods::PlayTweenTextInOut(button);
    }
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (const Platform::Component* back = SideFeedback(context->hidden->BackBase())) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(back, isCorrect);
    if (context->named && choice.named) co_await context->voicePlayer->PlayAsync(*choice.named);
    else context->voicePlayer->Stop();
    if (!isCorrect) {
        context->scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await context->voicePlayer->Task();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    auto turn = TweenRotateExtensionMethods::DORotateY(context->hidden, 0.0f, m_showRotateDuration, Platform::RotateMode::Fast).SetEase(m_showRotateEase);
    co_await TweenAddToExtensionMethods::AddTo(turn, this);
    SeTypeExtensionMethods::Play(true);
    if (const Platform::Component* front = SideFeedback(context->hidden->FrontBase())) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(front);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::MemoryCard::MemoryCardCore1
