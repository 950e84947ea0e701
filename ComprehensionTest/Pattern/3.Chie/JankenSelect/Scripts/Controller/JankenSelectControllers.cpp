/*
 * Runs a question for both janken screens: one offers hands as picture buttons, the other shows a
 * large hand with name buttons. Set-up gets a record from the template's creator, keeps it in
 * m_record, makes a button for each choice, binds the taps and shows the title. Position i means
 * the same hand in the record's choices, in question->buttons and in the index a tap delivers, so
 * none of them may be reordered alone. Answering blocks taps, plays the feedback, waits for it and
 * reports if the controller still exists. Set-up must come first, because answering reads
 * m_record.
 */
#include "ComprehensionTest/Pattern/3.Chie/JankenSelect/Scripts/Controller/JankenSelectControllers.h"
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Setter/SetFlipComponent.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionHost.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(JankenSelectHandRowController, JankenSelectHandRowController);
PLATFORM_REGISTER_COMPONENT(JankenSelectController2, JankenSelectController2);

namespace {

using ChoiceQuestionFlow::BindAnswers;
using ChoiceQuestionFlow::PlayAnswerSe;
using ChoiceQuestionFlow::QuestionPtr;
using ChoiceQuestionFlow::ReportAsync;
using JankenSelect::SetupData1;

// The template field is a plain Component, so the concrete creator is found by cast. A null
// pointer fails both casts and ends at the same exception as a foreign type; a new kind of creator
// needs a branch of its own here.
SetupData1 CreateWith(const Platform::Component* creator, const ComprehensionTestWorkPatternSetupData& setupData) {
    if (const auto* one = dynamic_cast<const JankenSelect::SetupDataCreator1*>(creator)) return one->Create(setupData);
    if (const auto* three = dynamic_cast<const JankenSelect::SetupDataCreator3*>(creator)) return three->Create(setupData);
    throw Platform::NullReferenceException("the level's template has no janken setup data creator");
}

// Button i shows hand i, mirrored for a left-handed child.
void ShowHands(const QuestionPtr& question, const SetupData1& record, const JankenSpriteSetting& setting, bool isLeftHanded) {
    // at() turns a surplus button into an exception instead of a read past the choices: with two
    // hands, a third button would ask for choice 2 and throw.
    for (size_t i = 0; i < question->buttons.size(); ++i)
        SetSpriteComponentExtensionMethods::SetSpriteAndScale2(question->buttons[i], setting.GetSprite(*record.m_choicePatternMasters.at(i)));
    SetFlipComponentExtensionMethods::SetFlipX2(question->buttons, isLeftHanded);
}

// Appends the typed clones to the question's component list in the order given, which must be the
// order of the choices. The list is not cleared, so this runs once for a question and before
// anything that walks question->buttons.
template <class T>
void KeepButtons(const QuestionPtr& question, const std::vector<T*>& buttons) {
    for (T* button : buttons) question->buttons.push_back(button);
}

ComprehensionTestWorkPatternSetupReturnData Forced(const QuestionPtr& question, const SetupData1& record) {
    return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choicePatternMasters);
}

// The answer of the picture levels: sound, mark and feedback on the tapped hand, then its name read out.
Platform::Task<> AnswerWithHandVoiceAsync(const Platform::Component* controller, const char* level, QuestionPtr question, const JankenTypeMaster* tapped,
                                          int index) {
    // The local lives in the coroutine's frame, so the block lasts through the voice and the
    // report until this task ends.
    auto block = TapBlocker::Block(level);
    // The controller can be destroyed during the wait below. The Ref notices that, which the raw
    // pointer cannot, and the task then ends without reporting.
    Platform::Ref<const Platform::Component> self(controller);
    const bool isCorrect = index == question->correctIndex;
    // An index outside the buttons throws here; a negative one becomes a huge size_t and throws as
    // well.
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    PlayAnswerSe(question, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    // Without a voice player there is nothing to wait for, and the answer is reported at once.
    if (IWorkVoicePlayer* player = question->workVoicePlayer) {
        std::string voice = tapped->VoiceFileName();
        // The lambda owns its copy of the file name and, being a named local, stays in the frame
        // until the awaited feedback is over.
        auto say = [player, voice] { return IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*player, voice, true); };
        co_await ChoiceQuestionFlow::FeedbackAsync(level, "the hand's voice", say);
    }
    if (!self) co_return;
    co_await ReportAsync(controller, question, isCorrect, index);
}

}  // namespace

// --- levels 1, 3, 4 and 5 --------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> JankenSelectHandRowController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // The member serves later taps and the accessors, while set-up works on a local copy. The
    // copied hand pointers still lead to the same table rows.
    m_record = CreateWith(m_setupDataCreator.Get(), setupData);
    const SetupData1 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    if (!m_choiceButtonSource) throw Platform::NullReferenceException("JankenSelectHandRowController lacks its hand button");
    const WorkRow& row = setupData.Row();
    const int count = static_cast<int>(record.m_choicePatternMasters.size());
    // Only the exact value "drawn" takes a layout from the master; any other value gives the plain
    // cloned row. A null layout is refused with the row's id, because the branch needs a place for
    // each of the count buttons.
    if (row.Is("layout", "drawn")) {
        const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::LoadExcludeNames(count, ColumnRowData(m_maxColumn, m_maxRow));
        if (!layout) throw Platform::InvalidOperationException(row.Id() + ": no layout of " + std::to_string(count) + " places");
        KeepButtons(question, CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_choiceButtonSource.Get(), count, *layout, m_layoutSpacing));
    } else {
        KeepButtons(question, CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), count, m_layoutSpacing));
    }
    ShowHands(question, record, m_spriteSetting, setupData.IsLeftHanded());
    if (row.Bool("light_colors")) SetColorComponentExtensionMethods::SetMostLightColorAtRandom(question->buttons);
    // Cleared first, so that a set-up whose row shows no opponent does not keep the hand of an
    // earlier one.
    m_opponent = nullptr;
    if (row.Bool("show_beaten")) {
        if (!m_sampleSpriteRenderer) throw Platform::NullReferenceException(row.Id() + ": the template lacks its opponent picture");
        // The beaten hand is looked up in the whole table, not among the choices. BeatenBy returns
        // a reference to a table row, so the address stays good after the temporary list of
        // pointers is gone.
        m_opponent = &JankenSelect::BeatenBy(JankenSelect::LoadHands(m_patternMasterTable), *record.m_correctPatternMaster);
        SetSpriteComponentExtensionMethods::SetSpriteAndScale2(m_sampleSpriteRenderer.Get(), m_spriteSetting.GetSprite(*m_opponent));
        SetFlipComponentExtensionMethods::SetFlipX2(m_sampleSpriteRenderer.Get(), setupData.IsLeftHanded());
    }
    // Bound once the button list is complete. The lambda captures nothing: controller, question
    // and index arrive as arguments, and the question pointer is moved on so that the answering
    // task holds its own share.
    BindAnswers(this, question, [](JankenSelectHandRowController* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    const JankenTypeMaster& right = *record.m_correctPatternMaster;
    const ChoiceQuestionFlow::Title title = ChoiceQuestionFlow::RowTitle(setupData);
    const std::string& titleHand = setupData.Row().String("title_hand");
    // The title's word and its voice come from the same row. If the right hand is rock, "right"
    // names rock and "beaten" names scissors; any other value passes empty texts.
    if (titleHand == "right") {
        title.Show(*question->scene, right.Name(), right.VoiceFileName());
    } else if (titleHand == "beaten") {
        const JankenTypeMaster& beaten = JankenSelect::BeatenBy(JankenSelect::LoadHands(m_patternMasterTable), right);
        title.Show(*question->scene, beaten.Name(), beaten.VoiceFileName());
    } else {
        title.Show(*question->scene, {}, {});
    }
    co_return Forced(question, record);
}

// The tapped hand is looked up before the wait, so the shared helper needs nothing from m_record
// afterwards.
Platform::Task<> JankenSelectHandRowController::AnswerAsync(QuestionPtr question, int index) {
    const JankenTypeMaster* tapped = m_record->m_choicePatternMasters.at(static_cast<size_t>(index));
    co_await AnswerWithHandVoiceAsync(this, "JankenSelectHandRowController.Answer", std::move(question), tapped, index);
}

// --- level 2 ---------------------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> JankenSelectController2::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // The creator field is typed SetupDataCreator1, so a newly drawn question here offers all
    // three hands and no cast is needed.
    m_record = CreatorOf(m_setupDataCreator.Get()).Create(setupData);
    const SetupData1 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    if (!m_choiceButtonSource || !m_spriteRenderer) throw Platform::NullReferenceException("JankenSelectController2 lacks its name button or hand picture");
    SetSpriteComponentExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), m_spriteSetting.GetSprite(*record.m_correctPatternMaster));
    SetFlipComponentExtensionMethods::SetFlipX2(m_spriteRenderer.Get(), setupData.IsLeftHanded());
    // The first choice on top.
    KeepButtons(question, CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), static_cast<int>(record.m_choicePatternMasters.size())));
    // Gathered in choice order because SetText2 takes the whole list at once: names[i] belongs to
    // button i.
    std::vector<std::string> names;
    for (const JankenTypeMaster* hand : record.m_choicePatternMasters) names.push_back(hand->Name());
    SetTextComponentExtensionMethods::SetText2(question->buttons, names);
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    BindAnswers(this, question, [](JankenSelectController2* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    // Both title texts stay empty, since the name of the pictured hand is the answer itself.
    ChoiceQuestionFlow::RowTitle(setupData).Show(*question->scene, {}, {});
    co_return Forced(question, record);
}

Platform::Task<> JankenSelectController2::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("JankenSelectController2.Answer");
    Platform::Ref<JankenSelectController2> self(this);
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    PlayAnswerSe(question, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    // The tapped button gets this effect only on a wrong tap, while the large hand reacts to
    // either outcome.
    TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectIf(button, !isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), isCorrect);
    // Only a right name is read out, its letters hopping.
    std::string voice = m_record->m_choicePatternMasters.at(static_cast<size_t>(index))->VoiceFileName();
    IWorkVoicePlayer* player = question->workVoicePlayer;
    // What the feedback needs from m_record and the question is copied before the wait, so the
    // lambda reads no member of the controller.
    auto say = [button, isCorrect, player, voice] {
        return CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, isCorrect, player, voice, std::nullopt, true);
    };
    co_await ChoiceQuestionFlow::FeedbackAsync("JankenSelectController2", "the name's voice", say);
    // If the controller has gone during the feedback, the answer is dropped, because reporting
    // would use a dead this.
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

}  // namespace MyProject
