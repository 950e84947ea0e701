#pragma once
// One record for senders and listeners: the save-data side owns its definition.
#include "Base/Scripts/System/SaveData/GetMinimumAppVersionSignal.h"
