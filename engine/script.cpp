// Endgame scripts: running the positions LoadEndgameScript has read, each
// solved exactly by Think and reported in "fforesult.txt" and in the lines the
// view shows in place of its analysis list; and the tuning run that repeats a
// script over values of one move-ordering weight and keeps the value that
// needs the fewest nodes.
#include "engine/script.h"

#include <cstdio>
#include <cstring>

#include "engine/book.h"
#include "engine/datafile.h"
#include "engine/filewrite.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "engine/ordering.h"
#include "engine/stopwatch.h"

namespace {

constexpr int kSolvedOffset = 5000;
constexpr int kListedKmob = 30;  // entries listed in "end_best.txt"

// Appends a result line; once the room is full the oldest line gives way, so
// the list always shows the latest results (each line carries its number).
void AddScriptLine(CLogika& e, const char* text) {
  if (e.m_scriptLineCount >= kScriptLineRoom) {
    std::memmove(e.m_scriptLines[0], e.m_scriptLines[1],
                 sizeof e.m_scriptLines[0] * (kScriptLineRoom - 1));
    e.m_scriptLineCount = kScriptLineRoom - 1;
  }
  std::snprintf(e.m_scriptLines[e.m_scriptLineCount], kScriptLineLength, "%s", text);
  ++e.m_scriptLineCount;
}

void WriteKmobListing() {
  FileRewrite out = FileRewrite::InDataFolder("end_best.txt");
  if (FILE* f = out.File()) {
    for (int i = 0; i < kListedKmob; ++i) TextPrintf(f, "kmob[%d]: %d\n", i, kmob[i]);
    out.Commit();
  }
}

}  // namespace

void FormatNodeText(int64_t nodes, char* out, size_t room) {
  if (nodes < 1000)
    std::snprintf(out, room, "%d n", static_cast<int>(nodes));
  else if (nodes < 1000000)
    std::snprintf(out, room, "%3.2f kn", static_cast<double>(nodes) * 0.001);
  else if (nodes < 1000000000)
    std::snprintf(out, room, "%3.2f Mn", static_cast<double>(nodes) * 1e-6);
  else
    std::snprintf(out, room, "%3.2f Gn", static_cast<double>(nodes) * 1e-9);
}

void FormatReportLine(char* out, size_t room, int number, int empties, int result, double seconds,
                      int64_t nodes) {
  char text[48];
  FormatNodeText(nodes, text, sizeof text);
  std::snprintf(out, room, "P%d: D%d; %d; %4.2f s; %s;", number, empties, result, seconds, text);
}

void CLogika::RunEndgameScript() {
  const int savedTime = m_timeLimit, savedMid = m_midDepth, savedWld = m_wldEmpties,
            savedExact = m_exactEmpties;
  // Every position is solved exactly.
  m_wldEmpties = m_exactEmpties = 60;
  m_midDepth = 8;

  g_moveClock.Start();
  m_pocetpozic = 0;
  m_nodesAtLastCheck = 0;
  m_scriptRun = 1;

  FileRewrite("fforesult.txt").Commit();
  m_scriptLinesChanged = 0;
  m_scriptLineCount = 0;
  int64_t before = 0;

  for (int i = 0; i < m_scriptCount && i < kScriptRoom; ++i) {
    const ScriptPosition& p = m_scriptPositions[i];
    NewGame();
    // A board token shorter than 64 characters leaves the rest empty, not
    // whatever an earlier script left in the field.
    const size_t length = strnlen(p.board, sizeof p.board);
    int empties = 0;
    for (int j = 0; j < 64; ++j) {
      const int xm = j & 7, ym = 7 - (j >> 3);
      ClearSquare(xm, ym);
      const char c = static_cast<size_t>(j) < length ? p.board[j] : 0;
      if (c == 'O')
        OrSquare(xm, ym, 2);
      else if (c == 'X')
        OrSquare(xm, ym, 1);
      else
        ++empties;
    }
    UpdateViewSnapshot();
    RebuildAfterEdit(p.side[0] == 'O' ? 1 : 0);
    BuildEmptyList();
    GenerateLegalMoves();
    m_pocetB = CountWhiteDiscs();
    UpdateViewSnapshot();
    InvalidateMainWindow();

    m_scriptLinesChanged = 0;
    g_bookOff = 1;
    const double t0 = g_moveClock.Elapsed();
    // A side to move that must pass gets the other side's result, negated,
    // rather than Think's forced answer (a value left from before); with
    // neither side able to move the game is over.
    int sign = 1, r;
    if (m_moveCount == 0) {
      m_naradeB = 1 - m_naradeB;
      GenerateLegalMoves();
      sign = -1;
    }
    if (m_moveCount == 0) {
      m_naradeB = 1 - m_naradeB;
      GenerateLegalMoves();
      r = OcenPoziciKonc();
    } else {
      Think();
      const int v = m_bestValue;
      r = sign * (v >= kSolvedOffset   ? v - kSolvedOffset
                  : v < -kSolvedOffset ? v + kSolvedOffset
                                       : v);
      if (sign < 0) {
        m_naradeB = 1 - m_naradeB;
        GenerateLegalMoves();
      }
    }
    char line[kScriptLineLength];
    FormatReportLine(line, sizeof line, i + 1, empties, r, g_moveClock.Elapsed() - t0,
                     m_pocetpozic - before);
    AddScriptLine(*this, line);
    // A report file that cannot be opened misses this line; the run goes on.
    FileAppend report(OpenFile("fforesult.txt", "a"));
    if (report) {
      TextPrintf(report.File(), "%s\n", line);
      report.Commit();
    }

    before = m_pocetpozic;
    m_scriptLinesChanged = 1;
    PumpMessagesAndUpdateStatus();
    // No position profits from the one before.
    ClearHashTables();
    if (m_stop) break;
  }

  m_scriptRun = 0;
  m_timeLimit = savedTime;
  m_midDepth = savedMid;
  m_wldEmpties = savedWld;
  m_exactEmpties = savedExact;
}

void CLogika::TuneKmobEntry(const char* path, int* entry, int from, int to, int step,
                            int* bestNodes) {
  const int saved = *entry;
  int32_t least = 1000000000;
  int first = 100000, last = -100000;

  // A run the user stopped counted only part of its nodes: the tuning ends
  // there, with the entry as it was.
  if (*bestNodes == 0) {
    LoadEndgameScript(path);
    ++m_tuningRuns;
    if (m_userStop) return;
    *bestNodes = static_cast<int32_t>(static_cast<uint32_t>(m_pocetpozic));
  }

  // 64-bit steps cannot overflow; a step that does not advance tries `from` once.
  for (int64_t v = from; v <= to; v += step) {
    *entry = static_cast<int>(v);
    LoadEndgameScript(path);
    ++m_tuningRuns;
    if (m_userStop) {
      *entry = saved;
      return;
    }
    const int64_t n = m_pocetpozic;
    if (n < least) {
      least = static_cast<int32_t>(static_cast<uint32_t>(n));
      first = last = static_cast<int>(v);
    } else if (n == least) {
      last = static_cast<int>(v);
    }
    if (last - first > 1000 || step <= 0) break;
  }

  if (least < *bestNodes) {
    *bestNodes = least;
    *entry = (first + last) / 2;
    WriteKmobListing();
  } else {
    *entry = saved;
  }
}

void CLogika::EndgameTuning(const char* path) {
  m_tuningRuns = 0;
  int best = 0;
  // Entry 17 weighs the opponent's mobility at 18 empties.
  TuneKmobEntry(path, &kmob[17], 90, 130, 10, &best);
  WriteKmobListing();
  char text[16];
  std::snprintf(text, sizeof text, "%d", m_tuningRuns);
  ShowNotice(text, "Pocet ladeni");
}
