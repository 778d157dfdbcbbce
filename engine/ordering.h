// Move ordering before the search of an interior node, and its weights by the
// number of empty squares e of the node whose moves are ordered (only 7..60
// occur). Midgame passes order by the static value after each move; endgame
// passes by a shallow search's value, the opponent's mobility and the mover's
// stable discs, or cut the node off on a table bound.
#pragma once

// Score of the table's best move and of moves a table bound puts above
// alpha; every move starts at the negative.
constexpr int kOrderBestScore = 262143;
constexpr int kOrderNoScore = -262143;

// [e]: weight of the move's value.
inline constexpr int kOrderValueWeight[61] = {
    1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,
    1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,
    1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,
    1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,
};

// [e]: depth of the shallow search, which runs at this depth minus 1; 1 takes
// the static value instead.
inline constexpr int kShallowDepth[61] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 0-9
    1, 1, 1, 1, 1, 1, 1, 1, 1, 2,  // 10-19
    2, 3, 3, 3, 3, 4, 4, 4, 4, 4,  // 20-29
    4, 6, 6, 6, 6, 6, 6, 6, 6, 6,  // 30-39
    6, 6, 6, 6, 6, 6, 6, 6, 6, 6,  // 40-49
    6, 6, 6, 6, 6, 6, 6, 6, 6, 6,  // 50-59
    6,
};

// [e]: a move whose value exceeds beta by more than this gets the larger
// mobility factor.
inline constexpr int kValueThreshold[61] = {
    10, 10, 10, 10, 10, 10, 10, 10, 10, 10,  // 0-9
    10, 10, 10, 10, 10, 10, 10, 8,  6,  6,   // 10-19
    5,  5,  5,  5,  5,  5,  5,  5,  5,  5,   // 20-29
    5,  5,  5,  5,  5,  5,  5,  5,  5,  5,   // 30-39
    5,  5,  5,  5,  5,  5,  5,  5,  5,  5,   // 40-49
    5,  5,  5,  5,  5,  5,  5,  5,  5,  5,   // 50-59
    5,
};

// [e - 1]: mobility weight in percent; the endgame tuning run varies the
// entry for 18 empties.
extern int kmob[64];

// [m]: weight of the opponent's mobility m, clamped to 0..19.
inline constexpr int kMobilityWeight[20] = {200, 190, 180, 170, 160, 150, 140, 130, 120, 110,
                                            100, 90,  80,  70,  60,  50,  40,  30,  20,  10};
