// "Load bin"'s reader against arbitrary bytes: a first record that is a
// whole position (side 0 or 1, no field of 3, as many empty fields as its
// count says) becomes the game's start, whole, with the record's result;
// anything else changes nothing. From a loaded position the game is played
// on to its end with moves the bytes choose, as the window plays on.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/autoplay.h"
#include "engine/board.h"
#include "engine/datafile.h"
#include "engine/logika.h"
#include "fuzz/positioncheck.h"

namespace {

// The rows, side, empties and result: what a refused record must leave.
struct Board {
  int r[10], side, empties, result;
  static Board Now() {
    Board b;
    std::memcpy(b.r, m_r, sizeof b.r);
    b.side = m_naradeB;
    b.empties = m_cislotahu;
    b.result = theEngine.m_gameResult;
    return b;
  }
  bool operator==(const Board& o) const {
    return std::memcmp(r, o.r, sizeof r) == 0 && side == o.side && empties == o.empties &&
           result == o.result;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    g_basePath[0] = 0;         // the running record of the moves is not written
    theEngine.m_hashBits = 4;  // a load starts a game, which clears the tables
    theEngine.AllocateHashTables();
    theEngine.m_setupMoves = 0;
    theEngine.NewGame();
    return true;
  }();
  (void)ready;
  // fmemopen refuses an empty buffer; one byte past the data stands for it.
  static const unsigned char none = 0;
  FILE* f = size ? fmemopen(const_cast<uint8_t*>(data), size, "rb")
                 : fmemopen(const_cast<unsigned char*>(&none), 1, "rb");
  if (!f) return 0;
  if (size == 0) std::fgetc(f);

  AutoplayRecord rec{};
  bool whole = false;
  if (size >= kAutoplayRecordSize) {
    rec = UnpackAutoplayRecord(data);
    whole = rec.IsWholePosition();
  }
  theEngine.m_gameResult = 1000;
  const Board before = Board::Now();
  const int loaded = theEngine.LoadAutoplayPosition(f);
  std::fclose(f);
  Check(loaded == (whole ? 1 : 0));
  if (!loaded) {
    Check(Board::Now() == before);
    CheckWholePosition();
    return 0;
  }
  Check(theEngine.m_gameResult == rec.result && m_naradeB == rec.Side());
  for (int i = 0; i < 8; ++i) Check(m_r[i + 1] == rec.rows[i]);
  CheckWholePosition();
  Check(theEngine.m_gameRecord.startEmpties == m_cislotahu);
  Check(theEngine.StepMoves(-1) == 0 && theEngine.StepMoves(1) == 0);

  // Played on: the bytes after the record choose among the legal moves.
  for (size_t k = kAutoplayRecordSize;; ++k) {
    theEngine.GenerateLegalMoves();
    if (theEngine.m_moveCount == 0) {
      m_naradeB = 1 - m_naradeB;
      theEngine.GenerateLegalMoves();
      if (theEngine.m_moveCount == 0) break;
    }
    const int pick = k < size ? data[k] : 0;
    const int code = theEngine.m_moveList[pick % theEngine.m_moveCount];
    theEngine.SetSelectedMove(code / 10, code % 10);
    Check(theEngine.PlaySelectedMove() == 1);
    CheckWholePosition();
  }
  return 0;
}
