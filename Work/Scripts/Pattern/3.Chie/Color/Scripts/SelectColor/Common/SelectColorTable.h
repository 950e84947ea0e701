#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace MyProject {

class WorkMixPatternSetupData;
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
    // A second wrong colour is drawn unlike the first (neither it nor its look-alike), whichever came first.
    bool twoWrongColours = false;
    // Each wrong choice shows a colour of its own: n - k distinct usable wrong colours for every n and k.
    bool distinctWrongPerChoice = false;
    int maxTotal = 0;             // the largest number of choices the screen shows (0: no limit)
    // Pictures a task asks for at most: of the asked colour, and of one wrong colour.
    int askedPictures = 0;
    int wrongPictures = 0;
    // Pictures follow the row's counts instead: its most cards of the asked colour plus this many more
    // (a sample), and every wrong card in one colour.
    bool picturesFromCounts = false;
    int extraAskedPictures = 0;
    // Choices stand on a layout of the layout table within this grid, these names left out.
    bool layout = false;
    int layoutMaxColumn = 0;
    int layoutMaxRow = 0;
    std::vector<std::string> layoutExcludes;
};

// The work's task table, every row checked against needs: InvalidOperationException naming the table
// and task of the first row that a task could not play.
std::shared_ptr<const MasterTableObject<WorkSelectColor6Master>> LoadTable(const std::string& tableName, const RowNeeds& needs);
// The same for a table the work row already holds.
void CheckTable(const MasterTableObject<WorkSelectColor6Master>& table, const std::string& tableName, const RowNeeds& needs);
void CheckRow(const std::string& tableName, const WorkSelectColor6Master& row, const RowNeeds& needs);
// The task's row: InvalidOperationException naming the table and task when there is none.
const WorkSelectColor6Master& FindRow(const MasterTableObject<WorkSelectColor6Master>& table, const std::string& tableName, int taskId);
// The task's row of the work row's "tasks" table, the table checked against needs first.
const WorkSelectColor6Master& TaskRow(const WorkMixPatternSetupData& setupData, const RowNeeds& needs);

// The row's wrong colours without the asked one and its look-alike.
std::vector<CommonSpriteColorType> WrongColors(const WorkSelectColor6Master& row, CommonSpriteColorType asked);
// ... and without a second colour and its look-alike too.
std::vector<CommonSpriteColorType> WrongColors(const WorkSelectColor6Master& row, CommonSpriteColorType asked, CommonSpriteColorType other);
// The same for any list of candidate colours, once each, in list order.
std::vector<CommonSpriteColorType> WrongColors(std::span<const CommonSpriteColorType> candidates, CommonSpriteColorType asked,
                                               CommonSpriteColorType other);

}  // namespace SelectColor
}  // namespace MyProject
