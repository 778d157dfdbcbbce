// Think, the endgame driver and the search level set from the window.
#include "engine/logika.h"

int CheckIntervalForTime(int time) {
  int interval = 100000;
  if (time < 60) interval = 50000;
  if (time < 10) interval = 10000;
  if (time < 2) interval = 2000;
  if (time == 0) interval = 500000;
  return interval;
}

void CLogika::SetSearchLevel(int time, int mid, int wld, int exact) {
  m_timeLimit = time;
  m_checkInterval = CheckIntervalForTime(time);
  m_midDepth = mid;
  m_wldEmpties = wld;
  m_exactEmpties = exact;
  m_fixedDepth = time == 0 ? 1 : 0;
}
