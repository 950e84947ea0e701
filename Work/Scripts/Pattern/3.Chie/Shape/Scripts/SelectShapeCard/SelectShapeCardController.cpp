/*
 * Runs the screen where picture cards are dragged onto plain shapes, in two variants chosen by the
 * row's rule. SetupAsync picks the row, draws a task and hands over to one of two set-up
 * coroutines, which load the sprites, clone the cards and bind their drag callbacks. A right drop
 * starts AnswerAsync, which tells the scene once no right card is left to place; a wrong drop
 * counts a miss directly in its callback. One shared Screen record carries the task, the scene and
 * the cards through all these steps.
 */
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/SelectShapeCard/SelectShapeCardController.h"
#include <algorithm>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableCardBase.h"
#include "Work/Scripts/Common/Common/Data/UsedDatas/UsedDatas.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/Common/SelectShapeRules.h"

namespace MyProject::SelectShape {

PLATFORM_REGISTER_COMPONENT(SelectShapeCardController, SelectShapeCardController);

namespace {
// Every value other than "samples" takes the path of the named shape, an unknown one included.
bool WithSamples(const std::string& rule) { return rule == "samples"; }

// Identifies a draw by rule, asked shape, card pictures and, if set, the right picture; the
// samples are left out, so draws that differ only in them count as one question. Under "samples"
// with an asked shape of value 3 the key starts with "select_shape_card:samples:3:".
std::string Question(const std::string& rule, const SelectShapeCardController::Draw& d) {
    std::vector<std::string> pictures;
    for (const ShapeSpriteMaster* p : d.pictures) pictures.push_back(p->SpritePath());
    std::string question = "select_shape_card:" + rule + ":" + std::to_string(static_cast<int>(d.asked)) + ":" + AskedInScene::Unordered(pictures);
    if (d.right) question += ":" + d.right->SpritePath();
    return question;
}

// count rows of the table at distinct random places among those that qualify.
template <class Qualifies>
std::vector<const ShapeSpriteMaster*> RowsAtRandom(int count, Qualifies qualifies) {
    // Holds addresses of the table's own rows, not copies; DrawTask and SetUpSamplesAsync rely on
    // that when they compare pictures by pointer.
    std::vector<const ShapeSpriteMaster*> rows;
    for (const ShapeSpriteMaster& row : ShapeSpriteMasterTable::All())
        if (qualifies(row)) rows.push_back(&row);
    return Sorvel::EnumerableExtensionMethods::RandomElements(rows, count);
}
}  // namespace

// State of one task, held by shared_ptr because the coroutines and the card callbacks use it long
// after SetupAsync has handed it on. Some members belong to one rule: voicePlayer stays null and
// left stays empty under "samples", while samples is filled only there.
struct SelectShapeCardController::Screen {
    explicit Screen(const WorkMixPatternSetupData& setupData) : setup(setupData) {}
    // A copy, since the set-up coroutines still read it after they have been suspended.
    WorkMixPatternSetupData setup;
    std::string rule;
    Draw draw;
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    std::vector<ShapeCard*> cards;
    std::vector<Platform::SpriteRenderer*> samples;
    // The cards still to be placed, by their index in cards.
    std::optional<CorrectIndices> left;
};

// States what a row must offer for DrawTask to work, so the two have to change together: whatever
// a branch there reads from the row or the picture table must be asked for here under the same
// rule.
RowNeeds SelectShapeCardController::Needs(const std::string& rule, int maxCards) {
    RowNeeds needs;
    needs.maxTotal = maxCards;
    if (WithSamples(rule)) {
        // Two samples and the right card of the asked shape, and a picture for every wrong card.
        needs.askedPictures = 3;
        needs.distractorPictures = true;
    } else {
        // Only this branch of DrawTask reads the row's right counts and the distractor pool.
        needs.correctCounts = true;
        needs.distractors = RowNeeds::Distractors::pool;
    }
    return needs;
}

// Both branches fill kinds and pictures in the same order, so that index i means card i in either
// list. The set-up coroutines depend on this.
SelectShapeCardController::Draw SelectShapeCardController::DrawTask(const std::string& rule, const WorkSelectShape1Master& row) {
    Draw d;
    if (!WithSamples(rule)) {
        // The total and the right count are picked separately, so any pairing of the row's two
        // lists can come up.
        const int totalCount = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.TotalCounts());
        d.correctCount = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.CorrectCounts());
        d.asked = AskedShape(row);
        d.kinds = Kinds(d.asked, d.correctCount, totalCount, DistractorPool(row, d.asked));
        d.pictures = UsedShapeSpriteMasters::Get(d.kinds);
        return d;
    }
    d.asked = AskedShape(row);
    const std::vector<ShapeType>& wrong = row.IncorrectShapeTypes();
    const int totalCount = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.TotalCounts());
    // Straight from the table: the samples and the right card are three different pictures of the shape.
    d.samples = RowsAtRandom(2, [&](const ShapeSpriteMaster& r) { return r.IsPlainShape(d.asked); });
    // Compares addresses: two table rows count as different pictures even if they show the same
    // shape.
    const auto isSample = [&](const ShapeSpriteMaster& r) { return std::find(d.samples.begin(), d.samples.end(), &r) != d.samples.end(); };
    // With three plain pictures of the shape in the table, two are taken as samples and exactly
    // one still qualifies here.
    const std::vector<const ShapeSpriteMaster*> right = RowsAtRandom(1, [&](const ShapeSpriteMaster& r) { return r.IsPlainShape(d.asked) && !isSample(r); });
    // The check comes first because front() on an empty vector is undefined.
    d.right = right.empty() ? nullptr : right.front();
    // One place is kept for the right card: a total of 4 asks for 3 wrong pictures, and adding the
    // right one below brings it back to 4.
    d.pictures = RowsAtRandom(totalCount - 1, [&](const ShapeSpriteMaster& r) {
        // A row may list the asked shape among its wrong ones; it is passed over, or a second
        // matching card would be treated as wrong.
        return std::any_of(wrong.begin(), wrong.end(), [&](ShapeType s) { return s != d.asked && r.IsPlainShape(s); });
    });
    if (d.right) d.pictures.push_back(d.right);
    // The right card was added last and would otherwise always stand in the last place.
    Sorvel::EnumerableExtensionMethods::Shuffle(d.pictures);
    // Read only after the shuffle, so that the shapes follow the final card order.
    for (const ShapeSpriteMaster* p : d.pictures) d.kinds.push_back(p->GetShapeType());
    return d;
}

Platform::Task<> SelectShapeCardController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto screen = std::make_shared<Screen>(setupData);
    screen->rule = setupData.Row().String("rule");
    screen->scene = setupData.WorkMixScene();
    // Refers into the screen, which this coroutine holds until it ends, so the lambdas and both
    // branches below can use it.
    const std::string& rule = screen->rule;
    // The sample screen speaks no shape: it plays no voice of its own.
    if (!WithSamples(rule)) screen->voicePlayer = WorkVoicePlayer::Create(this, screen->scene);
    const WorkSelectShape1Master& row = TaskRow(screen->setup, Needs(rule, m_maxCardCount));
    screen->draw = AskedInScene::DrawNew([&] { return DrawTask(rule, row); }, [&](const Draw& d) { return Question(rule, d); });
    if (WithSamples(rule))
        co_await SetUpSamplesAsync(screen);
    else
        co_await SetUpAllAsync(screen);
}

// Awaits every load before the first clone is made, so no card is built without its picture. From
// the cloning on nothing suspends, and the screen is completed in one go.
Platform::Task<> SelectShapeCardController::SetUpAllAsync(std::shared_ptr<Screen> screen) {
    const Draw& draw = screen->draw;
    const ChieShapeMaster* asked = ShapeTypeExtensionMethods::GetMaster(draw.asked);
    const int count = static_cast<int>(draw.pictures.size());
    // For the kinds A, B, A with A asked, cards 0 and 2 have to be placed.
    screen->left = CorrectIndices::Create(draw.kinds, draw.asked);
    std::vector<std::string> voices;
    // Lifting a card speaks its own shape, right or wrong, so the voices of all cards are needed.
    for (ShapeType s : draw.kinds) voices.push_back(ShapeTypeExtensionMethods::GetVoiceFileName(s));
    auto pictures = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(draw.pictures), this);
    auto plain = LoadPlainShapesAsync(this);
    auto voiceLoad = VoicePlayer::LoadAsync(this, voices);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await std::move(pictures);
    const ShapeSpriteSetting shapes = co_await std::move(plain);
    co_await std::move(voiceLoad);

    // A panel that has taken a card takes no other, hence one panel for each right card: three
    // right cards get three panels.
    const std::vector<ShapePanel*> panels = CloneExtensionMethods::Clone(m_colorPanelSource.Get(), draw.correctCount, m_colorPanelLayoutSpacing);
    for (ShapePanel* panel : panels) panel->Setup(shapes.GetSprite(*asked));
    screen->cards = CloneExtensionMethods::Clone(m_shapeCardSource.Get(), count, m_shapeCardLayoutSpacing);
    for (int i = 0; i < count; ++i) {
        ShapeCard* card = screen->cards[static_cast<size_t>(i)];
        const ShapeType kind = draw.kinds[static_cast<size_t>(i)];
        // Depends on the card alone: all panels show the asked shape, so a right card fits
        // whichever one it is dropped on.
        const bool isRight = kind == draw.asked;
        card->Setup(
            sprites[static_cast<size_t>(i)], shapes.GetSprite(kind), [isRight](DropComponent*) { return isRight; },
            [this, s = screen, card, kind] {
                // Lifts the dragged card above the others, so that it is not drawn behind them on
                // its way.
                IHasSortingOrderExtensionMethods::SetSortingOrders(s->cards, card, DraggableCardBase::LIFTED_SORTING_ORDER);
                m_dragTutorial->Stop();
                // Silences the spoken title before the shape's voice starts, or the two would
                // overlap.
                IWorkMixSceneExtensionMethods::StopSpeechTitleText(*s->scene);
                s->voicePlayer->PlayAsync(ShapeTypeExtensionMethods::GetVoiceFileName(kind), false).Forget();
            },
            [this, s = screen, i, card](DropComponent*) { AnswerAsync(s, i, card).Forget(); },
            [s = screen, card](DropComponent*) {
                // A wrong drop leaves the list of remaining cards as it is; only the miss is
                // counted.
                SeTypeExtensionMethods::Play(false);
                s->scene->Miss();
                TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(card);
            });
    }
    m_baseSpriteRenderer->SetColor(asked->Color());
    TweenSequenceInExtensionMethods::TweenSequenceIn(screen->cards);
    // One right card gives the title "one", two or more give "many".
    screen->setup.SetRowTitle(draw.correctCount > 1 ? "many" : "one", {{"shape", asked->Name(), asked->VoiceFileName()}});
    // True for task ids 1, 51, 101 and so on, since 51 % 50 is 1.
    if (screen->setup.TaskId() % 50 == 1) {
        // The hint leads from the first right card to the first panel. It relies on kinds holding
        // the asked shape, as the index of a missing one would equal the card count.
        const auto first = std::find(draw.kinds.begin(), draw.kinds.end(), draw.asked) - draw.kinds.begin();
        m_dragTutorial->Setup(screen->cards[static_cast<size_t>(first)], panels.front()->GetDropComponent());
    }
}

// Differs from SetUpAllAsync in its target and feedback: the cards go to one fixed drop component,
// no voices are loaded, and the samples react together with the card.
Platform::Task<> SelectShapeCardController::SetUpSamplesAsync(std::shared_ptr<Screen> screen) {
    const Draw& draw = screen->draw;
    const ChieShapeMaster* asked = ShapeTypeExtensionMethods::GetMaster(draw.asked);
    const int count = static_cast<int>(draw.pictures.size());
    auto samplePictures = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(draw.samples), this);
    auto pictures = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(draw.pictures), this);
    auto plain = LoadPlainShapesAsync(this);
    const std::vector<std::shared_ptr<Platform::Sprite>> sampleSprites = co_await std::move(samplePictures);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await std::move(pictures);
    const ShapeSpriteSetting shapes = co_await std::move(plain);

    m_panelSpriteRenderer->SetSprite(shapes.GetSprite(*asked));
    screen->samples = CloneExtensionMethods::Clone(m_sampleSpritePanelSource.Get(), 2, 2, m_sampleSpritePanelLayoutSpacing);
    // The clone count of 2 must match the number of samples DrawTask picks, as each clone takes
    // the sprite at its own index.
    for (size_t k = 0; k < screen->samples.size(); ++k) screen->samples[k]->SetSprite(sampleSprites.at(k));
    screen->cards = CloneExtensionMethods::Clone(m_shapeCardSource.Get(), count, m_shapeCardColumns, m_shapeCardLayoutSpacing);
    // Stays -1 when no card is the right one, and the drag hint is then skipped.
    int rightCard = -1;
    for (int i = 0; i < count; ++i) {
        ShapeCard* card = screen->cards[static_cast<size_t>(i)];
        const ShapeSpriteMaster* picture = draw.pictures[static_cast<size_t>(i)];
        // Comparing pointers is enough, because DrawTask put this very pointer among the pictures.
        const bool isRight = picture == draw.right;
        if (isRight) rightCard = i;
        card->Setup(
            sprites[static_cast<size_t>(i)], shapes.GetSprite(picture->GetShapeType()), [isRight](DropComponent*) { return isRight; },
            [this, s = screen, card] {
                IHasSortingOrderExtensionMethods::SetSortingOrders(s->cards, card, DraggableCardBase::LIFTED_SORTING_ORDER);
                m_dragTutorial->Stop();
                // No shape is spoken after this, unlike in SetUpAllAsync: voicePlayer is null
                // under this rule.
                IWorkMixSceneExtensionMethods::StopSpeechTitleText(*s->scene);
            },
            [this, s = screen, i, card](DropComponent*) { AnswerAsync(s, i, card).Forget(); },
            [s = screen, card](DropComponent*) {
                SeTypeExtensionMethods::Play(false);
                s->scene->Miss();
                TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(card);
                TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(s->samples);
            });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(screen->cards);
    screen->setup.SetRowTitle("one", {{"shape", asked->Name(), asked->VoiceFileName()}});
    // True for task ids 6, 56, 106 and so on.
    if (screen->setup.TaskId() % 50 == 6 && rightCard >= 0) m_dragTutorial->Setup(screen->cards[static_cast<size_t>(rightCard)], m_dropComponent.Get());
}

Platform::Task<> SelectShapeCardController::AnswerAsync(std::shared_ptr<Screen> screen, int index, ShapeCard* card) {
    // Kept in a local for the whole coroutine: after the last card it lasts through the pause and
    // the scene's answer, with cards still left it ends at the early return.
    auto block = TapBlocker::Block("SelectShape.Card");
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*screen->scene);
    // A placed card must not be picked up again, or a second drop would report the same index once
    // more.
    card->SetCanDrag(false);
    // With samples there is a single right card, so the first right drop finishes the task; left
    // was never set and must not be read.
    if (WithSamples(screen->rule)) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(screen->samples);
    } else {
        screen->left->Remove(index);
        // With two right cards the first drop leaves one index and stops here; the second empties
        // the list and goes on to the checkmark and the answer.
        if (screen->left->IsNotEmpty()) co_return;
        m_tweenCheckmark->Play();
    }
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await screen->scene->Answer();
}

}  // namespace MyProject::SelectShape
