/*
 * Builds the tappable pictures of a count group, plays and stops their answer feedback, picks
 * sprites by a predicate, and checks the rows of a count table. A group is a plain vector of
 * picture pointers: MakePictures returns it, the panel or button keeps it, and hands it back to
 * PlayAnswer, StopAnswer and Effects. The one state kept between calls is the touch numbering,
 * which lives in the click handlers of the pictures. Check is meant to run while the table loads,
 * so a row that cannot be shown stops the screen before anything is drawn from it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/Common/NumberSelectManyGroups.h"
#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterArgs.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimation.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/TouchNumbers.h"

namespace MyProject::NumberSelectManyGroups {

std::vector<SpriteButtonWithNumberSimple*> MakePictures(SpriteButtonWithNumberSimple* source, Platform::Node* parent, const std::vector<glm::vec2>& positions,
                                                        const std::shared_ptr<Platform::Sprite>& sprite, float scale, IWorkMixScene* scene, bool isPlaySe) {
    std::vector<SpriteButtonWithNumberSimple*> pictures = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, parent, positions);
    // One numbering for the whole group: each handler holds a share of it, so it outlives this
    // call and lasts as long as the handlers do.
    auto touches = std::make_shared<TouchNumbers>(static_cast<int>(pictures.size()));
    for (size_t i = 0; i < pictures.size(); ++i) {
        SpriteButtonWithNumberSimple* picture = pictures[i];
        // The handler takes picture and i by value, because it runs long after the loop has ended.
        picture->Setup(sprite, [picture, touches, scene, i] {
            // Without a scene there is no title speech to stop, and the tap just plays its number.
            if (scene) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
            // The number follows the order of tapping, not the index: if picture 4 is tapped first
            // it reads 1, and picture 0 tapped next reads 2.
            picture->PlayNumber(touches->Get(static_cast<int>(i)));
        });
        picture->SetSpriteLocalScale(scale);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(pictures, isPlaySe);
    return pictures;
}

void PlayAnswer(const std::vector<SpriteButtonWithNumberSimple*>& pictures, AnswerButtonAnimation* animation, bool isAnswer) {
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(pictures, isAnswer);
    // A null animation is allowed; the pictures then give the feedback alone.
    if (animation) animation->SetIsCorrect(isAnswer);
}

void StopAnswer(const std::vector<SpriteButtonWithNumberSimple*>& pictures) { TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(pictures); }

std::vector<IPlayableNumberSequenceEffect*> Effects(const std::vector<SpriteButtonWithNumberSimple*>& pictures) {
    // The range constructor converts each pointer to its base interface, which needs the full
    // picture type, not a forward declaration.
    return std::vector<IPlayableNumberSequenceEffect*>(pictures.begin(), pictures.end());
}

bool IsNarrowNumberPicture(const CommonSpriteMaster& sprite) { return sprite.IsUseWorkNumber() && sprite.IsSmallWidth(); }
bool IsSmallNumberPicture(const CommonSpriteMaster& sprite) { return sprite.IsUseWorkNumber() && sprite.IsSmall(); }

// Scans the table anew on each call and keeps its order. The pointers are borrowed from the table,
// and the result is empty when nothing passes.
std::vector<const CommonSpriteMaster*> Pictures(const std::function<bool(const CommonSpriteMaster&)>& keep) {
    std::vector<const CommonSpriteMaster*> out;
    for (const CommonSpriteMaster* sprite : CommonSpriteMasterTable::DistinctAll())
        if (sprite && keep(*sprite)) out.push_back(sprite);
    return out;
}

namespace {
// Marked noreturn since it always throws; the message reads like "path: task 12 has fewer than two
// counts".
[[noreturn]] void Fail(const std::string& path, int taskId, const std::string& what) {
    throw Platform::InvalidOperationException(path + ": task " + std::to_string(taskId) + " " + what);
}

// An empty search result means that no layout of this count fits the column and row limits.
bool HasLayout(int count, const ColumnRowData& limits) {
    return !CommonLayoutMasterTable::FindAllBy(CommonLayoutMasterTable::All(), CommonLayoutMasterArgs(count, limits), nullptr).empty();
}
}  // namespace

void Check(const std::string& path, std::span<const WorkNumberBeginnerPatternMaster> rows) {
    for (const WorkNumberBeginnerPatternMaster& row : rows) {
        // Entries are counted, not distinct values, so {4, 4} passes while {4} fails.
        if (row.Numbers().size() < 2) Fail(path, row.TaskId(), "has fewer than two counts");
        for (int n : row.Numbers())
            if (n < kLeastCount || n > kMostCount)
                Fail(path, row.TaskId(), "has " + std::to_string(n) + ", not " + std::to_string(kLeastCount) + " to " + std::to_string(kMostCount));
    }
}

void Check(const std::string& path, std::span<const WorkNumberBeginnerPatternMaster> rows, const ColumnRowData& overFiveLimits,
           const ColumnRowData& upToFiveLimits) {
    // The basic check goes first, so the layout searches below see counts from 1 to 10 only.
    Check(path, rows);
    for (const WorkNumberBeginnerPatternMaster& row : rows) {
        // Worked over the whole row, since any of its counts may be drawn together. In {3, 4, 8}
        // the 3 may appear beside 4 in the small limits or beside 8 in the large ones, so it needs
        // a layout in both; 8 needs the large one alone. In {2, 4} the large limits are not looked
        // at.
        const bool hasOverFive = std::ranges::any_of(row.Numbers(), [](int n) { return n > 5; });
        for (int n : row.Numbers()) {
            // A count of 5 or less shows in the small limits beside another such count, else in the large ones.
            if (n <= 5 && !HasLayout(n, upToFiveLimits)) Fail(path, row.TaskId(), "has no layout of " + std::to_string(n) + " pictures up to five");
            if ((n > 5 || hasOverFive) && !HasLayout(n, overFiveLimits)) Fail(path, row.TaskId(), "has no layout of " + std::to_string(n) + " pictures over five");
        }
    }
}

}  // namespace MyProject::NumberSelectManyGroups
