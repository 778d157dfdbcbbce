// KONC59BB32.CPP is printed by GenerateKonc59BB32 ("GenCode/Konc59 BB") — do not edit it.
// This unit compiles it as printed.
#include <cstddef>

#include "engine/rowtables.h"
#include "tools/koncbb.h"

#include "KONC59BB32.CPP"
