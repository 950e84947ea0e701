#pragma once
// The log stream sits in Diagnostics so that Tasks, below Core, can write to it; the code above the
// engine keeps including it from here.
#include "Platform/Diagnostics/Log.h"
