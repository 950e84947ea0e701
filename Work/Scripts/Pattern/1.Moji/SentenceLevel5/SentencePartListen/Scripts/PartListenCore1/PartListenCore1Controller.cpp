/*
 * Plays a listening task: a row drawn from one of two pattern tables becomes a PartListenTask, and
 * the screen is built from that alone. The first SetupAsync picks the table and sets the title,
 * then hands over to the second, which leaves the title to its caller. Building ends with the
 * picture hidden and the colliders off; the listen button's callback, Reveal, turns both on, and
 * from then on taps reach AnswerAsync. Each coroutine that touches the component after a wait
 * first checks that it still exists.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentencePartListen/Scripts/PartListenCore1/PartListenCore1Controller.h"

#include <utility>
#include "Base/Master/WisdomSelectMaster/Master/Generated/Scripts/Runtime/WorkWisdomSelectPart1PatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Component/PicturePart/PicturePart.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/DrawnPatternRow.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentencePart/Master/Generated/Scripts/Runtime/WorkSentencePart1PatternMaster.h"

namespace MyProject::PartListenCore::PartListenCore1 {

PLATFORM_REGISTER_COMPONENT(PartListenCore1Controller, PartListenCore1Controller);

namespace {

constexpr float kPictureFadeSeconds = 0.375f;

// Characters, not bytes: kana are three bytes each in UTF-8.
int CharacterCount(const std::string& text) {
    // A UTF-8 continuation byte has the form 10xxxxxx, so counting the other bytes counts code
    // points: "いま" is six bytes and gives 2. Spaces count too.
    int count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// Empty text means the size is usable; a zero or negative side, in either direction, would leave
// nothing to tap.
std::string Fault(glm::vec2 size) { return size.x > 0.0f && size.y > 0.0f ? std::string() : "the part has no size"; }

// The check passed to the draw gives the reason a row is unusable, the missing name before the
// size. The length limit comes from the work's own row, not from the drawn pattern.
PartListenTask WordTask(const WorkMixPatternSetupData& data) {
    using Row = WorkWisdomSelectPart1PatternMaster;
    const auto drawn = SentenceChoice::DrawPatternRow<Row>(data, [](const MasterTableObject<Row>&, const Row& row) {
        return row.Name().empty() ? std::string("no name") : Fault(row.Size());
    });
    const Row& row = drawn.row;
    // The task holds its own strings, so nothing in it depends on the drawn row after the return.
    return {PartListenCore1Controller::WordLines(row.Name(), data.Row().Int("max_sentence_length")), row.Offset(), row.Size(), row.SpritePath(),
            row.VoiceFileName()};
}

// The counterpart of WordTask for sentence rows. The line breaks come from the row itself, so no
// length limit is read here.
PartListenTask SentenceTask(const WorkMixPatternSetupData& data) {
    using Row = WorkSentencePart1PatternMaster;
    const auto drawn = SentenceChoice::DrawPatternRow<Row>(data, [](const MasterTableObject<Row>&, const Row& row) {
        return row.Sentence().empty() ? std::string("no sentence") : Fault(row.Size());
    });
    const Row& row = drawn.row;
    return {row.SentenceWithNewLine(), row.Offset(), row.Size(), row.SpritePath(), row.VoiceFileName()};
}

}  // namespace

// The double spaces count towards the length: "あか  くつ" is 6 characters, so with maxLength 4 it
// becomes two lines, and with 6 it is returned unchanged. A long name without a double space also
// stays on one line.
std::string PartListenCore1Controller::WordLines(const std::string& name, int maxLength) {
    if (CharacterCount(name) <= maxLength) return name;
    std::string out = name;
    // Two characters become one, and the search goes on from the new line break. Of three spaces
    // the third is therefore left at the start of the next line, while four give two breaks.
    for (size_t at = out.find("  "); at != std::string::npos; at = out.find("  ", at)) out.replace(at, 2, "\n");
    return out;
}

Platform::Task<> PartListenCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The parameter is a reference, and a coroutine can still be running when the caller's object
    // is gone; the copy lives in the coroutine's own frame.
    const WorkMixPatternSetupData data = setupData;
    // Any source other than "word" is read as a sentence row.
    PartListenTask task = data.Row().Is("source", "word") ? WordTask(data) : SentenceTask(data);
    // The title before the screen: the core's set-up ends the driver's part.
    data.SetRowTitle({});
    co_await SetupAsync(data, std::move(task));
}

Platform::Task<> PartListenCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData, PartListenTask task) {
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    // Stops before the task is replaced or the screen touched, since every answer has to report to
    // the scene.
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_task = std::move(task);

    // Becomes null when the component is destroyed. The load below may finish after that, so it is
    // tested before any member is used again.
    const Platform::Ref<Platform::Component> alive(this);
    Platform::Task<std::shared_ptr<Platform::Sprite>> loading = ILoadableSpriteExtensionMethods::LoadSpriteAsync(m_task.spritePath, this);
    const std::shared_ptr<Platform::Sprite> sprite = co_await loading;
    if (!alive) co_return;
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);

    // The tap area and the rings are placed from the same offset and size; change them together,
    // or the ring will not match the part that takes the tap.
    PicturePart::Place(m_correctBoxCollider2D.Get(), m_circleLineRenderers, m_tweenScaleOneShot2->GetNode(), m_task.offset, m_task.size,
                                       m_circleSizeOffset);
    m_sentenceText->SetText(m_task.sentence);
    // The sentence is laid out now but stays invisible until a right answer fades it in.
    m_sentenceText->SetAlpha(0.0f);

    // Hidden, and out of reach of taps, until the word has been heard to its end.
    m_spriteRenderer->GetNode()->SetActive(false);
    // Only the alpha changes, so the picture keeps its tint and the fade in Reveal starts from
    // nothing.
    Platform::Color color = m_spriteRenderer->color();
    color.a = 0.0f;
    m_spriteRenderer->SetColor(color);
    SetButtonsEnabled(false);
    // A click callback cannot wait for a task, so the answer is started and left to run by itself.
    m_correctButton->SetOnClick([this] { AnswerAsync(true).Forget(); });
    m_incorrectButton->SetOnClick([this] { AnswerAsync(false).Forget(); });
    m_listenButton->Setup(m_scene, m_task.voiceFileName, [this] { Reveal(); });
    m_listenEntrance = TweenSequenceInExtensionMethods::TweenSequenceIn(m_listenButton.Get());
}

// Switches both tap areas together. The wrong-answer collider is looked up on its node and passed
// over if there is none. IsRevealed reads the other one, so this call also decides what that
// reports.
void PartListenCore1Controller::SetButtonsEnabled(bool enabled) {
    m_correctBoxCollider2D->SetEnabled(enabled);
    if (auto* collider = m_incorrectButton->GetNode()->GetComponent<Platform::BoxCollider2D>()) collider->SetEnabled(enabled);
}

// The node is activated before the fade so that the picture can be drawn. Taps count from the
// start of the fade, not from its end, and the link ends the tween together with this node.
void PartListenCore1Controller::Reveal() {
    m_spriteRenderer->GetNode()->SetActive(true);
    Platform::DOFade(m_spriteRenderer.Get(), 1.0f, kPictureFadeSeconds).SetLink(GetNode());
    SetButtonsEnabled(true);
}

Platform::Task<> PartListenCore1Controller::AnswerAsync(bool isCorrect) {
    // Held by the coroutine's frame, so the block lasts through the whole answer and is released
    // on every way out, the early returns included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    const Platform::Ref<Platform::Component> alive(this);
    // Silences a voice still playing so that it does not run into the answer sound.
    m_workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    // A miss changes nothing on the screen and leaves the colliders on, so the child can tap again
    // at once.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    // The ring, the fade and the text effect start together without being waited for; the delay
    // after them gives them time before the voice reads the sentence.
    m_tweenScaleOneShot2->PlayTween();
    TweenFadeInOneShotExtensionMethods::PlayFadeIn(m_sentenceText.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_sentenceText.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(m_sentenceText.Get(), m_workVoicePlayer.Get(), m_task.voiceFileName);
    if (!alive) co_return;
    m_tweenSpriteCorrect->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // The scene hears of the answer last, once the sentence has been read and the final effect has
    // had its delay.
    co_await m_scene->Answer();
}

}  // namespace MyProject::PartListenCore::PartListenCore1
