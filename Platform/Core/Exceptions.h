#pragma once
// The failure kinds sit in Diagnostics so that Tasks, below Core, can raise them; the code above the
// engine keeps including them from here.
#include "Platform/Diagnostics/Exceptions.h"
