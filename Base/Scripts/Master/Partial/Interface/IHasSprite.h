#pragma once
#include <string>
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"

namespace MyProject {

// A picture with its spoken name and caption; SizeId selects the display size.
class IHasSprite : public virtual IHasVoiceFileName, public virtual ILoadableSprite {
public:
    virtual const std::string& Text() const = 0;
    virtual int SizeId() const = 0;
};

}  // namespace MyProject
