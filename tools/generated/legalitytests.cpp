// LZEHRAT.CPP is printed by GenerateLzeHrat ("GenCode/LzeHrat") — do not edit it.
// This unit compiles it as printed.
#include <cstddef>

#include "engine/board.h"
#include "engine/linecodes.h"
#include "tools/legalitytests.h"

// Each capture chain reads "opponent && (own || opponent && (...))".
#pragma GCC diagnostic ignored "-Wparentheses"
#include "LZEHRAT.CPP"
