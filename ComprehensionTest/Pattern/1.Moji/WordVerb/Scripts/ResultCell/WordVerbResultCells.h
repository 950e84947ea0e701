#pragma once
#include "ComprehensionTest/Common/ResultCell/PictureNameResultCell.h"

namespace MyProject::WordVerb {

struct ResultCellFamily;

// Level 1: the chosen picture with the asked verb's word.
using ResultCell1 = PictureNameResultCell<ResultCellFamily, 1>;
// Level 2: the asked verb's picture with the chosen word.
using ResultCell2 = PictureNameResultCell<ResultCellFamily, 2>;
// Level 4: the chosen button's picture and word as they stood.
using ResultCell4 = PictureNameResultCell<ResultCellFamily, 4>;
// Level 5: the verb's picture and word, the written kana in red in the first place.
using ResultCell5 = PictureNameResultCell<ResultCellFamily, 5>;

}  // namespace MyProject::WordVerb

namespace MyProject {

template <>
Platform::Task<> WordVerb::ResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent);
template <>
Platform::Task<> WordVerb::ResultCell2::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent);
template <>
Platform::Task<> WordVerb::ResultCell4::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent);
template <>
Platform::Task<> WordVerb::ResultCell5::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent);

}  // namespace MyProject
