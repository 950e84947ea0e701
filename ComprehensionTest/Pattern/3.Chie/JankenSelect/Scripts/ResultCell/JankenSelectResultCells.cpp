/*
 * Fills the result cells of answered janken questions. Both cells turn the stored result into an
 * Answer with the record, the tapped hand and the right hand, bind a tap that opens a dialog, have
 * the base helper set up the cell items and then show their own pictures. Strings on the template
 * decide which hand appears, and an unknown string acts like the default. The hand pointers lead
 * into the hand table, so a dialog callback can keep them after set-up has ended.
 */
#include "ComprehensionTest/Pattern/3.Chie/JankenSelect/Scripts/ResultCell/JankenSelectResultCells.h"
#include <memory>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/UI/Setter/SetFlipComponent.h"
#include "ComprehensionTest/Common/PictureChoice/PictureChoiceResult.h"
#include "ComprehensionTest/Common/ResultCell/ResultDialogTap.h"
#include "ComprehensionTest/Pattern/3.Chie/JankenSelect/Scripts/ResultDialog/JankenSelectResultDialog2.h"
#include "ComprehensionTest/Pattern/3.Chie/JankenSelect/Scripts/SetupDataCreator/JankenSelectSetupDataCreators.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(JankenSelectNameCell, JankenSelectNameCell);
PLATFORM_REGISTER_COMPONENT(JankenSelectMatchCell, JankenSelectMatchCell);

namespace {

using JankenSelect::SetupData1;

// data keeps the result alive while its record is read by reference. tapped and right are borrowed
// table rows, and they are the same pointer when the right choice was tapped.
struct Answer {
    std::shared_ptr<const ChoiceIndexResultData<SetupData1>> data;
    const JankenTypeMaster* tapped = nullptr;
    const JankenTypeMaster* right = nullptr;
};

Answer Read(const ComprehensionTestResultPtr& resultData) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    Answer answer{CastExtensionMethods::To<ChoiceIndexResultData<SetupData1>>(resultData)};
    const SetupData1& record = answer.data->SetupData();
    const int index = answer.data->ChoiceIndex();
    // The record's constructor checks only the right index, so the stored choice is checked here:
    // with three hands 0 to 2 pass, while -1 and 3 throw.
    if (index < 0 || static_cast<size_t>(index) >= record.m_choicePatternMasters.size()) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    answer.tapped = record.m_choicePatternMasters[static_cast<size_t>(index)];
    answer.right = record.m_correctPatternMaster;
    return answer;
}

void ShowHand(Platform::UI::Image* image, const std::shared_ptr<Platform::Sprite>& sprite, bool isLeftHanded) {
    if (!image) throw Platform::NullReferenceException("the janken cell lacks a picture");
    SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(image, sprite);
    SetFlipComponentExtensionMethods::SetFlipX2(image, isLeftHanded);
}

}  // namespace

Platform::Task<> JankenSelectNameCell::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const Answer answer = Read(resultData);
    const SetupData1& record = answer.data->SetupData();
    // Parallel lists: entry i of items and of sprites belongs to choice i. A hand has a single
    // picture, hence the inner lists of one.
    std::vector<PictureChoice::Item> items;
    std::vector<std::vector<std::shared_ptr<Platform::Sprite>>> sprites;
    for (const JankenTypeMaster* hand : record.m_choicePatternMasters) {
        PictureChoice::Item item;
        item.cellName = hand->Name();
        item.voice = hand->VoiceFileName();
        items.push_back(std::move(item));
        sprites.push_back({m_spriteSetting.GetSprite(*hand)});
    }
    // The callback runs on a later tap, when these locals are gone, so it captures copies of both
    // lists; the sprites themselves are shared.
    BindResultDialogTap<PictureChoiceResultDialog>(this, m_resultDialog, resultDialogParent,
                                                   [items, sprites](PictureChoiceResultDialog& dialog) { dialog.Open(items, sprites); });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *answer.data);
    const bool isLeftHanded = answer.data->Status().IsLeftHanded();
    // By default the tapped hand's picture stands with the right hand's name: with paper tapped
    // where rock was right, the cell shows paper and reads rock.
    ShowHand(m_spriteImage.Get(), m_spriteSetting.GetSprite(m_shownPicture == "right" ? *answer.right : *answer.tapped), isLeftHanded);
    if (!m_nameText) throw Platform::NullReferenceException("the janken cell lacks its name");
    m_nameText->SetText(m_shownName == "tapped" ? answer.tapped->Name() : answer.right->Name());
    co_return;
}

Platform::Task<> JankenSelectMatchCell::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const Answer answer = Read(resultData);
    const SetupData1& record = answer.data->SetupData();
    const JankenTypeMaster* beaten = &JankenSelect::BeatenBy(JankenSelect::LoadHands(m_patternMasterTable), *answer.right);
    const bool isLeftHanded = answer.data->Status().IsLeftHanded();
    // Sprites and rows are fetched now and captured by value, so the callback reads nothing from
    // the cell when it runs.
    auto loseSprite = m_spriteSetting.GetSprite(*beaten);
    auto winSprite = m_spriteSetting.GetSprite(*answer.right);
    const JankenTypeMaster* right = answer.right;
    BindResultDialogTap<JankenSelectResultDialog2>(this, m_resultDialog, resultDialogParent,
                                                   [loseSprite, winSprite, beaten, right, isLeftHanded](JankenSelectResultDialog2& dialog) {
                                                       dialog.Open(loseSprite, winSprite, beaten, right, isLeftHanded);
                                                   });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *answer.data);
    // The beaten hand is the starting value and remains if no choice differs from the tapped one.
    const JankenTypeMaster* sample = beaten;
    if (m_sample == "untapped") {
        // Comparing pointers works because tapped was taken from this same list. With two choices
        // one is left over: for rock and scissors with scissors tapped, rock is shown. With more
        // choices the last untapped one would be taken.
        for (const JankenTypeMaster* hand : record.m_choicePatternMasters)
            if (hand != answer.tapped) sample = hand;
    }
    ShowHand(m_sampleSpriteImage.Get(), m_spriteSetting.GetSprite(*sample), isLeftHanded);
    ShowHand(m_choiceSpriteImage.Get(), m_spriteSetting.GetSprite(*answer.tapped), isLeftHanded);
    co_return;
}

}  // namespace MyProject
