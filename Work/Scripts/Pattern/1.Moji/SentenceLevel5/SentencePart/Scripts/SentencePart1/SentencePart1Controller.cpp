/*
 * Shows a picture and an underlined sentence, and waits for a tap on the part of the picture that
 * counts as right. SetupAsync draws a row, loads the picture, then places the part, the text and
 * the underline before it gives the three buttons their handlers. It also fills m_row, m_scene and
 * m_voicePlayer, which ReadSentence and AnswerAsync use without a test, so neither may run before
 * it.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentencePart/Scripts/SentencePart1/SentencePart1Controller.h"

#include <algorithm>
#include <string>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SpriteRendererExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/Component/PicturePart/PicturePart.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/DrawnPatternRow.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentencePart/Master/Generated/Scripts/Runtime/WorkSentencePart1PatternMaster.h"

namespace MyProject::SentencePart::SentencePart1 {

PLATFORM_REGISTER_COMPONENT(SentencePart1Controller, SentencePart1Controller);

// Fault does not look at the category, so a further one needs a case here; without it SetupAsync
// throws when it sets the title.
const char* SentencePart1Controller::TitleCase(int category) {
    switch (category) {
        case 1: return "sentence";
        case 2: return "word";
        default: throw Platform::ArgumentOutOfRangeException("a sentence-part row is of category 1 or 2, not " + std::to_string(category));
    }
}

// Gives the reason a row cannot be shown, or an empty text for a usable row. SetupAsync passes it
// to the row drawing as the check.
std::string SentencePart1Controller::Fault(const Row& row) {
    // Written as a negated "greater than" so that a size that is not a number counts as a fault
    // too; a test for "0 or less" would let it through.
    if (!(row.SizeX() > 0.0f && row.SizeY() > 0.0f)) return "the part has no size";
    if (row.Sentence().empty()) return "no sentence";
    return {};
}

Platform::Task<> SentencePart1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Copied because the parameter is a reference and the data is needed again after the picture
    // has loaded, for the title.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    // The colour is drawn before anything is shown, so an empty list stops the work on its first task.
    if (m_underlineColorTypes.empty()) throw MasterDataException(data.Row().Id() + ": the template gives no underline colours");
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const auto drawn = SentenceChoice::DrawPatternRow<Row>(data, [](const MasterTableObject<Row>&, const Row& row) { return Fault(row); });
    m_row = &drawn.row;
    m_underlineColorType = UsedColorTypes::UnusedElementAtRandom(m_underlineColorTypes);

    const Platform::Ref<Platform::Component> alive(this);
    // The task gets a name of its own, so the awaited expression holds no temporaries.
    Platform::Task<std::shared_ptr<Platform::Sprite>> loading = ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_row, this);
    const std::shared_ptr<Platform::Sprite> sprite = co_await loading;
    if (!alive) co_return;
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);

    // The touch area and the ring are placed in one call from the same offset and size of the row,
    // so the circle is drawn around the part that takes the tap.
    PicturePart::Place(m_correctBoxCollider2D.Get(), m_circleLineRenderers, m_tweenScaleOneShot2->GetNode(), m_row->Offset(), m_row->Size(),
                                       m_circleSizeOffset);

    // Font size and text both come before the underline, whose length is measured from them
    // through preferredWidth().
    m_sentenceText->SetFontSize(m_row->FontSize());
    m_sentenceText->SetText(m_row->Sentence());
    Platform::Node* underline = m_underlineSpriteRenderer->GetNode();
    // The line takes its x from the text and its y from the row, and keeps its own z, so its depth
    // does not change.
    underline->SetLocalPosition(glm::vec3(m_sentenceText->GetNode()->LocalPosition().x, m_row->UnderlineY(), underline->LocalPosition().z));
    Sorvel::SpriteRendererExtensionMethods::SetSizeX(m_underlineSpriteRenderer.Get(), m_sentenceText->preferredWidth() + m_underlineSizeOffset);
    Platform::Color color = CommonSpriteColorTypeExtensionMethods::GetColor(m_underlineColorType);
    // The drawn colour replaces the hue alone; the transparency set on the renderer is kept.
    color.a = m_underlineSpriteRenderer->color().a;
    m_underlineSpriteRenderer->SetColor(color);

    // Connected after the wait and the layout, so a tap cannot reach a half-prepared screen. A
    // click handler cannot wait for the task, hence Forget().
    m_correctButton->SetOnClick([this] { AnswerAsync(true).Forget(); });
    m_incorrectButton->SetOnClick([this] { AnswerAsync(false).Forget(); });
    m_sentenceButton->SetOnClick([this] { ReadSentence(); });

    data.SetRowTitle(TitleCase(m_row->Category()), {});
    // The pop-in scales a component's node: the parent's first component stands for it.
    if (!m_spriteParent->Components().empty()) TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteParent->Components().front().get());
}

// Stops the voice and the jumping letters before starting both again, so a second tap during the
// reading begins anew and does not overlap the first.
void SentencePart1Controller::ReadSentence() {
    m_voicePlayer->Stop();
    CharTweenerJumpExtensionMethods::StopCharTweenerJump(m_sentenceText.Get());
    CharTweenerJumpExtensionMethods::PlayCharTweenerJump(m_sentenceText.Get(), m_voicePlayer.get(), m_row->VoiceFileName(), std::nullopt, true);
}

// RingAsync is told whether the tap was right and hands back a tap blocker when the answer is to
// go on. The blocker is held in a local, so it lasts through the waits below.
Platform::Task<> SentencePart1Controller::AnswerAsync(bool isCorrect) {
    const std::shared_ptr<TapBlocker> blocker = co_await PicturePart::RingAsync(this, *m_scene, isCorrect, *m_tweenScaleOneShot2);
    // Without a blocker the answer ends here: the sentence is not read and the scene gets no
    // Answer().
    if (!blocker) co_return;
    const Platform::Ref<Platform::Component> alive(this);
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(m_sentenceText.Get(), m_voicePlayer.get(), m_row->VoiceFileName());
    if (!alive) co_return;
    m_tweenSpriteCorrect->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Comes after the sentence has been read and the delay has passed, so the scene does not move
    // on in the middle of the reading.
    co_await m_scene->Answer();
}

}  // namespace MyProject::SentencePart::SentencePart1
