// The resources as tables: every text, number and dialog-unit rectangle here
// is fixed by the program's behaviour.
#include "app/resources.h"

#include <Qt>
#include <map>

#include "app/artwork.h"
#include "app/resourceids.h"

using platform::ControlKind;
using platform::kNoId;

// The table is built on the first call and the same object is returned from then on. A row gives
// id, kind, text, left, top, width and height, then optional flags and an image. A row with an
// image but no flags must still write the 0 before it.
const platform::DialogTemplate& FormTemplate() {
  using K = ControlKind;
  constexpr unsigned kHidden = platform::kHidden, kBorder = platform::kBorder,
                     kAutoScroll = platform::kAutoScroll;
  // Some controls share a place on purpose, so a moved one may need its partner moved too. The two
  // side-to-move marks both start at 352, 71, and ShowSideToMove shows one and hides the other.
  // The analysis list covers 288 to 399 across and 128 to 249 down, and the setup frame with its
  // buttons lies inside that area. Rows flagged kHidden carry that flag as their starting state.
  static const platform::DialogTemplate form = {
      404,
      257,
      "",
      {
          {kCtlSettingsFrame, K::kGroupFrame, "", 286, 0, 115, 49},
          {kCtlSettingsLabel, K::kStaticText, "Search settings", 295, 0, 50, 8},
          {kCtlTimeMode, K::kRadioButton, "", 292, 11, 9, 8},
          {kCtlTimeLabel, K::kStaticText, "Time limit", 303, 11, 30, 8},
          {kCtlTimeLimit, K::kEdit, "", 343, 9, 38, 13, kAutoScroll | kBorder},
          {kCtlMidLabel, K::kStaticText, "Mid", 328, 24, 21, 10},
          {kCtlWldLabel, K::kStaticText, "WLD", 354, 24, 18, 10},
          {kCtlExactLabel, K::kStaticText, "Exact", 376, 24, 19, 10},
          {kCtlFixedMode, K::kRadioButton, "Fixed depth", 292, 32, 10, 14},
          {kCtlFixedLabel, K::kStaticText, "Fixed", 305, 35, 19, 8},
          {kCtlMidDepth, K::kEdit, "", 327, 33, 22, 13, kBorder},
          {kCtlWldEmpties, K::kEdit, "", 351, 33, 22, 13, kBorder},
          {kCtlExactEmpties, K::kEdit, "", 375, 33, 22, 13, kBorder},
          {kCtlTrainingMode, K::kCheckBox, "Training mode", 298, 50, 60, 10},
          {kCtlKurnik, K::kThreeStateCheckBox, "Kurnik", 361, 51, 33, 10, kHidden},
          {kCtlQuickestWipeout, K::kCheckBox, "Quickest wipeout", 298, 60, 70, 10},
          {kCtlSideLabel, K::kStaticText, "Side to move:", 299, 71, 44, 8},
          {kCtlBlackToMoveMark, K::kStaticImage, "", 352, 71, 11, 10, 0,
           LoadBitmap(kBmpBlackToMove)},
          {kCtlWhiteToMoveMark, K::kWhiteRect, "", 352, 71, 10, 9},
          {kCtlKurnikBlack, K::kCheckBox, "Black", 368, 71, 33, 10, kHidden},
          {kCtlProgressText, K::kEdit, "", 291, 85, 102, 14, kHidden | kBorder},
          {kCtlSaveToBook, K::kPushButton, "Save to book", 290, 102, 50, 14, kHidden},
          {kCtlBookMove, K::kEdit, "", 342, 102, 18, 14, kHidden | kBorder},
          {kCtlBookValue, K::kEdit, "", 368, 103, 28, 14, kHidden | kBorder},
          {kCtlAnalysisList, K::kListBox, "", 288, 128, 111, 121, kBorder},
          {kCtlSetupFrame, K::kGroupFrame, "Setup position", 289, 131, 91, 117},
          {kCtlDiscColourFrame, K::kGroupFrame, "Disc color", 306, 145, 48, 43},
          {kCtlDiscBlack, K::kRadioButton, "Black", 310, 155, 34, 10},
          {kCtlDiscWhite, K::kRadioButton, "White", 310, 166, 35, 10},
          {kCtlDiscNone, K::kRadioButton, "No disc", 310, 177, 40, 10},
          {kCtlBlackToMove, K::kCheckBox, "Black to move", 322, 190, 65, 13},
          {kCtlClear, K::kPushButton, "Clear", 311, 207, 50, 14},
          {kCtlFinishSetup, K::kPushButton, "Finish setup", 323, 226, 50, 14},
      }};
  return form;
}

// The image and the two texts have no id of their own, so code cannot address them one by one; the
// OK button alone has one. The icon is loaded while the table is built, on the first call.
const platform::DialogTemplate& AboutTemplate() {
  using K = ControlKind;
  static const platform::DialogTemplate about = {
      235,
      55,
      "About Kavlind",
      {
          {kNoId, K::kStaticImage, "", 11, 17, 21, 20, 0, LoadIconImage(kIconNeutral, 32)},
          {kNoId, K::kStaticText, "Kavlind Version 2.0", 40, 10, 119, 8, platform::kNoPrefix},
          {kNoId, K::kStaticText, "Plays and solves Reversi.", 40, 25, 119, 8},
          {kCtlOk, K::kDefaultPushButton, "OK", 178, 7, 50, 14},
      }};
  return about;
}

// An entry pairs a label with either a command or a nested list, which makes a submenu, as Hash
// tables and Autoplay do. The Debug and GenCode menus also set a further field to true after their
// items.
const std::vector<platform::MenuSpec>& MainMenu() {
  using M = platform::MenuSpec;
  // The key name after the tab is part of the label text. The keys themselves are listed apart in
  // MainAccelerators, so changing one means editing both tables.
  static const std::vector<M> menu = {
      {"&Game",
       {{"&New\tCtrl+N", kCmdNewGame},
        {"&Open\tCtrl+O", kCmdOpenGame},
        {"&Save\tCtrl+S", kCmdSaveGame},
        {"Run endgame script", kCmdRunEndgameScript},
        {"Save in script format", kCmdSaveScript}}},
      {"&Action",
       {{"Activate thinking\tF5", kCmdActivateThinking},
        {"Break thinking", kCmdBreakThinking},
        {"Pause", kCmdPause},
        {"Go &back\tCtrl+B", kCmdGoBack},
        {"Go &forward\tCtrl+F", kCmdGoForward},
        {"Setup position", kCmdSetupPosition},
        {"Reset hash", kCmdResetHash}}},
      {"&Options",
       {{"Hash tables",
         {{"0", kCmdHash0},
          {"1", kCmdHash1},
          {"2", kCmdHash2},
          {"4", kCmdHash4},
          {"8", kCmdHash8},
          {"16", kCmdHash16},
          {"32", kCmdHash32},
          {"64", kCmdHash64},
          {"128", kCmdHash128},
          {"256", kCmdHash256}}},
        {"Opening book", kCmdOpeningBook}}},
      {"Help", {{"About", kCmdAppAbout}}},
      {"Debug",
       {{"Action 1", kCmdDebugAction1},
        {"TestIndex", kCmdTestIndex},
        {"RePrint", kCmdRePrint},
        {"SavePatterns", kCmdSavePatterns},
        {"Import books", kCmdImportBooks},
        {"Import autoplay", kCmdImportAutoplay},
        {"Endgame set", kCmdEndgameSet},
        {"Endgame tuning", kCmdEndgameTuning},
        {"Load bin", kCmdLoadBin},
        {"Save bin", kCmdSaveBin},
        {"Autoplay",
         {{"Endgame eval", kCmdAutoplayEndgameEval},
          {"Compare versions", kCmdAutoplayCompareVersions},
          {"Get positions", kCmdAutoplayGetPositions}}},
        {"TestFlip", kCmdTestFlip}},
       true},
      {"GenCode",
       {{"Konc 59", kCmdGenKonc59},
        {"LzeHrat", kCmdGenLzeHrat},
        {"Konc", kCmdGenKonc},
        {"ABKonc", kCmdGenABKonc},
        {"LzeHrat59", kCmdGenLzeHrat59},
        {"Konc mob", kCmdGenKoncMob},
        {"Konc BB", kCmdGenKoncBB},
        {"Konc59 BB", kCmdGenKonc59BB},
        {"FlipZV", kCmdGenFlipZV},
        {"Konc58 BB", kCmdGenKonc58BB},
        {"Parita", kCmdGenParita}},
       true},
  };
  return menu;
}

// A row gives key, modifier and command. The cursor keys, Return, F6 and F8 lead to commands that
// have no item in MainMenu, so this table and BindCommands are where they are joined up.
const std::vector<platform::AcceleratorSpec>& MainAccelerators() {
  // Held as a plain int so that it fits the same column as the 0 of keys pressed without a
  // modifier.
  const int ctrl = Qt::ControlModifier;
  static const std::vector<platform::AcceleratorSpec> keys = {
      {Qt::Key_A, ctrl, kCmdCtrlA},          {Qt::Key_B, ctrl, kCmdGoBack},
      {Qt::Key_F, ctrl, kCmdGoForward},      {Qt::Key_O, ctrl, kCmdOpenGame},
      {Qt::Key_S, ctrl, kCmdSaveGame},       {Qt::Key_Down, 0, kCmdCursorDown},
      {Qt::Key_F5, 0, kCmdActivateThinking}, {Qt::Key_F6, 0, kCmdAnalyzeMoves},
      {Qt::Key_F8, 0, kCmdStopKey},          {Qt::Key_Left, 0, kCmdCursorLeft},
      {Qt::Key_Return, 0, kCmdCursorPlay},   {Qt::Key_Right, 0, kCmdCursorRight},
      {Qt::Key_Up, 0, kCmdCursorUp},
  };
  return keys;
}

// The two empty entries split the nine buttons into groups of three. The second value runs from 1
// to 9 and does not count the empty entries, so a button put in the middle shifts the numbers
// after it. The tooltips are looked up once, when the table is built; an id that LoadString does
// not know would give an empty one.
const std::vector<platform::ToolButtonSpec>& MainToolBar() {
  static const std::vector<platform::ToolButtonSpec> buttons = {
      {kCmdNewGame, 1, LoadString(kCmdNewGame)},
      {kCmdOpenGame, 2, LoadString(kCmdOpenGame)},
      {kCmdSaveGame, 3, LoadString(kCmdSaveGame)},
      {},
      {kCmdGoBack, 4, LoadString(kCmdGoBack)},
      {kCmdGoForward, 5, LoadString(kCmdGoForward)},
      {kCmdGoToStart, 6, LoadString(kCmdGoToStart)},
      {},
      {kCmdActivateThinking, 7, LoadString(kCmdActivateThinking)},
      {kCmdBreakThinking, 8, LoadString(kCmdBreakThinking)},
      {kCmdPause, 9, LoadString(kCmdPause)},
  };
  return buttons;
}

// Apart from 0, one step down the menu doubles the table: item 1 stands for 16 bits, 2 for 17, 4
// for 18, and so on up to 256 for 24. BindCommands walks this list to attach the handlers, so a
// new size needs a row here as well as an item in MainMenu.
const std::vector<HashItem>& HashItems() {
  static const std::vector<HashItem> items = {
      {kCmdHash0, 0},   {kCmdHash1, 16},  {kCmdHash2, 17},  {kCmdHash4, 18},   {kCmdHash8, 19},
      {kCmdHash16, 20}, {kCmdHash32, 21}, {kCmdHash64, 22}, {kCmdHash128, 23}, {kCmdHash256, 24},
  };
  return items;
}

// Commands and plain strings share one id space, so a command's tooltip is found under the
// command's own id. The result is a copy that the caller may keep or change.
std::string LoadString(int id) {
  // Command strings hold a status prompt (empty here), "\n", then the tooltip;
  // only the tooltips are returned.
  static const std::map<int, std::string> strings = {
      {kResMainFrame, "Kavlind"},
      {kStrAppTitle, "Kavlind"},
      {kCmdNewGame, "New game"},
      {kCmdOpenGame, "Open game"},
      {kCmdSaveGame, "Save game"},
      {kCmdGoBack, "Move back"},
      {kCmdGoForward, "Move forward"},
      {kCmdGoToStart, "Go to start"},
      {kCmdActivateThinking, "Let program play"},
      {kCmdBreakThinking, "Break thinking"},
      {kCmdPause, "Pause"},
      {kCmdAnalyzeMoves, "Analyze moves"},
  };
  // A find leaves the constant map untouched when the id is absent, and the end test then turns
  // the miss into an empty string.
  const auto it = strings.find(id);
  return it == strings.end() ? "" : it->second;
}
