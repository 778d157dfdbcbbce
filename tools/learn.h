// The learning run of "Import autoplay": 50 epochs over the position records
// in the "autoplay" subfolder of the program's folder, files
// "autoplay<empties>_<part>.dat" for empties 46..57 and parts 1..13. Every
// record is evaluated with evaluation N3, and the error against the game's
// result is handed, split between the record's phase and the next one as
// the phase map shares them, to the weight update
// CLogika::UpdateEvalN3Weights, which moves the EvalN3 weights of the
// position's pattern instances. After each epoch the run writes
// "KavEvalN3.dat" and "strU8.txt", at the end the 10-square index listing;
// a failed write of the weights is reported and makes the run return false,
// though it goes on to the end.
//
// EvalN3 keeps whole hundredths of a disc; the update keeps, beside each
// entry, the fraction of a hundredth the table cannot hold, so that steps
// smaller than a hundredth add up instead of being rounded away.
#pragma once

class CLogika;

constexpr int kLearnEpochs = 50;
constexpr int kLearnFirstEmpties = 46;
constexpr int kLearnLastEmpties = 57;
constexpr int kLearnParts = 13;

// The weight step, in hundredths of a disc, per disc of error share and per
// instance that reads the entry: a step of 0.2 on each of the 46 instances
// moves the evaluation by 0.092 discs for every disc of error in a phase
// with the full share.
constexpr double kLearningRate = 0.2;

// One record's lesson, on the position the last ReadAutoplayRecord put into
// the board state: its N3 value from Black's side against m_gameResult, the
// error split between m_phase[e] and the next phase. A record claiming more
// than 60 empty squares takes the phase map's entry for 60, as EvaluateN3
// does.
void LearnFromCurrentRecord(CLogika& engine);

// An EvalN3 entry as the learning holds it: the int16 weight plus its
// fraction. `pattern` is one of the eleven patterns with an EvalN3 table.
double LearnedEvalN3Weight(int pattern, int phase, int index);

// Drops the kept fractions: the int16 table alone holds the weights again.
void ForgetLearnedFractions();
