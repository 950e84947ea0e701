#pragma once
#include "ComprehensionTest/Common/ResultCell/CountedPicturesCell.h"
#include "Platform/Tasks/Task.h"

namespace MyProject::NumberHowToCount {

// A result cell: one copy of the picture template per counted thing and a reading under them; a tap opens the dialog.
// The choice levels' cell; m_kind: 1 the group level 1 showed, with the reading the child tapped; 2 the group the
// child tapped, with the reading the title asked for.
class ResultCell final : public CountedPicturesCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
};

// The question's group, with its reading as the child's writing was read.
class ResultCell5 final : public CountedPicturesCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
};

}  // namespace MyProject::NumberHowToCount
