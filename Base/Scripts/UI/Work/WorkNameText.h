#pragma once
#include <string>
#include "Base/Scripts/UI/Common/TextComponentCache.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"

namespace MyProject {

// A work's name, on two lines or on one.
class WorkNameText final : public Sorvel::CacheableBehaviour {
public:
    // A child's work or a work row.
    template <class T>
    void Setup(const T& work, bool isWithoutNewLine = false) {
        Setup(std::string(isWithoutNewLine ? work.WorkNameWithoutNewLine() : work.WorkName()));
    }
    // A theme stage shows its one-line name.
    template <class T>
    void SetupOneLine(const T& stage) { Setup(std::string(stage.WorkNameWithoutNewLine())); }
    void Setup(const std::string& text);
    // Where a screen puts an icon left of the centred name.
    float LeftEdge();
    void ForceMeshUpdate();
    Platform::TextBase* Text() { return m_textCache.Get(GetNode(), false); }

private:
    TextComponentCache m_textCache;
};

}  // namespace MyProject
