// The wait cursor shown while the engine thinks.
#pragma once

namespace platform {

// Shows the wait cursor over the program's windows, remembering what was
// shown before; RestoreCursor puts that back. Calls nest.
void ShowWaitCursor();
void RestoreCursor();
// Shows the wait cursor again if an event replaced it while it was up.
void ReassertWaitCursor();
bool WaitCursorShown();

}  // namespace platform
