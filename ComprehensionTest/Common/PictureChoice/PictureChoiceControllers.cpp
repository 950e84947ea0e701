/*
 * Runs three kinds of one-question screens in which the player taps one of several buttons. Each
 * SetupAsync builds a Screen from the level's source, clones the buttons, waits for the pictures,
 * fills and colours the buttons, binds the taps, shows the title and returns the question's forced
 * result. A tap reaches the controller's AnswerAsync, which judges the index, plays the reactions,
 * waits for the voice and then reports. The Screen is shared by all these steps, and its buttons
 * and choices must stay in the same order. A controller can disappear during a wait, so each one
 * is followed by a check.
 */
#include "ComprehensionTest/Common/PictureChoice/PictureChoiceControllers.h"
#include <string>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionHost.h"
#include "ComprehensionTest/Common/Controller/ChoiceTemplateFields.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PictureChoiceController1, PictureChoiceController1);
PLATFORM_REGISTER_COMPONENT(PictureChoiceController2, PictureChoiceController2);
PLATFORM_REGISTER_COMPONENT(PictureChoiceController5, PictureChoiceController5);

namespace PictureChoice {

// What a level keeps for its one question: the choice flow (host, buttons, result) and the items shown.
struct Screen {
    // Its buttons are empty until SetupAsync has cloned them.
    ChoiceQuestionFlow::QuestionPtr flow;
    // choices[i] belongs to flow->buttons[i]; a tapped index is used for both.
    Question question;
};

// White is taken when it contrasts with the face at least as well as black, so a tie goes to
// white. Otherwise the label keeps its present colour if that is readable enough, and turns black
// if not. A black face therefore gets a white label, while on a white face a dark ink stays as it
// is. A null label is accepted, so callers can pass a search result straight in.
void SetLabelForFace(Platform::TextBase* label, const Platform::Color& face) {
    if (!label) return;
    using Sorvel::ColorExtensionMethods::ContrastRatio;
    const Platform::Color white = Platform::Color::White();
    const Platform::Color black{0, 0, 0, 1};
    if (ContrastRatio(white, face) >= ContrastRatio(black, face))
        label->SetColor(white);
    else if (ContrastRatio(label->color(), face) < kReadableContrast)
        // A mid face (orange, grey) that the soft ink does not stand out on.
        label->SetColor(black);
}

const IPictureChoiceSource& SourceOf(const Platform::Ref<Platform::Component>& component) {
    // The cast gives null both for an empty reference and for a component that does not implement
    // the interface, so one check covers the two. The returned reference stays owned by the
    // component.
    const auto* source = dynamic_cast<const IPictureChoiceSource*>(component.Get());
    if (!source) throw Platform::NullReferenceException("the level's template has no picture-choice source");
    return *source;
}

}  // namespace PictureChoice

namespace {

using ChoiceQuestionFlow::Targets;
using PictureChoice::Item;
using PictureChoice::Screen;
using ScreenPtr = std::shared_ptr<Screen>;
using SpritePtr = std::shared_ptr<Platform::Sprite>;

// Turns a template left unset into an exception that names it: what completes the message, as in
// "no picture group template". The pointer returned is not owned by the caller.
template <class T>
T* Required(const Platform::Ref<T>& ref, const char* what) {
    if (!ref) throw Platform::NullReferenceException(std::string("no ") + what);
    return ref.Get();
}

// Joins the host's services with the question drawn by the level's source. The question is created
// before the flow is filled, because the flow takes its right index and result maker from it. The
// caller still has to set flow->buttons before a tap can be judged.
ScreenPtr NewScreen(const ComprehensionTestWorkPatternSetupData& setupData, const Platform::Ref<Platform::Component>& source) {
    auto screen = std::make_shared<Screen>();
    ChoiceQuestionHost host;
    host.TakeHost(setupData);
    screen->question = PictureChoice::SourceOf(source).Create(setupData);
    auto flow = std::make_shared<ChoiceQuestionFlow::Question>();
    flow->scene = host.scene;
    flow->workVoicePlayer = host.workVoicePlayer;
    flow->status = host.status;
    // A copy: Judge compares with this one, while the SetupAsync methods read the question's own,
    // so neither may be changed alone later.
    flow->correctIndex = screen->question.correctIndex;
    // Captures copies of the maker and the status instead of the screen. The screen owns the flow
    // and the flow owns this lambda, so capturing the screen pointer would form a cycle that is
    // never freed.
    flow->makeResult = [make = screen->question.makeResult, status = host.status](bool isCorrect, int index) { return make(status, isCorrect, index); };
    screen->flow = std::move(flow);
    return screen;
}

// Keeps one inner list per item, even an empty one, so that the loaded sprites can be matched to
// the buttons by index.
std::vector<std::vector<const ILoadableSprite*>> PicturesOf(const std::vector<Item>& items) {
    std::vector<std::vector<const ILoadableSprite*>> out;
    for (const Item& item : items) out.push_back(item.pictures);
    return out;
}

// field picks which text of an Item is read, and captions picks the Item: CaptionAt(i) when true,
// choices[i] when false. The result has one text per choice, in button order.
std::vector<std::string> Texts(const Screen& screen, std::string Item::* field, bool captions) {
    std::vector<std::string> out;
    for (size_t i = 0; i < screen.question.choices.size(); ++i)
        out.push_back((captions ? screen.question.CaptionAt(i) : screen.question.choices[i]).*field);
    return out;
}

// The answer sound; the tapped button and whether it is right.
const Platform::Component* Judge(const Screen& screen, int index, bool& isCorrect) {
    // Uses the flow's index, the same one ShownOf gives out.
    isCorrect = index == screen.flow->correctIndex;
    ChoiceQuestionFlow::PlayAnswerSe(screen.flow, isCorrect);
    // The index must lie within the buttons; at() throws std::out_of_range otherwise.
    return screen.flow->buttons.at(static_cast<size_t>(index));
}

// The tapped item's voice while its text hops, when right; nothing without a voice player.
Platform::Task<> JumpIfAsync(const Platform::Component* button, bool isCorrect, IWorkVoicePlayer* player, const std::string& voice) {
    // Without a player the caller goes on to its report at once.
    if (!player) co_return;
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, isCorrect, player, voice, std::nullopt, true);
}

// Before the first SetupAsync there is no screen, and a default ShownQuestion comes back. From the
// cloning on, the buttons are listed even while their pictures are still loading. correctIndex
// points into choices, as both follow button order.
PictureChoice::ShownQuestion ShownOf(const ScreenPtr& screen) {
    PictureChoice::ShownQuestion shown;
    if (!screen) return shown;
    for (const Platform::Component* button : screen->flow->buttons) shown.choices.push_back(button->GetNode());
    shown.correctIndex = screen->flow->correctIndex;
    return shown;
}

// A button whose picture brings its own background hides its plate.
void SetAlphaByBackground(const Screen& screen) {
    // Writes both cases, so a button whose picture has no background is explicitly given its
    // plate.
    for (size_t i = 0; i < screen.flow->buttons.size(); ++i)
        SetAlphaComponentExtensionMethods::SetAlpha2(screen.flow->buttons[i], !screen.question.choices.at(i).hasBackground);
}

// A button painted in its item's colour; a dark paint (purple, black) turns its label white to stay readable.
void SetItemColors(const Screen& screen) {
    for (size_t i = 0; i < screen.flow->buttons.size(); ++i) {
        const auto& color = screen.question.choices.at(i).color;
        // An item without a colour leaves its button and label as they were.
        if (!color) continue;
        SetColorComponentExtensionMethods::SetColor2(screen.flow->buttons[i], *color);
        // The true includes a label on an inactive node; a button with no label gives null, which
        // SetLabelForFace ignores.
        PictureChoice::SetLabelForFace(screen.flow->buttons[i]->GetNode()->GetComponentInChildren<Platform::TextBase>(true), *color);
    }
}

template <class T>
std::vector<MultipleSpriteChoiceButton*> AsGroups(const std::vector<T*>& buttons) {
    std::vector<MultipleSpriteChoiceButton*> out;
    for (T* button : buttons) out.push_back(button);
    return out;
}

}  // namespace

// --- 1: the group of the named item ----------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> PictureChoiceController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // Tells after a wait whether this controller still exists; this itself cannot be tested for
    // that.
    Platform::Ref<PictureChoiceController1> self(this);
    const WorkRow& row = setupData.Row();
    // Kept in a member because AnswerAsync runs later and has no row to read.
    m_speakTappedAlways = row.Bool("speak_tapped_always");
    ScreenPtr screen = NewScreen(setupData, m_setupDataCreator);
    m_screen = screen;
    const auto& choices = screen->question.choices;
    std::vector<MultipleSpriteChoiceButton*> buttons =
        CloneExtensionMethods::Clone(Required(m_choiceButtonSource, "picture group template"), static_cast<int>(choices.size()), m_layoutSpacing);
    // Filled before the wait, so Shown can already list the buttons.
    screen->flow->buttons = Targets(buttons);
    auto sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(PicturesOf(choices), this);
    // Setup owes its caller a result, so a vanished controller ends it with an exception. The
    // AnswerAsync methods have nothing to return and simply stop.
    if (!self) throw Platform::OperationCanceledException();
    MultipleSpriteChoiceButtonExtensionMethods::Setup(buttons, sprites);
    SetColorComponentExtensionMethods::SetMostLightColorAtRandom(screen->flow->buttons);
    // After the plates' colours, whose see-through light would bring a hidden plate back.
    if (row.Bool("alpha_by_background")) SetAlphaByBackground(*screen);
    // The handler holds its own share of the screen, so a tap works on the question it was bound
    // for even if m_screen has been replaced since.
    ChoiceQuestionFlow::BindAnswers(this, screen->flow, [screen](PictureChoiceController1* c, const ChoiceQuestionFlow::QuestionPtr&, int index) {
        return c->AnswerAsync(screen, index);
    });
    const Item& right = choices.at(static_cast<size_t>(screen->question.correctIndex));
    // The sentence and its underline are both optional; a level without them shows only the groups
    // and the title.
    if (Platform::TextMesh* sentence = m_sentenceText.Get()) {
        sentence->SetText(right.statement);
        // Must follow SetText, since the bar takes its width from the text it finds.
        if (m_underlineSpriteRenderer) m_underlineSpriteRenderer->Setup(sentence);
    }
    // Exactly 2 choices use the "two" title; any other number uses "many".
    ChoiceQuestionFlow::Title title = ChoiceQuestionFlow::RowTitle(setupData, choices.size() == 2 ? "two" : "many");
    if (!row.Bool("emphasise_word")) {
        // The name goes in as the item gives it; only its voice is left for the title to fill.
        static const std::string mark = "{word}";
        // Only the first mark is replaced: "Find {word}" with the name "cat" becomes "Find cat". A
        // title without the mark is left alone.
        if (const size_t at = title.m_text.find(mark); at != std::string::npos) title.m_text.replace(at, mark.size(), right.titleName);
    }
    // right refers into the screen's question, which the local screen pointer keeps alive across
    // the wait above.
    title.Show(*screen->flow->scene, right.titleName, right.voice);
    co_return screen->question.makeForced(screen->flow->status);
}

// The sound, mark and picture tween are started without waiting, so they run together with the
// voice; only the voice and the report are awaited. The screen is taken by value so that it lasts
// as long as this coroutine.
Platform::Task<> PictureChoiceController1::AnswerAsync(ScreenPtr screen, int index) {
    // Held until the coroutine ends, so it spans the voice and the report, and a second tap cannot
    // answer the same question meanwhile.
    auto block = TapBlocker::Block("PictureChoiceController1.Answer");
    Platform::Ref<PictureChoiceController1> self(this);
    bool isCorrect = false;
    const Platform::Component* button = Judge(*screen, index, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    const Item& item = screen->question.choices.at(static_cast<size_t>(index));
    if (IWorkVoicePlayer* player = screen->flow->workVoicePlayer) {
        // With the flag set the tapped item is heard whether right or wrong, by its picture voice,
        // or by its plain voice when the picture voice is empty. Without the flag, only a right
        // answer is spoken, with the plain voice.
        if (m_speakTappedAlways)
            co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*player, item.pictureVoice.empty() ? item.voice : item.pictureVoice, true);
        else
            co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitIfAsync(*player, isCorrect, item.voice, true);
    }
    // The controller went away during the voice, so there is nothing left to report from.
    if (!self) co_return;
    co_await ChoiceQuestionFlow::ReportAsync(this, screen->flow, isCorrect, index);
}

PictureChoice::ShownQuestion PictureChoiceController1::Shown() const { return ShownOf(m_screen); }

// --- 2: the sentence of the group ------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> PictureChoiceController2::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<PictureChoiceController2> self(this);
    const WorkRow& row = setupData.Row();
    // Both flags are read now for use in AnswerAsync.
    m_markRed = row.Bool("mark_red");
    m_shakeWrongButton = row.Bool("shake_wrong_button");
    ScreenPtr screen = NewScreen(setupData, m_setupDataCreator);
    m_screen = screen;
    const auto& choices = screen->question.choices;
    // Here the buttons carry sentences and take their number from choices, while the pictures go
    // to one separate group.
    screen->flow->buttons = Targets(CloneExtensionMethods::CloneVerticalFromBottom(Required(m_choiceButtonSource, "sentence button template"), choices));
    // Fetched before loading starts, so a level without the group fails at once.
    MultipleSpriteChoiceButton* group = Required(m_choiceButton, "picture group");
    // Only the right group is on screen; the others are the dialog's.
    const Item& right = choices.at(static_cast<size_t>(screen->question.correctIndex));
    auto sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(right.pictures, this);
    if (!self) throw Platform::OperationCanceledException();
    group->Setup(sprites);
    // Each button gets its own item's sentence, so the right index needs no remapping.
    SetTextComponentExtensionMethods::SetText2(screen->flow->buttons, Texts(*screen, &Item::sentence, false));
    if (row.Bool("color_by_item")) SetItemColors(*screen);
    ChoiceQuestionFlow::BindAnswers(this, screen->flow, [screen](PictureChoiceController2* c, const ChoiceQuestionFlow::QuestionPtr&, int index) {
        return c->AnswerAsync(screen, index);
    });
    // Comes after color_by_item, so if a row sets both, the random colours are applied last.
    if (row.Bool("color_at_random")) NumberButtonExtensionMethods::SetColorAtRandom(screen->flow->buttons);
    ChoiceQuestionFlow::RowTitle(setupData).Show(*screen->flow->scene, right.titleName, right.voice);
    co_return screen->question.makeForced(screen->flow->status);
}

Platform::Task<> PictureChoiceController2::AnswerAsync(ScreenPtr screen, int index) {
    auto block = TapBlocker::Block("PictureChoiceController2.Answer");
    Platform::Ref<PictureChoiceController2> self(this);
    bool isCorrect = false;
    const Platform::Component* button = Judge(*screen, index, isCorrect);
    // Only a wrong tap moves the button itself; on a right one its text hops further down instead.
    if (m_shakeWrongButton) TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectIf(button, !isCorrect);
    // The shared group reacts to either result, as it belongs to the question and not to the
    // tapped button.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(m_choiceButton.Get(), isCorrect);
    if (m_markRed) SetColorComponentExtensionMethods::RemoveAndMarkAsRed2If(button, isCorrect, screen->flow->buttons);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    // Waits for voice and hop together, so the report does not cut them short.
    co_await JumpIfAsync(button, isCorrect, screen->flow->workVoicePlayer, screen->question.choices.at(static_cast<size_t>(index)).voice);
    if (!self) co_return;
    co_await ChoiceQuestionFlow::ReportAsync(this, screen->flow, isCorrect, index);
}

PictureChoice::ShownQuestion PictureChoiceController2::Shown() const { return ShownOf(m_screen); }

// --- 5: the group whose caption is its own ---------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> PictureChoiceController5::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<PictureChoiceController5> self(this);
    const WorkRow& row = setupData.Row();
    // Read here because the row is not passed on to AnswerAsync.
    m_markRed = row.Bool("mark_red");
    m_tweenEveryPicture = row.Bool("tween_every_picture");
    ScreenPtr screen = NewScreen(setupData, m_setupDataCreator);
    m_screen = screen;
    const auto& choices = screen->question.choices;
    std::vector<MultipleSpriteChoiceButton*> buttons = CloneExtensionMethods::CloneHorizontal(Required(m_choiceButtonSource, "captioned group template"), choices);
    // Targets keeps these as plain components, which is why AnswerAsync casts the tapped one back
    // to its group type.
    screen->flow->buttons = Targets(buttons);
    auto sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(PicturesOf(choices), this);
    if (!self) throw Platform::OperationCanceledException();
    MultipleSpriteChoiceButtonExtensionMethods::Setup(buttons, sprites);
    // Captions are taken through CaptionAt, so a button may show the pictures of choices[i] under
    // the caption of another item.
    SetTextComponentExtensionMethods::SetText2(screen->flow->buttons, Texts(*screen, &Item::caption, true));
    ChoiceQuestionFlow::BindAnswers(this, screen->flow, [screen](PictureChoiceController5* c, const ChoiceQuestionFlow::QuestionPtr&, int index) {
        return c->AnswerAsync(screen, index);
    });
    // The match is exact: "random" or "item" paints the buttons, and any other value, an empty one
    // included, leaves the template's colours.
    const std::string& colorMode = row.String("color_mode");
    if (colorMode == "random") NumberButtonExtensionMethods::SetColorAtRandom(screen->flow->buttons);
    if (colorMode == "item") SetItemColors(*screen);
    // Runs after both colour modes, so that it has the last word on whether a plate is seen.
    if (row.Bool("alpha_by_background")) SetAlphaByBackground(*screen);
    const Item& right = choices.at(static_cast<size_t>(screen->question.correctIndex));
    ChoiceQuestionFlow::RowTitle(setupData).Show(*screen->flow->scene, right.titleName, right.voice);
    co_return screen->question.makeForced(screen->flow->status);
}

Platform::Task<> PictureChoiceController5::AnswerAsync(ScreenPtr screen, int index) {
    auto block = TapBlocker::Block("PictureChoiceController5.Answer");
    Platform::Ref<PictureChoiceController5> self(this);
    bool isCorrect = false;
    const Platform::Component* button = Judge(*screen, index, isCorrect);
    if (m_markRed) SetColorComponentExtensionMethods::RemoveAndMarkAsRed2If(button, isCorrect, screen->flow->buttons);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    // Either all the pictures under the button react or just one. In the second case a group that
    // has no pictures yet is passed over, as front() on an empty vector is undefined.
    if (m_tweenEveryPicture) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    } else if (const auto* group = dynamic_cast<const MultipleSpriteChoiceButton*>(button); group && !group->SpriteRenderers().empty()) {
        // The first picture shown: the group's hidden picture template comes first under the button.
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(group->SpriteRenderers().front(), isCorrect);
    }
    // The button's own item is read: right, its caption names it.
    co_await JumpIfAsync(button, isCorrect, screen->flow->workVoicePlayer, screen->question.choices.at(static_cast<size_t>(index)).voice);
    // Checked before this is used again, since the wait above may have outlasted the controller.
    if (!self) co_return;
    co_await ChoiceQuestionFlow::ReportAsync(this, screen->flow, isCorrect, index);
}

PictureChoice::ShownQuestion PictureChoiceController5::Shown() const { return ShownOf(m_screen); }

}  // namespace MyProject
