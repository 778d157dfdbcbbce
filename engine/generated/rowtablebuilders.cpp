// HRAJKONCBB32INITn.CPP is printed by GenerateHrajKoncBBInit ("GenCode/FlipZV") — do not edit it.
// This unit compiles it as printed.
#include <cstddef>

#include "engine/rowtables.h"

typedef unsigned char BYTE;

#include "HRAJKONCBB32INITn.CPP"
