// The book-text import: an opening-book text of the outside program Zebra,
// a sequence of blank-separated tokens walked depth-first from the start
// position ("*" new game, "f5" a move, "<" one move back, "d6=-1.50" a value
// for a move of the current position). The reader and the replay work on any
// stream, so that tests and the fuzz target can feed them from memory; the
// engine operation CLogika::ImportZebraBooks adds the file and the save.
#pragma once

#include <cstdio>

class CLogika;

constexpr int kZebraTokenRoom = 51;  // characters of the longest token

enum class ZebraTokenKind { kNewGame, kMove, kBack, kValue, kSkipped };

struct ZebraToken {
  ZebraTokenKind kind;
  int x, y;     // the square of a move or value token, 1..8
  float value;  // the number of a value token
};

// Reads the next run of non-blank characters. The first kZebraTokenRoom of
// them go to text, NUL-terminated; a longer run is read to its end. Returns
// the run's length, capped at kZebraTokenRoom + 1; 0 at the end of the input.
int ReadZebraToken(FILE* f, char (&text)[kZebraTokenRoom + 1]);

// What a token of `length` characters means. Tokens that fit none of the four
// kinds are kSkipped: longer than kZebraTokenRoom, a square that is not a
// letter a-h or A-H and a digit 1-8, a value token shorter than four
// characters or without a number from its fourth character on, or with a
// number that is not finite or lies beyond any book value.
ZebraToken ClassifyZebraToken(const char* text, int length);

// Replays the tokens of f on the engine's board and on g_bookTree from the
// current position, until the input ends or a '<' brings the board back to
// 60 empty squares. Returns 1 in the second case, 0 in the first.
int ReplayZebraText(CLogika& engine, FILE* f);
