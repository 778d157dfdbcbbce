// The node poll's slow path, shared by every search: once per check interval
// it keeps the window alive, holds the search while the user has paused it,
// and raises the stop request when the move's time budget is spent.
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "engine/stopwatch.h"

void CLogika::PollNodeCheck() {
  // One interval per check, so a count that jumped ahead catches up over
  // several polls.
  m_nodesAtLastCheck += m_checkInterval;
  PumpMessagesAndUpdateStatus();
  while (g_paused == 1) {
    HostSleep(500);
    PumpMessagesAndUpdateStatus();
  }
  if (!m_fixedDepth && g_engineClock.Elapsed() - m_searchStart > m_timeBudget) m_stop = 1;
}
