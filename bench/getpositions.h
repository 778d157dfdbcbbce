// "Get positions" as the window runs it, for the benches: the window's own
// runner and move driver on Qt's offscreen platform, in the current folder
// as the program's folder, stopped after a number of games the way Break
// thinking stops it. The caller sets the weights and the random seed.
#pragma once

struct GetPositionsRun {
  int games = 0;         // games played
  double seconds = 0;    // time of the run
};

// Plays `games` games; the records files are left in the current folder.
// Returns false when the window could not start.
bool RunGetPositions(const char* program, int games, GetPositionsRun* out);
