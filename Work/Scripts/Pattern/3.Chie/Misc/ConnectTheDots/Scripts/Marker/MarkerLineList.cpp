/*
 * Keeps the lines of one picture as copies of a template node. Initialize has to run first: it
 * stores the picture data, whose dot count feeds the sorting order of the lines, and hides the
 * template. Create then adds a line and makes it current, and Setup moves that line. PlayOut and
 * Lines walk the list and pass over lines that were destroyed in the meantime.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Marker/MarkerLineList.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/WorkConnectTheDotsUtils.h"

namespace MyProject::ConnectTheDots {

PLATFORM_REGISTER_COMPONENT_SCOPED(MarkerLineList, ConnectTheDotsMarkerLineList, "ConnectTheDots::MarkerLineList");

namespace {
constexpr size_t kInitialCapacity = 64;
}  // namespace

void MarkerLineList::Initialize(const MarkerDataAsset& markerDataAsset) {
    if (!m_markerLineSource) throw Platform::NullReferenceException("ConnectTheDots::MarkerLineList.m_markerLineSource");
    m_markerDataAsset = markerDataAsset;
    // The template stays inactive from here on, which is why Create activates the copy it makes.
    m_markerLineSource->GetNode()->SetActive(false);
    for (const Platform::Ref<MarkerLine>& line : m_markerLineList)
        if (line) Platform::Destroy(line->GetNode());
    m_markerLineList.clear();
    // Room for 64 lines up front; a picture with more still works, the vector just grows.
    m_markerLineList.reserve(kInitialCapacity);
    m_currentLine = nullptr;
}

MarkerLine* MarkerLineList::Create(float startX, float startY, float endX, float endY) {
    if (!m_markerLineSource) throw Platform::NullReferenceException("ConnectTheDots::MarkerLineList.m_markerLineSource");
    // Without a marker group the copies go under this component's own node.
    Platform::Node* parent = m_markerGroup ? m_markerGroup.Get() : GetNode();
    MarkerLine* line = Platform::Instantiate(m_markerLineSource.Get(), parent);
    m_currentLine = line;
    line->GetNode()->SetActive(true);
    // The order comes from the dot count, not from the line's index, so all lines of a picture ask
    // for the same one.
    line->Setup(startX, startY, endX, endY, WorkConnectTheDotsUtils::LineSortingOrder(m_markerDataAsset.Count()));
    m_markerLineList.emplace_back(line);
    return line;
}

void MarkerLineList::Setup(float startX, float startY, float endX, float endY) {
    if (MarkerLine* line = m_currentLine.Get())
        line->Setup(startX, startY, endX, endY, WorkConnectTheDotsUtils::LineSortingOrder(m_markerDataAsset.Count()));
}

Platform::Sequence MarkerLineList::PlayOut() const {
    Platform::Sequence sequence = Platform::Sequence::Create();
    // Inserting at time 0 makes the fades overlap; appending them would play one after another.
    for (const Platform::Ref<MarkerLine>& line : m_markerLineList)
        if (line) sequence.Insert(0.0f, line->PlayOut());
    return sequence;
}

std::vector<MarkerLine*> MarkerLineList::Lines() const {
    std::vector<MarkerLine*> out;
    for (const Platform::Ref<MarkerLine>& line : m_markerLineList)
        if (line) out.push_back(line.Get());
    return out;
}

}  // namespace MyProject::ConnectTheDots
