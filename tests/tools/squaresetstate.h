// What the move families on the square sets read and write, as one value:
// m_bb0 (Black), m_bb1 (White), m_pocetB, m_cislotahu and m_naradeB, with
// the reference result of a member's move and checks of whole tables.
#pragma once

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/bitboard.h"
#include "engine/board.h"
#include "tests/support/familycheck.h"
#include "tests/support/refboard.h"

struct SetState {
  uint64_t black, white;
  int pocetB, cislotahu, naradeB;

  void Load() const {
    m_bb0 = SquareSet{RefBoard::High(black), RefBoard::Low(black)};
    m_bb1 = SquareSet{RefBoard::High(white), RefBoard::Low(white)};
    m_pocetB = pocetB;
    m_cislotahu = cislotahu;
    m_naradeB = naradeB;
  }
  static SetState FromEngine() {
    return {JoinWords(m_bb0.high, m_bb0.low), JoinWords(m_bb1.high, m_bb1.low), m_pocetB,
            m_cislotahu, m_naradeB};
  }
  bool operator==(const SetState&) const = default;

  std::string Text() const {
    char text[128];
    std::snprintf(text, sizeof text,
                  "black 0x%016" PRIx64 " white 0x%016" PRIx64 " pocetB %d cislotahu %d naradeB %d",
                  black, white, pocetB, cislotahu, naradeB);
    return text;
  }
};

// The board's discs and counts; the side to move as given (the members do
// not read it, they only switch it).
inline SetState StateOfBoard(const RefBoard& b, int naradeB) {
  return {b.Bits(1), b.Bits(2), b.Count(2), b.Empties(), naradeB};
}

struct MoveOutcome {
  int result;
  SetState after;
  bool operator==(const MoveOutcome&) const = default;
};

// A move of `colour` (0 Black, 1 White) on `square` from s, walked direction
// by direction. The square's own disc, if any, is ignored: the move is judged
// as if it were empty, and the square then joins the mover's set.
inline MoveOutcome ExpectedMove(const SetState& s, int colour, int square) {
  const uint64_t bit = uint64_t{1} << square;
  const uint64_t mover = colour == 0 ? s.black : s.white, other = colour == 0 ? s.white : s.black;
  const uint64_t turned = RefTurned(mover & ~bit, other & ~bit, square);
  if (turned == 0) return {0, s};
  const int f = __builtin_popcountll(turned);
  const uint64_t mine = mover | turned | bit, theirs = other & ~mine;
  SetState after = s;
  (colour == 0 ? after.black : after.white) = mine;
  (colour == 0 ? after.white : after.black) = theirs;
  after.pocetB = colour == 0 ? s.pocetB - f : s.pocetB + f + 1;
  after.cislotahu = s.cislotahu - 1;
  after.naradeB = s.naradeB ^ 1;
  return {f, after};
}

using MoveTable = int (*const*)();

// The outcome of slot p of `table` from s.
inline MoveOutcome PlayMember(const SetState& s, MoveTable table, int p) {
  s.Load();
  const int result = table[p]();
  return {result, SetState::FromEngine()};
}

inline std::string DescribeMismatch(const char* what, int colour, int p, const SetState& s,
                                    const MoveOutcome& got, const MoveOutcome& want) {
  return std::string(what) + (colour == 0 ? " C_" : " B_") + std::to_string(p) + " (square " +
         std::to_string(PoleToSquare[p - 1]) + ") from " + s.Text() + ": got " +
         std::to_string(got.result) + ", " + got.after.Text() + "; want " +
         std::to_string(want.result) + ", " + want.after.Text();
}

// "" when every member of both tables (or those of one square) plays from s
// as the reference says.
inline std::string CheckMoveMembers(const SetState& s, MoveTable black, MoveTable white,
                                    int onlySquare = -1) {
  for (int colour = 0; colour < 2; ++colour)
    for (int p = 1; p <= 64; ++p) {
      if (onlySquare >= 0 && PoleToSquare[p - 1] != onlySquare) continue;
      const MoveOutcome got = PlayMember(s, colour == 0 ? black : white, p);
      const MoveOutcome want = ExpectedMove(s, colour, PoleToSquare[p - 1]);
      if (!(got == want)) return DescribeMismatch("reference", colour, p, s, got, want);
    }
  return "";
}

// "" when every member of the tables `a` (or those of one square) plays from
// s exactly as the one of the tables `b` in the same slot.
inline std::string CompareMoveMembers(const SetState& s, MoveTable aBlack, MoveTable aWhite,
                                      MoveTable bBlack, MoveTable bWhite, int onlySquare = -1) {
  for (int colour = 0; colour < 2; ++colour)
    for (int p = 1; p <= 64; ++p) {
      if (onlySquare >= 0 && PoleToSquare[p - 1] != onlySquare) continue;
      const MoveOutcome a = PlayMember(s, colour == 0 ? aBlack : aWhite, p);
      const MoveOutcome b = PlayMember(s, colour == 0 ? bBlack : bWhite, p);
      if (!(a == b)) return DescribeMismatch("forms differ at", colour, p, s, a, b);
    }
  return "";
}
