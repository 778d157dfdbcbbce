// The pattern weight sets and their files. EvalN holds float weights in discs
// for the opening (absolute colours, good for Black); EvalN2 holds int16
// weights in hundredths of a disc per number of empty squares, blended from
// the file's 16 phases through the phase map at load time; EvalN3 holds int16
// weights per phase for statistics and learning. EvalN2 and EvalN3 read their
// indices with the side to move's discs as digit 1.
//
// All three files share one layout, little-endian, without header: the tables
// one after another in the set's order, each as 16 phase blocks; a block is a
// presence bitmap of ceil(3^n / 32) 32-bit words followed by one int16 for
// every present entry, in increasing order.
#pragma once

#include <array>
#include <cstdint>

#include "engine/patterns.h"

constexpr int kFilePhases = 16;  // phase blocks per table in every weight file
constexpr int kEvalNPhases = 5;  // of them, the phases EvalN keeps
constexpr int kEvalN2Rows = 46;  // empties 0..45
constexpr int kEvalN3Phases = 16;

constexpr int BitmapWords(int squares) { return (Power3(squares) + 31) / 32; }

// In file order: RC1, 2x5, a spare 8-square table nothing reads, 3x3, Edge8,
// RC2, RC3, RC4, U8, U7, U6, U5, U4.
struct EvalNTables {
  float rc1[kEvalNPhases][59049];
  float b2x5[kEvalNPhases][59049];
  float spare[kEvalNPhases][6561];
  float b3x3[kEvalNPhases][19683];
  float edge8[kEvalNPhases][6561];
  float rc2[kEvalNPhases][6561];
  float rc3[kEvalNPhases][6561];
  float rc4[kEvalNPhases][6561];
  float u8[kEvalNPhases][6561];
  float u7[kEvalNPhases][2187];
  float u6[kEvalNPhases][729];
  float u5[kEvalNPhases][243];
  float u4[kEvalNPhases][81];
};

// In file order: RC1, 2x5, 3x3, RC2, RC3, RC4, U8, U7, U6, U5, U4.
template <int Rows>
struct Int16Tables {
  int16_t rc1[Rows][59049];
  int16_t b2x5[Rows][59049];
  int16_t b3x3[Rows][19683];
  int16_t rc2[Rows][6561];
  int16_t rc3[Rows][6561];
  int16_t rc4[Rows][6561];
  int16_t u8[Rows][6561];
  int16_t u7[Rows][2187];
  int16_t u6[Rows][729];
  int16_t u5[Rows][243];
  int16_t u4[Rows][81];
};

extern EvalNTables EvalN;
extern Int16Tables<kEvalN2Rows> EvalN2;
extern Int16Tables<kEvalN3Phases> EvalN3;
extern float EvalN3Bias;  // added by EvaluateN3; LoadEvalN2 resets it

// One table of a set: its rows lie one after another, Power3(squares) apart.
template <class T>
struct WeightTable {
  T* data;
  int squares;
  T* Row(int row) const { return data + row * Power3(squares); }
};

constexpr int kEvalNTables = 13;
constexpr int kInt16Tables = 11;

std::array<WeightTable<float>, kEvalNTables> EvalNFileTables();

template <int Rows>
std::array<WeightTable<int16_t>, kInt16Tables> FileTables(Int16Tables<Rows>& t) {
  return {{{t.rc1[0], 10},
           {t.b2x5[0], 10},
           {t.b3x3[0], 9},
           {t.rc2[0], 8},
           {t.rc3[0], 8},
           {t.rc4[0], 8},
           {t.u8[0], 8},
           {t.u7[0], 7},
           {t.u6[0], 6},
           {t.u5[0], 5},
           {t.u4[0], 4}}};
}

// A pattern's row in a set; nullptr for a pattern without a table of its own
// there (the mirrors, and Edge8 outside EvalN).
float* EvalNRow(int pattern, int phase);
int16_t* EvalN2Row(int pattern, int empties);
int16_t* EvalN3Row(int pattern, int phase);
