// The two transposition tables: the midgame table of the alpha-beta search
// and the endgame table of the deep solver, equal in size.
#include <unistd.h>

#include <cstring>
#include <new>

#include "engine/logika.h"

size_t g_hashMemoryLimit;

namespace {

// The largest size whose entry mask still fits an int.
constexpr int kMaxHashBits = 30;

// Both tables together may take at most this many bytes: the set limit, or a
// quarter of the physical memory.
size_t HashMemoryLimit() {
  if (g_hashMemoryLimit) return g_hashMemoryLimit;
  const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return size_t{1} << 30;
  return static_cast<size_t>(pages) / 4 * static_cast<size_t>(pageSize);
}

}  // namespace

void CLogika::AllocateHashTables() {
  delete[] m_midHash;
  delete[] m_endHash;
  m_midHash = m_endHash = nullptr;

  // A size that cannot be had (beyond the memory limit, or refused) falls back
  // to the largest smaller one; that size then becomes the setting, so it is
  // not asked for again at every move.
  int bits = m_hashBits <= 0 ? 0 : (m_hashBits > kMaxHashBits ? kMaxHashBits : m_hashBits);
  while (bits > 0 && (size_t{2} << bits) * sizeof(HashEntry) > HashMemoryLimit()) --bits;
  for (;;) {
    const size_t n = size_t{1} << bits;
    m_midHash = new (std::nothrow) HashEntry[n]();
    m_endHash = m_midHash ? new (std::nothrow) HashEntry[n]() : nullptr;
    if (m_endHash) break;
    delete[] m_midHash;
    m_midHash = nullptr;
    if (bits == 0) break;
    --bits;
  }
  if (m_hashBits > 0) m_hashBits = bits;
  m_hashBitsAllocated = m_hashBits;
  m_hashMask = (1 << bits) - 1;
}

void CLogika::ReallocateHashIfChanged() {
  if (m_hashBits != m_hashBitsAllocated) AllocateHashTables();
}

void CLogika::ClearHashTables() {
  if (!m_midHash || !m_endHash) return;
  for (int i = 0; i <= m_hashMask; ++i) {
    m_midHash[i].check = 0;
    m_endHash[i].check = 0;
  }
}

int CLogika::HashBitsSetting(int n) {
  if (n >= 0) m_hashBits = n;
  return m_hashBits;
}
