// HRAJKONCBB32.CPP is printed by GenerateHrajKoncBB32 ("GenCode/Konc BB") — do not edit it.
// This unit compiles it as printed.
#include <cstddef>

#include "engine/flips.h"
#include "engine/rowtables.h"
#include "tools/koncbb.h"

#include "HRAJKONCBB32.CPP"
