#pragma once
// The single-instance rule across processes: a top-level window registers its
// title for the user; a second start of a program that finds the title asks
// the first to bring that window to the front, and ends.
//
// A registration is a listening socket in the abstract namespace, named after
// the user and the title; only processes of the same user are answered. The
// request reaches the window's thread as a posted message, so under
// automation it is delivered by the next step.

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
  // Registers `title` for `window` until the returned object goes. nullptr
  // when a live registration of this user holds the title already, or no
  // socket can be made. REQUIRES: the object goes before `system` does.
  static std::unique_ptr<TitleRegistration> Register(WindowSystem& system, Window& window,
                                                     std::u16string_view title);
  ~TitleRegistration();

  TitleRegistration(const TitleRegistration&) = delete;
  TitleRegistration& operator=(const TitleRegistration&) = delete;

 private:
  TitleRegistration(WindowSystem& system, Handle window, std::string title, int socket);
  void Serve();

  WindowSystem& system_;
  const Handle window_;
  const std::string title_;  // UTF-8
  const int socket_;
  std::thread listener_;
};

// Finds the window this user registered under exactly `title` and asks it to
// come to the front; false when there is none.
bool AskTitleToFront(std::u16string_view title);

}  // namespace ui
