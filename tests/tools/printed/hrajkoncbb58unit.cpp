// HRAJKONCBB58.CPP as GenerateHrajKoncBB58 prints it. Its functions and
// tables have the names of the program's own compiled (older) form, so here
// they live in a namespace of their own.
#include <cstddef>

#include "engine/board.h"
#include "engine/rowtables.h"
#include "tests/tools/printed/printed.h"

namespace printed58 {
#include "HRAJKONCBB58.CPP"
}  // namespace printed58
