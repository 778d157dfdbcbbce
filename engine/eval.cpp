// The pattern evaluations. EvaluateN reads EvalN with absolute colours and
// returns the value for the side to move; EvaluateN2 (and EvaluateN3Phase)
// read int16 weights indexed from the side to move's point of view and return
// the value seen from Black, so the search negates it when White is to move.
#include "engine/keptposition.h"
#include "engine/logika.h"
#include "engine/patterns.h"
#include "engine/weights.h"

namespace {

constexpr int kRC1 = PatternFirst(::kRC1);
constexpr int kRC2 = PatternFirst(::kRC2);
constexpr int kRC3 = PatternFirst(::kRC3);
constexpr int kRC4 = PatternFirst(::kRC4);
constexpr int k3x3 = PatternFirst(::k3x3);
constexpr int k2x5 = PatternFirst(::k2x5);
constexpr int kU8 = PatternFirst(::kU8);
constexpr int kU7 = PatternFirst(::kU7);
constexpr int kU6 = PatternFirst(::kU6);
constexpr int kU5 = PatternFirst(::kU5);
constexpr int kU4 = PatternFirst(::kU4);
constexpr int kEdge8 = PatternFirst(::kEdge8);
constexpr int kRC1Mirror = PatternFirst(::kRC1Mirror);
constexpr int k3x3Mirror = PatternFirst(::k3x3Mirror);

// Sum of the base instances' weights in one row of an int16 set, instance i
// reading its weight at index(i).
template <int Rows, class Index>
[[gnu::always_inline]] inline int WeightSum(const Int16Tables<Rows>& w, int r, Index index) {
  const int16_t* const rc1 = w.rc1[r];
  const int16_t* const rc2 = w.rc2[r];
  const int16_t* const rc3 = w.rc3[r];
  const int16_t* const rc4 = w.rc4[r];
  const int16_t* const b3x3 = w.b3x3[r];
  const int16_t* const b2x5 = w.b2x5[r];
  const int16_t* const u8 = w.u8[r];
  const int16_t* const u7 = w.u7[r];
  const int16_t* const u6 = w.u6[r];
  const int16_t* const u5 = w.u5[r];
  const int16_t* const u4 = w.u4[r];
  int sum = 0;
  for (int i = 0; i < 4; ++i) {
    sum += rc1[index(kRC1 + i)] + rc2[index(kRC2 + i)] + rc3[index(kRC3 + i)] +
           rc4[index(kRC4 + i)] + b3x3[index(k3x3 + i)] + u7[index(kU7 + i)] + u6[index(kU6 + i)] +
           u5[index(kU5 + i)] + u4[index(kU4 + i)];
  }
  for (int i = 0; i < 8; ++i) sum += b2x5[index(k2x5 + i)];
  sum += u8[index(kU8)] + u8[index(kU8 + 1)];
  return sum;
}

// The same from a kept copy's packed indices, in one of their readings.
template <bool kWhite>
[[gnu::noinline]] int KeptRowSum(int r, const uint32_t* indices) {
  return WeightSum(EvalN2, r, [indices](int i) {
    return static_cast<int>((indices[i] >> (kWhite ? 16 : 0)) & 0xffff);
  });
}

// The same for the indices x; with kSwap every index is read with the
// colours exchanged.
template <bool kSwap, int Rows>
int RowSum(const Int16Tables<Rows>& w, int r, const int* x) {
  return WeightSum(w, r, [x](int i) { return kSwap ? ColourSwapIndex[x[i]] : x[i]; });
}

template <int Rows>
double SideToMoveRow(const Int16Tables<Rows>& w, int r) {
  if (m_naradeB == 1) return -(RowSum<true>(w, r, PatternIndices) * 0.01);
  return RowSum<false>(w, r, PatternIndices) * 0.01;
}

// A pattern's row in an int16 set.
template <int Rows>
[[gnu::always_inline]] inline const int16_t* PatternRow(const Int16Tables<Rows>& w, int pattern,
                                                        int r) {
  switch (pattern) {
    case ::kRC1:
      return w.rc1[r];
    case ::kRC2:
      return w.rc2[r];
    case ::kRC3:
      return w.rc3[r];
    case ::kRC4:
      return w.rc4[r];
    case ::k3x3:
      return w.b3x3[r];
    case ::k2x5:
      return w.b2x5[r];
    case ::kU8:
      return w.u8[r];
    case ::kU7:
      return w.u7[r];
    case ::kU6:
      return w.u6[r];
    case ::kU5:
      return w.u5[r];
    default:
      return w.u4[r];
  }
}

// The row sum of the side to move's indices, read straight off the lines and
// summed as they come.
template <bool kWhite>
[[gnu::noinline]] int MoverRowSum(int r) {
  int sum = 0;
  VisitBaseIndices<kWhite>([&sum, r](int i, int index) {
    sum += PatternRow(EvalN2, kPatternInstances[i].pattern, r)[index];
  });
  return sum;
}

// One phase of EvaluateN, from Black's point of view.
double EvalNPhase(int r) {
  const int* const x = PatternIndices;
  const int* const swap = ColourSwapIndex;
  const EvalNTables& w = EvalN;
  double rc1 = 0, b3x3 = 0, b2x5 = 0, plain = 0;
  for (int i = 0; i < 4; ++i) {
    const float* t = w.rc1[r];
    const int a = x[kRC1 + i], m = x[kRC1Mirror + i];
    rc1 += double(t[a]) + t[m] - t[swap[a]] - t[swap[m]];
    const float* s = w.b3x3[r];
    const int b = x[k3x3 + i], n = x[k3x3Mirror + i];
    b3x3 += double(s[b]) + s[n] - s[swap[b]] - s[swap[n]];
  }
  for (int i = 0; i < 8; ++i) {
    const int a = x[k2x5 + i];
    b2x5 += double(w.b2x5[r][a]) - w.b2x5[r][swap[a]];
  }
  for (int i = 0; i < 4; ++i) {
    plain += double(w.rc2[r][x[kRC2 + i]]) + w.rc3[r][x[kRC3 + i]] + w.rc4[r][x[kRC4 + i]] +
             w.u7[r][x[kU7 + i]] + w.u6[r][x[kU6 + i]] + w.u5[r][x[kU5 + i]] + w.u4[r][x[kU4 + i]] +
             w.edge8[r][x[kEdge8 + i]];
  }
  plain += double(w.u8[r][x[kU8]]) + w.u8[r][x[kU8 + 1]];
  return 0.25 * rc1 + 0.5 * b2x5 + 0.25 * b3x3 + plain;
}

}  // namespace

double CLogika::EvaluateN() {
  ComputeAllPatternIndices();
  // Only phases 0-4 are stored. Beyond 58 empties the value of 58 (phase 0
  // alone) holds; below 43 the value of 42 (phase 4 alone).
  int e = m_cislotahu;
  if (e > 58) e = 58;
  if (e < 42) e = 42;
  const int g = (58 - e) >> 2;
  const double l = (4 * g + e - 54) / 4.0;
  const double m = (58 - 4 * g - e) / 4.0;
  double value = l * EvalNPhase(g);
  if (g + 1 < kEvalNPhases) value += m * EvalNPhase(g + 1);
  return m_naradeB == 1 ? -value : value;
}

double CLogika::EvaluateN2(int empties) { return SideToMoveRow(EvalN2, empties); }

double CLogika::EvaluateN2ForMover(int empties) {
  // The weights are indexed with the mover's discs as digit 1: White's
  // indices are read with the colours exchanged instead of through
  // ColourSwapIndex. A position on the line of play has its indices in its
  // kept copy, made by the move that led to it; the first evaluation of a
  // copy without them fills them in both readings.
  KeptPosition& k = KeptSlot(m_cislotahu);
  if (!HoldsFileWords(k))
    return (m_naradeB == 1 ? MoverRowSum<true>(empties) : MoverRowSum<false>(empties)) * 0.01;
  if (!k.indicesKept) {
    VisitBaseIndices<false>(
        [&k](int i, int index) { k.indices[i] = static_cast<uint32_t>(index); });
    VisitBaseIndices<true>(
        [&k](int i, int index) { k.indices[i] |= static_cast<uint32_t>(index) << 16; });
    k.indicesKept = 1;
  }
  return (m_naradeB == 1 ? KeptRowSum<true>(empties, k.indices)
                         : KeptRowSum<false>(empties, k.indices)) *
         0.01;
}

double CLogika::EvaluateN2FromIndices(int empties, int side, const uint32_t* indices) {
  return (side == 1 ? KeptRowSum<true>(empties, indices) : KeptRowSum<false>(empties, indices)) *
         0.01;
}

double CLogika::EvaluateN3Phase(int phase) { return SideToMoveRow(EvalN3, phase); }

double CLogika::EvaluateN3() {
  ComputeAllPatternIndices();
  const int e = m_cislotahu;
  // The phase map covers 0..60 empties; a position read from a record may
  // claim up to 63.
  const int row = e < 0 ? 0 : e > 60 ? 60 : e;
  const int p = m_phase[row];
  const float f = m_phaseBlend[row];
  float acc = EvalN3Bias;
  if ((m_naradeB == 1 && (e & 1)) || (m_naradeB == 0 && !(e & 1))) acc = -acc;
  if (f != 0) acc = static_cast<float>(f * EvaluateN3Phase(p) + acc);
  const float rest = 1 - f;
  if (rest != 0) acc = static_cast<float>(rest * EvaluateN3Phase(p + 1) + acc);
  return m_naradeB == 1 ? -acc : acc;
}

double CLogika::EvaluateO() {
  // The older evaluation's tables are never filled, so only its correction
  // by empties remains.
  double c = 0;
  switch (m_cislotahu) {
    case 13:
      c = -0.1;
      break;
    case 14:
      c = -3.2;
      break;
    case 16:
      c = -2.9;
      break;
    case 17:
      c = 2.1;
      break;
    case 18:
      c = -2.8;
      break;
    case 19:
      c = 2.0;
      break;
    case 20:
      c = -2.0;
      break;
    case 22:
      c = -1.0;
      break;
    case 24:
      c = -1.0;
      break;
    default:
      break;
  }
  return m_naradeB == 1 ? -c : c;
}
