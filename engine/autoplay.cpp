// Position records: the 18-byte record, its writer and readers, and the
// per-game recorder of the "Get positions" run.
#include "engine/autoplay.h"

#include "engine/board.h"
#include "engine/datafile.h"
#include "engine/filewrite.h"
#include "engine/hostlink.h"
#include "engine/logika.h"

bool AutoplayRecord::IsPosition() const {
  if (Side() > 1) return false;
  // A field of 3 has both its bits set, so ANDing the word with itself shifted right by one leaves
  // the field's low bit only there: field 3 gives 1, fields 1 and 2 give 0.
  for (uint16_t w : rows)
    if (w & (w >> 1) & 0x5555) return false;
  return true;
}

bool AutoplayRecord::IsWholePosition() const {
  if (!IsPosition()) return false;
  int discs = 0;
  // ORing each field's two bits into its low bit makes a disc of either colour count once. A board
  // with no discs never passes, since Empties() cannot exceed 63.
  for (uint16_t w : rows) discs += __builtin_popcount((w | (w >> 1)) & 0x5555);
  return 64 - discs == Empties();
}

AutoplayRecord CurrentAutoplayRecord(int result) {
  AutoplayRecord rec;
  // White to move with 20 empties gives 64 + 20 = 84. The count must stay below 64, or it would
  // carry into the side bits.
  rec.sideAndEmpties = static_cast<uint8_t>((m_naradeB << 6) + m_cislotahu);
  rec.result = static_cast<int8_t>(static_cast<uint8_t>(result));
  for (int i = 0; i < 8; ++i) rec.rows[i] = static_cast<uint16_t>(m_r[i + 1]);
  return rec;
}

void PackAutoplayRecord(const AutoplayRecord& rec, unsigned char out[kAutoplayRecordSize]) {
  out[0] = rec.sideAndEmpties;
  out[1] = static_cast<uint8_t>(rec.result);
  for (int i = 0; i < 8; ++i) {
    // Splitting the words by hand keeps the low byte first in the file whatever the machine's byte
    // order.
    out[2 + 2 * i] = static_cast<unsigned char>(rec.rows[i] & 0xFF);
    out[3 + 2 * i] = static_cast<unsigned char>(rec.rows[i] >> 8);
  }
}

AutoplayRecord UnpackAutoplayRecord(const unsigned char in[kAutoplayRecordSize]) {
  AutoplayRecord rec;
  rec.sideAndEmpties = in[0];
  rec.result = static_cast<int8_t>(in[1]);
  for (int i = 0; i < 8; ++i)
    rec.rows[i] = static_cast<uint16_t>(in[2 + 2 * i] | (in[3 + 2 * i] << 8));
  return rec;
}

int ReadAutoplayRecordFrom(std::FILE* file, AutoplayRecord* rec) {
  if (!file) return 0;
  unsigned char bytes[kAutoplayRecordSize];
  if (std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes) return 0;
  const AutoplayRecord read = UnpackAutoplayRecord(bytes);
  // The engine indexes its tables by the side and the evaluation its pattern
  // tables by the fields: a record no position can have ends the file.
  if (!read.IsPosition()) {
    // Moving to the end makes further reads of this file return 0 too, so a caller cannot resume
    // behind the bad record.
    std::fseek(file, 0, SEEK_END);
    return 0;
  }
  *rec = read;
  return 1;
}

void CLogika::AppendAutoplayRecord(const char* name, const char* mode, int result) {
  FileAppend out(OpenDataFile(name, mode));
  if (!out) return;
  unsigned char bytes[kAutoplayRecordSize];
  PackAutoplayRecord(CurrentAutoplayRecord(result), bytes);
  std::fwrite(bytes, 1, sizeof bytes, out.File());
  out.Commit();
}

int CLogika::ReadAutoplayRecord(std::FILE* file) {
  AutoplayRecord rec;
  if (!ReadAutoplayRecordFrom(file, &rec)) return 0;
  m_cislotahu = rec.Empties();
  m_naradeB = rec.Side();
  m_gameResult = rec.result;
  for (int i = 0; i < 8; ++i) m_r[i + 1] = rec.rows[i];
  return 1;
}

int CLogika::LoadAutoplayPosition(std::FILE* file) {
  AutoplayRecord rec;
  if (!ReadAutoplayRecordFrom(file, &rec) || !rec.IsWholePosition()) return 0;
  // The record's board as a position line: the top row first.
  GameRecord game;
  for (int xm = 0; xm < 8; ++xm)
    for (int ym = 0; ym < 8; ++ym) {
      const int code = (rec.rows[xm] >> (2 * ym)) & 3;
      // Files become columns and ym, which counts from the bottom, is flipped: xm 2, ym 5 (C3)
      // lands at 8 * 2 + 2 = 18.
      game.board[8 * (7 - ym) + xm] = code == 1 ? 'X' : code == 2 ? 'O' : '-';
    }
  game.board[64] = 0;
  game.side[0] = rec.Side() == 1 ? 'O' : 'X';
  game.side[1] = 0;
  game.moves[0] = 0;
  game.startEmpties = rec.Empties();
  LoadGameRecord(game);
  // Set after the load, so that the record's result stands whatever the load leaves there.
  m_gameResult = rec.result;
  return 1;
}

// Empties fall during a game, so the window's start is the larger count: start 20 and end 18
// append one record to each of three files.
void CLogika::SaveGameToAutoplay() {
  if (g_autoplayWindowEnd > g_autoplayWindowStart) return;
  // Only counts that have a snapshot slot.
  const int from = g_autoplayWindowEnd < 0 ? 0 : g_autoplayWindowEnd;
  const int to = g_autoplayWindowStart > kHistoryRoom ? kHistoryRoom : g_autoplayWindowStart;
  char name[32];
  for (int e = from; e <= to; ++e) {
    // AppendAutoplayRecord packs the live position, so each snapshot is copied over it first.
    // Nothing is restored: the file words, count and side stay those of the last snapshot written.
    for (int i = 0; i < 10; ++i) m_r[i] = m_rowsByEmpties[e][i];
    m_cislotahu = e;
    m_naradeB = m_sideByEmpties[e];
    std::snprintf(name, sizeof name, "autoplay%d.dat", e);
    AppendAutoplayRecord(name, "ab", m_gameResult);
  }
}
