// Think, the endgame driver and the search level set from the window.
#include "engine/logika.h"

void CLogika::SetSearchLevel(int time, int mid, int wld, int exact) {
  m_timeLimit = time;
  m_checkInterval = 100000;
  if (time < 60) m_checkInterval = 50000;
  if (time < 10) m_checkInterval = 10000;
  if (time < 2) m_checkInterval = 2000;
  if (time == 0) m_checkInterval = 500000;
  m_midDepth = mid;
  m_wldEmpties = wld;
  m_exactEmpties = exact;
  m_fixedDepth = time == 0 ? 1 : 0;
}
