// The form view: the board on the left (drawn by the view itself) and the
// search settings, option boxes, side-to-move mark and the analysis list or
// set-up panel on the right, built from dialog 101.
#pragma once

#include "app/platform/formview.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

class CKavlindView : public platform::FormView {
 public:
  explicit CKavlindView(QWidget* parent);
  ~CKavlindView() override;

  // Binds the controls to their members.
  void DoDataExchange();
  // Fits the frame to the form, then InitView.
  void OnInitialUpdate();
  // The form initialisation: the engine's settings into the form, flags,
  // clocks, timer, check marks.
  void InitView();
  // The form's four search settings to the engine (not while filling).
  void ApplySearchSettings();
  void OnSearchSettingChanged();
  // Shows (1) or hides (0) the set-up panel; the analysis list the opposite.
  void ShowSetupPanel(int show);

  // Drawing.
  void OnDraw(platform::PaintSurface& dc) override;
  void DrawBoard(platform::PaintSurface& dc);
  void DrawCoordinates(platform::PaintSurface& dc);
  void InvalidateSquare(QWidget* hwnd, int x, int y);
  void InvalidateHintSquares(QWidget* hwnd);

  // The move driver: a click turned into a square, then a set-up edit or the
  // user's move and the engine's answer.
  void OnLButtonUp(int px, int py) override;
  void OnRButtonUp(int px, int py) override;
  void HandleMove(int col, int row, int engineOnly);

  // The status display.
  void UpdateStatus(QWidget* hwnd);
  // The side-to-move mark alone (New refreshes it without the panes).
  void ShowSideToMove();
  void FillAnalysisList();
  void OnTimer(int id) override;
  // The screen link (app/kurnik.h): one capture, and when it changed the
  // position loaded, the engine's think and the pointer on its move.
  void KurnikPoll();
  // The click handlers of the link's boxes 1034 "Kurnik" (three states) and
  // 1037 "Black".
  void OnKurnik();
  void OnKurnikColour();

  // Commands of the menus, keys, toolbar and form.
  void OnNewGame();
  void OnOpenGame();
  void OnSaveGame();
  void OnRunEndgameScript();
  void OnSaveScript();
  void OnActivateThinking();
  void OnAnalyzeMoves();
  void OnBreakThinking();
  void OnPause();
  void OnGoBack();
  void OnGoForward();
  void OnSetupPosition();
  void OnClearBoard();
  void OnFinishSetup();
  void OnResetHash();
  void OnHash(int bits);
  void OnOpeningBook();
  void OnStopKey();
  void OnAppExit();
  void MoveCursor(int d);
  void OnCursorLeft() { MoveCursor(0); }
  void OnCursorUp() { MoveCursor(1); }
  void OnCursorRight() { MoveCursor(2); }
  void OnCursorDown() { MoveCursor(3); }
  void OnCursorPlay() { MoveCursor(4); }
  void OnKeyDown(int key) override;
  void OnTrainingMode();
  void OnQuickestWipeout();
  void OnDiscBlack() { m_setupColour = 0; }
  void OnDiscWhite() { m_setupColour = 1; }
  void OnDiscNone() { m_setupColour = 2; }
  void OnSaveToBook();
  void OnDebugAction1();
  void OnTestIndex();
  void OnRePrint();
  void OnSavePatterns();
  void OnImportBooks();
  void OnImportAutoplay();
  void RunEndgameSet();
  void OnEndgameTuning();
  void OnLoadBin();
  void OnSaveBin();
  void OnAutoplayEndgameEvalThunk();
  void OnAutoplayEndgameEval();
  void OnAutoplayCompareVersions();
  void OnAutoplayGetPositions();
  // Self-play, game after game until Break thinking (app/selfplay.cpp).
  void RunAutoplay();
  void OnTestFlip();
  void OnGenKonc59();
  void OnGenLzeHrat();
  void OnGenABKonc();
  void OnGenLzeHrat59();
  void OnGenKoncBB();
  void OnGenKonc59BB();
  void OnGenFlipZV();
  void OnGenKonc58BB();
  void OnGenParita();

  // Set-up disc colour radios (attached by InitView).
  QRadioButton* m_discBlack = nullptr;
  QRadioButton* m_discWhite = nullptr;
  QRadioButton* m_discNone = nullptr;
  // Board geometry in pixels.
  int m_boardX = 0;
  int m_boardY = 0;
  int m_cellSize = 0;
  // Mode radios (attached by InitView).
  QRadioButton* m_timeMode = nullptr;
  QRadioButton* m_fixedMode = nullptr;
  int m_fillingControls = 0;  // 1 while InitView writes the settings into the form
  int m_stopBatch = 0;        // stop request of the self-play and test-set runs
  // Bound by data exchange.
  QCheckBox* m_quickestWipeout = nullptr;
  QCheckBox* m_kurnikBlack = nullptr;
  QCheckBox* m_kurnik = nullptr;
  QLineEdit* m_exactEmpties = nullptr;
  QLineEdit* m_wldEmpties = nullptr;
  QLineEdit* m_midDepth = nullptr;
  QLineEdit* m_timeLimit = nullptr;
  QLabel* m_fixedLabel = nullptr;
  QLabel* m_settingsLabel = nullptr;
  QLabel* m_timeLabel = nullptr;
  QWidget* m_settingsFrame = nullptr;
  QLabel* m_sideLabel = nullptr;
  QLabel* m_exactLabel = nullptr;
  QLabel* m_wldLabel = nullptr;
  QLabel* m_midLabel = nullptr;
  QCheckBox* m_trainingMode = nullptr;
  QPushButton* m_clear = nullptr;
  QWidget* m_setupFrame = nullptr;
  QWidget* m_whiteToMoveMark = nullptr;
  QLabel* m_blackToMoveMark = nullptr;
  QWidget* m_discColourFrame = nullptr;
  QPushButton* m_finishSetup = nullptr;
  QCheckBox* m_blackToMove = nullptr;
  QListWidget* m_analysisList = nullptr;
  int m_setupColour = 0;  // disc colour of set-up clicks: 0 Black, 1 White, 2 none

  // The clocks the pause holds, resumed by the Pause that releases it.
  bool m_pausedEngineClock = false, m_pausedPlayerClock = false, m_pausedMoveClock = false;
  // The pause holds exactly the clocks that run now: they stand. Pause calls
  // it, and so does every switch of the clocks while a pause holds, so that
  // its release runs the clocks of the phase the game is in then (a Pause
  // chosen before a search, between a run's games or in a search's last
  // pump holds the search's clocks or the user's as they come).
  void HoldRunningClocks();

  // The repaint after a change of the position: the changed squares, the
  // hint dots and the cursor's old square.
  void RepaintChanged();
  // Binds the handlers of the menus, keys, toolbar and form.
  void BindCommands();
  // Ends set-up mode: board clicks play again, the analysis list is back in
  // the panel's place. The edited position is left to the caller.
  void CloseSetupPanel();

  // The pictures a paint copies.
  platform::Bitmap m_tile, m_cursorGround, m_blackDisc, m_whiteDisc;
};

// The engine's call-backs into the window: deliver what is pending (no
// shortcut keys, no command-state refresh), keep the wait cursor, refresh the
// status display; and repaint the whole main frame.
void PumpWindowMessagesAndUpdateStatus();
void InvalidateMainFrame();
