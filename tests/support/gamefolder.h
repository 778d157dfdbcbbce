// A test fixture for game-level engine tests: each test works in its own
// folder (where "lastgame.txt" and the other data files go) on a new game
// from the standard start with an empty book; and the check that the
// engine's whole position is a given reference board.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/logika.h"
#include "tests/support/refboard.h"
#include "tests/support/testsupport.h"

class GameFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string LastGame() const { return dir_.Read("lastgame.txt"); }

  ScratchDir dir_;
  std::unique_ptr<ChdirGuard> cd_;
};

// The engine's position is whole and is `want`: the four line-word arrays
// agree with it, no field holds 3, the counts, side and the empty list (in
// pole order) follow it, and the legal-move list is the side to move's.
::testing::AssertionResult EngineHoldsPosition(const RefBoard& want);
