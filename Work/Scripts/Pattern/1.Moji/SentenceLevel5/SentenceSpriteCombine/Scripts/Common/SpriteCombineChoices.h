#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Sprite;
}

namespace MyProject {
class CommonSpriteMaster;
class ColumnRowData;
class SpriteButtonWithCheckmark;
class TweenSequenceIn;
}  // namespace MyProject

// What the two picture-into-sentence screens share: the refusal of a row whose pictures cannot fill
// the buttons, and the buttons laid out for the choices.
namespace MyProject::SentenceSpriteCombine {

// Why a row with these right pictures and wrong ids cannot lay out choiceCount buttons (an empty text
// when it can): a picture the catalogue does not hold, or fewer other wrong ids than the buttons left
// over for wrong pictures.
std::string ChoiceFault(const std::vector<std::string>& rightIds, const std::vector<std::string>& incorrectIds, int choiceCount);

// choiceCount copies of the inactive button model, placed on a layout the shared deck draws.
std::vector<SpriteButtonWithCheckmark*> LayOutButtons(SpriteButtonWithCheckmark* source, int choiceCount, const ColumnRowData& maxColumnRow,
                                                      float spacing);

// Button i gets picture i and label i, and a tap starts onClick(i, button i); the buttons pop in
// once the host has played the task in.
using OnClickAsync = std::function<Platform::Task<>(int, SpriteButtonWithCheckmark*)>;
std::shared_ptr<TweenSequenceIn> ShowButtons(const std::vector<SpriteButtonWithCheckmark*>& buttons,
                                             const std::vector<std::optional<std::string>>& labels,
                                             const std::vector<std::shared_ptr<Platform::Sprite>>& sprites, OnClickAsync onClick);

}  // namespace MyProject::SentenceSpriteCombine
