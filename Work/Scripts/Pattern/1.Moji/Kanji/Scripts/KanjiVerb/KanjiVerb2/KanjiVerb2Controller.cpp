/*
 * Builds a picture question with several word buttons. Setup takes the scene and a voice player,
 * draws the words, clones and wires one button per choice, then awaits the picture before the
 * buttons come in and the title is set. The drawn words and the buttons are kept in members, while
 * judging a tap is left to the handlers that KanjiPictureWords wires.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiVerb/KanjiVerb2/KanjiVerb2Controller.h"

#include <functional>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"

namespace MyProject::Kanji::KanjiVerb::KanjiVerb2 {

PLATFORM_REGISTER_COMPONENT(KanjiVerb2Controller, KanjiVerb2Controller);

namespace {
// Wrong words beside the asked one, so three buttons in all. The row check and the draw share this
// number; if they differed, a row could pass the check and still be too short for the draw.
constexpr int kOthers = 2;
}  // namespace

void KanjiVerb2Controller::CheckRows(const KanjiPictureWords::Table& table, const std::string& name) {
    KanjiPictureWords::Check(table, name, kOthers);
}

Platform::Task<> KanjiVerb2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Read again once the screen stands: a copy outlives the caller's record.
    const WorkMixPatternSetupData data = setupData;
    m_scene = setupData.WorkMixScene();
    // Checked first because the voice player and the answer handling below are both built on the
    // scene.
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_drawn = KanjiPictureWords::Draw(KanjiCore::TaskRowOf(setupData, &CheckRows), kOthers);
    const KanjiPictureWords::Answer answer{this, m_scene, m_workVoicePlayer, m_spriteButton.Get(), true};
    // The count comes from the draw, not from a second constant, so buttons and choices stay equal
    // in number.
    m_buttons = CloneExtensionMethods::Clone(m_kanjiRubyButtonSource.Get(), static_cast<int>(m_drawn.choices.size()), m_textButtonLayoutSpacing);
    KanjiPictureWords::WireChoices(m_buttons, m_drawn, answer, [](KanjiRubyButton& button, const KanjiWordMaster& word, std::function<void()> onTap) {
        button.Setup(word.KanjiRubyDatas(), std::move(onTap));
    });
    co_await KanjiPictureWords::ShowPictureAsync(*m_spriteButton, *m_drawn.asked, m_workVoicePlayer, this);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    // The question is asked once its screen stands.
    data.SetRowTitle({});
}

}  // namespace MyProject::Kanji::KanjiVerb::KanjiVerb2
