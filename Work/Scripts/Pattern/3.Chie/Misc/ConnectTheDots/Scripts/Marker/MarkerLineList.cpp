#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Marker/MarkerLineList.h"
#include <algorithm>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/WorkConnectTheDotsUtils.h"

namespace MyProject::ConnectTheDots {

PLATFORM_REGISTER_COMPONENT_SCOPED(MarkerLineList, ConnectTheDotsMarkerLineList, "ConnectTheDots::MarkerLineList");

void MarkerLineList::Initialize(int markerCount) {
    if (!m_markerLineSource) throw Platform::NullReferenceException("ConnectTheDots::MarkerLineList.m_markerLineSource");
    m_markerLineSource->GetNode()->SetActive(false);
    for (std::vector<Platform::LineRenderer*>* lines : {&m_fixed, &m_extra}) {
        for (Platform::LineRenderer* line : *lines) Platform::Destroy(line->GetNode());
        lines->clear();
    }
    if (m_finger) Platform::Destroy(m_finger->GetNode());
    m_finger = nullptr;
    m_sortingOrder = WorkConnectTheDotsUtils::LineSortingOrder(markerCount);
}

Platform::LineRenderer* MarkerLineList::Create() {
    Platform::Node* parent = m_markerGroup ? m_markerGroup.Get() : GetNode();
    Platform::LineRenderer* line = Platform::Instantiate(m_markerLineSource.Get(), parent);
    line->GetNode()->SetActive(true);
    line->SetUseWorldSpace(false);
    line->SetPositionCount(2);
    line->SetSortingOrder(m_sortingOrder);
    return line;
}

void MarkerLineList::Setup(Platform::LineRenderer* line, const Segment& segment) {
    line->SetPosition(0, {segment.start, 0.0f});
    line->SetPosition(1, {segment.end, 0.0f});
}

void MarkerLineList::Show(const std::vector<Segment>& fixedLines, const std::optional<Segment>& fingerLine) {
    while (m_fixed.size() < fixedLines.size()) m_fixed.push_back(Create());
    for (size_t i = 0; i < fixedLines.size(); ++i) Setup(m_fixed[i], fixedLines[i]);
    if (fingerLine) {
        if (!m_finger) m_finger = Create();
        Setup(m_finger, *fingerLine);
    } else if (m_finger) {
        Platform::Destroy(m_finger->GetNode());
        m_finger = nullptr;
    }
}

Platform::Task<> MarkerLineList::PlayInAsync(const Segment& segment) {
    Platform::LineRenderer* line = Create();
    m_extra.push_back(line);
    // Starts as a dot at its end and grows back to its start.
    Setup(line, {segment.end, segment.end});
    const glm::vec2 from = segment.end, to = segment.start;
    auto grow = [line, from, to](float t) {
        const float k = std::clamp(t, 0.0f, 1.0f);
        line->SetPosition(0, {from + (to - from) * k, 0.0f});
    };
    co_await Platform::ToTask(Platform::Virtual::Float(0.0f, 1.0f, m_playInDuration, grow)
                                  .SetEase(Platform::Ease::Linear)
                                  .SetLink(line->GetNode()),
                              GetNode()->DestroyToken());
}

void MarkerLineList::PlayOut() {
    auto fade = [this](Platform::LineRenderer* line) {
        Platform::Color start = line->startColor(), end = line->endColor();
        start.a = end.a = 1.0f;
        line->SetStartColor(start);
        line->SetEndColor(end);
        Platform::Virtual::Float(1.0f, 0.0f, m_fadeDuration, [line, start, end](float a) {
            line->SetStartColor({start.r, start.g, start.b, a});
            line->SetEndColor({end.r, end.g, end.b, a});
        }).SetLink(line->GetNode());
    };
    for (Platform::LineRenderer* line : m_fixed) fade(line);
    for (Platform::LineRenderer* line : m_extra) fade(line);
    if (m_finger) fade(m_finger);
}

}  // namespace MyProject::ConnectTheDots
