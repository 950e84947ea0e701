/*
 * Shows the road tiles and the car that drives over them. Each road takes its sprite, angle and
 * type from a map cell, while the car is placed on the first cell of the map's order, facing the
 * second. DriveAsync only moves the car's node; LateUpdate reads the direction from that movement
 * and changes the sprite. TweenCar is independent of this and bobs a node up and down.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/RoadPuzzleComponents.h"
#include <cmath>
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::RoadPuzzle {

PLATFORM_REGISTER_COMPONENT(Road, RoadPuzzleRoad);
PLATFORM_REGISTER_COMPONENT(Car, RoadPuzzleCar);
PLATFORM_REGISTER_COMPONENT(TweenCar, RoadPuzzleTweenCar);

const std::shared_ptr<Platform::Sprite>& CarSpriteSetting::Data::GetSprite(NumberSelectOrder::DirectionType direction) const {
    switch (direction) {
        case NumberSelectOrder::DirectionType::LEFT: return m_left.Shared();
        case NumberSelectOrder::DirectionType::RIGHT: return m_right.Shared();
        case NumberSelectOrder::DirectionType::DOWN: return m_down.Shared();
        case NumberSelectOrder::DirectionType::UP: return m_up.Shared();
        default: throw Platform::ArgumentOutOfRangeException("direction");
    }
}

const std::shared_ptr<Platform::Sprite>& CarSpriteSetting::GetSprite(CarColorType carColorType, NumberSelectOrder::DirectionType direction) const {
    // Colour values count from 1 and the list from 0: value 1 reads entry 0, while value 0 gives
    // -1 and throws.
    const int index = static_cast<int>(carColorType) - 1;
    if (index < 0 || index >= static_cast<int>(m_datas.size())) throw Platform::ArgumentOutOfRangeException("carColorType");
    return m_datas[static_cast<size_t>(index)].GetSprite(direction);
}

// Compares only the part of the path after the last slash, so "a/b/curve" matches "curve". Several
// sprites may share a name, and one of them is drawn at random; the empty pointer is the fallback
// when none matches.
std::shared_ptr<Platform::Sprite> RoadSpriteSetting::GetSprite(const std::string& spriteName) const {
    std::vector<std::shared_ptr<Platform::Sprite>> named;
    for (const auto& sprite : m_sprites) {
        const std::string& path = sprite.Path();
        const size_t slash = path.rfind('/');
        if (sprite && path.substr(slash == std::string::npos ? 0 : slash + 1) == spriteName) named.push_back(sprite.Shared());
    }
    return Sorvel::EnumerableExtensionMethods::ElementAtRandom(named, std::shared_ptr<Platform::Sprite>());
}

void Road::Setup(const JsonMapCellWithSpriteMaster& cell) {
    m_roadType = cell.GetRoadType();
    m_spriteRenderer->SetSprite(m_roadSpriteSetting.GetSprite(cell.SpriteName()));
    Sorvel::ComponentExtensionMethods::SetLocalEulerAngleZ(m_spriteRenderer.Get(), cell.Angle());
    // Only scenery may face either way; a road piece flipped would join other sides.
    m_spriteRenderer->SetFlipX(m_roadType == RoadType::DECORATION && Sorvel::RandomUtils::FalseOrTrue());
}

// Pairs roads and cells by index and stops at the shorter list; roads left over stay as they were.
void RoadExtensionMethods::Setup(const std::vector<Road*>& roads, const std::vector<JsonMapCellWithSpriteMaster>& cells) {
    for (size_t i = 0; i < roads.size() && i < cells.size(); ++i) roads[i]->Setup(cells[i]);
}

// Needs at least two cells in the order, as at() throws otherwise. The node is moved before Setup,
// which stores the position; the other way round, LateUpdate would take the placing for a drive.
void Car::SetupAt(const JsonMap& map, const std::function<Platform::Node*(int)>& roadAt) {
    const int first = map.orders.at(0);
    const int next = map.orders.at(1);
    const Direction direction = RoadPuzzleUtils::GetDirectionType(map.width, first, next);
    GetNode()->SetLocalPosition(roadAt(first)->LocalPosition());
    Setup(direction);
}

void Car::Setup(Direction direction) {
    m_prevLocalPosition = GetNode()->LocalPosition();
    // Checked before it is kept, so a bad direction leaves the car as it was.
    m_carSpriteSetting.GetSprite(m_currentCarColorType, direction);
    m_currentDirectionType = direction;
    Show();
}

// The lookup is made first for its exception alone, so an unknown colour leaves the current one in
// place.
void Car::SetCarColorType(CarColorType carColorType) {
    m_carSpriteSetting.GetSprite(carColorType, m_currentDirectionType);
    m_currentCarColorType = carColorType;
    Show();
}

void Car::Show() { m_spriteRenderer->SetSprite(m_carSpriteSetting.GetSprite(m_currentCarColorType, m_currentDirectionType)); }

void Car::LateUpdate() {
    if (!m_isEnabled) return;
    const glm::vec3 now = GetNode()->LocalPosition();
    const glm::vec3 d = now - m_prevLocalPosition;
    // Stored even when the step is too short to count, so each frame is measured alone and slow
    // drifting does not add up to a turn.
    m_prevLocalPosition = now;
    // Beyond the threshold the longer axis decides: a step of (3, -1) faces right, (1, -3) faces
    // down and (-2, 2) faces up.
    if (std::sqrt(d.x * d.x + d.y * d.y) <= m_distance) return;
    // Screen y grows upward; a tie counts as up or down.
    if (std::abs(d.y) < std::abs(d.x))
        m_currentDirectionType = d.x > 0 ? Direction::RIGHT : Direction::LEFT;
    else
        m_currentDirectionType = d.y > 0 ? Direction::UP : Direction::DOWN;
    Show();
}

// Appends one linear move per tile and waits for the whole sequence. The first cell of the order
// is where the car already stands, so the first move goes to the second cell.
Platform::Task<> Car::DriveAsync(const JsonMap& map, std::function<Platform::Node*(int)> roadAt, const std::vector<int>& turnOrders,
                                 std::function<void()> onTurn) {
    // The whole drive is laid out before the first wait, so the caller's lists need not outlive it.
    Platform::Sequence drive = Platform::Sequence::Create();
    // Walks through turnOrders in step with the drive, so its cells must come in driving order; an
    // entry that is not met holds back all later ones.
    size_t p = 0;
    for (size_t k = 0; k + 1 < map.orders.size(); ++k) {
        const int cell = map.orders[k + 1];
        drive.Append(Platform::DOLocalMove(GetNode(), roadAt(cell)->LocalPosition(), kSecondsPerTile).SetEase(Platform::Ease::Linear));
        if (onTurn && p < turnOrders.size() && turnOrders[p] == cell) {
            // Set to the moment the tile is reached: for k = 2 that is three tile times after the
            // start.
            drive.InsertCallback(static_cast<float>(k) * kSecondsPerTile + kSecondsPerTile, onTurn);
            ++p;
        }
    }
    co_await TweenAddToExtensionMethods::AddTo(drive, this);
}

// Moves the target up by m_moveEndValue and back, endlessly. The two yoyo loops end at the
// starting height, so the outer restart does not jump. Without a target the component's own node
// is moved.
void TweenCar::Start() {
    Platform::Node* target = m_target ? m_target.Get() : GetNode();
    const glm::vec3 at = target->LocalPosition();
    Platform::Sequence bob = Platform::Sequence::Create();
    bob.Append(Platform::DOLocalMoveY(target, at.y + m_moveEndValue, m_moveDuration).SetEase(m_moveEase).SetLoops(2, Platform::LoopType::Yoyo));
    bob.SetLoops(-1, Platform::LoopType::Restart).SetLink(GetNode());
    m_tween = bob;
}

// The target may be another node, so the endless tween is ended with this component; the test
// covers a component destroyed before Start has run.
void TweenCar::OnDestroy() {
    if (m_tween.IsActive()) m_tween.Kill();
}

}  // namespace MyProject::RoadPuzzle
