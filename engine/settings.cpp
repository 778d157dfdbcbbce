// "kavlind.ini": one line of seven integers, read at start-up and written at
// exit: use hash tables, hash size in bits, fixed-depth mode, total time in
// seconds, midgame depth, WLD empties, exact empties.
#include <climits>
#include <cstdio>

#include "engine/datafile.h"
#include "engine/filewrite.h"
#include "engine/logika.h"

namespace {

// One "%d" conversion: optional white space, an optional sign, digits. Values
// beyond the int range saturate. Returns 0 when no number could be read.
int ScanInt(FILE* f, int* out) {
  int c;
  do c = std::fgetc(f);
  while (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f');
  int sign = 1;
  if (c == '-' || c == '+') {
    if (c == '-') sign = -1;
    c = std::fgetc(f);
  }
  if (c < '0' || c > '9') return 0;
  long long v = 0;
  for (; c >= '0' && c <= '9'; c = std::fgetc(f))
    if (v <= INT_MAX) v = v * 10 + (c - '0');
  if (c != EOF) std::ungetc(c, f);
  v *= sign;
  *out = v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
  return 1;
}

}  // namespace

void CLogika::LoadSettings() {
  int* const fields[7] = {&m_useHash,  &m_hashBits,   &m_fixedDepth,  &m_timeLimit,
                          &m_midDepth, &m_wldEmpties, &m_exactEmpties};
  if (FILE* f = OpenDataFile("kavlind.ini", "r")) {
    // Fields that cannot be read keep their previous values.
    for (int* field : fields)
      if (!ScanInt(f, field)) break;
    std::fclose(f);
  } else {
    m_useHash = 1;
    m_hashBits = 17;
    m_fixedDepth = 1;
    m_timeLimit = 120;
    m_midDepth = 9;
    m_wldEmpties = 26;
    m_exactEmpties = 22;
  }

  // Out-of-range values are used as read; the product saturates instead of
  // overflowing.
  const long long product = (1LL - m_fixedDepth) * m_timeLimit;
  const int t = product > INT_MAX   ? INT_MAX
                : product < INT_MIN ? INT_MIN
                                    : static_cast<int>(product);
  m_timeLimit = t;
  m_checkInterval = CheckIntervalForTime(t);
  m_fixedDepth = t == 0 ? 1 : 0;

  AllocateHashTables();

  if (m_timeLimit == 0) m_timeLimit = 120;
}

bool CLogika::SaveSettings() {
  if (m_timeLimit == 0) m_timeLimit = 120;
  FileRewrite out = FileRewrite::InDataFolder("kavlind.ini");
  if (out)
    std::fprintf(out.File(), "%d %d %d %d %d %d %d", m_useHash, m_hashBits, m_fixedDepth,
                 m_timeLimit, m_midDepth, m_wldEmpties, m_exactEmpties);
  return out.CommitOrReport();
}
