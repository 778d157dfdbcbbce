// Pattern index builders, the colour-swap table and the index texts. The
// search's builder reads every instance off the four line-word arrays, a few
// byte lookups per line (VisitBaseIndices). The builder of all instances
// reads m_r alone: file lines through LineIndexTable, everything else digit by
// digit from the file words, with the squares taken from the instance table
// at compile time, so both builders are straight-line code.
#include "engine/patterns.h"

#include <utility>

#include "engine/board.h"
#include "engine/linetables.h"

int PatternIndices[kAllInstances];
int ColourSwapIndex[kColourSwapEntries];
uint16_t LineIndexByColours[2][65536];
uint16_t LineIndexReversed[2][65536];
char PatternTexts[kBaseInstances][11];

namespace {

template <int I, int K>
inline int Digit() {
  constexpr int b = kPatternInstances[I].square[K];
  return ((m_r[(b >> 3) + 1] >> (2 * (b & 7))) & 3) * Power3(K);
}

template <int I, int From, int... K>
inline int DigitSum(std::integer_sequence<int, K...>) {
  return (0 + ... + Digit<I, From + K>());
}

// Digits From..To-1 of instance I, read from m_r.
template <int I, int From = 0, int To = kPatternInstances[I].size>
inline int Digits() {
  return DigitSum<I, From>(std::make_integer_sequence<int, To - From>{});
}

template <int Pattern, int... I>
inline void AllDigits(std::integer_sequence<int, I...>) {
  ((PatternIndices[PatternFirst(Pattern) + I] = Digits<PatternFirst(Pattern) + I>()), ...);
}

// Every instance of a pattern, digit by digit.
template <int Pattern>
inline void PatternFromDigits() {
  AllDigits<Pattern>(std::make_integer_sequence<int, kPatterns[Pattern].instances>{});
}

constexpr int kRC1First = PatternFirst(kRC1);
constexpr int kEdge8First = PatternFirst(kEdge8);

}  // namespace

void BuildColourSwapIndex() {
  // Digits 0-9 with 1 and 2 exchanged: the lowest digit swapped plus three
  // times the (already built) entry of the higher digits; digit 10 is dropped.
  static const int kSwappedDigit[3] = {0, 2, 1};
  constexpr int kTenDigits = Power3(10);
  for (int i = 0; i < kTenDigits; ++i)
    ColourSwapIndex[i] = kSwappedDigit[i % 3] + (i < 3 ? 0 : 3 * ColourSwapIndex[i / 3]);
  for (int i = kTenDigits; i < kColourSwapEntries; ++i)
    ColourSwapIndex[i] = ColourSwapIndex[i % kTenDigits];

  for (int w = 0; w < 65536; ++w) {
    const int index = LineIndexTable[w];
    LineIndexByColours[0][w] = static_cast<uint16_t>(index);
    LineIndexByColours[1][w] = static_cast<uint16_t>(ColourSwapIndex[index]);
  }
  for (int w = 0; w < 65536; ++w) {
    int reversed = 0;  // the word with its eight fields in the opposite order
    for (int p = 0; p < 8; ++p) reversed |= ((w >> (2 * p)) & 3) << (2 * (7 - p));
    LineIndexReversed[0][w] = LineIndexByColours[0][reversed];
    LineIndexReversed[1][w] = LineIndexByColours[1][reversed];
  }
}

void ComputePatternIndices() {
  VisitBaseIndices<false>([](int i, int index) { PatternIndices[i] = index; });
}

void ComputeAllPatternIndices() {
  const int* const t = LineIndexTable;
  int* const edge8 = PatternIndices + kEdge8First;
  edge8[0] = t[m_r[1]];
  edge8[1] = t[m_r[8]];
  edge8[2] = Digits<kEdge8First + 2>();
  edge8[3] = Digits<kEdge8First + 3>();

  int* const rc1 = PatternIndices + kRC1First;
  rc1[0] = edge8[0] + Digits<kRC1First + 0, 8>();
  rc1[1] = edge8[1] + Digits<kRC1First + 1, 8>();
  rc1[2] = edge8[2] + Digits<kRC1First + 2, 8>();
  rc1[3] = edge8[3] + Digits<kRC1First + 3, 8>();

  int* const rc2 = PatternIndices + PatternFirst(kRC2);
  rc2[0] = t[m_r[2]];
  rc2[1] = t[m_r[7]];
  rc2[2] = Digits<PatternFirst(kRC2) + 2>();
  rc2[3] = Digits<PatternFirst(kRC2) + 3>();
  int* const rc3 = PatternIndices + PatternFirst(kRC3);
  rc3[0] = t[m_r[3]];
  rc3[1] = t[m_r[6]];
  rc3[2] = Digits<PatternFirst(kRC3) + 2>();
  rc3[3] = Digits<PatternFirst(kRC3) + 3>();
  int* const rc4 = PatternIndices + PatternFirst(kRC4);
  rc4[0] = t[m_r[4]];
  rc4[1] = t[m_r[5]];
  rc4[2] = Digits<PatternFirst(kRC4) + 2>();
  rc4[3] = Digits<PatternFirst(kRC4) + 3>();

  PatternFromDigits<k3x3>();
  PatternFromDigits<k2x5>();
  PatternFromDigits<kU8>();
  PatternFromDigits<kU7>();
  PatternFromDigits<kU6>();
  PatternFromDigits<kU5>();
  PatternFromDigits<kU4>();
  PatternFromDigits<kRC1Mirror>();
  PatternFromDigits<k3x3Mirror>();
}

void PatternIndexToText(int index, char* buffer, int length) {
  static const char kCodes[3] = {'-', 'X', 'O'};
  for (int k = 0; k < length; ++k) {
    buffer[k] = kCodes[index % 3];
    index /= 3;
  }
  buffer[length] = 0;
}

void MakePatternTexts() {
  for (int i = 0; i < kBaseInstances; ++i)
    PatternIndexToText(PatternIndices[i], PatternTexts[i], kPatternInstances[i].size);
}
