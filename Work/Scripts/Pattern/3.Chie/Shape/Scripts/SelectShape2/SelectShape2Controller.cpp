/*
 * Runs a matching task in which cards are dragged onto panels of the same shape. SetupAsync draws
 * the task, loads its pictures, voices and layouts, then builds panels and cards from one draw, so
 * index k means the same picture in draw.pictures, panels and cards. The cards' callbacks share
 * one Screen, which outlives SetupAsync because they hold it. A drop is judged by comparing
 * shapes; a card that is taken goes to AnswerAsync, which strikes it off and reports the answer to
 * the scene once no card is left.
 */
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/SelectShape2/SelectShape2Controller.h"
#include <algorithm>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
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
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/Data/UsedDatas/UsedDatas.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/Common/SelectShapeRules.h"

namespace MyProject::SelectShape2 {

PLATFORM_REGISTER_COMPONENT(SelectShape2Controller, SelectShape2Controller);

namespace {
// The base plate's colour goes round with the task id.
constexpr CommonSpriteColorType kBaseColors[]{CommonSpriteColorType::ORANGE, CommonSpriteColorType::YELLOW_GREEN, CommonSpriteColorType::AQUA};
// The drag hint is set up for task ids 11, 61, 111 and so on (remainder 11 by 50).
constexpr int kHintTask = 11;

// Builds the text that tells draws apart. Only the first count pictures go in, as the rest of the
// list never reaches the screen.
std::string Question(const SelectShape2Controller::Draw& d) {
    std::vector<std::string> shown;
    for (int k = 0; k < d.count; ++k) shown.push_back(d.pictures[static_cast<size_t>(k)]->SpritePath());
    return "select_shape_2:" + AskedInScene::Unordered(shown);
}
}  // namespace

// State of one task. setup is a copy, since SetupAsync gets only a reference and reads it again
// after its awaits. left has no value until the number of cards is drawn.
struct SelectShape2Controller::Screen {
    explicit Screen(const WorkMixPatternSetupData& setupData) : setup(setupData) {}
    WorkMixPatternSetupData setup;
    Draw draw;
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    std::vector<SelectShape::ShapePanel*> panels;
    std::vector<DraggableSpriteCard*> cards;
    std::optional<CorrectIndices> left;
};

// maxPairs is the capacity of the layout area, so a count cannot outgrow the screen.
// showsAskedShapes demands as many shapes in the row as its highest count, so the first count
// entries of a draw can be indexed.
SelectShape::RowNeeds SelectShape2Controller::Needs(int maxPairs) {
    SelectShape::RowNeeds needs;
    needs.maxTotal = maxPairs;
    needs.showsAskedShapes = true;
    return needs;
}

SelectShape2Controller::Draw SelectShape2Controller::DrawTask(const WorkSelectShape1Master& row) {
    Draw d;
    d.count = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.TotalCounts());
    d.shapes = row.CorrectShapeTypes();
    // Shuffling the whole list before cutting it at count picks the shapes shown: with A, B, C and
    // count 2, the order C, A, B shows C and A. d.shapes is the draw's own copy, so the row keeps
    // its order.
    Sorvel::EnumerableExtensionMethods::Shuffle(d.shapes);
    // Every shape of the list takes a picture, the ones not shown too.
    d.pictures = SelectShape::UsedShapeSpriteMasters::Get(d.shapes);
    return d;
}

Platform::Task<> SelectShape2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto screen = std::make_shared<Screen>(setupData);
    screen->scene = setupData.WorkMixScene();
    screen->voicePlayer = WorkVoicePlayer::Create(this, screen->scene);
    const WorkSelectShape1Master& row = SelectShape::TaskRow(screen->setup, Needs(m_maxColumnRowData.Data().Count()));
    screen->draw = AskedInScene::DrawNew([&] { return DrawTask(row); }, Question);
    const Draw& draw = screen->draw;
    const int count = draw.count;
    screen->left = CorrectIndices::Create(count);

    std::vector<std::string> voices;
    for (ShapeType s : draw.shapes) voices.push_back(ShapeTypeExtensionMethods::GetVoiceFileName(s));
    auto pictures = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(draw.pictures), this);
    auto voiceLoad = VoicePlayer::LoadAsync(this, voices);
    auto panelLayout = CommonLayoutLoaderStatic::LoadAsync(count, m_maxColumnRowData.Data(), m_excludeLayoutNames);
    auto cardLayout = CommonLayoutLoaderStatic::LoadAsync(count, m_maxColumnRowData.Data(), m_excludeLayoutNames);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await std::move(pictures);
    co_await std::move(voiceLoad);
    const CommonLayoutMaster* panelPlaces = co_await std::move(panelLayout);
    const CommonLayoutMaster* cardPlaces = co_await std::move(cardLayout);

    // Ids count from 1: task 1 is orange, 2 yellow-green, 3 aqua and 4 orange again.
    m_baseSpriteRenderer->SetColor(CommonSpriteColorTypeExtensionMethods::GetColor(kBaseColors[(screen->setup.TaskId() - 1) % 3]));
    std::vector<glm::vec2> panelAt = panelPlaces->GetLocalPositions(m_layoutSpacing);
    // Cut before the shuffle, so that the panels keep to the first count places of the layout.
    // Without the shuffle, panels and cards would be laid out in the same order and give the pairs
    // away.
    panelAt.resize(static_cast<size_t>(count));
    Sorvel::EnumerableExtensionMethods::Shuffle(panelAt);
    screen->panels = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_shapePanelSource.Get(), count, panelAt);
    for (int k = 0; k < count; ++k) screen->panels[static_cast<size_t>(k)]->Setup(sprites[static_cast<size_t>(k)]);
    screen->cards = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_shapeCardSource.Get(), count, cardPlaces->GetLocalPositions(m_layoutSpacing));

    // The cards' actions hold the task's state once SetupAsync has returned.
    for (int k = 0; k < count; ++k) {
        DraggableSpriteCard* card = screen->cards[static_cast<size_t>(k)];
        const ShapeType shape = draw.shapes[static_cast<size_t>(k)];
        card->Setup(
            sprites[static_cast<size_t>(k)],
            [s = screen, shape](DropComponent* target) {
                // The panel's shape, not its picture: another picture of the card's shape takes it too.
                for (size_t i = 0; i < s->panels.size(); ++i)
                    if (s->panels[i]->GetDropComponent() == target) return s->draw.pictures[i]->GetShapeType() == shape;
                return false;
            },
            [s = screen, card, shape] {
                IHasSortingOrderExtensionMethods::SetSortingOrders(s->cards, card, DraggableCardBase::LIFTED_SORTING_ORDER);
                s->voicePlayer->PlayAsync(ShapeTypeExtensionMethods::GetVoiceFileName(shape), false).Forget();
            },
            {}, [this, s = screen, k, card](DropComponent*) { AnswerAsync(s, k, card).Forget(); });
        card->SetShadowSprite(sprites[static_cast<size_t>(k)]);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(screen->cards);
    screen->setup.SetRowTitle({});

    if (screen->setup.TaskId() % 50 == kHintTask) {
        // The hint leads the first card to the first panel that passes the same shape test as a
        // drop, so the move it shows is one the card accepts.
        const ShapeType first = draw.shapes.front();
        for (int i = 0; i < count; ++i)
            if (draw.pictures[static_cast<size_t>(i)]->GetShapeType() == first) {
                m_dragTutorial->Setup(screen->cards.front(), screen->panels[static_cast<size_t>(i)]->GetDropComponent());
                break;
            }
    }
}

// Runs for a card that a panel has taken, so it plays the sound for a right answer without a test.
// screen is passed by value to keep the state alive across the awaits. block lasts until the
// coroutine ends, for the last card through the voice, the delay and the answer.
Platform::Task<> SelectShape2Controller::AnswerAsync(std::shared_ptr<Screen> screen, int index, DraggableSpriteCard* card) {
    auto block = TapBlocker::Block("SelectShape2.Answer");
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*screen->scene);
    card->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(card);
    // index is the card's, not the panel's. With three cards, placing card 1 leaves 0 and 2 and
    // returns below; only the drop that empties the set goes on to the checkmark and the answer.
    screen->left->Remove(index);
    if (screen->left->IsNotEmpty()) co_return;
    m_tweenCheckmark->Play();
    co_await screen->voicePlayer->Task();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await screen->scene->Answer();
}

}  // namespace MyProject::SelectShape2
