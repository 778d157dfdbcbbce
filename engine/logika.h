// CLogika, the engine. The process has exactly one object of it, theEngine,
// built before the window exists and destroyed after it ends. The position
// itself is process-wide (engine/board.h); the engine holds the settings, the
// legal-move list, the game history, the search state, the view snapshot the
// window draws from, the two transposition tables and the line tables.
//
// The members are grouped as the engine's concepts use them; each group's
// operations live in the source file named after the concept (movegen.cpp,
// makemove.cpp, gamestate.cpp, gamefile.cpp, tt.cpp, midgame.cpp, ...).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/board.h"
#include "engine/linetables.h"
#include "engine/types.h"

struct KeptPosition;
struct MovePreview;

constexpr int kScriptRoom = 1000;     // positions of a loaded endgame script
constexpr int kScriptLineRoom = 100;  // result lines of a script run
constexpr int kScriptLineLength = 100;
// One slot per empties count before a move: a set-up or loaded board may have
// more than the start's 60 empty squares.
constexpr int kHistoryRoom = 64;

class CLogika {
 public:
  CLogika();
  virtual ~CLogika();

  // --- settings and lifecycle (logika.cpp, settings.cpp) ---
  void LoadSettings();
  // The destructor's write of "kavlind.ini"; a failure is said on standard
  // error and returns false.
  bool SaveSettings();
  void InitSquareOrder();
  int PoleOfSquare(int x, int y) const { return m_squareToPole[8 * (x - 1) + (y - 1)]; }

  // --- legal moves (movegen.cpp) ---
  int IsLegalMove(int xm, int ym);
  void GenerateLegalMoves();
  void AddMoveFromLine(int line, int position, int kind);
  void RefreshLegalMoves();

  // --- making and taking back moves (makemove.cpp) ---
  int PlayMoveOnLines(int pole, UndoRecord& rec);
  // The kept copy of the position on the board when it holds its hashes and
  // indices, else nullptr; then PreviewMove tells what a move on `pole` leads
  // to without making it (0 flips: an illegal move).
  const KeptPosition* PreviewablePosition();
  void PreviewMove(const KeptPosition& kept, int pole, MovePreview* out) const;
  void TakeBackMove(const UndoRecord& rec);  // the search's take-back
  int StepMoves(int n);

  // --- game state, view snapshot, editing (gamestate.cpp) ---
  void NewGame();
  void SetupStartPosition();
  void SetSelectedMove(int x, int y);
  int PlaySelectedMove();
  void UpdateViewSnapshot();
  int GetBoardCell(int x, int y);
  int GetWhiteDiscCount();
  void SetSquare(int xm, int ym, int code);
  int RebuildAfterEdit(int side);
  int ApplyEditedPosition(int side);

  // --- game records and files (gamefile.cpp) ---
  // m_gameRecord's move text rebuilt from the history.
  void RebuildRecordMoves();
  // Both are false, with the old file kept, when the file could not be
  // written; `*damaged`, when given, says whether it was left damaged (see
  // FileRewrite::Damaged).
  bool WriteLastGame(bool* damaged = nullptr);
  bool SaveGame(const char* path, const char* format, bool* damaged = nullptr);
  int BoardToText(char* out);
  int LoadGameRecord(GameRecord& rec);
  int ReadGameFile(const char* path);
  // Reads a script's positions into m_scriptPositions and runs them.
  void LoadEndgameScript(const char* path);
  // The reading alone: at most kScriptRoom positions; a missing file reads none.
  void ReadEndgameScript(const char* path);

  // --- bitboards (bitboard.cpp) ---
  void BoardToBitboards(SquareSet* black, SquareSet* white);
  void BoardToMoverBitboards(SquareSet* mover, SquareSet* other);
  int TestBoardToBitboards(int, int);
  int OcenPoziciKonc();

  // --- row flip tables (rowtables.cpp) ---
  void InitFlipZVTables();

  // --- endgame solvers (endgame.cpp, deependgame.cpp) ---
  int SolveEndgame(int alfa, int beta, int apass, unsigned char* bestPole, int hint,
                   uint32_t mybits_high, uint32_t mybits_low, uint32_t oppbits_high,
                   uint32_t oppbits_low, int diff, int empties);
  int SolveFewEmpties(int alfa, int beta, int apass, uint32_t mybits_high, uint32_t mybits_low,
                      uint32_t oppbits_high, uint32_t oppbits_low, int diff, int empties);
  int SolveLastThree(int alfa, int beta, int apass, uint32_t mybits_high, uint32_t mybits_low,
                     uint32_t oppbits_high, uint32_t oppbits_low, int diff);
  int SolveLastTwo(int alfa, int beta, int apass, uint32_t mybits_high, uint32_t mybits_low,
                   uint32_t oppbits_high, uint32_t oppbits_low, int diff);
  int SolveDeepEndgame(int alfa, int beta, int apass, unsigned char* bestPole, int hint,
                       uint32_t mybits_high, uint32_t mybits_low, uint32_t oppbits_high,
                       uint32_t oppbits_low, int diff, int empties);
  int SolveParityEndgame(int alfa, int beta, int apass, unsigned char* bestPole,
                         uint32_t mybits_high, uint32_t mybits_low, uint32_t oppbits_high,
                         uint32_t oppbits_low, int diff, int empties);

  // --- transposition tables (tt.cpp) ---
  void InitHashKeys();
  void ClearHashTables();
  void AllocateHashTables();  // (re)allocates both tables at m_hashBits
  void ReallocateHashIfChanged();
  HashProbe* ProbeMidgameHash(HashProbe* out, int mode);
  // The same probe for a position given by its hashes before the side to move.
  HashProbe* ProbeMidgameHashOf(HashProbe* out, uint32_t h1, uint32_t h2, int side, int mode);
  // Starts bringing that position's table entry into the cache.
  void PrefetchMidgameEntry(uint32_t h1, uint32_t h2, int side, int mode) const {
    if (!m_midHash) return;
    if (side == 1) {
      h1 ^= m_hashSideKey;
      h2 ^= m_hashSideKey;
    }
    const uint32_t index = (mode == 0 ? h2 : h1 >> 4) & static_cast<uint32_t>(m_hashMask);
    __builtin_prefetch(&m_midHash[index]);
  }
  // The two midgame hashes of eight file words, before the side to move.
  void FileWordHashes(const int* files, uint32_t* h1, uint32_t* h2) const {
    uint32_t a = 0, b = 0;
    for (int x = 0; x < 8; ++x) {
      const uint32_t word = static_cast<uint32_t>(files[x]);
      a ^= m_hashKeys[x][0] * word;
      b ^= m_hashKeys[x][1] * word;
    }
    *h1 = a;
    *h2 = b;
  }
  HashProbe* ProbeEndgameHash(HashProbe* out, uint32_t my_high, uint32_t my_low,
                              uint32_t other_high, uint32_t other_low);
  // The endgame probe in two steps: the two hashes of the four words, then
  // the probe of the slot they name; between them the slot can be fetched.
  void EndgameHashes(uint32_t my_high, uint32_t my_low, uint32_t other_high, uint32_t other_low,
                     uint32_t* h1, uint32_t* h2) const;
  HashProbe* ProbeEndgameHashOf(HashProbe* out, uint32_t h1, uint32_t h2);
  void PrefetchEndgameEntry(uint32_t h1) const {
    if (m_endHash) __builtin_prefetch(&m_endHash[h1 & static_cast<uint32_t>(m_hashMask)]);
  }
  int HashBoundCutoff(const HashProbe* probe, int alpha, int beta, int depth);
  // The store after a child search (not for values taken from the table); it
  // checks m_useHash, m_stop and the minimum depth itself.
  void StoreMidgameHash(const HashProbe& probe, int f, int a, int beta, int depthChild, int sel);
  int HashBitsSetting(int n);

  // --- midgame search (midgame.cpp; the node poll in poll.cpp) ---
  // Counts a node; once per m_checkInterval nodes pumps messages, waits while
  // paused and checks the time budget.
  void PollNode() {
    if (++m_pocetpozic > m_nodesAtLastCheck + m_checkInterval) PollNodeCheck();
  }
  void PollNodeCheck();
  int AlphaBeta(int alpha, int beta, int depth, int passed, unsigned char* bestPole, int* selOut);
  void StabilityCutoff(int alpha, int* beta, int* cut);
  void SelectivePrune(int alpha, int beta, int v, int* cut, int* selOut, int* result);
  void UpdateSearchProgress(int move, int index, int count);
  // The same for a move that leaves `empties` empty squares.
  void UpdateSearchProgressAt(int move, int index, int count, int empties);
  int StaticEvaluation();
  // The same before truncation (EvaluateN's value is truncated all the same).
  double StaticValue();

  // --- move ordering (ordering.cpp) ---
  int OrderMovesPreSearch(int depth, int alpha, int beta, unsigned char* bestPole, int* selOut);

  // --- root search (root.cpp) ---
  int SearchRoot();
  int SearchRootSelective(int estimate, int exact);
  void SortAnalysisList();

  // --- Think and the endgame driver (think.cpp) ---
  int Think();
  int RunEndgameSearch(int exact);
  // The user's stop (Break thinking, F8, closing the window): unlike the
  // time budget's stop it holds for every stage of the Think it falls in.
  void RequestStop() {
    m_stop = 1;
    m_userStop = 1;
  }
  void SetSearchLevel(int time, int mid, int wld, int exact);
  void FormatResultText(char* out);

  // --- endgame scripts and tuning (script.cpp) ---
  void RunEndgameScript();
  // Sweeps *entry over from..to by step and keeps the value (the mean of the
  // first and last best) whose script run needs the fewest nodes.
  void TuneKmobEntry(const char* path, int* entry, int from, int to, int step, int* bestNodes);
  void EndgameTuning(const char* path);

  // --- self-play position records (autoplay.cpp; the format in autoplay.h) ---
  // Appends the record of the current rows, side and empties with the low
  // byte of `result` to the program-folder file `name` (fopen `mode`);
  // nothing when the file does not open, and nothing of the record stays
  // when it cannot be written whole.
  void AppendAutoplayRecord(const char* name, const char* mode, int result);
  // Reads the next record into m_r[1..8], m_cislotahu, m_naradeB and
  // m_gameResult (nothing else of the board); 1 for a record, 0 at the end.
  int ReadAutoplayRecord(std::FILE* file);
  // Reads the next record and, when it is a whole position (its rows hold as
  // many empty fields as its count says), starts a game from it as from an
  // opened position line, with the record's result in m_gameResult; 1 then.
  // 0 for anything else, and nothing changes.
  int LoadAutoplayPosition(std::FILE* file);
  // After a "Get positions" game: one record per empties count of the
  // window, from the position copies, each with m_gameResult.
  void SaveGameToAutoplay();

  // --- patterns, weights, evaluation (patterns.cpp, weights.cpp, eval.cpp) ---
  void InitPhaseMap();
  void LoadEvalN();
  void LoadEvalN2();
  // False, with the old file kept and the failure said on standard error,
  // when it could not be written.
  bool SaveEvalN3();
  void ClearEvalN();
  double EvaluateN();
  double EvaluateN2(int empties);
  // EvaluateN2 of the position on the line words as the side to move sees it
  // (negated for White), the search's value before truncation; it reads the
  // indices off the lines itself and leaves PatternIndices alone.
  double EvaluateN2ForMover(int empties);
  // The same for packed kept indices (engine/keptposition.h) and the side to
  // move `side`.
  double EvaluateN2FromIndices(int empties, int side, const uint32_t* indices);
  double EvaluateN3Phase(int phase);
  double EvaluateN3();
  double EvaluateO();

  // --- evaluation dumps (evaldump.cpp) ---
  void DumpPositionCsv();  // "Position.csv", in the program's folder
  void WriteStrU8();       // "strU8.txt", in the current directory
  void WriteIndexChar();   // "Index_Char.txt" and an empty "Index_Koef.txt", the same

  // --- the opening book's engine operation (book.cpp) ---
  void SaveMoveToBook(const char* text, float value);

  // --- the learning run (tools/learn.cpp) ---
  // "Import autoplay": 50 epochs over "./autoplay/autoplay%d_%d.dat" of the
  // program's folder, evaluating every record with EvaluateN3 and handing
  // its error to UpdateEvalN3Weights; writes "KavEvalN3.dat" and
  // "strU8.txt" after each epoch and the index listing at the end. False
  // when a write of "KavEvalN3.dat" failed (each failure is reported).
  bool LearnFromAutoplay();
  // Moves the EvalN3 weights of the current rows' pattern instances in
  // `phase` by the error share `delta` (discs, from Black's side).
  void UpdateEvalN3Weights(float delta, int phase);

  // --- the book-text import (tools/zebrabook.cpp) ---
  // Replays "ZebraBooks.txt" of the program's folder into the book, then
  // saves the tree as "data.txt" and "NactiStrom.txt".
  void ImportZebraBooks();

  // --- code generators (tools/generators.cpp) ---
  // Each writes its file from the text of the ...Text operation beside it,
  // which is "" only when no memory could be had.
  void GenerateParita();          // "PARITA.CPP"
  void GenerateHrajKoncBBInit();  // "HRAJKONCBB32INITn.CPP"
  void GenerateLzeHrat();         // "LZEHRAT.CPP"
  void GenerateHrajKoncBB58();    // "HRAJKONCBB58.CPP"
  void WriteZebraFlipList();      // "zebraflip.txt", in the current directory
  std::string ParitaText();
  std::string HrajKoncBBInitText();
  std::string LzeHratText();
  std::string HrajKoncBB58Text();
  std::string ZebraFlipListText();
  // (tools/koncgenerators.cpp)
  void GenerateKonc59();        // "KONC59.CPP", not compiled in
  void GenerateAbKonc();        // "ABKONC.CPP", not compiled in
  void GenerateKonc59BB32();    // "KONC59BB32.CPP"
  void GenerateHrajKoncBB32();  // "HRAJKONCBB32.CPP"
  std::string Konc59Text();
  std::string AbKoncText();
  std::string Konc59BB32Text();
  std::string HrajKoncBB32Text();

  // ===================== members =====================

  // switches
  int m_useBook;
  int m_quickestWipeout;
  int m_wipeoutScoring;

  // learning progress
  int m_showProgress;
  char m_progressText[50];

  // self-play
  EndgameStatsRow m_endgameStats[60];
  int m_autoplayAlternate;
  AutoplaySettings m_autoplay;

  // game result
  int m_autoplayParity;
  int m_gameResult;

  // search display
  int m_selectivity;
  int m_shownSelectivity;
  char m_searchLine[16];  // the line at plies 1-6 as letter-digit pairs

  // answer
  int m_bookMove;
  MoveCode m_selectedMove;
  int m_expectedResult;

  // script run
  int m_scriptLinesChanged;
  int m_scriptRun;
  int m_scriptCount;
  int m_scriptLineCount;
  char m_scriptLines[kScriptLineRoom][kScriptLineLength];

  // root analysis (training mode): moves, values, book flags
  int m_analysisReady;
  MoveList m_analysis;
  int m_analysisValues[kMaxMoves];
  int m_analysisBook[kMaxMoves];
  MoveList m_shownAnalysis;
  int m_shownAnalysisValues[kMaxMoves];
  int m_shownAnalysisBook[kMaxMoves];

  // hash settings
  int m_fixedDepth;
  int m_hashMask;
  int m_hashBitsAllocated;
  int m_useHash;

  // search settings ("kavlind.ini" fields 4-7)
  int m_timeLimit;
  int m_midDepth;
  int m_wldEmpties;
  int m_exactEmpties;

  // view side
  int m_viewSideToMove;

  // set-up: the user's edited start position
  int m_setupMoves;
  int m_setupSide;
  int m_setupWhiteCount;
  int m_setupDiscX[64];
  int m_setupDiscY[64];
  int m_setupDiscSide[64];

  // record
  GameRecord m_gameRecord;

  // endgame display
  int m_wldSearch;

  // move lists: the legal moves of the side to move
  MoveCode m_moveList[kMaxMoves];
  int m_moveCount;

  // root progress
  MoveCode m_bestRootMove;
  int m_progressCounts[4];
  MoveCode m_plyOneMove;

  int m_movesPlayed;  // 60 - empties at the last snapshot; nothing reads it

  // stop request polled by every search level
  int m_stop;
  // set with m_stop by RequestStop; Think clears it when it starts
  int m_userStop;

  // view snapshot
  int m_prevCursor[2];
  int m_staleHints[64];
  int m_staleHintCount;
  int m_hintCount;
  MoveCode m_hintMoves[64];
  int m_shownChangedCount;
  MoveCode m_shownChanged[64];
  int m_cursor[2];
  int m_legalGrid[8][10];

  // result
  int m_bestValue;
  int m_searchDepth;

  // squares changed by the last move or edit
  MoveCode m_changedSquares[64];
  int m_changedCount;

  // node counts
  int64_t m_pocetpozic;
  int64_t m_nodesAtLastCheck;

  // search mode
  int m_endgameSearch;
  int m_endgameMode;
  float m_randomLoss;

  // phase map
  float m_phaseBlend[61];
  int m_phase[61];

  // tools
  int m_learnCount;
  int m_tuningRuns;

  // time control
  int m_checkInterval;
  double m_timeBudget;
  double m_searchStart;
  int m_hashBits;

  // listing
  int m_listedMoves[8];

  // line tables
  CLineTables m_lineTables;

  // 1: the root search picks at random among near-best moves
  int m_randomChoice;

  // history
  UndoRecord m_history[kHistoryRoom];
  int m_rowsBeforeMove[8];
  int m_replayable;  // moves that Go forward may replay

  // search root
  int m_rootEmpties;

  // squares
  int m_squareToPole[64];

  // script
  ScriptPosition m_scriptPositions[kScriptRoom];

  // transposition tables and their keys
  HashEntry* m_midHash;
  HashEntry* m_endHash;
  uint32_t m_hashKeys[8][2];
  uint32_t m_hashSideKey;

  // endgame flags
  int m_exactZone;
  int m_moveScores[kMaxMoves];

  // board grid as last shown, [x - 1][y - 1]
  int m_boardGrid[8][10];
};

extern CLogika theEngine;

// Both transposition tables together stay within this many bytes; 0 means a
// quarter of the physical memory.
extern size_t g_hashMemoryLimit;

// Nodes between clock and message checks for a game time of `time` seconds
// (0: fixed depth).
int CheckIntervalForTime(int time);

// Value Think reports for a forced move.
extern int g_lastBestValue;

// Position copies before the move made at each empties count.
extern int m_rowsByEmpties[kHistoryRoom + 1][10];
extern int m_sideByEmpties[kHistoryRoom + 1];
