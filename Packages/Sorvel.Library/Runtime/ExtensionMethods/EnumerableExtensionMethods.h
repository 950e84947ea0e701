#pragma once
// Every member of the sequence helpers in one include; include the family headers directly where
// only a few are needed.
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceListExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceOrderExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequencePeekExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceSetExtensionMethods.h"
