// Position records of self-play. A game of the "Get positions" run leaves,
// for each empties count of its window, the position it passed through at
// that count together with the game's final result; each such pair is one
// fixed-size record, appended to a file per empties count ("autoplay%d.dat"
// in the program folder). The learning run reads files of the same format,
// and the debug commands "Save bin" and "Load bin" write and read single
// records ("pozicebin.dat").
//
// On disk a record is 18 bytes, no header, records back to back,
// little-endian:
//   byte 0      bits 0-5: empty squares; bits 6-7: side to move (1 = White),
//               written as (side << 6) + empties truncated to 8 bits
//   byte 1      the game's result, a signed disc difference from Black's side
//   bytes 2-17  eight 16-bit words: the low 16 bits of m_r[1] .. m_r[8]
// Only the file words are stored; the other line words, the bitboards, the
// empty list and the disc count are not part of a record.
//
// Reading records (for the learning run and anything else that consumes
// them): either
//   - CLogika::ReadAutoplayRecord(file), which puts the next record into the
//     engine's board state (m_r[1..8], m_cislotahu, m_naradeB, m_gameResult,
//     nothing else), or
//   - ReadAutoplayRecordFrom(file, &rec), which leaves the engine alone;
// both return 1 for a record and 0 at the end of the file. A record cut
// short at the end of a file reads as the end of the file, and so does a
// record that no position can have, whose side bits hold 2 or 3 or whose
// rows hold a field of 3 (the engine indexes its tables by the side and the
// evaluation its pattern tables by the fields): reading stops there,
// whatever follows. The empties count of a record that reads is 0..63 (a
// set-up board may have more than 60 empty squares, so nothing above 60 is
// refused), and nothing checks that the rows have as many empty fields as
// the count says; a caller that indexes a table by the count (the phase map
// has 61 entries) checks it first. "Load bin" plays on from the record it
// reads, so it goes through CLogika::LoadAutoplayPosition(file), which takes
// only a whole position (IsWholePosition) and starts a game from it as from
// an opened board.
#pragma once

#include <cstdint>
#include <cstdio>

constexpr int kAutoplayRecordSize = 18;

struct AutoplayRecord {
  uint8_t sideAndEmpties;  // (side << 6) + empties
  int8_t result;           // disc difference from Black's side
  uint16_t rows[8];        // low 16 bits of m_r[1..8]

  int Empties() const { return sideAndEmpties & 63; }
  int Side() const { return sideAndEmpties >> 6; }
  // Side 0 or 1 and no field of 3: what a position can have.
  bool IsPosition() const;
  // A position whose rows hold exactly Empties() empty fields: one a game
  // can go on from.
  bool IsWholePosition() const;
};

// The record of the board state as it is now (m_r[1..8], m_naradeB,
// m_cislotahu) with the low byte of `result`.
AutoplayRecord CurrentAutoplayRecord(int result);

// The record's 18 bytes as stored, and back.
void PackAutoplayRecord(const AutoplayRecord& rec, unsigned char out[kAutoplayRecordSize]);
AutoplayRecord UnpackAutoplayRecord(const unsigned char in[kAutoplayRecordSize]);

// Reads the next record of `file` (open for binary reading) into *rec.
// Returns 1 for a whole record that a position can have; 0 at the end of
// the file, for a record cut short, for one with side bits 2 or 3 or a
// field of 3 in its rows, and when `file` is null. *rec is written only when
// 1 is returned.
int ReadAutoplayRecordFrom(std::FILE* file, AutoplayRecord* rec);
