// PARITA.CPP is printed by GenerateParita ("GenCode/Parita") — do not edit it.
// This unit compiles it as printed.
#include <cstddef>

#include "engine/parity.h"

// The tests of squares whose neighbours all lie in one word leave the other
// word unread.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "PARITA.CPP"
