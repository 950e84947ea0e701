#pragma once
#include "ComprehensionTest/Common/ResultCell/PictureNameResultCell.h"

namespace MyProject::CharacterIncorrect {

struct ResultCellFamily;

// Levels 1 and 5: the picture and its name, the chosen character red and the question's kana still mirrored.
using ResultCell1 = PictureNameResultCell<ResultCellFamily, 1>;
// Levels 2 and 4: the name with the question's kana red, mirrored when the child chose the wrongly written one.
using ResultCell2 = PictureNameResultCell<ResultCellFamily, 2>;
// Level 3: the chosen picture and its name as it was shown; the dialog shows both pictures.
using ResultCell3 = PictureNameResultCell<ResultCellFamily, 3>;

}  // namespace MyProject::CharacterIncorrect

namespace MyProject {

template <>
Platform::Task<> CharacterIncorrect::ResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent);
template <>
Platform::Task<> CharacterIncorrect::ResultCell2::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent);
template <>
Platform::Task<> CharacterIncorrect::ResultCell3::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent);

}  // namespace MyProject
