/*
 * Provides the shared steps of the counting screens: choosing numbers and pictures, placing the
 * pictures, counting them up and judging an answer. SetupTracedCountAsync loads the sprite, then
 * places the pictures through PlaceCountingPictures; the resulting list is what CountAsync later
 * runs over. AnswerCountedChoiceAsync joins the feedback, the count and the end of the task into
 * one sequence. The functions keep no state of their own between calls; the tap order of a set of
 * pictures lives in its tap handler.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumber/Common/KanjiNumberPictures.h"

#include <cstdlib>
#include <utility>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMasterExtras.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Tasks/WhenAll.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/TouchNumbers.h"

namespace MyProject::Kanji::KanjiNumber {

namespace {
// The numbers the number works count.
constexpr int kSmallest = 1;
constexpr int kLargest = 10;
}  // namespace

std::vector<int> NearNumbers(int number, int within) {
    std::vector<int> out;
    // Bounding the loop by the smallest and largest number cuts the range at both ends, so fewer
    // than 2 * within numbers may come back. For 9 within 2 the result is 7, 8, 10; for 1 within 2
    // it is 2, 3. The result is in ascending order, and empty for within 0.
    for (int n = kSmallest; n <= kLargest; ++n)
        if (n != number && std::abs(n - number) <= within) out.push_back(n);
    return out;
}

std::string KanjiOf(int number) { return KanjiVoiceMasterExtensionMethods::FindByNumber(KanjiVoiceMasterTable::All(), number).Kanji(); }

std::vector<const CommonSpriteMaster*> CountedPictures() {
    std::vector<const CommonSpriteMaster*> out;
    // Iterating by reference matters: the addresses kept must be those of the table's rows, not of
    // copies that end with each turn of the loop.
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All())
        if (row.IsUseWorkNumber()) out.push_back(&row);
    return out;
}

const CommonSpriteMaster* CountedPictureAtRandom() { return Sorvel::EnumerableExtensionMethods::ElementAtRandom(CountedPictures()); }

Pictures PlaceCountingPictures(SpriteButtonWithNumberSimple* source, int count, const ColumnRowData& grid, float spacing,
                               const std::shared_ptr<Platform::Sprite>& sprite, IWorkMixScene& scene) {
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(count, grid, MyProjectConst::ExcludeNames());
    Pictures pictures = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, count, layout->GetLocalPositions(spacing));
    // One TouchNumbers is shared by all the pictures, since the number depends on the order of
    // taps across them. The handler holds it by shared_ptr, so it lives on after this function
    // returns.
    auto touches = std::make_shared<TouchNumbers>(count);
    // The handler keeps a bare pointer, so the scene must outlive the taps on these pictures.
    IWorkMixScene* title = &scene;
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(pictures, sprite, [touches, title](int index, SpriteButtonWithNumberSimple* picture) {
        IWorkMixSceneExtensionMethods::StopSpeechTitleText(*title);
        // The number comes from the picture's index, not from a running count here: if index 2 is
        // tapped first and index 0 next, they show 1 and 2, and index 2 shows 1 again later.
        picture->PlayKanjiNumber(touches->Get(index));
    });
    return pictures;
}

Platform::Task<> CountAsync(const Pictures& pictures, const Platform::Component* owner, bool isSkipVoice) {
    const auto items = SpriteButtonWithNumberSimpleExtensionMethods::AsItems(pictures);
    // Must come before the sequence, so numbers left showing by earlier taps do not stand there
    // while the count runs.
    SpriteButtonWithNumberSimpleExtensionMethods::ReadySequence(items);
    SpriteButtonWithNumberSimpleExtensionMethods::SequenceOptions options;
    options.isSkipVoice = isSkipVoice;
    co_await SpriteButtonWithNumberSimpleExtensionMethods::PlayKanjiSequenceAsync(items, owner, options);
}

Platform::Task<> AnswerCountedChoiceAsync(const CountedChoice& choice, int chosen, bool isCorrect) {
    // Released when the routine ends in any way, a wrong answer included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block("KanjiNumber.Answer");
    SeTypeExtensionMethods::Play(isCorrect);
    VoiceUtils::Play(choice.owner, chosen, choice.scene, false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(choice.pictures, isCorrect);
    if (choice.question) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(choice.question, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(choice.button, isCorrect);
    // The wrong branch ends before the first co_await, so the tap block is let go without a delay
    // and another button can be tapped.
    if (!isCorrect) {
        choice.scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(choice.button);
    // Runs before the first pause, while the tap block is held; an empty function is skipped.
    if (choice.onRight) choice.onRight();
    co_await WorkMixConst::DelayCorrectSeconds(choice.owner);
    co_await CountAsync(choice.pictures, choice.owner, false);
    // The pictures are left out of this second hop, as they have just been counted.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(choice.button);
    if (choice.question) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(choice.question);
    co_await WorkMixConst::DelayCorrectSeconds(choice.owner);
    // Comes last, so the task does not end before the count and the pause are over; the block is
    // still held while this is awaited.
    co_await choice.scene->Answer();
}

Platform::Task<Pictures> SetupTracedCountAsync(const TracedCount& parts, int count, std::string kanji, const CommonSpriteMaster* picture,
                                               std::function<void()> onTraced) {
    const CountedLayout& layout = *parts.layout;
    // The threshold itself counts as large. With the defaults of CountedLayout, 9 pictures take
    // the 3 by 3 grid at scale 1, and 10 take the 4 by 3 grid at 0.75.
    const bool isLarge = count >= layout.m_largeFrom;
    const ColumnRowData grid = isLarge ? ColumnRowData(layout.m_largeColumns, layout.m_largeRows) : ColumnRowData(layout.m_smallColumns, layout.m_smallRows);
    const float baseScale = isLarge ? layout.m_largeScale : 1.0f;
    std::shared_ptr<Platform::Sprite> sprite;
    // Hands the sprite back through a reference, so that it can run beside the tracing set-up. The
    // target is a local of this routine, which stays alive until WhenAll has finished.
    auto load = [](const Platform::Component* owner, const CommonSpriteMaster* row, std::shared_ptr<Platform::Sprite>& out) -> Platform::Task<> {
        out = co_await CommonSpriteLoader::LoadAsyncFromMaster(owner, row);
    };
    // Both must be finished before the next line, which needs the loaded sprite.
    co_await Platform::WhenAll(load(parts.owner, picture, sprite), parts.trace->SetupAsync(std::move(kanji), false, *parts.scene, std::move(onTraced)));
    Pictures pictures = PlaceCountingPictures(parts.source, count, grid, layout.m_layoutSpacing, sprite, *parts.scene);
    // Set for small counts too, which puts the scale back to 1; z keeps the value it had.
    parts.base->SetLocalScale({baseScale, baseScale, parts.base->LocalScale().z});
    co_return pictures;
}

}  // namespace MyProject::Kanji::KanjiNumber
