#pragma once
#include "ComprehensionTest/Common/ResultCell/CountedPicturesCell.h"
#include "Platform/Tasks/Task.h"

namespace MyProject::NumberSelect {

// A result cell: copies of one of the question's pictures, as many as a group
// held, and a number under them; a tap opens the dialog of every group.
// m_kind: 1 the group level 1 showed, with the number the child tapped; 2 the tapped group, with the number the
// title asked for; 3 the tapped group, with the label it carried.
class ResultCell final : public CountedPicturesCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
};

}  // namespace MyProject::NumberSelect
