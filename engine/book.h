// The opening book: a tree of move sequences from the standard start, with a
// cursor that follows the game while the book is on for it. The tree is stored
// in one orientation: the first move of a game fixes one of four symmetries
// that maps it to D3, and every later move goes through the same mapping.
//
// All storage is fixed and static; every walk visits at most one level of the
// tree and stops after kBookMaxSiblings + 1 children.
#pragma once

#include <cstdint>

struct BookNode {
  uint8_t i;        // x in the book's orientation
  uint8_t j;        // y in the book's orientation
  float hodnoceni;  // value for the side that plays it; -99 = none
  uint8_t mimoAB;   // 1: the value does not count toward the siblings' best
  int32_t vedle;    // next sibling, 0 = none
  int32_t dolu;     // first child, 0 = none
};

constexpr int kBookCapacity = 100000;  // nodes 0..99,999
constexpr int kBookFull = 99999;       // full once m_pocetuzlu reaches this
constexpr int kBookListRoom = 50;      // candidate moves listed at most
constexpr int kBookPathRoom = 500;     // cursor depth at most
constexpr int kBookMaxSiblings = 100;  // non-matching siblings before the error notice
constexpr int kBookRecordSize = 15;    // bytes per node in "KavBook.dat"
constexpr float kBookNoValue = -99.0f;
// Loaded values beyond this (or not numbers) are read as no value: no search
// value comes near it, and Think truncates book values to int.
constexpr float kBookValueLimit = 9999.0f;

class CBookTree {
 public:
  CBookTree();

  int Load();                      // reads "KavBook.dat"; 1 when a file was read
  int LoadFrom(const char* path);  // the same from any path (tools, tests)
  void ResetToRoot();
  void PlayMove(int x, int y);
  void Descend(int x, int y, int mode);
  void GetBookMoves();
  float GetMoveValue(int x, int y);
  void SetMoveValue(int x, int y, float value);
  // Both are false, with the old file kept and the failure said on standard
  // error, when the file could not be written.
  bool Save();
  bool DumpText();

  // The stored (i, j) of board square (x, y) under symmetry s, and back: each
  // mapping is its own inverse.
  static void MapSquare(int s, int x, int y, int* i, int* j);

  // A link that names no node in use counts as none.
  int Link(int n) const { return n >= 1 && n <= m_pocetuzlu ? n : 0; }

  float m_bookMoveValues[kBookListRoom];
  int m_bookMoveXY[kBookListRoom][2];
  int m_pathDepth;
  int m_pathNodes[kBookPathRoom + 1];  // [d]: the node before the d-th descent
  int m_bookMoveCount;
  int m_pocetuzlu;
  int m_currentNode;
  int m_pathMoves[kBookPathRoom + 1][2];
  BookNode strom[kBookCapacity];
  int m_symmetry;
};

extern CBookTree g_bookTree;
extern int g_bookOff;  // 1: the book is off for the current game
