// Command routing and enable passes over menu items and toolbar buttons.
#include "app/platform/commands.h"

#include <QAction>
#include <QMenu>

namespace platform {

void CommandRouter::SetHandler(int id, Handler handler) { handlers_[id] = std::move(handler); }

void CommandRouter::SetUpdateHandler(int id, UpdateHandler handler) {
  updateHandlers_[id] = std::move(handler);
}

bool CommandRouter::HasHandler(int id) const { return handlers_.count(id) != 0; }

CommandUi CommandRouter::Query(int id) const {
  // A CommandUi starts enabled, so an update handler that never calls Enable leaves its command
  // enabled. The handler runs anew on each query and nothing is cached.
  CommandUi ui(id);
  const auto update = updateHandlers_.find(id);
  if (update != updateHandlers_.end())
    update->second(ui);
  else
    ui.Enable(HasHandler(id));
  return ui;
}

bool CommandRouter::Execute(int id) {
  // The state is asked again here, so a button still drawn as enabled since the last pass cannot
  // start a command that has meanwhile become disabled.
  if (!IsEnabled(id)) return false;
  const auto handler = handlers_.find(id);
  // An update handler may enable a command that has no handler; that counts as not run.
  if (handler == handlers_.end()) return false;
  // Copied: the handler may replace itself while it runs.
  const Handler run = handler->second;
  run();
  return true;
}

void CommandRouter::ShowCheck(QAction* action, bool checked) {
  // Only a checked item is checkable, so unchecked ones show no box at all.
  if (checked) action->setCheckable(true);
  // The mark changes while the action is checkable: the flag goes on before setting it and comes
  // off only after clearing it.
  action->setChecked(checked);
  if (!checked) action->setCheckable(false);
}

void CommandRouter::AddItem(int id, QAction* action, CommandPlace place) {
  items_.push_back({id, action, place});
  QObject::connect(action, &QAction::triggered, action, [this, id, action, place] {
    // Qt flips a checkable action before it emits triggered. Clicking a checked item therefore
    // arrives unchecked, and the stored mark is put back first, so that a change made by the
    // command itself comes last and stays.
    if (place == CommandPlace::kMenu) ShowCheck(action, ItemChecked(id));
    Execute(id);
  });
}

QAction* CommandRouter::Item(int id, CommandPlace place) const {
  for (const ItemEntry& item : items_)
    if (item.id == id && item.place == place) return item.action;
  return nullptr;
}

void CommandRouter::ApplyState(ItemEntry& item) {
  // The pointer becomes null when the toolkit deletes the action; the entry stays in the list and
  // is skipped.
  if (!item.action) return;
  const CommandUi ui = Query(item.id);
  item.action->setEnabled(ui.Enabled());
  // Without a SetCheck call in the update handler the mark is left alone, so marks from
  // SetItemCheck survive enable passes.
  if (ui.CheckSet() && item.place == CommandPlace::kMenu) {
    checks_[item.id] = ui.Checked();
    ShowCheck(item.action, ui.Checked());
  }
}

void CommandRouter::UpdateItems(CommandPlace place) {
  for (ItemEntry& item : items_)
    if (item.place == place) ApplyState(item);
}

void CommandRouter::UpdateMenu(QMenu* menu) {
  // Holds the menu's direct actions only; items in a submenu need a call with that submenu.
  const QList<QAction*> actions = menu->actions();
  for (ItemEntry& item : items_)
    if (item.place == CommandPlace::kMenu && actions.contains(item.action.data())) ApplyState(item);
}

void CommandRouter::SetItemCheck(int id, bool checked) {
  // Stored even when no menu item exists for the id, since ItemChecked and the click handler read
  // it from here.
  checks_[id] = checked;
  for (ItemEntry& item : items_)
    if (item.id == id && item.place == CommandPlace::kMenu && item.action)
      ShowCheck(item.action, checked);
}

bool CommandRouter::ItemChecked(int id) const {
  const auto it = checks_.find(id);
  return it != checks_.end() && it->second;
}

}  // namespace platform
