#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace MyProject {

class WorkSelectColor6Master;
template <class Row>
class MasterTableObject;
enum class CommonSpriteColorType : int;

namespace SelectColor {

// What a work of the family reads from its task rows, so a row it cannot play is refused at load.
struct RowNeeds {
    bool totalCounts = false;     // a number of choices or cards is drawn
    bool correctCounts = false;   // a number of cards of the asked colour is drawn
    bool wrongColour = false;     // every asked colour needs a usable wrong colour
    int maxTotal = 0;             // the largest number of choices the screen shows (0: no limit)
    // Pictures a task asks for at most: of the asked colour, and of one wrong colour.
    int askedPictures = 0;
    int wrongPictures = 0;
};

// The work's task table, every row checked against needs: InvalidOperationException naming the table
// and task of the first row that a task could not play.
std::shared_ptr<const MasterTableObject<WorkSelectColor6Master>> LoadTable(const std::string& tableName, const RowNeeds& needs);
void CheckRow(const std::string& tableName, const WorkSelectColor6Master& row, const RowNeeds& needs);
// The task's row: InvalidOperationException naming the table and task when there is none.
const WorkSelectColor6Master& FindRow(const MasterTableObject<WorkSelectColor6Master>& table, const std::string& tableName, int taskId);

// The row's wrong colours without the asked one and its look-alike.
std::vector<CommonSpriteColorType> WrongColors(const WorkSelectColor6Master& row, CommonSpriteColorType asked);
// The same for any list of candidate colours, once each, in list order.
std::vector<CommonSpriteColorType> WrongColors(std::span<const CommonSpriteColorType> candidates, CommonSpriteColorType asked);

}  // namespace SelectColor
}  // namespace MyProject
