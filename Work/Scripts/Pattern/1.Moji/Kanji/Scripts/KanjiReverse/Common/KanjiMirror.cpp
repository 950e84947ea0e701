/*
 * Drives a mirror picture made of a left and a right sprite. Draw has to come first, since it sets
 * the voice player and the pattern; LoadAsync then reads the pattern's sprite path, and Show puts
 * the loaded sprite on both halves. PlayCorrect and TurnAsync are the animations for afterwards,
 * the first started without waiting and the second awaited step by step. The load checks for the
 * pattern table are here too and run as part of the draw.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiReverse/Common/KanjiMirror.h"

#include <set>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiReverseMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/UI/TweenExtensions/TweenRotateExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMulti/KanjiMultiTables.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiPatternDraw.h"

namespace MyProject::Kanji::KanjiReverse {

namespace {
// In degrees: half a turn about the vertical axis shows the left picture mirrored.
constexpr float kTurnedOver = 180.0f;
}

void CheckPatternRows(const MasterTableObject<WorkKanjiReverse1PatternMaster>& table, const std::string& name) {
    std::set<int> ids;
    for (const WorkKanjiReverse1PatternMaster& pattern : table) {
        // Throws on every call, so the first fault found ends the whole check, and the later tests
        // of a row can rely on the earlier ones.
        const auto fail = [&](const std::string& fault) {
            throw MasterDataException(name + ": pattern " + std::to_string(pattern.PatternId()) + ": " + fault);
        };
        // insert reports false in second when the id is already in the set, so the second row with
        // an id is the one that fails. Unique ids keep a lookup by id unambiguous.
        if (!ids.insert(pattern.PatternId()).second) fail("given twice");
        // The string is split into characters because its size() counts bytes, and one kanji takes
        // several of them in UTF-8. An empty kanji fails here as well.
        if (Sorvel::StringExtensionMethods::SplitByOneCharacter(pattern.Kanji()).size() != 1) fail("kanji " + pattern.Kanji() + " is not one character");
        if (pattern.SpritePath().empty()) fail("no mirror picture");
    }
}

void KanjiMirror::Draw(const WorkMixPatternSetupData& setupData) {
    IWorkMixScene* scene = setupData.WorkMixScene();
    // The player is created from the scene, so a missing scene is refused before any member is
    // changed.
    if (!scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    player = WorkVoicePlayer::Create(owner, scene);
    // The known ids are collected only after the pattern rows have passed, then the task rows are
    // checked against them. The address of the drawn row is kept in pattern, so that row has to
    // stay alive as long as this object uses it.
    pattern = &KanjiPatternDraw::Draw<WorkKanjiReverse1PatternMaster>(
                   setupData, [](const auto& patterns, const std::string& patternsName, const auto& tasks, const std::string& tasksName) {
                       CheckPatternRows(patterns, patternsName);
                       std::set<int> known;
                       for (const WorkKanjiReverse1PatternMaster& p : patterns) known.insert(p.PatternId());
                       KanjiMulti::KanjiMultiTables::CheckTaskRows(tasks, tasksName, known);
                   })
                   .pattern;
}

// Reads pattern, so it may be called only after Draw.
Platform::Task<std::shared_ptr<Platform::Sprite>> KanjiMirror::LoadAsync() const {
    return ILoadableSpriteExtensionMethods::LoadSpriteAsync(pattern->SpritePath(), owner);
}

void KanjiMirror::Show(std::shared_ptr<Platform::Sprite> sprite) const {
    // Both halves share one sprite. The copy has to come before the move in the next statement,
    // which leaves the parameter empty.
    right->SetSprite(sprite);
    left->SetSprite(std::move(sprite));
}

// Starts both hops and the border's fade-out together and returns at once, without waiting for
// them to end.
void KanjiMirror::PlayCorrect() const {
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(left);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(right);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(border);
}

// The caller may pass null for hop when nothing besides the two halves should jump.
Platform::Task<> KanjiMirror::TurnAsync(const Platform::Component* hop) const {
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    // The turn is awaited to its end, so the hops and the correct sound come only once the left
    // half has fully turned over.
    co_await TweenAddToExtensionMethods::AddTo(TweenRotateExtensionMethods::DOLocalRotateY(left, kTurnedOver, rotateDuration).SetEase(rotateEase), owner);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(left);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(right);
    if (hop) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(hop);
    SeTypeExtensionMethods::Play(true);
    // Gives the hops and the sound time to play before the caller goes on.
    co_await WorkMixConst::DelayCorrectSeconds(owner);
}

}  // namespace MyProject::Kanji::KanjiReverse
