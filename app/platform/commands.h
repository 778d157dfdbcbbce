// Commands by number. Each command may have a handler, which runs it, and an
// update handler, which decides whether it is enabled (and may set its check
// mark). A command without an update handler is enabled exactly when it has
// a handler. Menu items and toolbar buttons are items standing for a command;
// an enable pass carries the commands' states onto them. A disabled command
// does nothing, wherever it comes from.
#pragma once

#include <QPointer>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QMenu;

namespace platform {

// What an update handler says about one command.
class CommandUi {
 public:
  explicit CommandUi(int id) : id_(id) {}
  int Id() const { return id_; }
  void Enable(bool on = true) { enabled_ = on; }
  void SetCheck(bool on) {
    checkSet_ = true;
    checked_ = on;
  }
  bool Enabled() const { return enabled_; }
  bool CheckSet() const { return checkSet_; }
  bool Checked() const { return checked_; }

 private:
  int id_;
  bool enabled_ = true;
  bool checkSet_ = false;
  bool checked_ = false;
};

enum class CommandPlace { kMenu, kToolBar };

class CommandRouter {
 public:
  using Handler = std::function<void()>;
  using UpdateHandler = std::function<void(CommandUi&)>;

  void SetHandler(int id, Handler handler);
  void SetUpdateHandler(int id, UpdateHandler handler);
  bool HasHandler(int id) const;

  // The command's state as an enable pass would find it now.
  CommandUi Query(int id) const;
  bool IsEnabled(int id) const { return Query(id).Enabled(); }

  // Runs the command when it is enabled; returns whether it ran.
  bool Execute(int id);

  // Registers an item; triggering it executes the command. Menu items keep
  // their check mark as set through SetItemCheck, whatever the toolkit does
  // on a click.
  void AddItem(int id, QAction* action, CommandPlace place);
  QAction* Item(int id, CommandPlace place) const;

  // Enable pass over every item of a place, or over the items of one menu.
  void UpdateItems(CommandPlace place);
  void UpdateMenu(QMenu* menu);

  // Check marks put on menu items directly.
  void SetItemCheck(int id, bool checked);
  bool ItemChecked(int id) const;

 private:
  struct ItemEntry {
    int id;
    QPointer<QAction> action;
    CommandPlace place;
  };
  void ApplyState(ItemEntry& item);
  void ShowCheck(QAction* action, bool checked);

  std::map<int, Handler> handlers_;
  std::map<int, UpdateHandler> updateHandlers_;
  std::map<int, bool> checks_;
  std::vector<ItemEntry> items_;
};

}  // namespace platform
