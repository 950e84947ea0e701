#pragma once
#include "Base/Scripts/UI/Work/WorkBadgeIcon.h"

namespace MyProject {

// A work card's "new" badge in the colours of the work's type; every setup with the flag loads again.
class WorkNewIcon final : public WorkBadgeIcon {
public:
    void Setup(bool isNew, WorkType workType);
};

}  // namespace MyProject
