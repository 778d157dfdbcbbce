// Making a move on the line words with an undo record, taking it back, and
// stepping back and forth through the game's history. PlayMoveOnLines and
// TakeBackMove run at every node of the midgame search: the turned discs of
// each direction come from the position's kept bitboards and a ray mask, each
// turned disc costs one table-driven update of the four arrays, the list edits
// are constant-time, and nothing is allocated. A move also makes the kept copy
// of the position it leaves (engine/keptposition.h); PreviewMove works that
// copy out without making the move.
#include <cstring>

#include "engine/bitboard.h"
#include "engine/board.h"
#include "engine/book.h"
#include "engine/keptposition.h"
#include "engine/logika.h"

namespace {

// The eight directions in the order the record lists their turned discs, as
// steps (dx, dy) in x and y; a step of one in x is 8 square numbers.
constexpr int kStepX[8] = {0, -1, 1, 0, 1, -1, 1, -1};
constexpr int kStepY[8] = {1, 1, 1, -1, -1, -1, 0, 0};

// ray[d][b]: the squares beyond b in direction d, up to the edge.
struct RayTable {
  uint64_t ray[8][64];
  constexpr RayTable() : ray() {
    for (int d = 0; d < 8; ++d)
      for (int b = 0; b < 64; ++b) {
        uint64_t r = 0;
        for (int x = (b >> 3) + kStepX[d], y = (b & 7) + kStepY[d];
             x >= 0 && x < 8 && y >= 0 && y < 8; x += kStepX[d], y += kStepY[d])
          r |= uint64_t{1} << (8 * x + y);
        ray[d][b] = r;
      }
  }
};
constexpr RayTable kRays;

// The discs a move on square b turns in direction d: the run of opponent
// discs from the neighbour on, closed by an own disc, else none. Along a ray
// the square numbers rise (d with a positive step) or fall, so the first
// square that is not the opponent's is the lowest or highest of the ray's
// non-opponent squares. Worked out without branches: which directions turn
// is what the processor cannot guess.
template <int d>
inline uint64_t RunMask(int b, uint64_t my, uint64_t opp) {
  constexpr int step = 8 * kStepX[d] + kStepY[d];
  const uint64_t ray = kRays.ray[d][b];
  const uint64_t stop = ray & ~opp;
  uint64_t first, run;
  if constexpr (step > 0) {
    first = stop & (0 - stop);
    run = (first - 1) & ray;
  } else {
    first = (uint64_t{1} << (63 - __builtin_clzll(stop | 1))) & stop;
    run = ray & ~((first << 1) - 1);
  }
  return run & (0 - static_cast<uint64_t>((first & my) != 0));
}

// Records and turns the discs of one direction's run, nearest first.
template <int d>
inline void TurnRun(uint64_t run, UndoRecord& rec, int& n) {
  constexpr int step = 8 * kStepX[d] + kStepY[d];
  while (run) {
    const int t = step > 0 ? __builtin_ctzll(run) : 63 - __builtin_clzll(run);
    run ^= uint64_t{1} << t;
    XorSquareBit(t, 3);
    rec[UndoRecord::kFlipX + n] = t >> 3;
    rec[UndoRecord::kFlipY + n] = t & 7;
    ++n;
  }
}

}  // namespace

int CLogika::PlayMoveOnLines(int pole, UndoRecord& rec) {
  const int xm = m_poleRow[pole], ym = m_poleCol[pole];
  const int s = m_naradeB, own = s + 1;
  rec[UndoRecord::kWhiteBefore] = m_pocetB;
  rec[UndoRecord::kMoveX] = xm;
  rec[UndoRecord::kMoveY] = ym;
  const KeptPosition& kept = PositionKept();
  const uint64_t black = kept.black, white = kept.white;
  const uint64_t my = s == 1 ? white : black, opp = s == 1 ? black : white;
  const int b = 8 * xm + ym;
  const uint64_t r0 = RunMask<0>(b, my, opp), r1 = RunMask<1>(b, my, opp),
                 r2 = RunMask<2>(b, my, opp), r3 = RunMask<3>(b, my, opp),
                 r4 = RunMask<4>(b, my, opp), r5 = RunMask<5>(b, my, opp),
                 r6 = RunMask<6>(b, my, opp), r7 = RunMask<7>(b, my, opp);
  const uint64_t turned = r0 | r1 | r2 | r3 | r4 | r5 | r6 | r7;
  int n = 0;
  // The order fixes the order of the record's turned discs.
  TurnRun<0>(r0, rec, n);
  TurnRun<1>(r1, rec, n);
  TurnRun<2>(r2, rec, n);
  TurnRun<3>(r3, rec, n);
  TurnRun<4>(r4, rec, n);
  TurnRun<5>(r5, rec, n);
  TurnRun<6>(r6, rec, n);
  TurnRun<7>(r7, rec, n);
  rec[UndoRecord::kFlips] = n;
  if (n == 0) return 0;

  if (s == 1)
    m_pocetB += n + 1;
  else
    m_pocetB -= n;
  rec[UndoRecord::kPole] = pole;
  --m_cislotahu;
  OrSquareBit(b, own);
  // The child's copy, made from this one: its bitboards and, when this copy
  // has them, its indices changed digit by digit. The copy stands unless the
  // move went onto an occupied square (a replayed record can): then only the
  // file words tell what stands there.
  KeptPosition& child = KeptSlot(m_cislotahu);
  const uint64_t square = uint64_t{1} << b;
  const uint64_t mine = my | turned | square, theirs = opp & ~turned;
  // The board's file words as just written, read one word at a time so that
  // each read takes the value straight from its store.
  const volatile int* const files = m_r + 1;
  for (int i = 0; i < 8; ++i) child.files[i] = files[i];
  child.black = s == 1 ? theirs : mine;
  child.white = s == 1 ? mine : theirs;
  // The child's hashes, and its table entry on its way into the cache while
  // the rest of the move is made, when this position was probed.
  child.keyKept = kept.keyKept;
  if (kept.keyKept) {
    FileWordHashes(child.files, &child.key[0], &child.key[1]);
    PrefetchMidgameEntry(child.key[0], child.key[1], 1 - s, m_endgameMode);
  }
  child.indicesKept = kept.indicesKept;
  if (kept.indicesKept) {
    std::memcpy(child.indices, kept.indices, sizeof(uint32_t) * kBaseInstances);
    if (s == 1)
      for (uint64_t t = turned; t; t &= t - 1)
        TurnSquareInIndices<true>(child.indices, __builtin_ctzll(t));
    else
      for (uint64_t t = turned; t; t &= t - 1)
        TurnSquareInIndices<false>(child.indices, __builtin_ctzll(t));
    PlaceSquareInIndices(child.indices, b, s);
  }
  if ((black | white) & square) child.files[0] = -1;
  m_naradeB = 1 - s;
  m_prazdnedalsi[m_emptyPrev[pole]] = m_prazdnedalsi[pole];
  m_emptyPrev[m_prazdnedalsi[pole]] = m_emptyPrev[pole];
  return n;
}

void CLogika::TakeBackMove(const UndoRecord& rec) {
  const int xm = rec[UndoRecord::kMoveX], ym = rec[UndoRecord::kMoveY];
  const int b = 8 * xm + ym;
  // The side that made the move, whatever passes came after it.
  const int code = SquareCode(xm, ym);
  ++m_cislotahu;
  XorSquareBit(b, code);  // clears the square
  for (int k = 0, n = rec[UndoRecord::kFlips]; k < n; ++k)
    XorSquareBit(8 * rec[UndoRecord::kFlipX + k] + rec[UndoRecord::kFlipY + k], 3);
  m_pocetB = rec[UndoRecord::kWhiteBefore];
  m_naradeB = code - 1;
  const int q = rec[UndoRecord::kPole];
  m_emptyPrev[m_prazdnedalsi[q]] = q;
  m_prazdnedalsi[m_emptyPrev[q]] = q;
}

const KeptPosition* CLogika::PreviewablePosition() {
  const KeptPosition& k = KeptSlot(m_cislotahu);
  return k.keyKept && k.indicesKept && HoldsFileWords(k) ? &k : nullptr;
}

void CLogika::PreviewMove(const KeptPosition& kept, int pole, MovePreview* out) const {
  const int xm = m_poleRow[pole], ym = m_poleCol[pole];
  const int s = m_naradeB, own = s + 1;
  const uint64_t my = s == 1 ? kept.white : kept.black, opp = s == 1 ? kept.black : kept.white;
  const int b = 8 * xm + ym;
  const uint64_t turned = RunMask<0>(b, my, opp) | RunMask<1>(b, my, opp) | RunMask<2>(b, my, opp) |
                          RunMask<3>(b, my, opp) | RunMask<4>(b, my, opp) | RunMask<5>(b, my, opp) |
                          RunMask<6>(b, my, opp) | RunMask<7>(b, my, opp);
  const int n = PopCount64(turned);
  out->flips = n;
  if (n == 0) return;
  int files[8];
  for (int i = 0; i < 8; ++i)
    files[i] = kept.files[i] ^ kFieldSpread.turn[(turned >> (8 * i)) & 0xff];
  files[xm] |= own << (2 * ym);
  FileWordHashes(files, &out->key[0], &out->key[1]);
  out->square = b;
  out->side = s;
  out->turned = turned;
}

// Go back replays nothing of its own: it takes back the game's records. Go
// forward replays only records that a take-back left and no new move has
// replaced (m_replayable); any other slot may hold a move of an earlier line
// or game that would land on an occupied square and break the empty list.
// A record the board no longer allows (its square taken or the move turning
// nothing) is not replayed, and the replay ends there: 0.
int CLogika::StepMoves(int n) {
  if (n < 0) {
    if (m_cislotahu - n > m_gameRecord.startEmpties) return 0;
    for (int k = 0; k < -n; ++k) {
      TakeBackMove(m_history[m_cislotahu]);
      GenerateLegalMoves();
      if (!g_bookOff) g_bookTree.Descend(0, 0, -1);
    }
    m_replayable -= n;
  } else if (n > 0) {
    if (m_cislotahu - n < 0 || n > m_replayable) return 0;
    for (int k = 0; k < n; ++k) {
      UndoRecord& rec = m_history[m_cislotahu - 1];
      const int q = rec[UndoRecord::kPole];
      // The move is replayed for the side that made it: its first turned disc
      // was the other side's. A loaded record may hold two moves of one side
      // in a row where the other side could have moved.
      const int turned = SquareCode(rec[UndoRecord::kFlipX], rec[UndoRecord::kFlipY]);
      const int side = m_naradeB;
      if (turned == 1 || turned == 2) m_naradeB = 2 - turned;
      const int xm = rec[UndoRecord::kMoveX], ym = rec[UndoRecord::kMoveY];
      if (q != PoleOfSquare(xm + 1, ym + 1) || SquareCode(xm, ym) != 0 || !IsLegalMove(xm, ym)) {
        m_naradeB = side;
        m_replayable = 0;
        UpdateViewSnapshot();
        return 0;
      }
      PlayMoveOnLines(q, rec);
      if (!g_bookOff) g_bookTree.Descend(m_poleRow[q] + 1, m_poleCol[q] + 1, 1);
      GenerateLegalMoves();
      if (m_moveCount == 0) {
        // A pass: the list then belongs to the side that moves next.
        m_naradeB = 1 - m_naradeB;
        GenerateLegalMoves();
      }
    }
    m_replayable -= n;
  }
  UpdateViewSnapshot();
  return 1;
}
