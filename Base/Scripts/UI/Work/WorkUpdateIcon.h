#pragma once
#include "Base/Scripts/UI/Work/WorkBadgeIcon.h"

namespace MyProject {

// A work card's "updated" badge in the colours of the work's type; every setup with the flag loads again.
class WorkUpdateIcon final : public WorkBadgeIcon {
public:
    void Setup(bool isUpdate, WorkType workType);
};

}  // namespace MyProject
