#pragma once
// The listening rows the money, counting and character works read.
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Master/Generated/Scripts/Runtime/WorkListen1Masters.h"
