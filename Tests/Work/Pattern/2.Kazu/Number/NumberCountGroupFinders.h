#pragma once
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::NumberCountGroupFinders {

// The box carrying screen: the right answer takes off the tray the boxes it does not need and carries
// on boxes whose cubes make the target ("Target"), one at a time; the wrong one carries boxes on, none
// making the target on the way, until the tray holds more.
WorkPlayerSupport::AnswerFinder CarryBoxes();

// The connect-equal-counts screen: the right answer draws a line from a shown left panel to the right
// panel of the same count, the wrong one to a right panel of another count.
WorkPlayerSupport::AnswerFinder ConnectEqualCounts();
// A connect panel's count as shown: its pictures, else its dots under the numeral or reading; 0 hidden.
int CountShown(Platform::Node* panel);

// The make-the-number screen: the right answer drags the panel that can be dragged onto a free drop
// place, one after the other, until the task ends; the wrong one lets a panel go off every drop place,
// which glides it back and counts nothing (the screen counts no miss).
WorkPlayerSupport::AnswerFinder DragGroupsToTarget();
// Drags the panel onto drop place `slot` (0-4) of "Drops", or (-1) off them, over the running count.
void DragGroup(Platform::Node* task, Platform::Node* panel, int slot);
// The panel that can be dragged now ("Panels/PanelN" whose collider is on); nullptr when none.
Platform::Node* DraggablePanel(Platform::Node* task);

// The how-many screen: the right answer taps the button ("Buttons/ButtonN") that shows the number of
// pictures in the groups, the wrong one another.
WorkPlayerSupport::AnswerFinder CountGroupsChoice();
int PicturesShown(Platform::Node* task);

// The box carrying screen's pieces as shown: the boxes under "Boxes", their cube counts (the cube
// pictures they show) and whether each lies wholly inside the tray.
struct Box {
    Platform::Node* node = nullptr;
    int cubes = 0;
    bool onTray = false;
};
std::vector<Box> Boxes(Platform::Node* task);
// Drags a box to place `slot` of the tray (0-5), or off the tray beside it (`slot` 0-2).
void CarryOntoTray(Platform::Node* task, Platform::Node* box, int slot);
void CarryOffTray(Platform::Node* task, Platform::Node* box, int slot);

}  // namespace MyProject::NumberCountGroupFinders
