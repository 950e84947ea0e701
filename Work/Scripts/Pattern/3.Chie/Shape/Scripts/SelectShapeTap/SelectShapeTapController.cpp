/*
 * Runs the screens answered by tapping, in two variants: one picture with a button for each
 * possible shape, or several pictures among which all of the asked shape must be found. SetupAsync
 * picks the row and the task, then SetUpNameAsync or SetUpAllAsync loads the assets and binds the
 * taps to AnswerNameAsync or AnswerAllAsync. Both answer coroutines speak the tapped shape and
 * wait to learn whether the tap stands before they report a miss or an answer. The shared Screen
 * keeps the task alive between taps.
 */
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/SelectShapeTap/SelectShapeTapController.h"
#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Data/UsedDatas/UsedDatas.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/Common/SelectShapeRules.h"

namespace MyProject::SelectShape {

PLATFORM_REGISTER_COMPONENT(SelectShapeTapController, SelectShapeTapController);

namespace {
// Any value other than "name" leads to the screen with several pictures.
bool NamesTheShape(const std::string& rule) { return rule == "name"; }

// Identifies a draw by rule, asked shape and pictures. The choices are left out, so under "name"
// the same picture with other buttons is still the same question.
std::string Question(const std::string& rule, const SelectShapeTapController::Draw& d) {
    std::vector<std::string> pictures;
    for (const ShapeSpriteMaster* p : d.pictures) pictures.push_back(p->SpritePath());
    return "select_shape:" + rule + ":" + std::to_string(static_cast<int>(d.asked)) + ":" + AskedInScene::Unordered(pictures);
}

// Keeps order and repeats: the shapes A, B, A give three file names, the first and last alike.
std::vector<std::string> VoicesOf(std::span<const ShapeType> shapes) {
    std::vector<std::string> voices;
    for (ShapeType s : shapes) voices.push_back(ShapeTypeExtensionMethods::GetVoiceFileName(s));
    return voices;
}
}  // namespace

// State of one task, shared by the coroutines and the tap handlers, which hold it for as long as
// the buttons can be tapped.
struct SelectShapeTapController::Screen {
    explicit Screen(const WorkMixPatternSetupData& setupData) : setup(setupData) {}
    // Kept: the caller's record need not outlive the first suspension.
    WorkMixPatternSetupData setup;
    std::string rule;
    Draw draw;
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    // Filled by SetUpAllAsync only, in the order of the draw's choices, so one index serves both
    // lists.
    std::vector<SpriteButtonWithCheckmark*> pictureButtons;
    // The right pictures not yet found, by index; it has no value under "name".
    std::optional<CorrectIndices> left;
};

// Describes the rows DrawTask can work with, and has to follow any change in what that method
// reads from the row.
RowNeeds SelectShapeTapController::Needs(const std::string& rule, int maxChoices) {
    RowNeeds needs;
    needs.maxTotal = maxChoices;
    if (NamesTheShape(rule)) {
        // One button per shape, each distractor once: a row of fewer distractors than wrong buttons shows
        // fewer buttons, but at least one wrong one.
        needs.leastTotal = 2;
        needs.distractors = RowNeeds::Distractors::pool;
    } else {
        // Only this rule draws a right count from the row; under "name" it stays at 1.
        needs.correctCounts = true;
        needs.distractors = RowNeeds::Distractors::pool;
    }
    return needs;
}

// The meaning of choices depends on the rule: under "name" it lists the buttons, otherwise the
// shape of each picture. In both cases it contains the shapes in the order they are shown.
SelectShapeTapController::Draw SelectShapeTapController::DrawTask(const std::string& rule, const WorkSelectShape1Master& row) {
    Draw d;
    const int totalCount = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.TotalCounts());
    if (!NamesTheShape(rule)) d.correctCount = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.CorrectCounts());
    d.asked = AskedShape(row);
    const std::vector<ShapeType> pool = DistractorPool(row, d.asked);
    if (NamesTheShape(rule)) {
        // A total of 3 takes 2 distractors, and the asked shape added next makes the third button.
        d.choices = Sorvel::EnumerableExtensionMethods::RandomElements(pool, totalCount - 1);
        d.choices.push_back(d.asked);
        // Without this the right button would always be the last.
        Sorvel::EnumerableExtensionMethods::Shuffle(d.choices);
        // A single picture, whatever the number of buttons.
        d.pictures = {UsedShapeSpriteMasters::Get(d.asked)};
    } else {
        d.choices = Kinds(d.asked, d.correctCount, totalCount, pool);
        d.pictures = UsedShapeSpriteMasters::Get(d.choices);
    }
    return d;
}

Platform::Task<> SelectShapeTapController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto screen = std::make_shared<Screen>(setupData);
    screen->rule = setupData.Row().String("rule");
    screen->scene = setupData.WorkMixScene();
    // Created before either set-up runs, since both take a weak reference from it.
    screen->voicePlayer = WorkVoicePlayer::Create(this, screen->scene);
    const std::string& rule = screen->rule;
    // The limit comes from what the screen can show: the buttons that are wired in, or the count
    // of the layout data.
    const int maxChoices = NamesTheShape(rule) ? static_cast<int>(m_answerButtons.size()) : m_maxColumnRowData.Data().Count();
    const WorkSelectShape1Master& row = TaskRow(screen->setup, Needs(rule, maxChoices));
    screen->draw = AskedInScene::DrawNew([&] { return DrawTask(rule, row); }, [&](const Draw& d) { return Question(rule, d); });
    if (NamesTheShape(rule))
        co_await SetUpNameAsync(screen);
    else
        co_await SetUpAllAsync(screen);
}

// Awaits all loads first, then fills the fixed picture button and the answer buttons without
// suspending again.
Platform::Task<> SelectShapeTapController::SetUpNameAsync(std::shared_ptr<Screen> screen) {
    const Draw& draw = screen->draw;
    const ChieShapeMaster* asked = ShapeTypeExtensionMethods::GetMaster(draw.asked);
    auto picture = ILoadableSpriteExtensionMethods::LoadSpriteAsync(*draw.pictures.front(), this);
    auto voices = VoicePlayer::LoadAsync(this, VoicesOf(draw.choices));
    auto plain = LoadPlainShapesAsync(this);
    const std::shared_ptr<Platform::Sprite> sprite = co_await std::move(picture);
    co_await std::move(voices);
    const ShapeSpriteSetting shapes = co_await std::move(plain);

    SpriteButtonWithCheckmark* thing = m_spriteButton.Get();
    // The picture's handler holds the player weakly and does not keep it alive by itself; once the
    // player is gone, a tap only shows the text.
    std::weak_ptr<WorkVoicePlayer> voice = screen->voicePlayer;
    // Tapping the picture is no answer: it shows and speaks the shape but counts neither a miss
    // nor a success.
    thing->Setup(asked->Name(), sprite, [thing, voice, asked] {
        TweenTextInOutExtensionMethods::PlayTweenTextInOut(thing);
        if (auto player = voice.lock()) player->PlayAsync(*asked).Forget();
    });
    for (size_t i = 0; i < m_answerButtons.size(); ++i) {
        AnswerButton* button = m_answerButtons[i].Get();
        // With 4 buttons and 3 choices, the button at index 3 is switched off and skipped before
        // choices[3] would be read.
        const bool shown = i < draw.choices.size();
        button->GetNode()->SetActive(shown);
        if (!shown) continue;
        const ShapeType choice = draw.choices[i];
        const ChieShapeMaster* master = ShapeTypeExtensionMethods::GetMaster(choice);
        button->Setup(master->Name(), master->Color(), shapes.GetSprite(*master),
                      [this, screen, button, choice] { AnswerNameAsync(screen, button, choice).Forget(); });
    }
    // Three buttons stand as a triangle: the third under the middle.
    if (draw.choices.size() == 3 && m_answerButtons.size() >= 3) {
        Platform::Node* third = m_answerButtons[2]->GetNode();
        glm::vec3 at = third->LocalPosition();
        // Only x is changed; height and depth stay as they were placed.
        at.x = 0;
        third->SetLocalPosition(at);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(thing);
    screen->setup.SetRowTitle("one", {{"shape", asked->Name(), asked->VoiceFileName()}});
}

// Shows right or wrong at once, on the picture and by sound, but the miss or the answer waits
// until the tap is known to stand.
Platform::Task<> SelectShapeTapController::AnswerNameAsync(std::shared_ptr<Screen> screen, AnswerButton* button, ShapeType choice) {
    auto block = TapBlocker::Block("SelectShape.Answer");
    const bool isCorrect = choice == screen->draw.asked;
    // The picture shows the result, while the tapped button gets only the checkmark of a right
    // answer.
    SpriteButtonWithCheckmark* thing = m_spriteButton.Get();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(thing, isCorrect);
    SeTypeExtensionMethods::Play(isCorrect);
    Platform::Task<bool> heard = WorkMiss::StandsAfterAsync(this, screen->voicePlayer->PlayAsync(*ShapeTypeExtensionMethods::GetMaster(choice)), {button});
    // A tap that does not stand ends here, with neither a miss nor an answer reported.
    if (!co_await std::move(heard)) co_return;
    if (!isCorrect) {
        screen->scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // Awaits the player's task before the pause, so that the scene does not move on while it still
    // runs.
    co_await screen->voicePlayer->Task();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await screen->scene->Answer();
}

Platform::Task<> SelectShapeTapController::SetUpAllAsync(std::shared_ptr<Screen> screen) {
    const Draw& draw = screen->draw;
    const ChieShapeMaster* asked = ShapeTypeExtensionMethods::GetMaster(draw.asked);
    const int count = static_cast<int>(draw.pictures.size());
    // For the choices A, B, A with A asked, pictures 0 and 2 have to be found.
    screen->left = CorrectIndices::Create(draw.choices, draw.asked);
    auto pictures = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(draw.pictures), this);
    std::vector<ShapeType> spoken = draw.choices;
    // The info button speaks the asked shape, so its voice is requested separately from those of
    // the pictures.
    spoken.push_back(draw.asked);
    auto voices = VoicePlayer::LoadAsync(this, VoicesOf(spoken));
    auto plain = LoadPlainShapesAsync(this);
    // The layout is chosen for the exact number of pictures, so each clone has a position of its
    // own.
    auto layoutLoad = CommonLayoutLoaderStatic::LoadAsync(count, m_maxColumnRowData.Data());
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await std::move(pictures);
    co_await std::move(voices);
    const ShapeSpriteSetting shapes = co_await std::move(plain);
    const CommonLayoutMaster* layout = co_await std::move(layoutLoad);

    std::weak_ptr<WorkVoicePlayer> voice = screen->voicePlayer;
    // Like the picture under "name", this button only repeats the asked shape and has no effect on
    // the result.
    m_shapeInfoButton->SetOnClick([voice, asked] {
        if (auto player = voice.lock()) player->PlayAsync(*asked).Forget();
    });
    m_shapeInfoPanel->Setup(*asked, shapes);
    screen->pictureButtons =
        CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), count, layout->GetLocalPositions(m_layoutSpacing));
    // Index i ties together the button, its sprite, its shape and the number that AnswerAllAsync
    // receives; reordering one list alone would judge taps by the wrong shape.
    for (int i = 0; i < count; ++i) {
        SpriteButtonWithCheckmark* button = screen->pictureButtons[static_cast<size_t>(i)];
        button->Setup(ShapeTypeExtensionMethods::GetName(draw.choices[static_cast<size_t>(i)]), sprites[static_cast<size_t>(i)],
                      [this, screen, i, button] { AnswerAllAsync(screen, i, button).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(screen->pictureButtons);
    screen->setup.SetRowTitle(draw.correctCount > 1 ? "many" : "one", {{"shape", asked->Name(), asked->VoiceFileName()}});
}

// Unlike AnswerNameAsync, it gives no sound or mark until the tap is known to stand, so a dropped
// tap leaves no feedback behind.
Platform::Task<> SelectShapeTapController::AnswerAllAsync(std::shared_ptr<Screen> screen, int index, SpriteButtonWithCheckmark* button) {
    auto block = TapBlocker::Block("SelectShape.Answer");
    const ShapeType shape = screen->draw.choices.at(static_cast<size_t>(index));
    const bool isCorrect = shape == screen->draw.asked;
    Platform::Task<bool> heard = WorkMiss::StandsAfterAsync(this, screen->voicePlayer->PlayAsync(*ShapeTypeExtensionMethods::GetMaster(shape)), {button});
    if (!co_await std::move(heard)) co_return;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // Gets all the picture buttons besides the tapped one, as the text effect concerns the whole
    // group.
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, screen->pictureButtons);
    if (!isCorrect) {
        screen->scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // A right picture tapped again repeats its feedback and takes nothing.
    const bool wasLeft = std::find(screen->left->Indices().begin(), screen->left->Indices().end(), index) != screen->left->Indices().end();
    // Comes after wasLeft is read, because afterwards a first tap could not be told from a
    // repeated one.
    screen->left->Remove(index);
    // With two right pictures the first tap leaves one index and stops here, and the second goes
    // on to the answer. After that the list stays empty, so wasLeft is what keeps a further tap
    // from answering again.
    if (!wasLeft || screen->left->IsNotEmpty()) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_shapeInfoPanel.Get());
    co_await screen->voicePlayer->Task();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await screen->scene->Answer();
}

}  // namespace MyProject::SelectShape
