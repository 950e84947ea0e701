#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiVerb/KanjiVerb2/KanjiVerb2Controller.h"

#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"

namespace MyProject::Kanji::KanjiVerb::KanjiVerb2 {

PLATFORM_REGISTER_COMPONENT(KanjiVerb2Controller, KanjiVerb2Controller);

namespace {
constexpr int kOthers = 2;
}  // namespace

void KanjiVerb2Controller::CheckRows(const KanjiPictureWords::Table& table, const std::string& name) {
    KanjiPictureWords::Check(table, name, kOthers);
}

Platform::Task<> KanjiVerb2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_drawn = KanjiPictureWords::Draw(KanjiCore::TaskRowOf(setupData, &CheckRows), kOthers);
    m_buttons = CloneExtensionMethods::Clone(m_kanjiRubyButtonSource.Get(), static_cast<int>(m_drawn.choices.size()), m_textButtonLayoutSpacing);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        KanjiRubyButton* button = m_buttons[i];
        button->Setup(m_drawn.choices[i]->KanjiRubyDatas(), [this, i, button] { AnswerAsync(static_cast<int>(i), button).Forget(); });
    }
    setupData.SetRowTitle({});
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    // Last: the setup data is not read once the picture is awaited.
    co_await KanjiPictureWords::ShowPictureAsync(*m_spriteButton, *m_drawn.asked, m_workVoicePlayer, this);
}

Platform::Task<> KanjiVerb2Controller::AnswerAsync(int index, KanjiRubyButton* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    m_workVoicePlayer->Stop();
    const KanjiWordMaster* chosen = m_drawn.choices.at(static_cast<size_t>(index));
    const bool isCorrect = chosen == m_drawn.asked;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteButton.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    co_await m_workVoicePlayer->PlayAsync(*chosen);
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::SetColor2All(button, CommonSpriteColorType::RED);
    co_await m_workVoicePlayer->Task();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiVerb::KanjiVerb2
