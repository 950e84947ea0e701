#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Node;
class Sprite;
}  // namespace Platform

namespace MyProject {
class AnswerButtonAnimation;
class ColumnRowData;
class IPlayableNumberSequenceEffect;
class CommonSpriteCategoryMaster;
class CommonSpriteMaster;
class IWorkMixScene;
class SpriteButtonWithNumberSimple;
class WorkNumberBeginnerPatternMaster;
}  // namespace MyProject

// What the more-or-fewer count screens share: the group's pictures, counted by touch, and the load check.
namespace MyProject::NumberSelectManyGroups {

// The counting pace when some count is above 5.
inline constexpr float kOverFiveIntervalRate = 0.875f;
// The counts a picture group shows.
inline constexpr int kLeastCount = 1;
inline constexpr int kMostCount = 10;

// Copies of source under parent at the positions, each showing sprite at scale; the first tap of a
// picture gives it the next number of the group and reads it, a later tap shows the same number.
// They pop in (with the sound when isPlaySe).
std::vector<SpriteButtonWithNumberSimple*> MakePictures(SpriteButtonWithNumberSimple* source, Platform::Node* parent, const std::vector<glm::vec2>& positions,
                                                        const std::shared_ptr<Platform::Sprite>& sprite, float scale, IWorkMixScene* scene, bool isPlaySe);

// A group's answer feedback: its pictures hop (shake) and its answer button turns; Stop ends the hop or shake.
void PlayAnswer(const std::vector<SpriteButtonWithNumberSimple*>& pictures, AnswerButtonAnimation* animation, bool isAnswer);
void StopAnswer(const std::vector<SpriteButtonWithNumberSimple*>& pictures);
std::vector<IPlayableNumberSequenceEffect*> Effects(const std::vector<SpriteButtonWithNumberSimple*>& pictures);

// Pictures for number works in categories the predicate keeps; Many1 wants narrow ones.
bool IsNarrowNumberPicture(const CommonSpriteMaster& sprite);
bool IsSmallNumberPicture(const CommonSpriteMaster& sprite);
std::vector<const CommonSpriteMaster*> Pictures(const std::function<bool(const CommonSpriteMaster&)>& keep);

// Each throws InvalidOperationException naming the table and task of the first row a screen cannot
// show: fewer than two counts, a count outside 1 to 10, and (with limits, index 1 when every shown
// count is 5 or less) a count without a picture layout within the limits it may be shown in.
void Check(const std::string& path, std::span<const WorkNumberBeginnerPatternMaster> rows);
void Check(const std::string& path, std::span<const WorkNumberBeginnerPatternMaster> rows, const ColumnRowData& overFiveLimits,
           const ColumnRowData& upToFiveLimits);

}  // namespace MyProject::NumberSelectManyGroups
