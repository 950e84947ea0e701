#include "Base/Scripts/System/GlobalInstance/GlobalInstanceCreator.h"
#include "Base/Scripts/System/GlobalInstance/GlobalInstanceTemplate.h"
#include "Platform/Core/Node.h"

namespace MyProject {

void GlobalInstanceCreator::Awake() {
    if (!ms_isInitialized) {
        ms_isInitialized = true;
        if (m_globalInstanceTemplate) m_globalInstanceTemplate();
        else GlobalInstanceTemplate::Instantiate();
    }
    Platform::Destroy(GetNode());
}

}  // namespace MyProject
