/*
 * Sets up two screens that show a group of pictures: in one the child taps its reading, in the
 * other a hidden character of the reading is written. Both SetupAsync methods get their record
 * from the serialized creator, place the pictures through PlaceThingsAsync and return the data for
 * the result. The first binds its buttons to its own AnswerAsync, which reads m_record, so the
 * record has to be set before a tap can arrive. The second hands the answering to its write core.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberHowToCount/Scripts/Controller/NumberHowToCountControllers.h"
#include <memory>
#include <string>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/SentenceChoiceAnswer.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberHowToCountController1, NumberHowToCountController1);
PLATFORM_REGISTER_COMPONENT(NumberHowToCountController5, NumberHowToCountController5);

namespace {

using ChoiceQuestionFlow::ChoiceAnswerAsync;
using ChoiceQuestionFlow::BindAnswers;
using ChoiceQuestionFlow::CreatorOf;
using ChoiceQuestionFlow::QuestionPtr;
using ChoiceQuestionFlow::ScaleAt;
using SpritePtr = std::shared_ptr<Platform::Sprite>;

// Copied pointer by pointer, because a vector of derived pointers does not convert to a vector of
// base pointers.
std::vector<const ILoadableSprite*> Loadable(const std::vector<const HowToCountSpriteMaster*>& pictures) {
    return std::vector<const ILoadableSprite*>(pictures.begin(), pictures.end());
}

// Copies of the picture template at the layout's places, given their pictures, under a scaled node.
Platform::Task<std::vector<Platform::SpriteRenderer*>> PlaceThingsAsync(Platform::Component* owner, Platform::SpriteRenderer* source, Platform::Node* scaleNode,
                                                                        std::vector<const HowToCountSpriteMaster*> pictures,
                                                                        const CommonLayoutMaster* layout, float spacing, float scale) {
    // The owner may be destroyed during the load. The copies and the scale node are raw pointers,
    // so after the wait nothing may touch them until this has been tested.
    Platform::Ref<Platform::Component> alive(owner);
    // The layout is dereferenced here without a test, so both callers refuse a null one first.
    std::vector<Platform::SpriteRenderer*> copies =
        CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, static_cast<int>(pictures.size()), *layout, spacing);
    std::vector<SpritePtr> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(Loadable(pictures), owner);
    if (!alive) throw Platform::OperationCanceledException();
    // Only x and y are scaled, z keeps its value; without a node the pictures stay unscaled.
    if (scaleNode) scaleNode->SetLocalScale({scale, scale, scaleNode->LocalScale().z});
    SpriteRendererExtensionMethods::SetSpriteAndScale2(copies, sprites);
    co_return copies;
}

std::vector<std::string> Texts(const std::vector<const HowToCountTypeNumberMaster*>& readings) {
    std::vector<std::string> out;
    for (const auto* reading : readings) out.push_back(reading->Text());
    return out;
}

}  // namespace

// --- 1: tap the reading of the shown group ------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberHowToCountController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    constexpr const char* level = "NumberHowToCountController1";
    m_record = CreatorOf(m_setupDataCreator, level).Create(setupData);
    // The setup works on this copy and puts it into the question and the result data, while
    // m_record stays behind for AnswerAsync.
    const NumberHowToCount::SetupData1 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    if (!m_thingSource || !m_choiceButtonSource) throw Platform::NullReferenceException(std::string(level) + " has no picture or button template");
    // Picture groups and layouts are stored per choice, so the group to show is the one at the
    // correct index; at() throws if either list is too short.
    const auto& pictures = record.m_howToCountSpriteMastersArray.at(static_cast<size_t>(record.m_correctIndex));
    const CommonLayoutMaster* layout = record.m_commonLayoutMasters.at(static_cast<size_t>(record.m_correctIndex));
    // Both are needed further down: the layout for its row and the placing, the first picture for
    // the name and voice in the title.
    if (!layout || pictures.empty()) throw Platform::InvalidOperationException(std::string(level) + ": the question has no pictures or layout");
    m_buttons = CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), static_cast<int>(record.m_choicePatternMasters.size()));
    // Buttons are added in the order of the readings, so one index names both a button and its
    // reading.
    for (auto* button : m_buttons) question->buttons.push_back(button);
    const float scale = ScaleAt(m_scales, layout->Row(), level);
    // The buttons already exist during this wait but are bound only after it, so no tap is
    // answered before the pictures are in place.
    m_copies = co_await PlaceThingsAsync(this, m_thingSource.Get(), m_scaleTransform.Get(), pictures, layout, m_layoutSpacing, scale);
    SetTextComponentExtensionMethods::SetText2(question->buttons, Texts(record.m_choicePatternMasters));
    // The lambda captures nothing and is given the controller as an argument, so it holds no
    // pointer to it.
    BindAnswers(this, question, [](NumberHowToCountController1* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    // "{word}": the thing's name.
    ChoiceQuestionFlow::RowTitle(setupData).Show(*question->scene, pictures.front()->Name(), pictures.front()->VoiceFileName());
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choicePatternMasters);
}

// Not a coroutine itself: it prepares two callbacks and returns the task of ChoiceAnswerAsync. An
// index without a reading therefore throws from at() during the call, not inside the task.
Platform::Task<> NumberHowToCountController1::AnswerAsync(QuestionPtr question, int index) {
    // The whole group of pictures plays right or wrong, the button plays its wrong tween only for
    // a wrong answer, and the icon is played for both.
    auto marks = [this](const Platform::Component* button, bool isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_copies, isCorrect);
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectIf(button, !isCorrect);
        ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    };
    // Only a right reading is read aloud.
    const std::string voice = m_record->m_choicePatternMasters.at(static_cast<size_t>(index))->VoiceFileName();
    // The player is copied out here, before question is moved away in the call below.
    auto jump = [player = question->workVoicePlayer, voice](const Platform::Component* button, bool isCorrect) {
        return CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, isCorrect, player, voice, std::nullopt, true);
    };
    return ChoiceAnswerAsync(this, "NumberHowToCountController1", std::move(question), index, marks, "the reading's voice", jump);
}

// --- 5: write the hidden kana of the reading ----------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberHowToCountController5::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    constexpr const char* level = "NumberHowToCountController5";
    m_record = CreatorOf(m_setupDataCreator, level).Create(setupData);
    const NumberHowToCount::SetupData5 record = *m_record;
    WriteFillControllerCore1* core = m_coreController.Get();
    if (!core || !m_spriteRendererSource || !m_writeSentenceText) throw Platform::NullReferenceException(std::string(level) + " has no write core, picture or sentence");
    if (!record.m_commonLayoutMaster) throw Platform::InvalidOperationException(std::string(level) + ": the question has no layout");
    const float scale = ScaleAt(m_scales, record.m_commonLayoutMaster->Row(), level);
    m_copies = co_await PlaceThingsAsync(this, m_spriteRendererSource.Get(), m_scaleTransform.Get(), record.m_howToCountSpriteMasters,
                                         record.m_commonLayoutMaster, m_layoutSpacing, scale);
    const std::string text = record.m_patternMaster->Text();
    const int hideIndex = record.m_hideIndex;
    // Text and index are captured by value, so the function does not depend on this coroutine's
    // locals. Each call starts from the full text, so a new character takes the place of the last
    // one and is not added to it.
    auto replaced = [text, hideIndex](const std::string& character) { return Sorvel::StringExtensionMethods::ReplaceAt(text.c_str(), hideIndex, character.c_str()); };
    // The sentence starts with the circle at the hidden place, made by the same function that
    // later puts in a character.
    m_writeSentenceText->Setup(hideIndex, replaced(SentenceLevel5Utils::AquaCircle()), replaced);
    // Has to come before the next call, which moves setupData away.
    WriteFillControllerCore1::SetDefaultTitleText(setupData, record.m_choiceCharacters);
    co_return co_await core->SetupAsync(std::move(setupData), record, record.m_correctIndex, record.m_correctCharacter, record.m_choiceCharacters, false);
}

}  // namespace MyProject
