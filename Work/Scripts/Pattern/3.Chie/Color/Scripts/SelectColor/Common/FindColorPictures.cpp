/*
 * Runs the tasks in which every picture of one colour has to be found among others. FindColorNeeds
 * states what the table rows must satisfy, DrawFindColor draws one screen from a row,
 * LoadColorPicturesAsync fetches its sprites and voices, and SetUpFindColorChoices ties them to
 * the buttons. Each tap then runs FindColorAnswerAsync, which leaves the counting and the end of
 * the task to TakeRightAnswerAsync. The draw relies on rows that CheckRow has already accepted,
 * and its lists are matched to the buttons by index.
 */
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/Common/FindColorPictures.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"

#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/ThinkingColorMaster/Master/Generated/Scripts/Runtime/WorkSelectColor6Master.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/Common/PlaceColorCard.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorSpriteMasters.h"

namespace MyProject::SelectColor {

// The grid size sets both the layout limits and the largest count: 4 columns by 3 rows allow at
// most 12 cards. The picture needs are left to CheckRow, which works them out from each row's own
// counts.
RowNeeds FindColorNeeds(int maxColumn, int maxRow, std::vector<std::string> layoutExcludes, int extraAsked) {
    RowNeeds needs;
    needs.totalCounts = needs.correctCounts = needs.wrongColour = true;
    needs.maxTotal = maxColumn * maxRow;
    needs.picturesFromCounts = true;
    needs.extraAskedPictures = extraAsked;
    needs.layout = true;
    needs.layoutMaxColumn = maxColumn;
    needs.layoutMaxRow = maxRow;
    needs.layoutExcludes = std::move(layoutExcludes);
    return needs;
}

// Total and correct count are drawn independently, so each correct count has to fit each total,
// which CheckRow enforces. A total of 6 with 2 correct gives four wrong colours, for i from 2 to
// 5, and then the asked colour twice.
FindColorDraw DrawFindColor(const WorkSelectColor6Master& row) {
    FindColorDraw draw;
    const int total = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.TotalCounts());
    draw.correctCount = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.CorrectCounts());
    draw.asked = UsedColorTypes::UnusedElementAtRandom(row.CorrectColorTypes());
    const std::vector<CommonSpriteColorType> wrong = WrongColors(row, draw.asked);
    // When every card is of the asked colour this loop does not run, so an empty list of wrong
    // colours does no harm.
    for (int i = draw.correctCount; i < total; ++i) draw.colors.push_back(Sorvel::EnumerableExtensionMethods::ElementAtRandom(wrong));
    draw.colors.insert(draw.colors.end(), static_cast<size_t>(draw.correctCount), draw.asked);
    // Has to come before the pictures are fetched: they are drawn from the shuffled list, so that
    // colors[i] and pictures[i] belong to the same choice.
    Sorvel::EnumerableExtensionMethods::Shuffle(draw.colors);
    draw.pictures = UsedColorSpriteMasters::Get(draw.colors);
    return draw;
}

// tap is taken by value because the coroutine outlives the call that started it. The raw pointers
// inside the copy still have to stay valid until it ends.
Platform::Task<> FindColorAnswerAsync(FindColorTap tap, int index, SpriteButtonWithCheckmark* button, const CommonSpriteColorMaster* color,
                                      bool isCorrect) {
    auto block = TapBlocker::Block("SelectColor.FindColor");
    if (tap.also) TweenTextInOutExtensionMethods::StopTweenTextInOut(tap.also);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, *tap.choices);
    Platform::Task<bool> heard = WorkMiss::StandsAfterAsync(tap.owner, tap.voicePlayer->PlayAsync(*color), {button});
    // On false the tap ends here, with no mark, no sound effect and no miss.
    if (!co_await std::move(heard)) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    SeTypeExtensionMethods::Play(isCorrect);
    if (!isCorrect) {
        tap.scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // Must run before the index is taken off below, while the last open choice is still in the
    // set. With 2 and 5 left, tapping 5 does nothing here; with only 5 left, it makes onLast hop.
    if (tap.onLast && tap.left->Indices() == std::vector<int>{index}) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(tap.onLast);
    co_await TakeRightAnswerAsync(tap.owner, tap.scene, tap.voicePlayer, tap.left, index);
}

// draw.colors, draw.pictures and sprites each need at least as many entries as there are choices,
// as they are indexed without a check.
void SetUpFindColorChoices(const FindColorTap& tap, const FindColorDraw& draw, const std::vector<std::shared_ptr<Platform::Sprite>>& sprites) {
    for (size_t i = 0; i < tap.choices->size(); ++i) {
        SpriteButtonWithCheckmark* button = (*tap.choices)[i];
        const CommonSpriteColorMaster* color = draw.pictures[i]->GetCommonSpriteColorMaster();
        const bool isCorrect = draw.colors[i] == draw.asked;
        const int index = static_cast<int>(i);
        // The handler copies tap, which shares ownership of the voice player only. The choices
        // list and the set of open indices must outlive the buttons' handlers.
        button->Setup(color->Name(), sprites[i], color->Color(),
                      [tap, index, button, color, isCorrect] { FindColorAnswerAsync(tap, index, button, color, isCorrect).Forget(); });
    }
}

// pictures is taken by value so that the list belongs to the coroutine.
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadColorPicturesAsync(const Platform::Component* owner,
                                                                                      std::vector<const ColorSpriteMaster*> pictures) {
    std::vector<Platform::Task<std::shared_ptr<Platform::Sprite>>> loads;
    std::vector<std::string> voices;
    for (const ColorSpriteMaster* picture : pictures) {
        loads.push_back(ILoadableSpriteExtensionMethods::LoadSpriteAsync(*picture, owner));
        voices.push_back(picture->VoiceFileName());
    }
    // Requested before the first sprite is awaited, so voices and sprites can load side by side.
    Platform::Task<std::vector<VoicePlayer::ClipPtr>> voiceLoad = VoicePlayer::LoadAsync(owner, voices);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    // Awaited in request order, so sprites[i] belongs to pictures[i] whichever load finishes
    // first.
    for (auto& load : loads) sprites.push_back(co_await load);
    co_await voiceLoad;
    co_return sprites;
}

}  // namespace MyProject::SelectColor
