/*
 * Runs the three choice levels about mirrored kana: picking the rightly written name, the picture
 * with the rightly written name, or the kana that belongs at the ○. Each SetupAsync draws a
 * record, loads its pictures, clones the buttons and binds their taps to AnswerAsync. The question
 * object made in set-up carries the buttons, the correct index and the pictures over to the
 * answer. AnswerAsync compares the tapped index with the correct one, plays the feedback and
 * reports, with taps blocked meanwhile. The buttons must be in the question before the taps are
 * bound.
 */
#include "ComprehensionTest/Pattern/1.Moji/CharacterIncorrect/CharacterIncorrectControllers.h"
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/TweenExtensions/CharTweenAnimator.h"
#include "Base/Scripts/System/TweenExtensions/TweenTextAnimatorExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

// Registered with a prefix, as the bare class name ChoiceButton says nothing of the group it
// belongs to.
PLATFORM_REGISTER_COMPONENT(CharacterIncorrect::ChoiceButton, CharacterIncorrectChoiceButton);
PLATFORM_REGISTER_COMPONENT(CharacterIncorrectController2, CharacterIncorrectController2);
PLATFORM_REGISTER_COMPONENT(CharacterIncorrectController3, CharacterIncorrectController3);
PLATFORM_REGISTER_COMPONENT(CharacterIncorrectController4, CharacterIncorrectController4);

namespace CharacterIncorrect {

// Leaves the correct button as it is and turns one character of the wrong one about the vertical
// axis. The text must already be set, since hideIndex counts characters in it.
void ChoiceButton::Setup(bool isCorrect, int hideIndex) {
    if (isCorrect) return;
    const CharTweenAnimator animator(m_nameText.Get());
    TweenTextAnimatorExtensionMethods::SetCharRotationY(animator, hideIndex, -kMirroredAngle);
}

// Chooses the title row by script, so a record in katakana gets the "katakana" row and one in
// hiragana the "hiragana" row.
void ShowTitle(const ComprehensionTestWorkPatternSetupData& setupData, IComprehensionTestWorkScene& scene, bool isKatakana) {
    ChoiceQuestionFlow::RowTitle(setupData, isKatakana ? "katakana" : "hiragana").ShowSpokenBy(scene, {}, {});
}

// What a level keeps for its one question, beyond what every choice question keeps.
struct Question : ChoiceQuestionFlow::Question {
    // Points to a master row that the question does not own.
    const CommonSpriteMaster* picture = nullptr;      // 2, 4
    // In button order, so the tapped index also finds the picture.
    std::vector<const CommonSpriteMaster*> pictures;  // 3
    // The text standing at the ○, kept so that the answer can reveal it.
    Platform::Ref<Platform::TextMesh> hiddenText;     // 4
};

}  // namespace CharacterIncorrect

namespace {

using CharacterIncorrect::Question;
using QuestionPtr = std::shared_ptr<Question>;

using ChoiceQuestionFlow::BindAnswers;
using ChoiceQuestionFlow::PlayAnswerSe;
using ChoiceQuestionFlow::ReportAsync;
using ChoiceQuestionFlow::Targets;

// The picture's name spoken while the tapped caption hops, when right.
Platform::Task<> NameJumpIfAsync(const Platform::Component* button, bool isCorrect, const QuestionPtr& question, const CommonSpriteMaster* picture) {
    // With a wrong answer, no picture or no player there is nothing to play, and the caller goes
    // straight on to its report.
    if (!isCorrect || !picture || !question->workVoicePlayer) co_return;
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, true, question->workVoicePlayer, picture->VoiceFileName(), std::nullopt, true);
}

// Loads the sprite and puts it on the renderer. If the owner is destroyed meanwhile, the exception
// passes through the caller's co_await and ends its set-up too, which is why levels 2 and 4 need
// no check of their own after this call.
Platform::Task<> ShowPictureAsync(Platform::Component* owner, Platform::SpriteRenderer* renderer, const CommonSpriteMaster& picture) {
    Platform::Ref<Platform::Component> self(owner);
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(picture, owner);
    if (!self) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(renderer, sprite);
}

// The two buttons of levels 2 and 4 stacked from the bottom: each shows text, the wrong one mirrored at hideIndex.
std::vector<CharacterIncorrect::ChoiceButton*> TwoChoiceButtons(CharacterIncorrect::ChoiceButton* source, int correctIndex, const std::string& text,
                                                               int hideIndex) {
    if (!source) throw Platform::NullReferenceException("no choice button template");
    std::vector<CharacterIncorrect::ChoiceButton*> buttons = CloneExtensionMethods::CloneVerticalFromBottom(source, 2);
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The text goes in before Setup, which turns a character of it.
        SetTextComponentExtensionMethods::SetText2(buttons[i], text);
        // With correctIndex 1, button 0 is mirrored at hideIndex and button 1 stays plain. A
        // correctIndex other than 0 or 1 would leave both mirrored.
        buttons[i]->Setup(static_cast<int>(i) == correctIndex, hideIndex);
    }
    return buttons;
}

// Gives the level's creator, or throws with the level's name in the message, so that a template
// set up without one can be traced. The reference is to the component itself, not to a copy.
template <class Creator>
const Creator& CreatorOf(const Platform::Ref<Creator>& creator, const char* level) {
    if (!creator) throw Platform::NullReferenceException(std::string(level) + " has no setup data creator");
    return *creator.Get();
}

}  // namespace

// --- 2: the rightly written name -------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> CharacterIncorrectController2::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    const CharacterIncorrect::SetupData2 record = CreatorOf(m_setupDataCreator, "CharacterIncorrectController2").Create(setupData);
    const CommonSpriteMaster& picture = *record.m_commonSpriteMaster;
    // Both buttons carry this same text; only the mirrored character tells them apart.
    const std::string name = picture.GetName(record.m_isKatakana);
    QuestionPtr question = ChoiceQuestionFlow::New<Question>(setupData, record, record.m_correctIndex);
    question->picture = &picture;
    // Awaited before the buttons are cloned, so no button appears if loading fails or is
    // cancelled.
    co_await ShowPictureAsync(this, m_spriteRenderer.Get(), picture);
    question->buttons = Targets(TwoChoiceButtons(m_choiceButtonSource.Get(), record.m_correctIndex, name, record.m_hideIndex));
    // BindAnswers is given the question and no separate button list, so question->buttons has to
    // be filled by now.
    BindAnswers(this, question, [](CharacterIncorrectController2* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    CharacterIncorrect::ShowTitle(setupData, *question->scene, record.m_isKatakana);
    // The two choices are the same string, so the result data tells them apart by index alone.
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, std::vector<std::string>{name, name});
}

Platform::Task<> CharacterIncorrectController2::AnswerAsync(QuestionPtr question, int index) {
    // Kept until the coroutine ends, so that no second tap gets in during the feedback and the
    // report.
    auto block = TapBlocker::Block("CharacterIncorrectController2.Answer");
    const bool isCorrect = index == question->correctIndex;
    // at() throws on an index without a button instead of reading past the list.
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    PlayAnswerSe(question, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    // The tapped button plays this only when wrong; when right it hops with the spoken name below.
    // The picture reacts in both cases.
    TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectIf(button, !isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), isCorrect);
    // Awaited, so the report starts only after the name has been played.
    co_await NameJumpIfAsync(button, isCorrect, question, question->picture);
    co_await ReportAsync(this, question, isCorrect, index);
}

// --- 3: the picture whose name is written right ----------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> CharacterIncorrectController3::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // This level loads its sprites itself, without ShowPictureAsync, and so has to watch for its
    // own destruction.
    Platform::Ref<CharacterIncorrectController3> self(this);
    const CharacterIncorrect::SetupData3 record = CreatorOf(m_setupDataCreator, "CharacterIncorrectController3").Create(setupData);
    const std::vector<const CommonSpriteMaster*>& pictures = record.m_choiceCommonSpriteMasters;
    QuestionPtr question = ChoiceQuestionFlow::New<Question>(setupData, record, record.m_correctIndex);
    // Copied into the question because the record is a local of this set-up, while the answer
    // comes after it has ended.
    question->pictures = pictures;
    if (!m_choiceButtonSource) throw Platform::NullReferenceException("CharacterIncorrectController3 has no choice button template");
    // One button for each picture; buttons, sprites, names and hide indexes all go by the same
    // position from here on.
    std::vector<CharacterIncorrect::ChoiceButton*> buttons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), static_cast<int>(pictures.size()), m_layoutSpacing);
    question->buttons = Targets(buttons);
    std::vector<const ILoadableSprite*> loadable = ILoadableSpriteExtensionMethods::AsLoadable(pictures);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::move(loadable), this);
    // The cloned buttons may be gone together with the component, so nothing below may run.
    if (!self) throw Platform::OperationCanceledException();
    SetSpriteComponentExtensionMethods::SetSpriteAndScale2(question->buttons, sprites);
    for (size_t i = 0; i < buttons.size(); ++i) {
        SetTextComponentExtensionMethods::SetText2(buttons[i], pictures[i]->GetName(record.m_isKatakana));
        // An entry in m_hideIndexes is needed for the correct picture too, since at() is evaluated
        // for every button. With correct index 1 and hide indexes 0 and 2, button 0 is mirrored at
        // character 0, and the 2 is read but has no effect.
        buttons[i]->Setup(static_cast<int>(i) == record.m_correctIndex, record.m_hideIndexes.at(i));
        SetColorComponentExtensionMethods::SetColor2(buttons[i], *pictures[i]);
        // Alpha 0 for a picture that has its own background, 1 for the others. It follows the
        // colour call so that the alpha chosen here is the last one set.
        SetAlphaComponentExtensionMethods::SetAlpha2(buttons[i], pictures[i]->HasBackground() ? 0.0f : 1.0f);
    }
    // Bound only after the sprites are loaded and the names set, so a tap cannot answer a
    // half-built question.
    BindAnswers(this, question, [](CharacterIncorrectController3* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    CharacterIncorrect::ShowTitle(setupData, *question->scene, record.m_isKatakana);
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, pictures);
}

Platform::Task<> CharacterIncorrectController3::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("CharacterIncorrectController3.Answer");
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    PlayAnswerSe(question, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // The tapped picture is passed whether right or wrong; NameJumpIfAsync ignores it on a wrong
    // answer, so only the correct picture's name is spoken.
    co_await NameJumpIfAsync(button, isCorrect, question, question->pictures.at(static_cast<size_t>(index)));
    co_await ReportAsync(this, question, isCorrect, index);
}

// --- 4: the kana of the ○ --------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> CharacterIncorrectController4::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // Shares the record type of level 2, but uses the hide index to choose the kana asked for, not
    // only the one to mirror.
    const CharacterIncorrect::SetupData2 record = CreatorOf(m_setupDataCreator, "CharacterIncorrectController4").Create(setupData);
    const CommonSpriteMaster& picture = *record.m_commonSpriteMaster;
    const std::vector<std::string> characters = picture.GetNameCharacters(record.m_isKatakana);
    // Must come before the lookups in characters and texts below, which use the unchecked
    // operator[].
    if (record.m_hideIndex < 0 || record.m_hideIndex >= static_cast<int>(characters.size())) throw Platform::ArgumentOutOfRangeException("hideIndex");
    // For the characters ね and こ with hide index 1 this is こ: ね stays visible, the ○ takes the
    // second place and both buttons show こ, one of them mirrored.
    const std::string hidden = characters[static_cast<size_t>(record.m_hideIndex)];
    QuestionPtr question = ChoiceQuestionFlow::New<Question>(setupData, record, record.m_correctIndex);
    question->picture = &picture;
    std::vector<Platform::TextMesh*> texts = CloneExtensionMethods::CloneHorizontal(m_characterTextSource.Get(), characters);
    question->hiddenText = texts[static_cast<size_t>(record.m_hideIndex)];
    co_await ShowPictureAsync(this, m_spriteRenderer.Get(), picture);
    // Filled in after the picture has loaded; a cancelled load has already left the method by an
    // exception.
    for (size_t i = 0; i < texts.size(); ++i) texts[i]->SetText(characters[i]);
    // The ○ stands where the hidden kana is, which waits at scale 0.
    if (Platform::Node* circle = m_circleText.Get()) circle->SetLocalPosition(question->hiddenText->GetNode()->LocalPosition());
    // Scaled to 0 and not switched off, so that the text can grow from 0 to 1 on a right answer.
    Sorvel::ComponentExtensionMethods::SetLocalScale0(question->hiddenText.Get());
    // Each button shows a single kana, so the character to mirror is at 0, whatever its place in
    // the name.
    question->buttons = Targets(TwoChoiceButtons(m_choiceButtonSource.Get(), record.m_correctIndex, hidden, 0));
    BindAnswers(this, question, [](CharacterIncorrectController4* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    CharacterIncorrect::ShowTitle(setupData, *question->scene, record.m_isKatakana);
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, std::vector<std::string>{hidden, hidden});
}

Platform::Task<> CharacterIncorrectController4::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("CharacterIncorrectController4.Answer");
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    PlayAnswerSe(question, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), isCorrect);
    // The ○ gives way only to a right answer; after a wrong one it stays, and the hidden kana
    // keeps its scale of 0.
    if (Platform::Node* circle = m_circleText.Get(); circle && isCorrect) circle->SetActive(false);
    // The reference gives null if the text is gone; the rest of the feedback and the report still
    // run.
    if (Platform::TextMesh* hidden = question->hiddenText.Get()) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(hidden, isCorrect);
        // On a right answer the kana grows into the place of the ○ and turns red; both calls take
        // isCorrect and so leave it alone on a wrong one.
        TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1If(hidden, isCorrect);
        SetColorComponentExtensionMethods::MarkAsRed2If(hidden, isCorrect);
    }
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // Unlike levels 2 and 3, no spoken name is awaited first; the report follows directly once the
    // feedback has been started.
    co_await ReportAsync(this, question, isCorrect, index);
}

}  // namespace MyProject
