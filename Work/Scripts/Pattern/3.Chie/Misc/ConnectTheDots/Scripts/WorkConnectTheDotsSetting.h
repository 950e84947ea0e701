#pragma once
#include <string>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/WorkConnectTheDotsUtils.h"

namespace Platform {
class Camera;
}

namespace MyProject::ConnectTheDots {

// The drawing area and the two title formats of the screen.
class WorkConnectTheDotsSetting final : public Sorvel::CacheableBehaviour {
public:
    // The camera's world point, clamped into the drawing area, so a finger past its edge still draws at the edge.
    glm::vec2 ScreenPointToWorldPoint(glm::vec2 screenPoint, const Platform::Camera& camera) const;
    std::string GetTitleText(MarkerSerialNumberType type, int startNumberOffset) const {
        return WorkConnectTheDotsUtils::GetTitleText(type, startNumberOffset, m_titleTextFormatNumber, m_titleTextFormatHiragana);
    }

private:
    float m_workAreaWidth = 8.0f;
    float m_workAreaTop = 3.5f;
    float m_workAreaBottom = -4.5f;
    std::string m_titleTextFormatNumber;
    std::string m_titleTextFormatHiragana;

public:
    PLATFORM_FIELDS(WorkConnectTheDotsSetting, m_workAreaWidth, m_workAreaTop, m_workAreaBottom, m_titleTextFormatNumber, m_titleTextFormatHiragana)
};

}  // namespace MyProject::ConnectTheDots
