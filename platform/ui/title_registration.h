#pragma once
// The single-instance rule across processes: a program claims its title for
// the user before anything else (the claim is the lock: of two starts at
// once exactly one gets it), then attaches its main window; a second start
// whose claim fails asks the first to bring that window to the front, and
// ends.
//
// A registration is a listening socket in the abstract namespace, named after
// the user and the title; only processes of the same user are answered. The
// request reaches the window's thread as a posted message, so under
// automation it is delivered by the next step.

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "platform/ui/types.h"

namespace ui {

class Window;
class WindowSystem;

class TitleRegistration {
 public:
  // Claims `title` until the returned object goes. nullptr when a live
  // registration of this user holds the title already, or no socket can be
  // made. Requests to come to the front are answered from now on; they bring
  // a window forward once one is attached. REQUIRES: the object goes before
  // `system` does.
  static std::unique_ptr<TitleRegistration> Claim(WindowSystem& system, std::u16string_view title);
  // The window requests bring to the front from now on.
  void Attach(Window& window);
  ~TitleRegistration();

  TitleRegistration(const TitleRegistration&) = delete;
  TitleRegistration& operator=(const TitleRegistration&) = delete;

 private:
  TitleRegistration(WindowSystem& system, std::string title, int socket);
  void Serve();

  WindowSystem& system_;
  std::atomic<Handle> window_{0};  // 0: none attached yet
  const std::string title_;  // UTF-8
  const int socket_;
  std::thread listener_;
};

// Finds the window this user registered under exactly `title` and asks it to
// come to the front; false when there is none.
bool AskTitleToFront(std::u16string_view title);

}  // namespace ui
