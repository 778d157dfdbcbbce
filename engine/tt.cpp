// The two transposition tables: the midgame table of the alpha-beta search
// and the endgame table of the deep solver, equal in size. Keys are fixed at
// start-up; a position's midgame hashes are made by the move that led to it
// (engine/keptposition.h), or from the board when no move did.
#include "engine/tt.h"

#include <unistd.h>

#include <cstring>
#include <ctime>
#include <new>

#include "engine/keptposition.h"
#include "engine/logika.h"
#include "engine/random.h"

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

void CLogika::InitHashKeys() {
  // Seed 0 gives the same keys on every run; the operands are drawn one after
  // the other so the order of the draws is fixed.
  SeedRandom(0);
  for (auto& pair : m_hashKeys) {
    for (uint32_t& key : pair) {
      const uint32_t hi = static_cast<uint32_t>(NextRandom());
      const uint32_t lo = static_cast<uint32_t>(NextRandom());
      key = (hi << 16) + lo;
    }
  }
  const uint32_t hi = static_cast<uint32_t>(NextRandom());
  const uint32_t lo = static_cast<uint32_t>(NextRandom());
  m_hashSideKey = (hi << 10) + lo;
  DropKeptKeys();
  SeedRandom(static_cast<unsigned>(std::time(nullptr)));
}

namespace {

void FillProbe(HashProbe* out, const HashEntry* table, int index, uint32_t check) {
  out->index = index;
  out->check = check;
  const HashEntry* e = table ? &table[index] : nullptr;
  if (e && e->check == check) {
    out->lower = static_cast<int16_t>(EntryLower(*e));
    out->upper = static_cast<int16_t>(EntryUpper(*e));
    out->depth = static_cast<uint8_t>(EntryDepth(*e));
    out->pole = static_cast<uint8_t>(EntryPole(*e));
    out->cls = static_cast<uint8_t>(EntryClass(*e));
  } else {
    out->lower = kHashMissLower;
    out->upper = kHashMissUpper;
    out->depth = 0;
    out->pole = 0;
    out->cls = 0;
  }
}

}  // namespace

HashProbe* CLogika::ProbeMidgameHash(HashProbe* out, int mode) {
  // The move that led here made the hashes; otherwise they come from the
  // file words, and are kept for the moves from here.
  uint32_t h1, h2;
  KeptPosition& k = KeptSlot(m_cislotahu);
  if (HoldsFileWords(k)) {
    if (!k.keyKept) {
      FileWordHashes(k.files, &k.key[0], &k.key[1]);
      k.keyKept = 1;
    }
    h1 = k.key[0];
    h2 = k.key[1];
  } else {
    FileWordHashes(m_r + 1, &h1, &h2);
  }
  return ProbeMidgameHashOf(out, h1, h2, m_naradeB, mode);
}

HashProbe* CLogika::ProbeMidgameHashOf(HashProbe* out, uint32_t h1, uint32_t h2, int side,
                                       int mode) {
  if (side == 1) {
    h1 ^= m_hashSideKey;
    h2 ^= m_hashSideKey;
  }
  h1 >>= 4;
  // Midgame searches and endgame passes swap the roles of the two hashes, so
  // heuristic values and game results of one position never share an entry.
  const uint32_t mask = static_cast<uint32_t>(m_hashMask);
  if (mode == 0)
    FillProbe(out, m_midHash, static_cast<int>(h2 & mask), h1);
  else
    FillProbe(out, m_midHash, static_cast<int>(h1 & mask), h2);
  return out;
}

HashProbe* CLogika::ProbeEndgameHash(HashProbe* out, uint32_t my_high, uint32_t my_low,
                                     uint32_t other_high, uint32_t other_low) {
  uint32_t h1, h2;
  EndgameHashes(my_high, my_low, other_high, other_low, &h1, &h2);
  return ProbeEndgameHashOf(out, h1, h2);
}

void CLogika::EndgameHashes(uint32_t my_high, uint32_t my_low, uint32_t other_high,
                            uint32_t other_low, uint32_t* h1, uint32_t* h2) const {
  const uint32_t parts[8] = {my_low & 0xffff,     my_high & 0xffff, other_low & 0xffff,
                             other_high & 0xffff, my_low >> 16,     my_high >> 16,
                             other_low >> 16,     other_high >> 16};
  uint32_t a = 0, b = 0;
  for (int n = 0; n < 8; ++n) {
    a ^= m_hashKeys[n][0] * parts[n];
    b ^= m_hashKeys[n][1] * parts[n];
  }
  *h1 = a;
  *h2 = b;
}

HashProbe* CLogika::ProbeEndgameHashOf(HashProbe* out, uint32_t h1, uint32_t h2) {
  FillProbe(out, m_endHash, static_cast<int>(h1 & static_cast<uint32_t>(m_hashMask)), h2);
  out->depth = 0;
  out->cls = 0;
  return out;
}

int CLogika::HashBoundCutoff(const HashProbe* probe, int alpha, int beta, int depth) {
  if (m_useHash == 0) return kHashNoCutoff;
  // A midgame search to the end of the game needs an entry of its own depth:
  // one ply less would let a heuristic result answer it.
  const int d = m_endgameMode == 1 ? m_cislotahu : depth;
  if (d > probe->depth) return kHashNoCutoff;
  // A result found with more pruning than the running pass allows is not used.
  if (m_endgameMode == 1 && m_selectivity > SelectivityLevels[probe->cls]) return kHashNoCutoff;
  if (probe->upper <= alpha) return probe->upper;
  if (probe->lower >= beta) return probe->lower;
  if (probe->lower == probe->upper) return probe->lower;
  if (probe->lower > probe->upper) return kHashMissLower;
  return kHashNoCutoff;
}

void CLogika::StoreMidgameHash(const HashProbe& probe, int f, int a, int beta, int depthChild,
                               int sel) {
  if (m_useHash != 1 || m_stop || !m_midHash) return;
  if (m_endgameMode != 1 && depthChild < 4) return;
  const int c = SelectivityClass(sel);
  // The child is still on the board: m_cislotahu is its empties count.
  const int sd = ClampHashDepth(m_endgameMode == 1 ? m_cislotahu : depthChild);

  HashEntry& e = m_midHash[probe.index];
  if (e.check != probe.check) {
    // Another position's entry yields only to a result at most two plies
    // shallower and of no lower class.
    if (e.check != 0 && (EntryClass(e) > c || EntryDepth(e) > sd + 2)) return;
    e.check = probe.check;
    e.data = PackEntryData(probe.lower, probe.upper, probe.depth, probe.pole, probe.cls);
  }
  if (probe.pole != 0 && EntryPole(e) == 0) SetEntryPole(e, probe.pole);
  if (EntryDepth(e) > sd || EntryClass(e) > c) return;
  if (probe.pole != 0) SetEntryPole(e, probe.pole);
  int lower = EntryLower(e), upper = EntryUpper(e);
  if (EntryDepth(e) != sd || SelectivityLevels[EntryClass(e)] < sel) {
    lower = kHashMissLower;
    upper = kHashMissUpper;
  }
  // Out-of-range values go in clamped: a fail-low bound below -128 rises to
  // -128 and a fail-high bound above 127 falls to 127, both still valid.
  const int v = ClampHashBound(f);
  if (f <= a) {
    if (v < upper) upper = v;
  } else if (f >= beta) {
    if (v > lower) lower = v;
  } else {
    lower = upper = v;
  }
  SetEntryLower(e, lower);
  SetEntryUpper(e, upper);
  SetEntryDepth(e, sd);
  SetEntryClass(e, c);
}
