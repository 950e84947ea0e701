#pragma once
#include "ComprehensionTest/Common/ResultCell/PictureNameResultCell.h"

namespace MyProject::KanjiOkurigana {

struct ResultCellFamily;

// A one-word answer: the form the child tapped with the word's picture; a tap opens the word written right.
using ResultCell1 = PictureNameResultCell<ResultCellFamily, 1>;
// A several-word answer: the tapped form with its own word's picture; a tap opens every word written right.
using ResultCell2 = PictureNameResultCell<ResultCellFamily, 2>;

}  // namespace MyProject::KanjiOkurigana

namespace MyProject {

template <>
Platform::Task<> KanjiOkurigana::ResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent);
template <>
Platform::Task<> KanjiOkurigana::ResultCell2::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent);

}  // namespace MyProject
