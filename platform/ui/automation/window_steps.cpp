// The steps that act on whole windows: commands, tabs and pages, pop-up
// menus, message boxes, file dialogs, closing and resizing.

#include "platform/ui/automation/step_support.h"
#include "platform/ui/automation/user_steps.h"
#include "platform/ui/automation/window_dump.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/window_system.h"

namespace ui::steps {
namespace {

// The tab strip of the top window's view (a frame) or of the top window.
TabStrip* FindTabStrip(WindowSystem& system, Status& verdict) {
  Window* top = system.TopWindow();
  Window* holder = top;
  // In a frame the strip is looked for in the active view, which may be null; the check below
  // covers that and a missing top window alike.
  if (auto* frame = dynamic_cast<Frame*>(top)) holder = frame->active_view();
  // An open pop-up menu counts as finding nothing, so the search ends in the failure below.
  // Otherwise the first strip among the direct children is taken.
  if (holder && !system.open_popup()) {
    for (Window* child : holder->children()) {
      if (auto* tabs = dynamic_cast<TabStrip*>(child)) return tabs;
    }
  }
  // The verdict is written only on failure; on success the caller still has to set it.
  verdict = Status::Failed("a tab strip in " + DescribeWindow(top), "none");
  return nullptr;
}

}  // namespace

Step Command(int command) {
  // The number is captured by value because the step runs later, after Command has returned.
  return [command](WindowSystem& system, Status& verdict) {
    Window* top = system.TopWindow();
    const std::string wanted = "command " + Number(command);
    if (system.open_popup()) {
      verdict = Status::Failed(wanted, "a pop-up menu open");
      return;
    }
    // Message boxes and file dialogs take no commands here; they have their own steps, Answer and
    // File.
    if (!top || dynamic_cast<MessageBox*>(top) || dynamic_cast<FileDialog*>(top)) {
      verdict = Status::Failed("a window for " + wanted, DescribeWindow(top));
      return;
    }
    // The state is asked from the same window that will receive the command, so a disabled or
    // removed command is reported and not sent.
    const CommandState state = QueryCommandState(*top, command);
    if (!state.enabled() || state.removed()) {
      verdict =
          Status::Failed(wanted + " enabled", state.removed() ? "it left out" : "it disabled");
      return;
    }
    // Must come before SendCommand, which may open a dialog and not return until that dialog
    // closes.
    verdict = Status::Ok();
    top->SendCommand(command);
  };
}

Step Tab(int index) {
  return [index](WindowSystem& system, Status& verdict) {
    TabStrip* tabs = FindTabStrip(system, verdict);
    // When no strip was found, the verdict already holds the failure, so returning is enough.
    if (!tabs || !CheckUsable(*tabs, verdict)) return;
    const int count = static_cast<int>(tabs->tabs().size());
    // Indexes start at 0: with 3 tabs, 0 to 2 pass and 3 fails with "3 tabs" as what was found.
    if (index < 0 || index >= count) {
      verdict = Status::Failed("tab " + Number(index), Number(count) + " tabs");
      return;
    }
    verdict = Status::Ok();
    if (Tap(system, *tabs)) tabs->UserSelect(index);
  };
}

Step Page(int index) {
  return [index](WindowSystem& system, Status& verdict) {
    auto* sheet = dynamic_cast<PropertySheet*>(system.TopWindow());
    if (!sheet || system.open_popup()) {
      // The menu is named first, since it blocks the step even when a property sheet is on top.
      verdict = Status::Failed("a property sheet", system.open_popup()
                                                       ? "a pop-up menu open"
                                                       : DescribeWindow(system.TopWindow()));
      return;
    }
    if (index < 0 || index >= sheet->page_count()) {
      verdict = Status::Failed("page " + Number(index), Number(sheet->page_count()) + " pages");
      return;
    }
    verdict = Status::Ok();
    auto* tabs = sheet->ItemAs<TabStrip>(PropertySheet::kTabsId);
    // The tap lands on the sheet's tab strip, but the change goes through the sheet's own
    // UserSelectPage, not the strip's UserSelect as in Tab.
    if (tabs && Tap(system, *tabs)) sheet->UserSelectPage(index);
  };
}

Step Choose(int command) {
  return [command](WindowSystem& system, Status& verdict) {
    Menu* popup = system.open_popup();
    if (!popup) {
      verdict = Status::Failed("a pop-up menu", DescribeWindow(system.TopWindow()));
      return;
    }
    const Menu::Item* item = popup->FindCommand(command);
    // An empty string means the item can be chosen. A hidden item counts as absent, because a user
    // could not see it.
    const char* found = !item || !item->shown ? "it absent" : !item->enabled ? "it disabled" : "";
    if (*found) {
      verdict = Status::Failed("item " + Number(command) + " enabled in the pop-up menu", found);
      return;
    }
    verdict = Status::Ok();
    system.ChoosePopupItem(command);
  };
}

Step Answer(int answer) {
  return [answer](WindowSystem& system, Status& verdict) {
    auto* box = dynamic_cast<MessageBox*>(system.TopWindow());
    if (!box) {
      verdict = Status::Failed("a message box", DescribeWindow(system.TopWindow()));
      return;
    }
    // UserAnswer both tries the answer and tells whether it was accepted, so the verdict can only
    // follow it. On refusal the failure lists the buttons the box does offer.
    if (!box->UserAnswer(answer)) {
      std::string buttons = "buttons";
      for (int offered : box->answers()) buttons += " " + AnswerName(offered);
      verdict = Status::Failed("a button " + AnswerName(answer), buttons);
      return;
    }
    verdict = Status::Ok();
  };
}

Step File(std::optional<std::filesystem::path> path) {
  return [path](WindowSystem& system, Status& verdict) {
    auto* dialog = dynamic_cast<FileDialog*>(system.TopWindow());
    if (!dialog) {
      verdict = Status::Failed("a file dialog", DescribeWindow(system.TopWindow()));
      return;
    }
    std::string refusal;
    // No path means cancel, which cannot be refused here. With a path, the dialog may decline it,
    // and the reason it puts in refusal becomes the failure text.
    if (!path) {
      dialog->UserCancel();
    } else if (!dialog->UserChoose(*path, &refusal)) {
      verdict = Status::Failed(refusal, "none");
      return;
    }
    verdict = Status::Ok();
  };
}

Step Close() {
  return [](WindowSystem& system, Status& verdict) {
    // A pop-up menu is dismissed first, by choosing command 0, and the window under it stays open;
    // closing that window takes another Close step.
    if (system.open_popup()) {
      verdict = Status::Ok();
      system.ChoosePopupItem(0);
      return;
    }
    Window* top = system.TopWindow();
    if (!top) {
      verdict = Status::Failed("a window to close", "no window");
      return;
    }
    if (auto* box = dynamic_cast<MessageBox*>(top)) {
      // The box itself decides whether it can be escaped, so a box that demands a choice, such as
      // Yes or No, gives a failure.
      verdict = box->UserEscape()
                    ? Status::Ok()
                    : Status::Failed("a message box with Cancel, or OK alone", DescribeWindow(box));
      return;
    }
    verdict = Status::Ok();
    top->Close();
  };
}

Step CloseMainWindow() {
  return [](WindowSystem& system, Status& verdict) {
    Window* main = system.main_window();
    Window* top = system.TopWindow();
    // All three conditions matter: a dialog over the main window changes the top window, while a
    // pop-up menu does not and needs its own test.
    if (!main || top != main || system.open_popup()) {
      verdict = Status::Failed("the main window on top", DescribeWindow(top));
      return;
    }
    verdict = Status::Ok();
    main->Close();
  };
}

Step Resize(int width, int height) {
  return [width, height](WindowSystem& system, Status& verdict) {
    // Works on the main window, not the top one, so a dialog lying over the frame does not stop
    // the resize.
    auto* frame = dynamic_cast<Frame*>(system.main_window());
    if (!frame) {
      verdict = Status::Failed("a main frame", DescribeWindow(system.main_window()));
      return;
    }
    verdict = Status::Ok();
    frame->Resize(width, height);
  };
}

Step Screenshot(std::filesystem::path file) {
  return [file](WindowSystem& system, Status& verdict) {
    std::string error;
    // The verdict depends on the outcome of saving, so the call comes first; the backend's error
    // text becomes what was found.
    verdict = system.backend().SaveScreenshot(file, &error)
                  ? Status::Ok()
                  : Status::Failed("a backend that draws", error);
  };
}

}  // namespace ui::steps
