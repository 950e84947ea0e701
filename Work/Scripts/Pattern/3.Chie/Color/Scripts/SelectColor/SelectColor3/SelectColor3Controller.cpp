/*
 * Builds a sorting task in which cards of the asked colour go into slots. SetupAsync draws the
 * counts and colours, lays them out in one shuffled list, cardColors, and keeps pictures, sprites,
 * cards and m_correctIndices in step with it by index. It clones one slot for each correct card,
 * then shows the colour's name on the base and in the title. A card accepted by a slot goes to
 * AnswerAsync, which passes its index to the shared placing routine.
 */
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor3/SelectColor3Controller.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Master/ThinkingColorMaster/Master/Generated/Scripts/Runtime/WorkSelectColor6Master.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/Common/FindColorPictures.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/Common/PlaceColorCard.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorSpriteMasters.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SelectColor3Controller, SelectColor3Controller);

SelectColor::RowNeeds SelectColor3Controller::Needs(int maxCards) {
    SelectColor::RowNeeds needs;
    needs.totalCounts = needs.correctCounts = needs.wrongColour = true;
    needs.maxTotal = maxCards;
    // Cards of the asked colour, and the wrong ones, which may all draw the same colour.
    needs.askedPictures = maxCards;
    // At least one card has the asked colour, so of 6 cards at most 5 are wrong.
    needs.wrongPictures = maxCards - 1;
    return needs;
}

Platform::Task<> SelectColor3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkSelectColor6Master& row = SelectColor::TaskRow(setupData, Needs(m_maxCardCount));

    // The two counts are drawn independently, so each correct count in the row may meet each
    // total.
    const int count = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.TotalCounts());
    const int correctCount = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.CorrectCounts());
    const CommonSpriteColorType asked = UsedColorTypes::UnusedElementAtRandom(row.CorrectColorTypes());
    const std::vector<CommonSpriteColorType> wrong = SelectColor::WrongColors(row, asked);
    std::vector<CommonSpriteColorType> cardColors(static_cast<size_t>(correctCount), asked);
    // Each wrong card draws afresh, so colours may repeat: count 5 with correctCount 2 gives two
    // asked cards and three draws from wrong.
    for (int i = correctCount; i < count; ++i) cardColors.push_back(Sorvel::EnumerableExtensionMethods::ElementAtRandom(wrong));
    Sorvel::EnumerableExtensionMethods::Shuffle(cardColors);
    // Must follow the shuffle, because a card is later reported by its position in the shuffled
    // list.
    m_correctIndices = CorrectIndices::Create(cardColors, asked);
    const std::vector<const ColorSpriteMaster*> pictures = SelectColor::UsedColorSpriteMasters::Get(cardColors);
    const CommonSpriteColorMaster* askedRow = CommonSpriteColorMasterTable::FindByColorType(asked);

    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await SelectColor::LoadColorPicturesAsync(this, pictures);

    const std::vector<DropComponent*> slots = CloneExtensionMethods::Clone(m_colorPanelSource.Get(), correctCount, m_colorPanelLayoutSpacing);
    m_cards = CloneExtensionMethods::Clone(m_colorCardSource.Get(), count, m_colorCardLayoutSpacing);
    for (size_t i = 0; i < m_cards.size(); ++i) {
        DraggableSpriteCard* card = m_cards[i];
        const bool isAsked = cardColors[i] == asked;
        const ColorSpriteMaster* picture = pictures[i];
        const int index = static_cast<int>(i);
        // The test looks at the card's colour alone, so an asked card fits whichever slot it lands
        // on.
        card->Setup(
            sprites[i], [isAsked](DropComponent*) { return isAsked; },
            [this, card, picture] {
                IHasSortingOrderExtensionMethods::SetSortingOrders(m_cards, card, DraggableCardBase::LIFTED_SORTING_ORDER);
                // The voice is the picture's, not the colour's as in SelectColor2Controller.
                m_voicePlayer->PlayAsync(*picture).Forget();
            },
            {}, [this, index, card](DropComponent*) { AnswerAsync(index, card).Forget(); });
        card->SetShadowSprite(sprites[i]);
    }

    m_colorBase->SetColor(askedRow->Color());
    std::string vertical;
    // Split by character, since a kana takes three bytes in UTF-8 and a break between bytes would
    // ruin it. A break goes before each character but the first, so a two-kana name gives two
    // lines.
    for (std::string_view character : Sorvel::Utf8Characters::Split(askedRow->Name())) {
        if (!vertical.empty()) vertical += "\n";
        vertical += character;
    }
    m_colorNameText->SetText(vertical);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);

    const std::string name = ColorTagExtensionMethods::WithColorTag(askedRow->Name(), askedRow->StrongColor());
    // A single correct card picks the "one" title, two or more the "many" title.
    setupData.SetRowTitle(correctCount > 1 ? "many" : "one", {{"color", name, askedRow->VoiceFileName()}});

    // Task ids 6, 56, 106 and so on show the drag hint.
    if (setupData.TaskId() % 50 == 6) {
        // The hint leads the first asked card to the first slot: for cards blue, red, blue with
        // red asked, first is 1.
        const auto first = std::find(cardColors.begin(), cardColors.end(), asked) - cardColors.begin();
        m_dragTutorial->Setup(m_cards[static_cast<size_t>(first)], slots.front());
    }
}

// Hands back the placing routine's task without waiting on it here; m_correctIndices was set
// before the cards got this callback.
Platform::Task<> SelectColor3Controller::AnswerAsync(int index, DraggableSpriteCard* card) {
    return SelectColor::PlaceColorCardAsync(this, m_scene, m_voicePlayer, card, &*m_correctIndices, index);
}

}  // namespace MyProject
