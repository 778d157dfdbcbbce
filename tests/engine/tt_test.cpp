// Transposition tables: keys, probes, the value test, selectivity classes, the
// midgame store rule and re-allocation. Keys and slots are checked against a
// plain recomputation from the board; the store against a model of the rule
// with unpacked fields and against the true values of the stored positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/logika.h"
#include "engine/random.h"
#include "engine/tt.h"
#include "tests/support/refboard.h"
#include "tests/support/searchsupport.h"

namespace {

// No bound field can hold this value, since they cover only -128..127, so it cannot be confused
// with a real result of HashBoundCutoff.
constexpr int kNo = 0xffff;
// The list is not in rising order: the level of class 2 is negative, so RefClass skips it and that
// class is never chosen. Each class stands for its level when an entry is compared with a wanted
// selectivity.
constexpr int kLevels[5] = {2, 6, -8, 10, 128};

// --- references ---

struct Lcg {
  uint32_t state;
  int Next() {
    // The state is unsigned and wraps modulo 2^32, as the recurrence needs. From seed 0 it becomes
    // 2531011, and 2531011 >> 16 is 38, the first draw.
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7fff);
  }
};

// One pair of multipliers for each group of squares, the first for hash h1 and the second for hash
// h2, plus one word that marks the side to move.
struct RefKeys {
  uint32_t k[8][2];
  uint32_t side;
};

// The order of the draws is part of the result: sixteen keys of two draws each, file by file, then
// two draws for the side key. One draw more or less shifts every key after it.
RefKeys ReferenceKeys() {
  RefKeys r{};
  Lcg g{0};
  for (auto& pair : r.k)
    for (uint32_t& key : pair) {
      // The high draw has its own statement because C++ leaves the evaluation order of the
      // operands of + open; both draws in one expression could come out swapped.
      const uint32_t hi = g.Next();
      key = (hi << 16) + static_cast<uint32_t>(g.Next());
    }
  const uint32_t hi = g.Next();
  // The shift is 10 here, not 16, so the 15-bit low draw overlaps bits 10 to 14 of the high part.
  // The sum carries there, and an OR would give another key.
  r.side = (hi << 10) + static_cast<uint32_t>(g.Next());
  return r;
}

struct Slot {
  int index;
  uint32_t check;
  bool operator==(const Slot& o) const { return index == o.index && check == o.check; }
};

// Packs one file into 16 bits, two per square, so a cell value must fit in two bits or it would
// run into its neighbour. A 1 at ym 0 and a 2 at ym 3 give 1 + (2 << 6) = 129.
uint32_t FileWord(const RefBoard& b, int xm) {
  uint32_t w = 0;
  for (int ym = 0; ym < 8; ++ym) w |= static_cast<uint32_t>(b.cell[xm][ym]) << (2 * ym);
  return w;
}

// Both modes compute the same two hashes and swap their roles: mode 0 indexes with h2 and checks
// on h1, mode 1 indexes with h1 and checks on h2. The mask must be a power of two less one.
Slot RefMidSlot(const RefBoard& b, int mode, int mask) {
  static const RefKeys keys = ReferenceKeys();
  uint32_t h1 = 0, h2 = 0;
  for (int xm = 0; xm < 8; ++xm) {
    h1 ^= keys.k[xm][0] * FileWord(b, xm);
    h2 ^= keys.k[xm][1] * FileWord(b, xm);
  }
  if (b.side == 1) h1 ^= keys.side, h2 ^= keys.side;
  // The shift has to follow the side key. It drops the low four bits of h1 in both modes, so the
  // mode 1 index is taken from bit 4 upwards and the mode 0 check has 28 bits.
  h1 >>= 4;
  const uint32_t m = static_cast<uint32_t>(mask);
  return mode == 0 ? Slot{static_cast<int>(h2 & m), h1} : Slot{static_cast<int>(h1 & m), h2};
}

// The endgame hash works on the bitboards of the side to move and its opponent. No side key is
// needed: with the other side to move the two boards trade places and meet other keys. Unlike the
// midgame hash, h1 is used without a shift.
Slot RefEndSlot(uint32_t mh, uint32_t ml, uint32_t oh, uint32_t ol, int mask) {
  static const RefKeys keys = ReferenceKeys();
  // The order decides which key multiplies which 16 bits: the low halves of all four words come
  // first, then the high halves.
  const uint32_t part[8] = {ml & 0xffff, mh & 0xffff, ol & 0xffff, oh & 0xffff,
                            ml >> 16,    mh >> 16,    ol >> 16,    oh >> 16};
  uint32_t h1 = 0, h2 = 0;
  for (int n = 0; n < 8; ++n) {
    h1 ^= keys.k[n][0] * part[n];
    h2 ^= keys.k[n][1] * part[n];
  }
  return {static_cast<int>(h1 & static_cast<uint32_t>(mask)), h2};
}

// The entry's data word, decoded and encoded here independently of tt.h.
struct Fields {
  int lower, upper, depth, pole, cls;
  bool operator==(const Fields& o) const {
    return lower == o.lower && upper == o.upper && depth == o.depth && pole == o.pole &&
           cls == o.cls;
  }
};
std::ostream& operator<<(std::ostream& os, const Fields& f) {
  return os << "{" << f.lower << "," << f.upper << ",d" << f.depth << ",p" << f.pole << ",c"
            << f.cls << "}";
}
// From the lowest bit up: 8 bits lower, 8 bits upper, 5 bits depth, 7 bits pole, 4 bits class. The
// casts to int8_t bring back the sign of the bounds, so a byte of 0xfb reads as -5.
Fields Decode(uint32_t d) {
  return {static_cast<int8_t>(d & 0xff), static_cast<int8_t>((d >> 8) & 0xff),
          static_cast<int>((d >> 16) & 31), static_cast<int>((d >> 21) & 127),
          static_cast<int>(d >> 28)};
}
// The bounds go through uint8_t first, or the sign bits of a negative bound would flood the fields
// above it. Nothing else is masked, so callers must keep depth, pole and class in range. {-5, 7,
// 10, 12, 4} packs to 0x418a07fb.
uint32_t Encode(const Fields& f) {
  return static_cast<uint8_t>(f.lower) | static_cast<uint32_t>(static_cast<uint8_t>(f.upper)) << 8 |
         static_cast<uint32_t>(f.depth) << 16 | static_cast<uint32_t>(f.pole) << 21 |
         static_cast<uint32_t>(f.cls) << 28;
}
Fields ProbeFields(const HashProbe& p) { return {p.lower, p.upper, p.depth, p.pole, p.cls}; }
// What a probe reports when the check word does not match: bounds that exclude nothing, and no
// depth, move or class.
const Fields kMiss = {-127, 127, 0, 0, 0};

// Searches down from the highest class and takes the first positive level that sel reaches. For
// sel 9 the levels 128 and 10 are too high, -8 is skipped and 6 fits, giving class 1. Anything
// below 6 falls to class 0, even below that class's own level of 2.
int RefClass(int sel) {
  for (int k = 4; k >= 1; --k)
    if (kLevels[k] > 0 && kLevels[k] <= sel) return k;
  return 0;
}

RefBoard RandomPosition(std::mt19937& rng) {
  RefBoard b = RandomGamePosition(rng, static_cast<int>(rng() % 60));
  if (rng() % 2) b.Pass();  // either side to move, legal or not
  return b;
}

// --- fixture: the process's engine with small, wiped tables ---

class TtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A negative argument only reads the setting. It must be saved before Resize, which overwrites
    // it.
    savedBits_ = e_.HashBitsSetting(-1);
    savedUseHash_ = e_.m_useHash;
    Resize(10);
    // The store does nothing unless this is 1 and m_stop is 0, so both are put in a known state
    // before each test.
    e_.m_useHash = 1;
    e_.m_stop = 0;
    e_.m_endgameMode = 0;
    e_.m_selectivity = 7;
  }
  // Only the settings go back. The tables keep the test's size until the next
  // ReallocateHashIfChanged.
  void TearDown() override {
    e_.HashBitsSetting(savedBits_);  // what the engine writes at exit
    e_.m_useHash = savedUseHash_;
    e_.m_stop = 0;
    e_.m_endgameMode = 0;
  }
  // Setting the bits only records the wish; the reallocation applies it, and leaves the tables
  // alone if the size is unchanged. The fill is therefore needed to remove entries of an earlier
  // test. Tables have 2^bits entries, one more than the mask.
  void Resize(int bits) {
    e_.HashBitsSetting(bits);
    e_.ReallocateHashIfChanged();
    ASSERT_NE(e_.m_midHash, nullptr);
    ASSERT_NE(e_.m_endHash, nullptr);
    std::fill(e_.m_midHash, e_.m_midHash + e_.m_hashMask + 1, HashEntry{0, 0});
    std::fill(e_.m_endHash, e_.m_endHash + e_.m_hashMask + 1, HashEntry{0, 0});
  }
  // Loads the position into the engine and leaves it there. A store that follows takes the number
  // of empties from the loaded position, so the last position probed matters.
  HashProbe Mid(const RefBoard& b, int mode) {
    b.Load();
    HashProbe p;
    e_.ProbeMidgameHash(&p, mode);
    return p;
  }
  // The endgame probe gets its bitboards as arguments, so this helper does not load the position
  // and leaves the engine's board as it was.
  HashProbe End(const RefBoard& b) {
    const uint64_t own = b.Bits(b.Own()), opp = b.Bits(b.Opp());
    HashProbe p;
    e_.ProbeEndgameHash(&p, RefBoard::High(own), RefBoard::Low(own), RefBoard::High(opp),
                        RefBoard::Low(opp));
    return p;
  }
  Slot RefEnd(const RefBoard& b) {
    const uint64_t own = b.Bits(b.Own()), opp = b.Bits(b.Opp());
    return RefEndSlot(RefBoard::High(own), RefBoard::Low(own), RefBoard::High(opp),
                      RefBoard::Low(opp), e_.m_hashMask);
  }

  // A reference to the one engine of the process, not a copy; changes made here reach whatever
  // runs next, hence the saving and restoring.
  CLogika& e_ = theEngine;
  int savedBits_ = 0;
  int savedUseHash_ = 0;
};

// --- keys ---

TEST(HashKeys, DrawnFromTheGeneratorSeededWithZero) {
  EXPECT_EQ(Lcg{0}.Next(), 38);  // the reference itself: the first draw after seed 0
  const RefKeys ref = ReferenceKeys();
  auto expectKeys = [&] {
    for (int x = 0; x < 8; ++x)
      for (int j = 0; j < 2; ++j) EXPECT_EQ(theEngine.m_hashKeys[x][j], ref.k[x][j]) << x << j;
    EXPECT_EQ(theEngine.m_hashSideKey, ref.side);
  };
  expectKeys();  // as the constructor drew them
  // A nonzero seed and zeroed keys make the second check mean something: a draw that did not
  // reseed with 0, or did nothing at all, would leave wrong keys.
  SeedRandom(12345);
  for (auto& pair : theEngine.m_hashKeys) pair[0] = pair[1] = 0;
  theEngine.m_hashSideKey = 0;
  theEngine.InitHashKeys();
  expectKeys();  // and on every later draw, whatever the generator held
}

TEST(HashKeys, GeneratorIsReseededFromTheTimeOfDay) {
  // The clock is read on both sides of the call because the second may change during it. Any seed
  // from t0 to t1 is accepted.
  const unsigned t0 = static_cast<unsigned>(std::time(nullptr));
  theEngine.InitHashKeys();
  const unsigned t1 = static_cast<unsigned>(std::time(nullptr));
  int draws[4];
  for (int& d : draws) d = NextRandom();
  bool found = false;
  for (unsigned t = t0; t <= t1 && !found; ++t) {
    Lcg g{t};
    // The generator is captured by reference, so each comparison advances the same sequence and
    // the four draws are matched in order from a fresh start for every t.
    found = std::all_of(std::begin(draws), std::end(draws), [&](int d) { return g.Next() == d; });
  }
  EXPECT_TRUE(found);
}

// Every sequence of up to six plies from the start: positions reached by
// different move orders share key and slot in all three probes, and every
// probe matches the reference.
TEST_F(TtTest, TransposedMoveOrdersShareKeysAndSlots) {
  // What the first visit to a position gave in each probe, and every move sequence that led to it.
  struct Seen {
    Slot mid0, mid1, end;
    std::vector<std::vector<int>> paths;
  };
  std::map<std::string, Seen> seen;
  int mismatches = 0;
  std::vector<int> path;
  // The map key is the whole board plus the side to move, not a hash, so two positions share an
  // entry only if they really are equal.
  auto keyOf = [](const RefBoard& b) {
    std::string k(&b.cell[0][0], &b.cell[0][0] + 64);
    k.push_back(static_cast<char>(b.side));
    return k;
  };
  std::function<void(const RefBoard&, int)> walk = [&](const RefBoard& b, int plies) {
    const HashProbe p0 = Mid(b, 0), p1 = Mid(b, 1), pe = End(b);
    const Slot s0{p0.index, p0.check}, s1{p1.index, p1.check}, se{pe.index, pe.check};
    if (!(s0 == RefMidSlot(b, 0, e_.m_hashMask)) || !(s1 == RefMidSlot(b, 1, e_.m_hashMask)) ||
        !(se == RefEnd(b)))
      ++mismatches;
    // try_emplace leaves an existing entry untouched, so later visits are compared with the slots
    // of the first one.
    auto [it, fresh] = seen.try_emplace(keyOf(b), Seen{s0, s1, se, {}});
    if (!fresh && (!(it->second.mid0 == s0) || !(it->second.mid1 == s1) || !(it->second.end == se)))
      ++mismatches;
    it->second.paths.push_back(path);
    if (plies == 0) return;
    for (const auto& [xm, ym] : b.Moves()) {
      // Playing on a copy means nothing has to be taken back on the board; only the path needs its
      // pop_back.
      RefBoard c = b;
      c.Play(xm, ym);
      // A move is written as two digits counted from 1: xm 2, ym 3 becomes 34.
      path.push_back(10 * (xm + 1) + ym + 1);
      walk(c, plies - 1);
      path.pop_back();
    }
  };
  walk(RefBoard::Start(), 6);
  EXPECT_EQ(mismatches, 0);

  // Transpositions that are the same moves in another order were met.
  int reordered = 0;
  std::set<std::pair<uint32_t, uint32_t>> fullKeys;
  for (const auto& [key, s] : seen) {
    fullKeys.insert({s.mid0.check, s.mid1.check});  // h1 >> 4 and h2: 60 bits
    for (size_t i = 1; i < s.paths.size(); ++i) {
      std::vector<int> a = s.paths[0], b = s.paths[i];
      // Paths that differ but become equal once sorted hold the same moves in another order. Paths
      // with different moves reaching the same position are left out of the count.
      if (a == b) continue;
      std::sort(a.begin(), a.end());
      std::sort(b.begin(), b.end());
      reordered += a == b;
    }
  }
  EXPECT_GT(reordered, 100);
  // Distinct positions, distinct keys.
  EXPECT_EQ(fullKeys.size(), seen.size());
}

// Passing changes the side and nothing else, so the two hashes of a position and its passed twin
// may differ by the side key alone.
TEST_F(TtTest, SideToMoveChangesBothMidgameHashes) {
  std::mt19937 rng(5);
  for (int i = 0; i < 200; ++i) {
    RefBoard b = RandomGamePosition(rng, static_cast<int>(rng() % 60));
    RefBoard o = b;
    o.Pass();
    const HashProbe p = Mid(b, 1), q = Mid(o, 1);
    const RefKeys keys = ReferenceKeys();
    EXPECT_EQ(p.check ^ q.check, keys.side);  // mode 1 checks on h2 itself
    // Mode 0 checks on h1 after its shift, where the low four bits of the side key are gone, so
    // only a difference is asked for and not the exact key.
    EXPECT_FALSE(Mid(b, 0).check == Mid(o, 0).check);
  }
}

// --- probes ---

TEST_F(TtTest, ModesUseDifferentSlotsAndMatchTheReference) {
  std::mt19937 rng(11);
  int coincide = 0;
  for (int i = 0; i < 2000; ++i) {
    const RefBoard b = RandomPosition(rng);
    const HashProbe p0 = Mid(b, 0), p1 = Mid(b, 1);
    // The extra parentheses are needed: the preprocessor would otherwise take the comma inside the
    // braces as separating two macro arguments.
    EXPECT_TRUE((Slot{p0.index, p0.check} == RefMidSlot(b, 0, e_.m_hashMask)));
    EXPECT_TRUE((Slot{p1.index, p1.check} == RefMidSlot(b, 1, e_.m_hashMask)));
    coincide += p0.index == p1.index && p0.check == p1.check;
  }
  EXPECT_EQ(coincide, 0);
}

// The hashes a move makes for the position it leaves against the plain
// recomputation from the board, in both modes, through lines of moves,
// take-backs, passes, other positions loaded and squares edited.
TEST_F(TtTest, HashesMadeByMovesMatchTheReference) {
  std::mt19937 rng(17);
  for (int game = 0; game < 40; ++game) {
    RandomGamePosition(rng, 30 + static_cast<int>(rng() % 30)).Load();
    std::vector<UndoRecord> records;
    for (int step = 0; step < 150; ++step) {
      // The reference board is read back from the engine at every step, so the hashes are compared
      // with what the engine's board holds now, not with a board tracked separately.
      const RefBoard b = RefBoard::FromEngine();
      for (int mode = 0; mode < 2; ++mode) {
        HashProbe p;
        e_.ProbeMidgameHash(&p, mode);
        ASSERT_TRUE((Slot{p.index, p.check} == RefMidSlot(b, mode, e_.m_hashMask)))
            << "game " << game << " step " << step << " mode " << mode;
      }
      RandomLineStep(rng, records);
    }
  }
}

TEST_F(TtTest, ClearedTableMissesEverywhere) {
  std::mt19937 rng(3);
  for (int i = 0; i <= e_.m_hashMask; ++i) {
    e_.m_midHash[i] = {static_cast<uint32_t>(rng()), static_cast<uint32_t>(rng())};
    e_.m_endHash[i] = {static_cast<uint32_t>(rng()), static_cast<uint32_t>(rng())};
  }
  // The data words are random and are kept for comparison. Because they survive the clearing, a
  // probe that read them in spite of a failed check would show up below as something other than
  // kMiss.
  std::vector<uint32_t> midData, endData;
  for (int i = 0; i <= e_.m_hashMask; ++i) {
    midData.push_back(e_.m_midHash[i].data);
    endData.push_back(e_.m_endHash[i].data);
  }
  e_.ClearHashTables();
  for (int i = 0; i <= e_.m_hashMask; ++i) {
    EXPECT_EQ(e_.m_midHash[i].check, 0u);
    EXPECT_EQ(e_.m_endHash[i].check, 0u);
    EXPECT_EQ(e_.m_midHash[i].data, midData[i]);  // only the check words go
    EXPECT_EQ(e_.m_endHash[i].data, endData[i]);
  }
  for (int i = 0; i < 500; ++i) {
    const RefBoard b = RandomPosition(rng);
    for (const HashProbe& p : {Mid(b, 0), Mid(b, 1), End(b)}) {
      EXPECT_EQ(ProbeFields(p), kMiss);
      EXPECT_GE(p.index, 0);
      EXPECT_LE(p.index, e_.m_hashMask);
    }
  }
}

TEST_F(TtTest, HitReadsEveryFieldSignExtended) {
  std::mt19937 rng(4);
  for (int i = 0; i < 500; ++i) {
    const RefBoard b = RandomPosition(rng);
    // The bounds cover the full signed byte and the depth its five bits, while pole stays within
    // 0..64 and class within 0..4.
    const Fields f = {static_cast<int>(rng() % 256) - 128, static_cast<int>(rng() % 256) - 128,
                      static_cast<int>(rng() % 32), static_cast<int>(rng() % 65),
                      static_cast<int>(rng() % 5)};
    const int mode = static_cast<int>(rng() % 2);
    HashProbe p = Mid(b, mode);
    // The entry is written straight into the slot the probe named, so this tests reading alone,
    // without the store rule.
    e_.m_midHash[p.index] = {p.check, Encode(f)};
    EXPECT_EQ(ProbeFields(Mid(b, mode)), f);
    e_.m_midHash[p.index].check = p.check + 1;
    EXPECT_EQ(ProbeFields(Mid(b, mode)), kMiss);

    // The endgame table gives bounds and pole; its depth and class stay 0.
    p = End(b);
    e_.m_endHash[p.index] = {p.check, Encode(f)};
    const Fields got = ProbeFields(End(b));
    EXPECT_EQ(got, (Fields{f.lower, f.upper, 0, f.pole, 0}));
    e_.m_endHash[p.index].check = p.check ^ 0x80000000u;
    EXPECT_EQ(ProbeFields(End(b)), kMiss);
  }
}

// With zero bits the mask is 0 and all positions compete for one slot, which shows the replacement
// rule directly. The check word alone tells whose entry it is.
TEST_F(TtTest, OneEntryTableHoldsWhatTheStoreRuleKeeps) {
  Resize(0);
  EXPECT_EQ(e_.m_hashMask, 0);
  std::mt19937 rng(9);
  for (int i = 0; i < 200; ++i) {
    const RefBoard b = RandomPosition(rng);
    EXPECT_EQ(Mid(b, 0).index, 0);
    EXPECT_EQ(Mid(b, 1).index, 0);
    EXPECT_EQ(End(b).index, 0);
  }
  const RefBoard a = RandomGamePosition(rng, 40), b = RandomGamePosition(rng, 30);
  HashProbe pa = Mid(a, 0);
  // 5 lies inside the window -10..10, so it is exact and sets both bounds; selectivity 128 gives
  // class 4.
  e_.StoreMidgameHash(pa, 5, -10, 10, 10, 128);
  EXPECT_EQ(ProbeFields(Mid(a, 0)), (Fields{5, 5, 10, 0, 4}));
  HashProbe pb = Mid(b, 0);
  // An entry of another position stays if it is more than two plies deeper: 10 > 7 + 2 keeps it
  // here, while 10 > 8 + 2 is false for the store at depth 8 further down.
  e_.StoreMidgameHash(pb, -3, -10, 10, 7, 128);  // three plies shallower
  EXPECT_EQ(ProbeFields(Mid(a, 0)), (Fields{5, 5, 10, 0, 4}));
  EXPECT_EQ(ProbeFields(Mid(b, 0)), kMiss);
  pb = Mid(b, 0);
  e_.StoreMidgameHash(pb, -3, -10, 10, 8, 128);  // two plies shallower
  EXPECT_EQ(ProbeFields(Mid(b, 0)), (Fields{-3, -3, 8, 0, 4}));
  EXPECT_EQ(ProbeFields(Mid(a, 0)), kMiss);
}

// --- entry layout and classes ---

TEST(HashEntryLayout, AccessorsReadAndWriteTheirFieldsOnly) {
  std::mt19937 rng(2);
  for (int i = 0; i < 5000; ++i) {
    // Here pole and class run over all their bits, 0..127 and 0..15, so that an accessor with too
    // narrow a mask is found.
    const Fields f = {static_cast<int>(rng() % 256) - 128, static_cast<int>(rng() % 256) - 128,
                      static_cast<int>(rng() % 32), static_cast<int>(rng() % 128),
                      static_cast<int>(rng() % 16)};
    HashEntry e{static_cast<uint32_t>(rng()), Encode(f)};
    EXPECT_EQ((Fields{EntryLower(e), EntryUpper(e), EntryDepth(e), EntryPole(e), EntryClass(e)}),
              f);
    EXPECT_EQ(PackEntryData(f.lower, f.upper, f.depth, f.pole, f.cls), e.data);
    const Fields g = {static_cast<int>(rng() % 256) - 128, static_cast<int>(rng() % 256) - 128,
                      static_cast<int>(rng() % 32), static_cast<int>(rng() % 128),
                      static_cast<int>(rng() % 16)};
    Fields want = f;
    const uint32_t check = e.check;
    switch (rng() % 5) {
      case 0:
        SetEntryLower(e, g.lower), want.lower = g.lower;
        break;
      case 1:
        SetEntryUpper(e, g.upper), want.upper = g.upper;
        break;
      case 2:
        SetEntryDepth(e, g.depth), want.depth = g.depth;
        break;
      case 3:
        SetEntryPole(e, g.pole), want.pole = g.pole;
        break;
      default:
        SetEntryClass(e, g.cls), want.cls = g.cls;
        break;
    }
    EXPECT_EQ(Decode(e.data), want);
    EXPECT_EQ(e.check, check);
  }
}

TEST(HashEntryLayout, OutOfRangeBoundsAndDepthsAreClamped) {
  HashEntry e{0, 0};
  const std::pair<int, int> bounds[] = {{127, 127},   {128, 127},    {9999, 127}, {-128, -128},
                                        {-129, -128}, {-9999, -128}, {0, 0},      {-1, -1}};
  for (const auto& [in, out] : bounds) {
    SetEntryLower(e, in);
    SetEntryUpper(e, in);
    EXPECT_EQ(EntryLower(e), out) << in;
    EXPECT_EQ(EntryUpper(e), out) << in;
    // The neighbouring field must still be 0, which shows that a clamped bound did not spill over
    // into it.
    EXPECT_EQ(Decode(e.data).depth, 0);
  }
  // Without the clamp a depth of 32 would set bit 21, the lowest bit of the pole field; the check
  // on pole below looks for that.
  const std::pair<int, int> depths[] = {{0, 0}, {31, 31}, {32, 31}, {60, 31}, {-1, 0}};
  for (const auto& [in, out] : depths) {
    SetEntryDepth(e, in);
    EXPECT_EQ(EntryDepth(e), out) << in;
    EXPECT_EQ(Decode(e.data).pole, 0);
  }
}

TEST(SelectivityClasses, LevelsAndClassOfEverySelectivity) {
  EXPECT_TRUE(std::equal(std::begin(SelectivityLevels), std::end(SelectivityLevels),
                         std::begin(kLevels), std::end(kLevels)));
  // The cases sit on both sides of each level in use: 128 and 127, 10 and 9, 6 and 5. Class 2 does
  // not appear because its level is negative.
  const std::pair<int, int> cases[] = {{255, 4}, {128, 4}, {127, 3}, {10, 3}, {9, 1},  {7, 1},
                                       {6, 1},   {5, 0},   {2, 0},   {0, 0},  {-8, 0}, {-50, 0}};
  for (const auto& [sel, cls] : cases) EXPECT_EQ(SelectivityClass(sel), cls) << sel;
  for (int sel = -300; sel <= 300; ++sel) EXPECT_EQ(SelectivityClass(sel), RefClass(sel)) << sel;
}

// --- the value test ---

TEST_F(TtTest, BoundCutoffCases) {
  // Each case is an engine state, an entry, and a window with a needed depth. The depth is judged
  // first; in the endgame it is measured against the empties, and the level of the entry's class
  // must also reach the wanted selectivity, so class 1 (level 6) serves 6 but not 10.
  struct Case {
    const char* name;
    int useHash, endgame, empties, selectivity;
    int lower, upper, depth, cls;
    int alpha, beta, need;
    int expect;
  };
  const Case cases[] = {
      {"tables off", 0, 0, 30, 7, 5, 5, 10, 4, -10, 10, 6, kNo},
      {"entry too shallow", 1, 0, 30, 7, 3, 3, 5, 4, -10, 10, 6, kNo},
      // A search to the end of the game is not answered by a shallower one.
      {"depth at the empties needs its own", 1, 0, 6, 7, 3, 3, 5, 4, -10, 10, 6, kNo},
      {"depth at the empties, entry as deep", 1, 0, 6, 7, 3, 3, 6, 4, -10, 10, 6, 3},
      {"deeper entry serves", 1, 0, 30, 7, 3, 3, 12, 0, -10, 10, 6, 3},
      {"upper at alpha", 1, 0, 30, 7, -20, -5, 8, 4, -5, 10, 6, -5},
      {"upper below alpha", 1, 0, 30, 7, -20, -8, 8, 4, -5, 10, 6, -8},
      {"lower at beta", 1, 0, 30, 7, 12, 40, 8, 4, 0, 12, 6, 12},
      {"lower above beta", 1, 0, 30, 7, 20, 40, 8, 4, 0, 12, 6, 20},
      {"equal bounds inside the window", 1, 0, 30, 7, 3, 3, 8, 4, -10, 10, 6, 3},
      {"crossed bounds", 1, 0, 30, 7, 10, -10, 8, 4, -20, 20, 6, -127},
      {"crossed, upper at alpha first", 1, 0, 30, 7, 30, -30, 8, 4, -20, 20, 6, -30},
      {"bounds straddle the window", 1, 0, 30, 7, -5, 5, 8, 4, -10, 10, 6, kNo},
      {"midgame ignores the class", 1, 0, 30, 255, 3, 3, 10, 0, -10, 10, 6, 3},
      {"endgame needs the empties", 1, 1, 20, 128, 3, 3, 20, 4, -10, 10, 3, 3},
      {"endgame entry below the empties", 1, 1, 20, 128, 3, 3, 19, 4, -10, 10, 25, kNo},
      {"endgame sel 10, class 1", 1, 1, 20, 10, 3, 3, 20, 1, -10, 10, 20, kNo},
      {"endgame sel 10, class 3", 1, 1, 20, 10, 3, 3, 20, 3, -10, 10, 20, 3},
      {"endgame sel 6, class 1", 1, 1, 20, 6, 3, 3, 20, 1, -10, 10, 20, 3},
      {"endgame sel 128, class 3", 1, 1, 20, 128, 3, 3, 20, 3, -10, 10, 20, kNo},
      {"endgame sel 255, class 4", 1, 1, 20, 255, 3, 3, 20, 4, -10, 10, 20, kNo},
      {"endgame sel 2, class 0", 1, 1, 20, 2, 3, 3, 20, 0, -10, 10, 20, 3},
  };
  for (const Case& c : cases) {
    e_.m_useHash = c.useHash;
    e_.m_endgameMode = c.endgame;
    m_cislotahu = c.empties;
    e_.m_selectivity = c.selectivity;
    HashProbe p{0,
                1,
                static_cast<int16_t>(c.lower),
                static_cast<int16_t>(c.upper),
                static_cast<uint8_t>(c.depth),
                0,
                static_cast<uint8_t>(c.cls)};
    EXPECT_EQ(e_.HashBoundCutoff(&p, c.alpha, c.beta, c.need), c.expect) << c.name;
  }
}

TEST_F(TtTest, MissNeverCutsAWindowInsideTheBoundRange) {
  // Depth 0 and class 0 are made sufficient by the needed depth of 0 and the selectivity of 2, so
  // only the bounds are left to refuse a cutoff. An upper bound of 127 is above every alpha tried
  // and a lower bound of -127 below every beta.
  HashProbe miss{0, 1, -127, 127, 0, 0, 0};
  for (int endgame = 0; endgame <= 1; ++endgame) {
    e_.m_endgameMode = endgame;
    e_.m_selectivity = 2;
    m_cislotahu = endgame ? 0 : 30;  // needed depth 0 either way
    for (int alpha = -127; alpha < 127; ++alpha)
      for (int beta = alpha + 1; beta <= 127; ++beta)
        ASSERT_EQ(e_.HashBoundCutoff(&miss, alpha, beta, 0), kNo) << alpha << " " << beta;
  }
}

// --- the midgame store ---

constexpr uint32_t kA = 0x1111, kB = 0x2222;

// Builds a probe result by hand, always for slot 3, which is where the store tests place and read
// their entry.
HashProbe Hit(uint32_t check, const Fields& f) {
  return {3,
          check,
          static_cast<int16_t>(f.lower),
          static_cast<int16_t>(f.upper),
          static_cast<uint8_t>(f.depth),
          static_cast<uint8_t>(f.pole),
          static_cast<uint8_t>(f.cls)};
}
// A probe that found nothing, optionally with a pole filled in afterwards, as happens when the
// search below finds a best move.
HashProbe Miss(uint32_t check, int pole = 0) {
  HashProbe p = Hit(check, kMiss);
  p.pole = static_cast<uint8_t>(pole);
  return p;
}

// Each case writes an entry into slot 3, stores once and compares the whole entry. A check word of
// 0 marks the slot as empty.
TEST_F(TtTest, StoreRuleCases) {
  struct Case {
    const char* name;
    uint32_t beforeCheck;
    Fields before;
    HashProbe probe;
    int endgame, empties, f, a, beta, dc, sel;
    uint32_t afterCheck;
    Fields after;
  };
  const Fields e0 = {-5, 7, 10, 12, 4};
  const Fields n9 = {-3, 5, 9, 12, 4};
  const Fields kZero = {0, 0, 0, 0, 0};
  // clang-format off
  const Case cases[] = {
      // Another position's entry.
      {"other, three plies shallower: kept", kA, e0, Miss(kB), 0, 30, 0, -10, 10, 7, 128, kA, e0},
      {"other, two plies shallower: replaced", kA, e0, Miss(kB), 0, 30, 0, -10, 10, 8, 128,
       kB, {0, 0, 8, 0, 4}},
      {"other of higher class: kept", kA, {-5, 7, 6, 12, 4}, Miss(kB), 0, 30, 0, -10, 10, 9, 50,
       kA, {-5, 7, 6, 12, 4}},
      {"other of same class, deeper: replaced", kA, {-5, 7, 6, 12, 3}, Miss(kB, 20),
       0, 30, 15, -10, 10, 9, 50,
       kB, {15, 127, 9, 20, 3}},
      {"empty slot always taken", 0, {50, 60, 31, 5, 4}, Miss(kB), 0, 30, -20, -10, 10, 4, 2,
       kB, {-127, -20, 4, 0, 0}},
      {"probe's values restored over a replacer", kB, {1, 1, 3, 9, 4}, Hit(kA, {-30, 40, 9, 7, 4}),
       0, 30, 50, -10, 10, 9, 128,
       kA, {50, 40, 9, 7, 4}},
      // The same position.
      {"deeper: bounds reset first", kA, {-10, 20, 6, 12, 4}, Hit(kA, {-10, 20, 6, 12, 4}),
       0, 30, 5, 8, 30, 9, 128,
       kA, {-127, 5, 9, 12, 4}},
      {"same depth: fail high narrows", kA, {-127, 5, 9, 12, 4}, Hit(kA, {-127, 5, 9, 12, 4}),
       0, 30, -3, -10, -3, 9, 128,
       kA, n9},
      {"fail low above the upper bound", kA, n9, Hit(kA, n9), 0, 30, 8, 8, 20, 9, 128, kA, n9},
      {"fail high below the lower bound", kA, n9, Hit(kA, n9), 0, 30, -6, -20, -6, 9, 128, kA, n9},
      {"exact sets both", kA, n9, Hit(kA, n9), 0, 30, 2, -3, 5, 9, 128, kA, {2, 2, 9, 12, 4}},
      {"shallower: only a missing pole", kA, {-3, 5, 9, 0, 4}, Hit(kA, {-3, 5, 9, 33, 4}),
       0, 30, 0, -3, 5, 7, 128,
       kA, {-3, 5, 9, 33, 4}},
      {"shallower keeps its pole", kA, n9, Hit(kA, {-3, 5, 9, 33, 4}), 0, 30, 0, -3, 5, 7, 128,
       kA, n9},
      {"child's best move replaces the pole", kA, n9, Hit(kA, {-3, 5, 9, 33, 4}),
       0, 30, 0, -3, 5, 9, 128,
       kA, {0, 0, 9, 33, 4}},
      {"no pole keeps the pole", kA, n9, Hit(kA, {-3, 5, 9, 0, 4}), 0, 30, 0, -3, 5, 9, 128,
       kA, {0, 0, 9, 12, 4}},
      {"lower class: kept", kA, n9, Hit(kA, n9), 0, 30, 0, -3, 5, 9, 50, kA, n9},
      {"higher class resets", kA, {-3, 5, 9, 12, 1}, Hit(kA, {-3, 5, 9, 12, 1}),
       0, 30, -20, -10, 10, 9, 128,
       kA, {-127, -20, 9, 12, 4}},
      {"sel above the class level resets", kA, {-3, 5, 9, 12, 3}, Hit(kA, {-3, 5, 9, 12, 3}),
       0, 30, 7, -3, 5, 9, 50,
       kA, {7, 127, 9, 12, 3}},
      {"sel at the class level keeps", kA, {-3, 5, 9, 12, 3}, Hit(kA, {-3, 5, 9, 12, 3}),
       0, 30, 7, -3, 5, 9, 10,
       kA, {7, 5, 9, 12, 3}},
      // Depths.
      {"depth at the child's empties stored as it is", 0, kZero, Miss(kA), 0, 9, 0, -1, 1, 9, 128,
       kA, {0, 0, 9, 0, 4}},
      {"midgame below depth 4: not stored", 0, kZero, Miss(kA), 0, 30, 0, -1, 1, 3, 128, 0, kZero},
      {"endgame stores the empties", 0, kZero, Miss(kA), 1, 20, 4, -2, 0, 2, 128,
       kA, {4, 127, 20, 0, 4}},
      {"endgame above 31 empties at 31", 0, kZero, Miss(kA), 1, 40, 0, -2, 2, 40, 128,
       kA, {0, 0, 31, 0, 4}},
      // Values beyond the bound fields.
      {"fail high above 127", 0, kZero, Miss(kA), 0, 30, 200, -9999, 150, 6, 128,
       kA, {127, 127, 6, 0, 4}},
      {"fail low below -128", 0, kZero, Miss(kA), 0, 30, -300, -250, 9999, 6, 128,
       kA, {-127, -128, 6, 0, 4}},
      {"fail low above 127 writes nothing", 0, kZero, Miss(kA), 0, 30, 150, 160, 9999, 6, 128,
       kA, {-127, 127, 6, 0, 4}},
      {"exact above 127", 0, kZero, Miss(kA), 0, 30, 150, -9999, 9999, 6, 128,
       kA, {127, 127, 6, 0, 4}},
      {"exact below -128", 0, kZero, Miss(kA), 0, 30, -150, -9999, 9999, 6, 128,
       kA, {-128, -128, 6, 0, 4}},
  };
  // clang-format on
  for (const Case& c : cases) {
    e_.m_midHash[3] = {c.beforeCheck, Encode(c.before)};
    e_.m_endgameMode = c.endgame;
    m_cislotahu = c.empties;
    e_.StoreMidgameHash(c.probe, c.f, c.a, c.beta, c.dc, c.sel);
    EXPECT_EQ(e_.m_midHash[3].check, c.afterCheck) << c.name;
    EXPECT_EQ(Decode(e_.m_midHash[3].data), c.after) << c.name;
  }
}

TEST_F(TtTest, NothingIsStoredWhenStoppedOrTablesOff) {
  m_cislotahu = 30;
  // Only a useHash of exactly 1 enables the store; 2 and -1 must refuse it just as 0 does.
  const std::pair<int, int> flags[] = {{1, 1}, {0, 0}, {2, 0}, {-1, 0}};  // useHash, stop
  for (const auto& [useHash, stop] : flags) {
    e_.m_useHash = useHash;
    e_.m_stop = stop;
    for (int endgame = 0; endgame <= 1; ++endgame) {
      e_.m_endgameMode = endgame;
      // Depth 10 with 30 empties would be stored in both modes, so only the flags can hold it
      // back.
      e_.StoreMidgameHash(Miss(kA), 0, -1, 1, 10, 128);
      EXPECT_EQ(e_.m_midHash[3].check, 0u) << useHash << stop;
      EXPECT_EQ(e_.m_midHash[3].data, 0u) << useHash << stop;
    }
  }
}

// The depth field ends at 31, so an endgame entry made with 40 empties cannot prove that it is
// deep enough. The cutoff is refused although both bounds are 6 and inside the window, but the
// pole is still there to be read.
TEST_F(TtTest, DeepEndgameEntryGivesItsMoveButNoValue) {
  e_.m_endgameMode = 1;
  e_.m_selectivity = 128;
  std::mt19937 rng(6);
  const RefBoard b = RandomGamePosition(rng, 40);
  ASSERT_EQ(b.Empties(), 40);
  HashProbe p = Mid(b, 1);
  p.pole = 17;  // the move the child search found
  e_.StoreMidgameHash(p, 6, 0, 10, 40, 128);
  const HashProbe q = Mid(b, 1);
  EXPECT_EQ(ProbeFields(q), (Fields{6, 6, 31, 17, 4}));
  EXPECT_EQ(e_.HashBoundCutoff(&q, -64, 64, 40), kNo);
}

// A plain model of the store with unpacked fields, run side by side with the
// engine over many positions, windows, depths and selectivities in a table so
// small that positions keep meeting in its slots.
struct ModelEntry {
  uint32_t check = 0;
  Fields f{0, 0, 0, 0, 0};
};

// Everything the engine keeps as state, such as the mode, empties and flags, comes in as an
// argument. The steps are order-dependent: first the slot is claimed, then the pole filled in,
// then the entry tested for depth and class, and only then are the bounds touched.
void ModelStore(std::vector<ModelEntry>& table, const HashProbe& p, int f, int a, int beta, int dc,
                int sel, int endgame, int empties, int useHash, int stop) {
  if (useHash != 1 || stop || (!endgame && dc < 4)) return;
  const int c = RefClass(sel);
  int sd = endgame ? empties : dc == empties ? dc - 1 : dc;
  // The depth field has five bits, so deeper searches are all recorded as 31.
  sd = std::min(sd, 31);
  ModelEntry& e = table[p.index];
  if (e.check != p.check) {
    // A filled slot of another position is kept if its class is higher or it is more than two
    // plies deeper. An empty one is taken whatever its data word holds.
    if (e.check != 0 && (e.f.cls > c || e.f.depth > sd + 2)) return;
    e.check = p.check;
    // The entry starts from what the probe read earlier, not from an open window, so bounds known
    // before the child search survive when another position took the slot meanwhile.
    e.f = ProbeFields(p);
  }
  // This comes before the depth and class test so that even a shallower search can supply a move
  // to an entry that has none.
  if (p.pole && !e.f.pole) e.f.pole = p.pole;
  if (e.f.depth > sd || e.f.cls > c) return;
  if (p.pole) e.f.pole = p.pole;
  // Old bounds may be narrowed only if they come from the same depth and a level at least equal to
  // sel. With class 3, whose level is 10, sel 10 keeps them and sel 50 opens them again, although
  // both map to class 3.
  if (e.f.depth != sd || kLevels[e.f.cls] < sel) e.f.lower = -127, e.f.upper = 127;
  const int v = std::clamp(f, -128, 127);
  // A fail low can only reduce the upper bound and a fail high only raise the lower one; a value
  // strictly inside the window is exact and replaces both.
  if (f <= a)
    e.f.upper = std::min(e.f.upper, v);
  else if (f >= beta)
    e.f.lower = std::max(e.f.lower, v);
  else
    e.f.lower = e.f.upper = v;
  e.f.depth = sd;
  e.f.cls = c;
}

TEST_F(TtTest, StoreAndProbeFollowTheRuleOnRandomPositions) {
  // Forty positions share eight slots, so entries are constantly displaced.
  Resize(3);
  std::mt19937 rng(2024);
  std::vector<RefBoard> pool;
  for (int i = 0; i < 40; ++i)
    pool.push_back(RandomGamePosition(rng, 4 + static_cast<int>(rng() % 55)));
  std::vector<ModelEntry> model(8);
  // The values lie on and next to the class levels, where RefClass and the comparison in the store
  // change their answer.
  const int sels[] = {0, 2, 5, 6, 7, 9, 10, 50, 127, 128, 200, 255};
  int stored = 0, failures = 0;

  // Probes at once but returns the store as a closure for later. Probe and store can thus be
  // separated by stores of other positions, as in a real search; everything is captured by value
  // because those positions are loaded and chosen in between.
  auto store = [&](const RefBoard& b, int endgame) {
    e_.m_endgameMode = endgame;
    HashProbe p = Mid(b, endgame);
    const Slot s = RefMidSlot(b, endgame, 7);
    const ModelEntry& m = model[s.index];
    const Fields expect = m.check == s.check ? m.f : kMiss;
    if (!(Slot{p.index, p.check} == s) || !(ProbeFields(p) == expect)) ++failures;
    if (rng() % 3 == 0) p.pole = static_cast<uint8_t>(1 + rng() % 64);
    int a, beta, f;
    if (rng() % 8 == 0) {
      a = -9999, beta = 9999;
      f = static_cast<int>(rng() % 401) - 200;
    } else {
      a = static_cast<int>(rng() % 281) - 140;
      beta = a + 1 + static_cast<int>(rng() % 60);
      // The result ranges from 20 below alpha to 20 above beta, so fail low, exact and fail high
      // all occur.
      f = a - 20 + static_cast<int>(rng() % static_cast<unsigned>(beta - a + 41));
    }
    const int dc = endgame ? static_cast<int>(rng() % 61) : static_cast<int>(rng() % 14);
    const int sel = sels[rng() % std::size(sels)];
    const int useHash = rng() % 20 ? 1 : 0, stop = rng() % 20 ? 0 : 1;
    return [this, &model, &stored, b, p, f, a, beta, dc, sel, endgame, useHash, stop] {
      e_.m_endgameMode = endgame;
      e_.m_useHash = useHash;
      e_.m_stop = stop;
      // Another position may have been loaded since the probe, and the engine's count of empties
      // must belong to this one again.
      b.Load();
      e_.StoreMidgameHash(p, f, a, beta, dc, sel);
      ModelStore(model, p, f, a, beta, dc, sel, endgame, b.Empties(), useHash, stop);
      ++stored;
    };
  };

  for (int step = 0; step < 20000; ++step) {
    const RefBoard& b = pool[rng() % pool.size()];
    auto finish = store(b, rng() % 3 == 0);
    // The child search may store other positions into the table meanwhile.
    while (rng() % 4 == 0) store(pool[rng() % pool.size()], rng() % 3 == 0)();
    finish();
    // All eight entries are compared, so a write to the wrong slot is noticed too.
    for (int i = 0; i < 8; ++i)
      if (e_.m_midHash[i].check != model[i].check || !(Decode(e_.m_midHash[i].data) == model[i].f))
        ++failures;
    if (failures) break;
  }
  EXPECT_EQ(failures, 0);
  // The outer loop alone gives 20000 stores, so more than that means stores were also nested
  // between a probe and its store. Refused stores count as well.
  EXPECT_GT(stored, 20000);
}

// Whatever windows, depths and selectivities the stores saw, a bound taken
// from the table never contradicts the position's true value, for every
// window inside -127..127; this holds also for true values the bound fields
// cannot hold.
TEST_F(TtTest, StoredBoundsStayValidForTheTrueValue) {
  Resize(4);
  std::mt19937 rng(77);
  // Each position has one fixed value whatever the depth or selectivity, so every bound in the
  // table can be checked against it.
  struct Pos {
    RefBoard b;
    int value;
  };
  std::vector<Pos> pool;
  for (int i = 0; i < 30; ++i)
    pool.push_back({RandomGamePosition(rng, 4 + static_cast<int>(rng() % 55)),
                    static_cast<int>(rng() % 401) - 200});
  const int sels[] = {2, 6, 7, 10, 50, 128, 255};
  int cutoffs = 0, wrong = 0;
  for (int step = 0; step < 20000; ++step) {
    const Pos& s = pool[rng() % pool.size()];
    const int endgame = rng() % 2;
    e_.m_endgameMode = endgame;
    HashProbe p = Mid(s.b, endgame);
    // -127 and 127 mean that nothing is known on that side, also when a larger value was clamped
    // to 127, so only tighter bounds are tested.
    if (p.lower > -127 && p.lower > s.value) ++wrong;
    if (p.upper < 127 && p.upper < s.value) ++wrong;
    int a, beta;
    if (rng() % 8 == 0) {
      a = -9999, beta = 9999;
    } else {
      a = static_cast<int>(rng() % 301) - 150;
      // Beta is at least two above alpha, so there is always a value that counts as exact.
      beta = a + 2 + static_cast<int>(rng() % 80);
    }
    // Fail-hard or fail-soft, as the searches' shortcuts may return.
    const int f = rng() % 2 ? std::clamp(s.value, a, beta) : s.value;
    const int dc = endgame ? static_cast<int>(rng() % 61) : 4 + static_cast<int>(rng() % 10);
    e_.StoreMidgameHash(p, f, a, beta, dc, sels[rng() % std::size(sels)]);

    const Pos& t = pool[rng() % pool.size()];
    const int mode = rng() % 2;
    e_.m_endgameMode = mode;
    e_.m_selectivity = sels[rng() % std::size(sels)];
    const HashProbe q = Mid(t.b, mode);
    const int lo = static_cast<int>(rng() % 254) - 127;
    // Keeps hi between lo + 1 and 127, since the modulus 127 - lo is at least 1.
    const int hi = lo + 1 + static_cast<int>(rng() % static_cast<unsigned>(127 - lo));
    const int h = e_.HashBoundCutoff(&q, lo, hi, static_cast<int>(rng() % 14));
    if (h == kNo) continue;
    ++cutoffs;
    // A result at or below lo claims only that the true value is no higher than lo, one at or
    // above hi that it is no lower than hi; between them it claims the value itself.
    if (h <= lo ? t.value > lo : h >= hi ? t.value < hi : h != t.value) ++wrong;
  }
  EXPECT_EQ(wrong, 0);
  // Without enough cutoffs the test would pass without having checked much.
  EXPECT_GT(cutoffs, 300);
}

// --- size and re-allocation ---

TEST_F(TtTest, SizeSettingTakesEffectAtTheReallocation) {
  EXPECT_EQ(e_.HashBitsSetting(-1), 10);
  e_.m_midHash[5] = {77, 99};
  e_.m_endHash[6] = {88, 11};
  // An unchanged pointer and the marked entries together show that nothing was reallocated or
  // wiped.
  HashEntry* before = e_.m_midHash;
  e_.ReallocateHashIfChanged();  // unchanged setting: tables and contents stay
  EXPECT_EQ(e_.m_midHash, before);
  EXPECT_EQ(e_.m_midHash[5].check, 77u);
  EXPECT_EQ(e_.m_endHash[6].check, 88u);

  EXPECT_EQ(e_.HashBitsSetting(12), 12);
  // The mask is still 2^10 - 1; after the reallocation it becomes 2^12 - 1 = 4095.
  EXPECT_EQ(e_.m_hashMask, 1023);  // not before the next search
  e_.ReallocateHashIfChanged();
  EXPECT_EQ(e_.m_hashMask, 4095);
  EXPECT_EQ(e_.m_hashBitsAllocated, 12);
  for (int i = 0; i <= e_.m_hashMask; ++i) {
    ASSERT_EQ(e_.m_midHash[i].check, 0u);
    ASSERT_EQ(e_.m_endHash[i].check, 0u);
  }
  e_.HashBitsSetting(0);
  EXPECT_EQ(e_.HashBitsSetting(-3), 0);  // a negative argument only reads
  for (int bits : {0, -3}) {
    // Written to the member directly because HashBitsSetting treats a negative argument as a read.
    // The table then has one entry, while the recorded size keeps the raw value, so the setting is
    // not altered.
    e_.m_hashBits = bits;  // -3 as a settings file may give it
    e_.ReallocateHashIfChanged();
    EXPECT_EQ(e_.m_hashMask, 0) << bits;
    EXPECT_EQ(e_.m_hashBitsAllocated, bits);
    EXPECT_EQ(e_.HashBitsSetting(-1), bits);
    EXPECT_EQ(Mid(RefBoard::Start(), 0).index, 0);
  }
}

TEST_F(TtTest, ClearingEmptiesBothTables) {
  std::mt19937 rng(8);
  const RefBoard b = RandomGamePosition(rng, 30);
  HashProbe p = Mid(b, 0);
  e_.StoreMidgameHash(p, 1, -5, 5, 8, 128);
  const HashProbe pe = End(b);
  e_.m_endHash[pe.index] = {pe.check, Encode({1, 1, 0, 9, 0})};
  // Both entries are first shown to be found, so the misses after the clearing are due to it.
  ASSERT_EQ(ProbeFields(Mid(b, 0)), (Fields{1, 1, 8, 0, 4}));
  ASSERT_EQ(ProbeFields(End(b)), (Fields{1, 1, 0, 9, 0}));
  e_.ClearHashTables();
  EXPECT_EQ(ProbeFields(Mid(b, 0)), kMiss);
  EXPECT_EQ(ProbeFields(End(b)), kMiss);
}

}  // namespace
