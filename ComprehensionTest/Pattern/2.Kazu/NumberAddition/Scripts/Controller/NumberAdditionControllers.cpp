/*
 * Runs the number questions in two layouts: one controller shows the numbers as panels or as tens
 * and ones, the other as a formula that may also be a subtraction or a split. In both, SetupAsync
 * draws a record, clones the level's templates, connects buttons or a keypad, shows the title and
 * returns prepared results; the formula can instead hand over to a controller for written answers.
 * An answer then plays its feedback and is reported through ChoiceQuestionFlow. The answer methods
 * read m_record and other members filled during setup, so setup has to come first. Code that
 * touches the controller after a co_await first checks a Ref to it, as it may be gone by then.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberAddition/Scripts/Controller/NumberAdditionControllers.h"
#include <algorithm>
#include <string>
#include <utility>
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/RowAligner.h"

namespace MyProject::NumberAdditionTest {

PLATFORM_REGISTER_COMPONENT(NumberAdditionPanelController, NumberAdditionPanelController);
PLATFORM_REGISTER_COMPONENT(NumberAdditionFormulaController, NumberAdditionFormulaController);

namespace {

using ChoiceQuestionFlow::QuestionPtr;

// Released on every way out of an answer, failure included.
struct BlockScope {
    // As a local of a coroutine this lives in the coroutine's frame, so the block lasts across
    // each co_await until the answer has been reported or an exception leaves the method.
    std::shared_ptr<TapBlocker> block;
    explicit BlockScope(const char* name) : block(TapBlocker::Block(name)) {}
    ~BlockScope() { block->Dispose(); }
};

// Pictures of a number: one per counting unit (none for a unit of 0).
int PictureCount(int number, int unit) { return unit > 0 ? number / unit : 0; }

// A missing template, a missing parent or a count of 0 or less gives an empty list, so callers can
// pass optional level parts and computed counts unchecked. The one spacing value is used for both
// axes.
std::vector<const Platform::Component*> Pictures(SetSpriteComponent* source, int count, const Platform::Component* parent, int column, float spacing) {
    std::vector<const Platform::Component*> out;
    if (!source || !parent || count <= 0) return out;
    for (auto* picture : CloneExtensionMethods::Clone(source, count, parent, column, glm::vec2(spacing))) out.push_back(picture);
    return out;
}

// The tens take their picture; a ten taller than its row (standing pencils) shrinks to the row, so tens
// stacked one above another stay apart and can be counted.
void SetTenSprites(const std::vector<const Platform::Component*>& tens, const std::shared_ptr<Platform::Sprite>& sprite, float rowSpacing) {
    SetSpriteComponentExtensionMethods::SetSprite2(tens, sprite);
    if (!sprite) return;
    // A tenth of the row stays free as a gap. With a row spacing of 100 the room is 90, so a ten
    // 120 high is scaled by 0.75, width included, while one 80 high keeps its size. Tens are never
    // enlarged.
    const float room = rowSpacing * 0.9f;
    for (const Platform::Component* ten : tens) {
        Platform::Node* node = ten->GetNode();
        const float height = sprite->size().y * node->LocalScale().y;
        if (height > room) node->SetLocalScale(node->LocalScale() * (room / height));
    }
}

// The pictures at the template's own parent, on a centred grid (none for a count of 0).
std::vector<const Platform::Component*> Grid(SetSpriteComponent* source, int count, int column, float spacing) {
    // Differs from Pictures in naming no parent. It is used for taking away, where one grid holds
    // the whole first number.
    std::vector<const Platform::Component*> out;
    if (!source || count <= 0) return out;
    for (auto* picture : CloneExtensionMethods::Clone(source, count, column, glm::vec2(spacing))) out.push_back(picture);
    return out;
}

// The holder under its number, keeping the offset the template gives it.
void MoveToX(const Platform::Component* holder, const Platform::Component* to) {
    if (!holder) return;
    glm::vec3 at = holder->GetNode()->LocalPosition();
    // Adds to the holder's x instead of replacing it: an offset of 5 under a number at 120 gives
    // 125. A second call would add the number's x again, so each holder is moved once, after the
    // formula has been aligned.
    at.x += to->GetNode()->LocalPosition().x;
    holder->GetNode()->SetLocalPosition(at);
}

void Append(std::vector<const Platform::Component*>& to, const std::vector<const Platform::Component*>& from) { to.insert(to.end(), from.begin(), from.end()); }

template <class T>
std::vector<const Platform::Component*> Components(const std::vector<T*>& list) {
    // A vector of derived pointers doesn't convert to a vector of base pointers, so the range
    // constructor converts them one by one.
    return std::vector<const Platform::Component*>(list.begin(), list.end());
}

std::vector<std::string> Texts(const std::vector<int>& numbers) {
    std::vector<std::string> out;
    for (int n : numbers) out.push_back(std::to_string(n));
    return out;
}

// Without a voice player this finishes at once, and the answer goes straight on to being reported.
Platform::Task<> SayNumberAsync(const QuestionPtr& question, int number) {
    if (IWorkVoicePlayer* player = question->workVoicePlayer)
        co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*player, VoiceUtils::GetVoiceFileName(number), true);
}

// The buttons under the template, one per choice, each answering with its index.
template <class Controller, class Answer>
void SetUpButtons(Controller* controller, ChoiceButtonComponent* source, bool isVertical, const QuestionPtr& question, const SetupData1& record,
                  Answer answer) {
    // Only reached when the level answers by buttons, so a keypad level or a written one may leave
    // the template out.
    if (!source) throw Platform::NullReferenceException("the level has no choice button template");
    const std::vector<ChoiceButtonComponent*> buttons = isVertical
        ? CloneExtensionMethods::CloneVerticalFromBottom(source, static_cast<int>(record.m_choiceNumbers.size()))
        : CloneExtensionMethods::CloneHorizontal(source, record.m_choiceNumbers);
    // Set before BindAnswers, which is given the question and no button list of its own. The
    // buttons are labelled in the order of m_choiceNumbers, so a button's index is also the index
    // of its number, and that is what the answer methods look up.
    question->buttons = Components(buttons);
    SetTextComponentExtensionMethods::SetText2(question->buttons, Texts(record.m_choiceNumbers));
    ChoiceQuestionFlow::BindAnswers(controller, question, answer);
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
}

// The keypad answers once as many digits are typed as the right number has.
template <class Controller, class Answer>
void SetUpKeypad(Controller* controller, NumberKeypad* keypad, const QuestionPtr& question, int correctNumber, Answer answer) {
    if (!keypad) throw Platform::NullReferenceException("the level has no keypad");
    // In a preview the keypad stays on the screen without being set up, so no answer is connected
    // to it.
    if (question->scene->IsPreview()) return;
    // The keypad keeps the callback, which may outlive the controller. Capturing a Ref instead of
    // the bare pointer lets it do nothing once the controller is gone.
    Platform::Ref<Controller> self(controller);
    keypad->Setup(
        correctNumber,
        [self, question, answer](int number) {
            // The callback returns nothing that could be awaited, so the answer task is started
            // and left to run by itself.
            if (self) answer(self.Get(), question, number).Forget();
        },
        {}, {}, true);
}

}  // namespace

Title Title::Of(const ComprehensionTestWorkPatternSetupData& setupData) {
    ChoiceQuestionFlow::Title given = ChoiceQuestionFlow::RowTitle(setupData);
    return Title{std::move(given.m_text), std::move(given.m_voices)};
}

// Fills in the picture's name: with Name "apples", "How many {name}?" becomes "How many apples?".
// Only the first mark in the text is replaced. A voice is swapped only when the whole entry equals
// the mark, while other entries are passed on as they are.
void Title::Show(IComprehensionTestWorkScene& scene, const SpriteMaster& picture) const {
    static const std::string mark = "{name}";
    std::string text = m_text;
    if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), picture.Name);
    std::vector<std::string> voices;
    for (const std::string& voice : m_voices) voices.push_back(voice == mark ? picture.VoiceFileName : voice);
    scene.SetTitleText(text, voices);
}

const SetupData1& Controller::Draw(const Platform::Ref<SetupDataCreator1>& creator, const ComprehensionTestWorkPatternSetupData& setupData, const char* level) {
    if (!creator) throw Platform::NullReferenceException(std::string(level) + " has no setup data creator");
    // The record is kept in the member because the answer methods read it long after setup. The
    // returned reference points at that member, so another Draw would change what it shows; both
    // SetupAsync methods take a copy.
    m_record = creator->Create(setupData);
    return *m_record;
}

// Prepares one right and one wrong result for a keypad level, where a result's index is the number
// less one and not a position among the choices. With right number 7 and choices 5, 7, 8 the right
// result has index 6 and the wrong one 4 or 7. KeypadAnswerAsync reports by the same rule, so they
// must stay in step.
ComprehensionTestWorkPatternSetupReturnData KeypadForcedResults(const ComprehensionTestWorkPatternStatus& status, const SetupData1& question) {
    std::vector<int> wrong;
    // A wrong choice of 0 is left out, as its index would be -1.
    for (int n : question.m_choiceNumbers)
        if (n != question.m_correctNumber && n >= 1) wrong.push_back(n);
    ComprehensionTestResultPtr incorrect;
    // With no usable wrong number, the incorrect result stays empty.
    if (!wrong.empty())
        incorrect = ChoiceIndexResultDataCreator::Create(status, ComprehensionTestAnswerResultType::INCORRECT, question,
                                                         wrong[static_cast<size_t>(Sorvel::EngineRandom::Range(0, static_cast<int>(wrong.size())))] - 1);
    return ComprehensionTestWorkPatternSetupReturnData(
        ChoiceIndexResultDataCreator::Create(status, ComprehensionTestAnswerResultType::CORRECT, question, question.m_correctNumber - 1), std::move(incorrect),
        nullptr);
}

// --- panels -------------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberAdditionPanelController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<NumberAdditionPanelController> self(this);
    // A copy, not the reference Draw returns, so it stays the same across the awaits below
    // whatever happens to m_record.
    const SetupData1 record = Draw(m_setupDataCreator, setupData, "NumberAdditionPanelController");
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    const bool isTensAndOnes = setupData.Row().Is("pictures", "tensAndOnes");
    // The needed part depends on the layout: tens and ones need the holder of the first number's
    // tens, panels need the panel template. Testing this first means a faulty level stops before
    // anything is cloned.
    if (isTensAndOnes ? !m_firstTenSpriteTransformParent : !m_panelSource)
        throw Platform::NullReferenceException("level " + setupData.ComprehensionTestId() + (isTensAndOnes ? " has no tens holder" : " has no panel template"));
    // The lambda captures nothing and gets the controller as a parameter, so the shared helper
    // decides when the controller may be used.
    if (!m_numberKeypad) SetUpButtons(this, m_choiceButtonSource.Get(), false, question, record, [](NumberAdditionPanelController* c, QuestionPtr q, int i) {
        return c->AnswerAsync(std::move(q), i);
    });
    if (isTensAndOnes) co_await ShowTensAndOnesAsync(record);
    else co_await ShowPanelsAsync(record);
    // The two show methods return quietly when the controller has gone. Setup owes its caller a
    // result, so here the same case becomes a cancellation, before the members are touched again.
    if (!self) throw Platform::OperationCanceledException();
    if (m_numberKeypad) SetUpKeypad(this, m_numberKeypad.Get(), question, record.m_correctNumber, [](NumberAdditionPanelController* c, QuestionPtr q, int n) {
        return c->KeypadAnswerAsync(std::move(q), n);
    });
    Title::Of(setupData).Show(*question->scene, record.m_spriteMaster);
    // Keypad results count by number and button results by position, so the two can't share one
    // way of building them.
    if (m_numberKeypad) co_return KeypadForcedResults(question->status, record);
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choiceNumbers);
}

// The record comes by reference and lives in SetupAsync's frame, which waits for this task to end.
Platform::Task<> NumberAdditionPanelController::ShowPanelsAsync(const SetupData1& record) {
    Platform::Ref<NumberAdditionPanelController> self(this);
    const std::vector<int> numbers = record.m_formulaMaster->NumbersWithoutResult();
    const std::vector<Platform::SpriteRenderer*> panels = CloneExtensionMethods::Clone(m_panelSource.Get(), static_cast<int>(numbers.size()), m_panelLayoutSpacing);
    // AnswerAsync animates whatever is in this list. It is filled by adding, so pictures from
    // before have to go first.
    m_pictures.clear();
    for (size_t i = 0; i < numbers.size(); ++i) {
        // One picture stands for one counting unit: 30 with a unit of 10 gives 3 pictures, and 35
        // would also give 3, since the division drops the rest.
        auto group = Pictures(m_spriteTransformSource.Get(), PictureCount(numbers[i], record.m_roundNumber),
                              GetParentComponentExtensionMethods::GetParent2(panels[i]), m_spriteColumn, m_spriteLayoutSpacing);
        m_pictures.insert(m_pictures.end(), group.begin(), group.end());
    }
    const std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(record.m_spriteMaster, this);
    // Loading may outlast the controller. The clones and members must not be touched if it did.
    if (!self) co_return;
    SetSpriteComponentExtensionMethods::SetSprite2(m_pictures, sprite);
    for (size_t i = 0; i < numbers.size(); ++i) SetTextComponentExtensionMethods::SetText2(panels[i], std::to_string(numbers[i]));
}

Platform::Task<> NumberAdditionPanelController::ShowTensAndOnesAsync(const SetupData1& record) {
    Platform::Ref<NumberAdditionPanelController> self(this);
    const auto [left, right, sum] = record.m_formulaMaster->Deconstruct();
    (void)sum;
    // A first number of 23 becomes 2 tens and 3 ones. A second number of 12 becomes 12 ones, with
    // no ten.
    const auto tens = Pictures(m_tenSpriteTransformSource.Get(), left / 10, m_firstTenSpriteTransformParent.Get(), m_tenSpriteColumn, m_tenSpriteLayoutSpacing);
    const auto firstOnes = Pictures(m_oneSpriteTransformSource.Get(), left % 10, m_firstOneSpriteTransformParent.Get(), m_oneSpriteColumn, m_oneSpriteLayoutSpacing);
    // The second number is drawn in ones whatever its size.
    const auto secondOnes = Pictures(m_oneSpriteTransformSource.Get(), right, m_secondSpriteButtonParent.Get(), m_oneSpriteColumn, m_oneSpriteLayoutSpacing);
    const auto [tenSprite, oneSprite] = co_await record.m_spriteMaster.LoadTenSpriteAndOneSpriteAsync(this);
    if (!self) co_return;
    // Tens alone go through the shrinking step; ones take their picture at the template's scale.
    SetTenSprites(tens, tenSprite, m_tenSpriteLayoutSpacing);
    SetSpriteComponentExtensionMethods::SetSprite2(firstOnes, oneSprite);
    SetSpriteComponentExtensionMethods::SetSprite2(secondOnes, oneSprite);
    // Assigned, not added, so earlier pictures drop out without a clear.
    m_pictures = tens;
    m_pictures.insert(m_pictures.end(), firstOnes.begin(), firstOnes.end());
    m_pictures.insert(m_pictures.end(), secondOnes.begin(), secondOnes.end());
    // Both number texts are optional, and a level without them shows the pictures alone.
    if (auto* text = m_leftNumberText.Get()) text->SetText(std::to_string(left));
    if (auto* text = m_rightNumberText.Get()) text->SetText(std::to_string(right));
}

Platform::Task<> NumberAdditionPanelController::AnswerAsync(QuestionPtr question, int index) {
    BlockScope block("NumberAdditionPanelController.Answer");
    Platform::Ref<NumberAdditionPanelController> self(this);
    const bool isCorrect = index == question->correctIndex;
    // Read with at(), so an index without a button throws instead of reading past the list.
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    ChoiceQuestionFlow::PlayAnswerSe(question, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // All pictures react along with the pressed button, since the answer is about their total.
    for (const Platform::Component* picture : m_pictures) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(picture, isCorrect);
    // Speaks the number that was pressed, right or wrong. The sound and tweens above have already
    // been started, so they don't wait for the voice.
    co_await SayNumberAsync(question, m_record->m_choiceNumbers.at(static_cast<size_t>(index)));
    if (!self) co_return;
    co_await ChoiceQuestionFlow::ReportAsync(this, question, isCorrect, index);
}

// No Ref is taken because nothing of the controller is read after the single co_await.
Platform::Task<> NumberAdditionPanelController::KeypadAnswerAsync(QuestionPtr question, int number) {
    BlockScope block("NumberAdditionPanelController.KeypadAnswer");
    const bool isCorrect = number == m_record->m_correctNumber;
    ChoiceQuestionFlow::PlayAnswerSe(question, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_numberKeypad.Get(), isCorrect);
    // There is no pressed button to carry the icon, so it plays on the controller itself.
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(this, isCorrect);
    // The typed number less one, the same index rule as in KeypadForcedResults: a typed 8 is
    // reported as 7.
    co_await ChoiceQuestionFlow::ReportAsync(this, question, isCorrect, number - 1);
}

// --- formulas -------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberAdditionFormulaController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<NumberAdditionFormulaController> self(this);
    const SetupData1 record = Draw(m_setupDataCreator, setupData, "NumberAdditionFormulaController");
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    if (!m_numberTextSource || !m_symbolTextSource) throw Platform::NullReferenceException("the level has no number or operator text template");
    const std::vector<int>& numbers = record.m_formulaMaster->Numbers();
    const std::vector<Platform::TextMesh*> numberTexts = CloneExtensionMethods::Clone(m_numberTextSource.Get(), static_cast<int>(numbers.size()));
    // Two signs, one on each side of the second number. The layout below uses number texts 0 to 2,
    // so the formula must hold three numbers.
    const std::vector<Platform::TextMesh*> symbolTexts = CloneExtensionMethods::Clone(m_symbolTextSource.Get(), 2);
    // Stays empty when the level has no holder template, and the loops over it further down then
    // do nothing.
    std::vector<GetParentComponent*> groups;
    if (m_spriteParentSource) groups = CloneExtensionMethods::Clone(m_spriteParentSource.Get(), static_cast<int>(numbers.size()));
    // A level answers in one of three ways: written, by keypad or by buttons. Buttons are made
    // only when neither of the other two is present, so their template is not required otherwise.
    const bool isWritten = static_cast<bool>(m_coreController);
    if (!m_numberKeypad && !isWritten)
        SetUpButtons(this, m_choiceButtonSource.Get(), m_isVertical, question, record,
                     [](NumberAdditionFormulaController* c, QuestionPtr q, int i) { return c->AnswerAsync(std::move(q), i); });
    std::vector<const Platform::Component*> pictures;
    for (size_t i = 0; i < groups.size(); ++i) {
        // For a 30 counted in tens this gives 3 pictures, or 30 when the level wants one picture
        // per one.
        const int count = m_isPicturePerOne ? numbers[i] : PictureCount(numbers[i], record.m_roundNumber);
        auto group = Pictures(m_spriteTransformSource.Get(), count, GetParentComponentExtensionMethods::GetParent2(groups[i]),
                              m_spriteColumn, m_spriteLayoutSpacing);
        pictures.insert(pictures.end(), group.begin(), group.end());
    }
    std::vector<const Platform::Component*> takenAway;
    // Taking away shows the first number once and marks the part that goes. For 50 - 20 = 30 with
    // a unit of 10 there are 5 pictures, 3 are kept, and those at indexes 3 and 4 are marked.
    if (m_isTakeAway && m_spriteTransformSource) {
        const int unit = record.m_roundNumber;
        const int all = PictureCount(numbers[0], unit);
        const int kept = PictureCount(numbers.back(), unit);
        if (all > 0)
            for (auto* picture : CloneExtensionMethods::Clone(m_spriteTransformSource.Get(), all, m_spriteColumn, glm::vec2(m_spriteLayoutSpacing)))
                pictures.push_back(picture);
        // The clamp comes before the cast: a negative start would turn into a huge size_t.
        for (size_t i = static_cast<size_t>(std::clamp(kept, 0, all)); i < pictures.size(); ++i) takenAway.push_back(pictures[i]);
    }
    // Tens and ones, whatever the counting unit.
    const bool isTensAndOnes = m_tenSpriteTransformSource && m_oneSpriteTransformSource;
    std::vector<const Platform::Component*> tens;
    std::vector<const Platform::Component*> ones;
    // For 15 - 3 = 12 the grids hold 1 ten and 5 ones, and the ones from index 2 on, three of
    // them, are marked. For 13 + 5 = 18 the holders get 1 ten and 3 ones, then 5 ones, then 1 ten
    // and 8 ones. When adding, a holder the level leaves out gets no pictures.
    if (isTensAndOnes) {
        const auto [first, second, result] = record.m_formulaMaster->Deconstruct();
        SetSpriteComponent* ten = m_tenSpriteTransformSource.Get();
        SetSpriteComponent* one = m_oneSpriteTransformSource.Get();
        if (m_isTakeAway) {
            tens = Grid(ten, first / 10, m_tenSpriteColumn, m_tenSpriteLayoutSpacing);
            ones = Grid(one, first % 10, m_oneSpriteColumn, m_oneSpriteLayoutSpacing);
            // The ones past the difference's ones digit are taken away; the tens never are.
            for (size_t i = static_cast<size_t>(std::max(0, result % 10)); i < ones.size(); ++i) takenAway.push_back(ones[i]);
        } else {
            Append(tens, Pictures(ten, first / 10, m_firstTenSpriteTransformParent.Get(), m_tenSpriteColumn, m_tenSpriteLayoutSpacing));
            Append(ones, Pictures(one, first % 10, m_firstOneSpriteTransformParent.Get(), m_oneSpriteColumn, m_oneSpriteLayoutSpacing));
            // The second number is drawn in ones whatever its size.
            Append(ones, Pictures(one, second, m_secondSpriteButtonParent.Get(), m_oneSpriteColumn, m_oneSpriteLayoutSpacing));
            Append(tens, Pictures(ten, result / 10, m_resultTenSpriteTransformParent.Get(), m_tenSpriteColumn, m_tenSpriteLayoutSpacing));
            Append(ones, Pictures(one, result % 10, m_resultOneSpriteTransformParent.Get(), m_oneSpriteColumn, m_oneSpriteLayoutSpacing));
        }
        const auto [tenSprite, oneSprite] = co_await record.m_spriteMaster.LoadTenSpriteAndOneSpriteAsync(this);
        // Throws where the show methods of the panels return, because this coroutine must deliver
        // setup data and has none to give.
        if (!self) throw Platform::OperationCanceledException();
        SetTenSprites(tens, tenSprite, m_tenSpriteLayoutSpacing);
        SetSpriteComponentExtensionMethods::SetSprite2(ones, oneSprite);
    }
    if (isTensAndOnes) {
        // Colours just the pictures taken away, after the sprites are in place. A picture without
        // a sprite renderer is passed over.
        for (const Platform::Component* picture : takenAway)
            if (auto* renderer = picture->GetNode()->GetComponent<Platform::SpriteRenderer>()) renderer->SetColor(m_spriteColor);
    } else if (!pictures.empty()) {
        // Loaded only if at least one picture was made, so a bare formula waits for no sprite.
        const std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(record.m_spriteMaster, this);
        if (!self) throw Platform::OperationCanceledException();
        SetSpriteComponentExtensionMethods::SetSprite2(pictures, sprite);
        // The pictures taken away stay in their places, marked.
        for (const Platform::Component* picture : takenAway)
            if (auto* renderer = picture->GetNode()->GetComponent<Platform::SpriteRenderer>()) renderer->SetColor(m_spriteColor);
    }
    // Numbers and signs get their texts before Align, so the row is laid out with its final
    // contents.
    for (size_t i = 0; i < numbers.size(); ++i) numberTexts[i]->SetText(std::to_string(numbers[i]));
    // A split reads "7 は 3 と 4", with the works' formula words.
    symbolTexts[0]->SetText(m_isDecomposition ? WorkTexts::Shipped("formula.equal").text : record.m_formulaMaster->Symbol());
    symbolTexts[1]->SetText(m_isDecomposition ? WorkTexts::Shipped("formula.and").text : "=");
    // The list order is the reading order. Everything below that reads a number's position depends
    // on this call having run.
    Text_TextAlignner::Align({numberTexts[0], symbolTexts[0], numberTexts[1], symbolTexts[1], numberTexts[2]}, m_alignLayoutSpacing);
    m_resultText = numberTexts.back();
    const glm::vec3 resultAt = m_resultText->GetNode()->LocalPosition();
    // The question mark takes the place of the unknown result. Only x is changed, so it keeps the
    // height the level gives it.
    if (auto* mark = m_questionText.Get()) {
        glm::vec3 at = mark->GetNode()->LocalPosition();
        at.x = resultAt.x;
        mark->GetNode()->SetLocalPosition(at);
    }
    // The result is scaled to nothing, not deactivated: it keeps its place in the row, and a right
    // button answer brings it up from 0.
    Sorvel::ComponentExtensionMethods::SetLocalScale0(m_resultText);
    // Holder i belongs to number i, as both lists were cloned with the same count.
    for (size_t i = 0; i < groups.size(); ++i) {
        const glm::vec3 textAt = numberTexts[i]->GetNode()->LocalPosition();
        // Under its number: the template's height keeps the pictures clear of the formula.
        groups[i]->GetNode()->SetLocalPosition({textAt.x, m_spriteParentSource->GetNode()->LocalPosition().y, textAt.z});
    }
    // The number asked has no pictures: the result's, or in a decomposition the minuend's.
    if (!groups.empty()) (m_isDecomposition ? groups.front() : groups.back())->GetNode()->SetActive(false);
    // Tens and ones of the same number move by the same x, and their own offsets keep them side by
    // side. A holder the level lacks is skipped inside MoveToX.
    MoveToX(m_firstTenSpriteTransformParent.Get(), numberTexts[0]);
    MoveToX(m_firstOneSpriteTransformParent.Get(), numberTexts[0]);
    MoveToX(m_secondSpriteButtonParent.Get(), numberTexts[1]);
    MoveToX(m_resultTenSpriteTransformParent.Get(), numberTexts[2]);
    MoveToX(m_resultOneSpriteTransformParent.Get(), numberTexts[2]);
    if (m_numberKeypad) {
        if (auto* display = m_resultNumber.Get()) {
            // The digit boxes sit on a canvas of their own: the node beside the result text moves.
            Platform::Node* node = display->GetNode();
            while (node->Parent() && node->Parent() != m_resultText->GetNode()->Parent()) node = node->Parent();
            // The climb ends at the ancestor that shares the result text's parent, so resultAt.x
            // means the same place for both. If no ancestor shares it, the climb stops at the
            // topmost node.
            glm::vec3 at = node->LocalPosition();
            at.x = resultAt.x;
            node->SetLocalPosition(at);
            display->Setup(record.m_correctNumber);
        }
        SetUpKeypad(this, m_numberKeypad.Get(), question, record.m_correctNumber, [](NumberAdditionFormulaController* c, QuestionPtr q, int n) {
            return c->KeypadAnswerAsync(std::move(q), n);
        });
    }
    if (isWritten)
        if (auto* circle = m_circleTextController.Get()) circle->Setup(m_resultText);
    // A split asks about a number, not a thing, so the title is filled with the number being split
    // and its voice: 7 in "7 は 3 と 4". Other formulas fill in the picture's name.
    if (m_isDecomposition) {
        const int minuend = numbers.front();
        ChoiceQuestionFlow::RowTitle(setupData).Show(*question->scene, std::to_string(minuend), VoiceUtils::GetVoiceFileName(minuend));
    } else {
        Title::Of(setupData).Show(*question->scene, record.m_spriteMaster);
    }
    // The written-answer controller builds the setup result itself. setupData is moved into it, so
    // the title, which reads setupData, has to be shown before this point.
    if (isWritten)
        co_return co_await m_coreController->SetupAsync(std::move(setupData), record, record.m_correctIndex, std::to_string(record.m_correctNumber),
                                                        Texts(record.m_choiceNumbers), false);
    if (m_numberKeypad) co_return KeypadForcedResults(question->status, record);
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choiceNumbers);
}

Platform::Task<> NumberAdditionFormulaController::AnswerAsync(QuestionPtr question, int index) {
    BlockScope block("NumberAdditionFormulaController.Answer");
    Platform::Ref<NumberAdditionFormulaController> self(this);
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    ChoiceQuestionFlow::PlayAnswerSe(question, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // A right answer swaps the question mark for the result; a wrong one leaves the result hidden
    // and plays only on the mark, so the solution isn't given away here.
    if (isCorrect) {
        if (auto* mark = m_questionText.Get()) {
            // Emptying the text keeps the node active, so anything else on it stays visible;
            // otherwise the whole node goes.
            if (m_isEmptyQuestionText) mark->SetText("");
            else mark->GetNode()->SetActive(false);
        }
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_resultText);
        // Undoes the zero scale set during setup. Without it the result would turn red but stay
        // invisible.
        TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(m_resultText);
        SetColorComponentExtensionMethods::MarkAsRed2(m_resultText);
    } else if (auto* mark = m_questionText.Get()) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(mark);
    }
    co_await SayNumberAsync(question, m_record->m_choiceNumbers.at(static_cast<size_t>(index)));
    // The voice may outlast the controller, and reporting needs it alive.
    if (!self) co_return;
    co_await ChoiceQuestionFlow::ReportAsync(this, question, isCorrect, index);
}

Platform::Task<> NumberAdditionFormulaController::KeypadAnswerAsync(QuestionPtr question, int number) {
    BlockScope block("NumberAdditionFormulaController.KeypadAnswer");
    const bool isCorrect = number == m_record->m_correctNumber;
    ChoiceQuestionFlow::PlayAnswerSe(question, isCorrect);
    // The result text keeps its zero scale in a keypad level; the digit display at the same x
    // takes the feedback instead. It is optional, and without it only the keypad and the icon
    // react.
    if (auto* display = m_resultNumber.Get()) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(display, isCorrect);
        // Unlike the tween above, which plays for both outcomes, the red mark is tied to a right
        // answer.
        SetColorComponentExtensionMethods::MarkAsRed2AllIf(display, isCorrect);
    }
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_numberKeypad.Get(), isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(this, isCorrect);
    co_await ChoiceQuestionFlow::ReportAsync(this, question, isCorrect, number - 1);
}

}  // namespace MyProject::NumberAdditionTest
