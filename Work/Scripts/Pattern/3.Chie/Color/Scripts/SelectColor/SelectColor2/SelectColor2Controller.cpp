/*
 * Builds a matching task of two pictures and two colour-name cards. SetupAsync draws an asked
 * colour and a wrong one, loads a picture for each, clones the panels and then the cards, which
 * take the panels as their drop targets. Each card tests a drop by comparing its colour with the
 * panel's entry in pictureColors; an accepted drop goes to AnswerAsync, which hands the card's
 * index and m_correctIndices to the shared placing routine.
 */
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor2/SelectColor2Controller.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Master/ThinkingColorMaster/Master/Generated/Scripts/Runtime/WorkSelectColor6Master.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/Common/PlaceColorCard.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorSpriteMasters.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SelectColor2Controller, SelectColor2Controller);

// wrongColour is needed because SetupAsync draws the second colour without testing for an empty
// list; each of the two colours then shows one picture.
SelectColor::RowNeeds SelectColor2Controller::Needs() {
    SelectColor::RowNeeds needs;
    needs.wrongColour = true;
    needs.askedPictures = 1;
    needs.wrongPictures = 1;
    return needs;
}

Platform::Task<> SelectColor2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkSelectColor6Master& row = SelectColor::TaskRow(setupData, Needs());

    const CommonSpriteColorType first = UsedColorTypes::UnusedElementAtRandom(row.CorrectColorTypes());
    // WrongColors leaves out the asked colour and its look-alike, so each card matches just one
    // picture.
    std::vector<CommonSpriteColorType> pictureColors{first, Sorvel::EnumerableExtensionMethods::ElementAtRandom(SelectColor::WrongColors(row, first))};
    Sorvel::EnumerableExtensionMethods::Shuffle(pictureColors);
    m_correctIndices = CorrectIndices::Create(2);
    std::vector<const CommonSpriteColorMaster*> cardColors;
    for (CommonSpriteColorType type : pictureColors) cardColors.push_back(CommonSpriteColorMasterTable::FindByColorType(type));
    // A shuffle separate from the pictures' one, so a card need not stand at its picture's
    // position: pictures red, blue may meet cards blue, red.
    Sorvel::EnumerableExtensionMethods::Shuffle(cardColors);
    // In pictureColors order: pictures[0], sprites[0] and panel 0 all belong to pictureColors[0].
    const std::vector<const ColorSpriteMaster*> pictures = SelectColor::UsedColorSpriteMasters::Get(pictureColors);

    Platform::Task<std::shared_ptr<Platform::Sprite>> firstLoad = ILoadableSpriteExtensionMethods::LoadSpriteAsync(*pictures[0], this);
    Platform::Task<std::shared_ptr<Platform::Sprite>> secondLoad = ILoadableSpriteExtensionMethods::LoadSpriteAsync(*pictures[1], this);
    Platform::Task<std::vector<VoicePlayer::ClipPtr>> voiceLoad =
        VoicePlayer::LoadAsync(this, std::vector<std::string>{cardColors[0]->VoiceFileName(), cardColors[1]->VoiceFileName()});
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    sprites.push_back(co_await firstLoad);
    sprites.push_back(co_await secondLoad);
    co_await voiceLoad;

    m_panels = CloneExtensionMethods::Clone(m_colorPanelSource.Get(), 2, 1, m_colorPanelLayoutSpacing);
    for (size_t i = 0; i < m_panels.size(); ++i) m_panels[i]->Setup(sprites[i]);
    m_cards = CloneExtensionMethods::Clone(m_colorCardSource.Get(), 2, m_colorCardLayoutSpacing);
    for (size_t i = 0; i < m_cards.size(); ++i) {
        DraggableTextCard* card = m_cards[i];
        const CommonSpriteColorMaster* color = cardColors[i];
        const int index = static_cast<int>(i);
        // The test copies pictureColors because drops come after this method's locals are gone.
        // With pictures red, blue, the blue card is accepted at Index 1 and refused at Index 0.
        card->Setup<SelectColor2::ColorPanel>(
            m_panels, color->Name(),
            [pictureColors, color](DraggableData<SelectColor2::ColorPanel> drop) { return pictureColors[static_cast<size_t>(drop.Index)] == color->ColorType(); },
            [this, card, color] {
                IHasSortingOrderExtensionMethods::SetSortingOrders(m_cards, card, DraggableCardBase::LIFTED_SORTING_ORDER);
                if (auto* hint = m_dragTutorial.Get()) hint->Stop();
                // The title's speech is stopped before the card's colour name starts, so the two
                // do not overlap.
                IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
                m_voicePlayer->PlayAsync(*color).Forget();
            },
            [this, index, card](DraggableData<SelectColor2::ColorPanel> drop) { AnswerAsync(index, card, drop.Component).Forget(); },
            // The card has already counted the miss, sounded and shaken: the picture only shakes.
            [](DraggableData<SelectColor2::ColorPanel> drop) { TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(drop.Component); });
        card->SetBaseColor(color->Color());
        // Room for the longest names (four kana).
        card->SetSize({3.3f, 1.5f});
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);
    setupData.SetRowTitle({});

    // True for task ids 6, 56, 106 and so on.
    if (setupData.TaskId() % 50 == 6) {
        // The hint leads card 0 to its own picture: if card 0 is blue and pictureColors is red,
        // blue, target is 1. Both lists hold the same two colours, so find succeeds.
        const auto target = std::find(pictureColors.begin(), pictureColors.end(), cardColors[0]->ColorType()) - pictureColors.begin();
        m_dragTutorial->Setup(m_cards[0], m_panels[static_cast<size_t>(target)]->GetDropComponent());
    }
}

// Not a coroutine itself: the panel's effect starts at once and the caller gets the task of the
// placing routine. m_correctIndices must hold a value by then, which SetupAsync sees to before it
// sets up the cards.
Platform::Task<> SelectColor2Controller::AnswerAsync(int index, DraggableTextCard* card, SelectColor2::ColorPanel* panel) {
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(panel);
    return SelectColor::PlaceColorCardAsync(this, m_scene, m_voicePlayer, card, &*m_correctIndices, index);
}

}  // namespace MyProject
